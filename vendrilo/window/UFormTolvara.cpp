#include "UFormTolvara.h"

#include "UEstiloMenuTolvara.h"
#include "UImagenTolvara.h"
#include "UPartidaTolvara.h"
#include "URectanguloTolvara.h"
#include "URejillaTolvara.h"
#include "UTamanoFijoTolvara.h"
#include "UTextosTolvara.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <utility>

// Resources live in a static library: register them before the first use.
static void IniciarRecursos() {
    Q_INIT_RESOURCE(vendrilo);
}

using Textos::TEstadoTurno;

namespace {

namespace Color {
const QColor Verde(0x00, 0x80, 0x00);
const QColor Azul(0x00, 0x00, 0x80);
const QColor Rojo(0xFF, 0x00, 0x00);
const QColor Blanco(0xFF, 0xFF, 0xFF);
const QColor Oliva(0x80, 0x80, 0x00);
const QColor Granate(0x80, 0x00, 0x00);
const QColor VerdeAzulado(0x00, 0x80, 0x80);
// Behind the two scores, so that they read well over the picture: the green
// score reads 4.9:1 on it, the navy one 15:1.
const QColor Crema(0xFF, 0xF8, 0xE8);
// The design's window text, on the headings that take it: black, whatever
// scheme the desktop runs.
const QColor Negro(0x00, 0x00, 0x00);
} // namespace Color

constexpr int AnchoCliente = 431;
constexpr int AltoCliente = 185;

// Bold 19-pixel fonts of the design. "Comic Sans MS" falls back to its
// look-alike Comic Neue, "MS Sans Serif" to the system's sans font.
QFont FuenteComic() {
    QFont fuente;
    fuente.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    fuente.setPixelSize(19);
    fuente.setBold(true);
    return fuente;
}

QFont FuenteSans() {
    QFont fuente;
    fuente.setFamilies({QStringLiteral("MS Sans Serif"),
                        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    fuente.setPixelSize(19);
    fuente.setBold(true);
    fuente.setUnderline(true);
    return fuente;
}

void PonerFondo(QWidget* control, const QColor& color) {
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Window, color);
    control->setPalette(paleta);
    // Without this the widget does not paint its Window colour, and whatever lies behind it would
    // show through.
    control->setAutoFillBackground(true);
}

void PonerColorTexto(QWidget* control, const QColor& color) {
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    control->setPalette(paleta);
}

QLabel* NuevaEtiqueta(QWidget* padre, const QRect& caja, const QString& texto,
                      const QFont& fuente) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setGeometry(caja);
    etiqueta->setFont(fuente);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiqueta;
}

QAction* NuevaOrden(QMenu* menu, const QString& leyenda, const QKeySequence& atajo) {
    QAction* orden = menu->addAction(leyenda);
    orden->setShortcut(atajo);
    return orden;
}

QAction* NuevaOpcion(QMenu* menu, QActionGroup* grupo, const QString& leyenda,
                     const QKeySequence& atajo) {
    QAction* opcion = NuevaOrden(menu, leyenda, atajo);
    opcion->setCheckable(true);
    grupo->addAction(opcion);
    return opcion;
}

} // namespace

// Shows what a turn reports: the machine's announcement with its pit marked,
// the display of each move, the end of the game.
class TFormTolvara::TInformeVentana final : public TInformeTurno {
public:
    explicit TInformeVentana(TFormTolvara& form) : form_(form) {}

    void AnunciarJugada(int columna) override {
        // The pit stays marked until the user's next move, so the player
        // sees what was played while the box is open and after it.
        form_.SGTablero->Marcar(TRejilla::TMarca::Jugada, columna, 0);
        // Columns count from 0 in the code and from 1 for the player: column 2 is announced as 3.
        form_.Aviso(Textos::Traducido(Textos::Anuncio) + QString::number(columna + 1));
    }
    void MostrarJugada(TCelda desde) override { form_.MostrarTablero(desde.Col, desde.Fila); }
    void TerminarPartida(TCelda desde) override { form_.FinDeJuego(desde.Col, desde.Fila); }

private:
    TFormTolvara& form_;
};

TFormTolvara::TFormTolvara(TEntorno* entorno, QWidget* padre)
    : QMainWindow(padre), propio_(entorno ? nullptr : std::make_unique<TEntornoReal>()),
      entorno_(entorno ? entorno : propio_.get()), guarda_(*this) {
    IniciarRecursos();
    setObjectName(QStringLiteral("FormTolvara"));
    setWindowTitle(Textos::Traducido(Textos::Leyenda));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CrearControles();
    CrearMenu();
    NombrarControles();
    setFixedSize(sizeHint());
    FijarTamano(this);
    move(312, 60);
    FormCreate();
    QCoreApplication::instance()->installEventFilter(this);
}

TFormTolvara::~TFormTolvara() {
    // Done here, while guarda_ still exists: eventFilter uses it, and the members are destroyed
    // right after this body.
    QCoreApplication::instance()->removeEventFilter(this);
}

void TFormTolvara::CrearControles() {
    auto* cliente = new QWidget(this);
    cliente->setFixedSize(AnchoCliente, AltoCliente);
    PonerFondo(cliente, Color::VerdeAzulado);
    setCentralWidget(cliente);

    cliente->setAccessibleName(tr("Tablero de juego"));
    Image1 = new TImagen(cliente);
    Image1->setGeometry(0, 0, 433, 217);
    Image1->PonerImagenes(QStringLiteral(":/vendrilo/fondo.jpg"),
                          QStringLiteral(":/vendrilo/fondo@2x.jpg"));
    connect(Image1, &TImagen::DobleClic, this, &TFormTolvara::Image1DblClick);

    const QFont comic = FuenteComic();
    Label1 = NuevaEtiqueta(cliente, {136, 8, 113, 27}, tr("Máquina"), comic);
    PonerFondo(Label1, Color::Azul);
    PonerColorTexto(Label1, Color::Blanco);
    LPuntosMaq = NuevaEtiqueta(cliente, {248, 8, 57, 27}, {}, comic);
    PonerFondo(LPuntosMaq, Color::Crema);
    PonerColorTexto(LPuntosMaq, Color::Azul);
    Label2 = NuevaEtiqueta(cliente, {136, 144, 113, 27}, tr("Usuario"), comic);
    PonerFondo(Label2, Color::Verde);
    // White, not the design's black window text: black reads 4.1:1 on this
    // green, white 5.1:1.
    PonerColorTexto(Label2, Color::Blanco);
    LPuntosUsu = NuevaEtiqueta(cliente, {248, 144, 57, 27}, {}, comic);
    PonerFondo(LPuntosUsu, Color::Crema);
    PonerColorTexto(LPuntosUsu, Color::Verde);
    Label3 = NuevaEtiqueta(cliente, {24, 32, 57, 24}, tr("Turno"), FuenteSans());
    Label3->adjustSize();
    PonerFondo(Label3, Color::Oliva);
    PonerColorTexto(Label3, Color::Negro);
    LTurno = NuevaEtiqueta(cliente, {32, 64, 41, 41}, {}, comic);
    PintarTurno(TEstadoTurno::SinPartida);
    LPuntosMaq->setAccessibleName(QString::fromStdString(Textos::NombrePuntos(0, std::nullopt)));
    LPuntosUsu->setAccessibleName(QString::fromStdString(Textos::NombrePuntos(1, std::nullopt)));

    Shape1 = new TRectangulo(cliente, Color::Oliva, 3);
    Shape1->setGeometry(32, 64, 41, 41);
    Shape2 = new TRectangulo(cliente, Color::Oliva, 3);
    Shape2->setGeometry(133, 5, 175, 33);
    Shape3 = new TRectangulo(cliente, Color::Oliva, 3);
    Shape3->setGeometry(133, 141, 175, 33);

    SGTablero = new TRejilla(cliente);
    SGTablero->move(112, 48);
    SGTablero->setFont(comic);
    QPalette paleta = SGTablero->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(grupo, QPalette::Base, Color::Oliva);
        paleta.setColor(grupo, QPalette::Text, Color::Granate);
    }
    SGTablero->setPalette(paleta);
    SGTablero->setEnabled(false);
    SGTablero->setAccessibleName(tr("Casillas"));
    SGTablero->setAccessibleDescription(
        tr("Arriba las casillas de la máquina, abajo las del usuario. Las cifras 1 a 6 juegan "
           "la casilla del usuario de ese número. Las flechas mueven la casilla actual y la "
           "juegan; Intro o Espacio juegan la casilla actual."));
    connect(SGTablero, &TRejilla::Click, this, &TFormTolvara::SGTableroClick);
}

void TFormTolvara::CrearMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setAccessibleName(tr("Menú"));
    // setStyle does not take ownership; giving the menu bar as the style's parent is what frees
    // it.
    MainMenu1->setStyle(new TEstiloMenu(MainMenu1));
    BJuego = MainMenu1->addMenu(tr("&Juego"));

    BNuevo = BJuego->addMenu(tr("&Nuevo"));
    BIniUsu = NuevaOrden(BNuevo, tr("Empieza &jugador"), Qt::Key_F2);
    BIniMaq = NuevaOrden(BNuevo, tr("Empieza &maquina"), Qt::Key_F3);

    BRetardo = BJuego->addMenu(tr("&Retardo"));
    auto* retardo = new QActionGroup(this);
    BSi = NuevaOpcion(BRetardo, retardo, tr("&Sí"), Qt::CTRL | Qt::Key_Y);
    BNo = NuevaOpcion(BRetardo, retardo, tr("&No"), Qt::CTRL | Qt::Key_N);

    BNivel = BJuego->addMenu(tr("Ni&vel"));
    auto* niveles = new QActionGroup(this);
    B1 = NuevaOpcion(BNivel, niveles, tr("&1 Principiante"), Qt::CTRL | Qt::Key_F1);
    B2 = NuevaOpcion(BNivel, niveles, tr("&2 Normal"), Qt::CTRL | Qt::Key_F2);
    B3 = NuevaOpcion(BNivel, niveles, tr("&3 Medio"), Qt::CTRL | Qt::Key_F3);
    B4 = NuevaOpcion(BNivel, niveles, tr("&4 Alto"), Qt::CTRL | Qt::Key_F4);

    N1 = BJuego->addSeparator();
    BSalir = NuevaOrden(BJuego, tr("&Salir"), Qt::CTRL | Qt::Key_S);
    // A style set on one widget is not passed on to others, so the drop-down menus are given it
    // one by one.
    for (QMenu* menu : {BJuego, BNuevo, BRetardo, BNivel})
        menu->setStyle(MainMenu1->style());

    BTruco = MainMenu1->addAction(tr("&Paso atrás"));
    BTruco->setShortcut(Qt::CTRL | Qt::Key_P);
    // Starts disabled as well as hidden, so Ctrl+P does nothing until Image1DblClick turns both
    // on.
    BTruco->setEnabled(false);
    BTruco->setVisible(false);
    Ayuda1 = MainMenu1->addAction(tr("&Ayuda"));
    Ayuda1->setShortcut(Qt::Key_F1);

    connect(BIniUsu, &QAction::triggered, this, &TFormTolvara::BIniUsuClick);
    connect(BIniMaq, &QAction::triggered, this, &TFormTolvara::BIniMaqClick);
    connect(BSi, &QAction::triggered, this, &TFormTolvara::BSiClick);
    connect(BNo, &QAction::triggered, this, &TFormTolvara::BNoClick);
    connect(B1, &QAction::triggered, this, &TFormTolvara::B1Click);
    connect(B2, &QAction::triggered, this, &TFormTolvara::B2Click);
    connect(B3, &QAction::triggered, this, &TFormTolvara::B3Click);
    connect(B4, &QAction::triggered, this, &TFormTolvara::B4Click);
    connect(BSalir, &QAction::triggered, this, &TFormTolvara::BSalirClick);
    connect(BTruco, &QAction::triggered, this, &TFormTolvara::BTrucoClick);
    connect(Ayuda1, &QAction::triggered, this, &TFormTolvara::Ayuda1Click);
}

void TFormTolvara::NombrarControles() {
    const std::pair<const char*, QObject*> controles[] = {{"Image1", Image1},
                                                          {"Label1", Label1},
                                                          {"LPuntosMaq", LPuntosMaq},
                                                          {"Label2", Label2},
                                                          {"LPuntosUsu", LPuntosUsu},
                                                          {"Label3", Label3},
                                                          {"LTurno", LTurno},
                                                          {"Shape1", Shape1},
                                                          {"Shape2", Shape2},
                                                          {"Shape3", Shape3},
                                                          {"SGTablero", SGTablero},
                                                          {"MainMenu1", MainMenu1},
                                                          {"BJuego", BJuego},
                                                          {"BNuevo", BNuevo},
                                                          {"BIniUsu", BIniUsu},
                                                          {"BIniMaq", BIniMaq},
                                                          {"BRetardo", BRetardo},
                                                          {"BSi", BSi},
                                                          {"BNo", BNo},
                                                          {"BNivel", BNivel},
                                                          {"B1", B1},
                                                          {"B2", B2},
                                                          {"B3", B3},
                                                          {"B4", B4},
                                                          {"N1", N1},
                                                          {"BSalir", BSalir},
                                                          {"BTruco", BTruco},
                                                          {"Ayuda1", Ayuda1}};
    for (const auto& [nombre, control] : controles)
        control->setObjectName(QLatin1String(nombre));
}

void TFormTolvara::FormCreate() {
    Nivel = 2;
    Tablero.reset();
    Anterior = InstantaneaInicial();
    B2->setChecked(true);
    BNo->setChecked(true);
}

// Writes the board to the screen cell by cell, in the order RecorridoSiembra gives from the
// starting cell, then the turn and the scores. Needs a board. The numbers are read from Tablero as
// it stands now, so the board must already be changed when its display is asked for.
void TFormTolvara::MostrarTablero(int col, int fila) {
    for (const TCelda celda : RecorridoSiembra({col, fila})) {
        // With the delay the cell is written, then shown when its second is over.
        const bool retardo = BSi->isChecked();
        if (retardo)
            SGTablero->Retener();
        SGTablero->PonerCelda(celda.Col, celda.Fila,
                              QString::number(Tablero->Semillas(celda.Col, celda.Fila)));
        if (retardo) {
            // The eye follows the seeds: the cell just written is marked for its second.
            SGTablero->Marcar(TRejilla::TMarca::Siembra, celda.Col, celda.Fila);
            entorno_->Esperar();
            SGTablero->Soltar();
            repaint();
        }
    }
    SGTablero->Desmarcar(TRejilla::TMarca::Siembra);
    PintarTurno(Tablero->DameTurno() != 0 ? TEstadoTurno::Usuario : TEstadoTurno::Maquina);
    PonerPuntos(LPuntosMaq, 0);
    PonerPuntos(LPuntosUsu, 1);
}

void TFormTolvara::PonerPuntos(QLabel* etiqueta, std::uint8_t lado) {
    const int puntos = Tablero->Puntos(lado);
    etiqueta->setText(QStringLiteral("  ") + QString::number(puntos));
    etiqueta->setAccessibleName(QString::fromStdString(Textos::NombrePuntos(lado, puntos)));
}

void TFormTolvara::EmpezarPartida(const TInstantanea& posicion, std::uint8_t turno) {
    // Held until the function returns, so the guard covers the machine's opening move and its
    // boxes as well.
    TJugada jugada(guarda_);
    // The keyboard starts on the user's row, where the moves are.
    SGTablero->PonerActual(SGTablero->Col(), 1);
    PonerPosicion(posicion, turno);
    // Side 0 is the machine and 1 the user, for turns as for rows and scores.
    if (turno == 0)
        JuegaMaquina();
    ActivarRejilla(true);
}

void TFormTolvara::PonerPosicion(const TInstantanea& posicion, std::uint8_t turno) {
    SGTablero->Desmarcar(TRejilla::TMarca::Jugada);
    // The board is made once and reused; later starts and steps back only overwrite it. It is null
    // before the first game and after FormClose has dropped it.
    if (!Tablero)
        Tablero = std::make_unique<TTablero>(turno);
    RestaurarInstantanea(*Tablero, posicion, turno);
    MostrarTablero(0, 1);
}

void TFormTolvara::BIniUsuClick() {
    EmpezarPartida(InstantaneaInicial(), 1);
}

void TFormTolvara::BIniMaqClick() {
    EmpezarPartida(InstantaneaInicial(), 0);
}

void TFormTolvara::JuegaMaquina() {
    TInformeVentana informe(*this);
    JugarMaquina(*Tablero, Nivel, informe);
}

void TFormTolvara::FinDeJuego(int col, int fila) {
    ActivarRejilla(false);
    PintarTurno(TEstadoTurno::Terminada);
    MostrarTablero(col, fila);
    // MostrarTablero ends by painting whose turn it is, so the end colour is set again; the first
    // call keeps it visible during a slow display.
    PintarTurno(TEstadoTurno::Terminada);
    Aviso(GanaUsuario(*Tablero) ? Textos::Enhorabuena : Textos::OtraVez);
}

void TFormTolvara::SGTableroClick() {
    // A click can still arrive during a move, since the slow display's wait and the boxes run
    // event loops; a second move begun inside the first would change the board under it.
    if (!Tablero || EnJugada())
        return;
    TJugada jugada(guarda_);
    ActivarMenus(false);
    ActivarRejilla(false);
    const TCelda celda{SGTablero->Col(), SGTablero->Row()};
    switch (ComprobarJugada(*Tablero, celda)) {
    case TRechazo::CasillaContraria:
        Aviso(Textos::CasillaContraria);
        break;
    case TRechazo::CasillaVacia:
        Aviso(Textos::CasillaVacia);
        break;
    case TRechazo::Ninguno:
        MoverUsuario(celda);
        break;
    }
    ActivarMenus(true);
    // Not simply true: after the last move FinDeJuego has switched the grid off, and it must stay
    // off.
    ActivarRejilla(!Tablero->FinPartida());
}

void TFormTolvara::MoverUsuario(TCelda celda) {
    SGTablero->Desmarcar(TRejilla::TMarca::Jugada);
    // Taken before JugarUsuario changes the board; taken later, it would no longer be the position
    // to go back to.
    Anterior = Instantanea(*Tablero);
    TInformeVentana informe(*this);
    JugarUsuario(*Tablero, celda, Nivel, informe);
}

void TFormTolvara::BSiClick() {
    // setChecked emits toggled, not triggered, so it does not call these handlers again.
    // MostrarTablero reads the choice straight from BSi.
    BSi->setChecked(true);
    BNo->setChecked(false);
}

void TFormTolvara::BNoClick() {
    BNo->setChecked(true);
    BSi->setChecked(false);
}

void TFormTolvara::PonerNivel(std::uint8_t nivel) {
    Nivel = nivel;
    QAction* const opciones[] = {B1, B2, B3, B4};
    // Levels run from 1 to 4 and the array from 0: level 3 ticks opciones[2], which is B3.
    for (int i = 0; i < 4; ++i)
        opciones[i]->setChecked(i + 1 == nivel);
}

void TFormTolvara::B1Click() {
    PonerNivel(1);
}
void TFormTolvara::B2Click() {
    PonerNivel(2);
}
void TFormTolvara::B3Click() {
    PonerNivel(3);
}
void TFormTolvara::B4Click() {
    PonerNivel(4);
}

void TFormTolvara::Image1DblClick() {
    BTruco->setEnabled(!BTruco->isEnabled());
    BTruco->setVisible(!BTruco->isVisible());
    // Both flags start off and flip together, so the notice comes with the double click that shows
    // the entry, not with the one that hides it.
    if (BTruco->isEnabled())
        Aviso(Textos::NotaPasoAtras);
}

void TFormTolvara::BTrucoClick() {
    TJugada jugada(guarda_);
    ActivarMenus(false);
    ActivarRejilla(false);
    // Puts Anterior back with the turn on 1, the user's; the machine does not play here. Without a
    // board there is only a notice.
    if (Tablero)
        PonerPosicion(Anterior, 1);
    else
        Aviso(Textos::SinJugadaAnterior);
    ActivarMenus(true);
    // The restored position is the user's to play, so the grid comes on even if the game had
    // ended.
    ActivarRejilla(Tablero != nullptr);
}

void TFormTolvara::Ayuda1Click() {
    Aviso(QString::fromStdString(Textos::Ayuda()));
}

void TFormTolvara::BSalirClick() {
    close();
}

// Asks, says goodbye, drops the board, then lets the window close. The question is skipped while a
// move runs, as || stops at the first true. Only No keeps the window open: Cerrada goes on like
// Si.
void TFormTolvara::FormClose(QCloseEvent* accion) {
    // A move in progress owns the board until it ends: leaving waits for it
    // (the guard keeps the window system's request and asks again then).
    if (EnJugada() || entorno_->Confirmar(this, Textos::Traducido(Textos::PreguntaSalir)) ==
                          TEntorno::TRespuesta::No) {
        accion->ignore();
        return;
    }
    Aviso(Textos::Despedida);
    Tablero.reset();
    ActivarRejilla(false);
    accion->accept();
}

void TFormTolvara::closeEvent(QCloseEvent* evento) {
    FormClose(evento);
}

bool TFormTolvara::eventFilter(QObject* objeto, QEvent* evento) {
    return guarda_.Descartar(objeto, evento) || QMainWindow::eventFilter(objeto, evento);
}

// Reaches the entries too, because their shortcuts, such as F2, work without opening the menu.
// BSalir, BTruco and Ayuda1 are left as they are.
void TFormTolvara::ActivarMenus(bool activos) {
    for (QMenu* menu : {BNuevo, BRetardo, BNivel}) {
        menu->menuAction()->setEnabled(activos);
        for (QAction* orden : menu->actions())
            orden->setEnabled(activos);
    }
}

void TFormTolvara::ActivarRejilla(bool activa) {
    SGTablero->setEnabled(activa);
    // The grid is the only control that takes the focus: give it back.
    if (activa)
        SGTablero->setFocus();
}

void TFormTolvara::PintarTurno(TEstadoTurno estado) {
    // Indexed by the number of the state, so the order must follow TEstadoTurno and a new state
    // needs a colour here.
    static const QColor colores[] = {Color::Blanco, Color::Verde, Color::Azul, Color::Rojo};
    PonerFondo(LTurno, colores[static_cast<int>(estado)]);
    // Setting the same name again tells screen readers nothing new.
    LTurno->setAccessibleName(QString::fromStdString(Textos::NombreTurno(estado)));
}

// Looks the text up in the translations first; the other overload shows a finished text as it is.
void TFormTolvara::Aviso(const char* texto) {
    Aviso(Textos::Traducido(texto));
}

void TFormTolvara::Aviso(const QString& texto) {
    entorno_->Mensaje(this, texto);
}
