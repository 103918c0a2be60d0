#include "Escritorio.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int EsperaHerramienta = 20000;
constexpr int EsperaAyudante = 15000;
constexpr int IntentosAyudante = 3;

bool Existe(const QString& herramienta) {
    return !QStandardPaths::findExecutable(herramienta).isEmpty();
}

// Ends a process politely, then for good.
void TerminarProceso(QProcess& proceso) {
    if (proceso.state() == QProcess::NotRunning)
        return;
    proceso.terminate();
    if (!proceso.waitForFinished(3000)) {
        proceso.kill();
        proceso.waitForFinished(3000);
    }
}

// The last lines of a log, for a message.
QString FinDe(const QString& registro) {
    QFile archivo(registro);
    if (!archivo.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log at %1)").arg(registro);
    const QByteArray texto = archivo.readAll().right(1500).trimmed();
    return texto.isEmpty() ? QStringLiteral("(its log is empty)") : QString::fromUtf8(texto);
}

QString ComoTermino(const QProcess& proceso) {
    if (proceso.error() == QProcess::FailedToStart)
        return QStringLiteral("did not start (%1)").arg(proceso.errorString());
    return proceso.exitStatus() == QProcess::CrashExit
               ? QStringLiteral("was killed or crashed")
               : QStringLiteral("ended with exit code %1").arg(proceso.exitCode());
}

// Sleeps in short naps with event handling between them, so that windows owned by the calling
// process keep painting and answering meanwhile.
void Dormir(int ms) {
    QDeadlineTimer fin(ms);
    while (!fin.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double Luminancia(const QColor& color) {
    auto canal = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(color.redF()) + 0.7152 * canal(color.greenF()) +
           0.0722 * canal(color.blueF());
}

} // namespace

TEscritorio::TEscritorio(QSize pantalla) {
    for (const char* herramienta :
         {"Xvfb", "openbox", "dbus-daemon", "xdotool", "xprop", "xwininfo", "import"}) {
        if (!Existe(QString::fromLatin1(herramienta))) {
            error_ = QStringLiteral("%1 is missing: run scripts/install-deps")
                         .arg(QString::fromLatin1(herramienta));
            return;
        }
    }
    if (!Iniciar(pantalla) && error_.isEmpty())
        error_ = QStringLiteral("could not start Xvfb with openbox");
}

TEscritorio::~TEscritorio() {
    GuardarSiFalla();
    for (auto& programa : programas_)
        TerminarProceso(*programa);
    TerminarAyudante(gestor_.get());
    TerminarAyudante(servidorBus_.get());
    TerminarAyudante(servidor_.get());
}

QString TEscritorio::Registro(const QString& nombre) const {
    return QDir(sesion_.path()).filePath(nombre + QStringLiteral(".log"));
}

namespace {
const QByteArray MarcaIntento = QByteArrayLiteral("==== attempt ");
} // namespace

QString TEscritorio::RegistroDelIntento(const QString& nombre) const {
    QFile archivo(Registro(nombre));
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray todo = archivo.readAll();
    const qsizetype marca = todo.lastIndexOf(MarcaIntento);
    return QString::fromUtf8(marca < 0 ? todo : todo.mid(marca));
}

QString TEscritorio::CarpetaRuntime() const {
    return QDir(sesion_.path()).filePath(QStringLiteral("runtime"));
}

std::unique_ptr<QProcess> TEscritorio::Ayudante(const QString& nombre, const QString& programa,
                                                const QStringList& argumentos,
                                                const QProcessEnvironment& entorno,
                                                const std::function<bool(QProcess&)>& listo, int ms,
                                                int intentos, QString& error) {
    const QString registro = Registro(nombre);
    for (int intento = 1; intento <= intentos; ++intento) {
        {
            QFile archivo(registro);
            if (archivo.open(QIODevice::Append))
                archivo.write(MarcaIntento + QByteArray::number(intento) + " of " +
                              QByteArray::number(intentos) + " ====\n");
        }
        auto proceso = std::make_unique<QProcess>();
        proceso->setProcessEnvironment(entorno);
        proceso->setStandardErrorFile(registro, QIODevice::Append);
        proceso->start(programa, argumentos);
        QString fallo;
        esperando_.clear();
        if (proceso->waitForStarted(10000)) {
            QDeadlineTimer fin(ms);
            // Waiting on the process itself, not sleeping: its end is seen
            // the moment it happens.
            while (!listo(*proceso) && fallo.isEmpty()) {
                if (proceso->state() == QProcess::NotRunning)
                    fallo = ComoTermino(*proceso);
                else if (fin.hasExpired())
                    fallo = esperando_.isEmpty()
                                ? QStringLiteral("was not ready after %1 s").arg(ms / 1000)
                                : QStringLiteral("was not ready after %1 s (waiting for %2)")
                                      .arg(ms / 1000)
                                      .arg(esperando_);
                else
                    proceso->waitForFinished(50);
            }
        } else {
            fallo = ComoTermino(*proceso);
        }
        if (fallo.isEmpty()) {
            QProcess* vigilado = proceso.get();
            // Told the moment it is seen, and again if the test fails.
            QObject::connect(vigilado, &QProcess::finished, vigilado, [this, nombre, vigilado] {
                caidos_.append(QStringLiteral("%1 %2 while in use; its log ends:\n%3")
                                   .arg(nombre, ComoTermino(*vigilado), FinDe(Registro(nombre))));
                qInfo("desktop: %s", qPrintable(caidos_.constLast()));
            });
            return proceso;
        }
        TerminarProceso(*proceso);
        error = QStringLiteral("%1 %2 (attempt %3 of %4); its log ends:\n%5")
                    .arg(nombre, fallo)
                    .arg(intento)
                    .arg(intentos)
                    .arg(FinDe(registro));
        if (intento < intentos)
            qInfo("desktop: %s; starting it again", qPrintable(error));
    }
    return nullptr;
}

void TEscritorio::TerminarAyudante(QProcess* ayudante) {
    if (!ayudante)
        return;
    QObject::disconnect(ayudante, &QProcess::finished, nullptr, nullptr);
    TerminarProceso(*ayudante);
}

void TEscritorio::ContarCaidos() const {
    for (const QString& caido : caidos_)
        qInfo("desktop: %s", qPrintable(caido));
}

// The session folder holds the helpers' logs, the runtime folder and HOME.
// Xvfb chooses a free display itself (-displayfd), which no other server can
// take at the same moment, and writes its number once it answers; the bus
// writes its address once it listens; openbox announces itself on the root
// window once it manages the screen.
bool TEscritorio::Iniciar(QSize pantalla) {
    if (!sesion_.isValid()) {
        error_ = QStringLiteral("no private session folder: %1").arg(sesion_.errorString());
        return false;
    }
    const QDir sesion(sesion_.path());
    for (const char* carpeta : {"runtime", "casa/.config", "casa/.cache", "casa/.local/share"}) {
        if (!sesion.mkpath(QString::fromLatin1(carpeta))) {
            error_ =
                QStringLiteral("cannot make %1").arg(sesion.filePath(QString::fromLatin1(carpeta)));
            return false;
        }
    }
    QFile::setPermissions(CarpetaRuntime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QProcessEnvironment propio = QProcessEnvironment::systemEnvironment();
    QByteArray numero;
    servidor_ = Ayudante(
        QStringLiteral("Xvfb"), QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"),
         QStringLiteral("%1x%2x24").arg(pantalla.width()).arg(pantalla.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"),
         // Keys repeat as on a desktop set for a quick typist (GNOME's
         // default interval, half its delay): a held key makes a dozen
         // repeats in under a second.
         QStringLiteral("-ardelay"), QString::number(AutorrepeticionRetardoMs),
         QStringLiteral("-arinterval"), QString::number(AutorrepeticionIntervaloMs)},
        propio,
        [&numero](QProcess& xvfb) {
            numero += xvfb.readAllStandardOutput();
            return numero.endsWith('\n');
        },
        EsperaAyudante * 2, IntentosAyudante, error_);
    if (!servidor_)
        return false;
    pantalla_ = QStringLiteral(":%1").arg(QString::fromLatin1(numero.trimmed()));

    QByteArray direccion;
    servidorBus_ = Ayudante(
        QStringLiteral("dbus-daemon"), QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
         QStringLiteral("--address=unix:path=") +
             QDir(CarpetaRuntime()).filePath(QStringLiteral("bus")),
         QStringLiteral("--print-address=1")},
        propio,
        [&direccion](QProcess& bus) {
            direccion += bus.readAllStandardOutput();
            return direccion.endsWith('\n');
        },
        EsperaAyudante, IntentosAyudante, error_);
    if (!servidorBus_)
        return false;
    bus_ = QString::fromUtf8(direccion.trimmed());

    gestor_ = Ayudante(
        QStringLiteral("openbox"), QStringLiteral("openbox"), {}, Entorno(),
        [this](QProcess&) { return GestorListo(); }, EsperaAyudante, IntentosAyudante, error_);
    if (!gestor_)
        return false;
    error_.clear();
    return true;
}

// A window manager that follows the desktop conventions announces itself on
// the root window. openbox does so before it has finished starting, and a
// window mapped in between may never be managed (weston's screen stayed
// unmapped): it is ready once it has framed a window of the test's.
bool TEscritorio::GestorListo() {
    const QString salida =
        Ejecutar(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .Salida;
    if (!salida.contains(QStringLiteral("window id"))) {
        esperando_ = QStringLiteral("_NET_SUPPORTING_WM_CHECK on the root window");
        return false;
    }
    // A window lost that way is never framed, while a busy manager frames
    // late: each new try waits twice as long as the last.
    esperando_ = QStringLiteral("a window of the test's to be framed");
    if (EnmarcaVentanasX(pantalla_, esperaMarco_))
        return true;
    esperaMarco_ = std::min(esperaMarco_ * 2, 3200);
    return false;
}

QProcessEnvironment TEscritorio::Entorno() const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), pantalla_);
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // A bus the test chose itself (an accessibility bus) stays.
    if (!entorno.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        entorno.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_);
    const QDir casa(QDir(sesion_.path()).filePath(QStringLiteral("casa")));
    entorno.insert(QStringLiteral("HOME"), casa.path());
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath(QStringLiteral(".config")));
    entorno.insert(QStringLiteral("XDG_CACHE_HOME"), casa.filePath(QStringLiteral(".cache")));
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral(".local/share")));
    entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), CarpetaRuntime());
    // A test program started here keeps this environment at its start-up.
    entorno.insert(QStringLiteral("JUEGOS_ENTORNO_PREPARADO"), QStringLiteral("1"));
    return entorno;
}

TEjecucion Ejecutar(const QProcessEnvironment& entorno, const QString& programa,
                    const QStringList& argumentos, int ms) {
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.start(programa, argumentos);
    const bool terminado = proceso.waitForFinished(ms);
    if (!terminado)
        TerminarProceso(proceso);
    TEjecucion ejecucion;
    ejecucion.Bien =
        terminado && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
    ejecucion.Salida = QString::fromUtf8(proceso.readAllStandardOutput());
    ejecucion.Errores = QString::fromUtf8(proceso.readAllStandardError());
    return ejecucion;
}

TEjecucion TEscritorio::Ejecutar(const QString& programa, const QStringList& argumentos) const {
    return ::Ejecutar(Entorno(), programa, argumentos, EsperaHerramienta);
}

QProcess* TEscritorio::Lanzar(const QString& programa, const QStringList& argumentos,
                              const QString& carpeta) {
    return Lanzar(Entorno(), programa, argumentos, carpeta);
}

// The returned process belongs to programas_ and stays valid for the life of this desktop, so
// callers must not delete it. A program that fails to start is returned as well: callers find out
// through its state().
QProcess* TEscritorio::Lanzar(const QProcessEnvironment& entorno, const QString& programa,
                              const QStringList& argumentos, const QString& carpeta) {
    auto proceso = std::make_unique<QProcess>();
    proceso->setProcessEnvironment(entorno);
    proceso->setProcessChannelMode(QProcess::ForwardedChannels);
    if (!carpeta.isEmpty())
        proceso->setWorkingDirectory(carpeta);
    proceso->start(programa, argumentos);
    proceso->waitForStarted(10000);
    programas_.push_back(std::move(proceso));
    return programas_.back().get();
}

// The process stays in programas_, so the pointer remains usable, for instance to read the exit
// code.
void TEscritorio::Terminar(QProcess* programa) {
    TerminarProceso(*programa);
}

// When VentanasX() has no value the list is empty, which callers cannot tell from a screen without
// windows.
QList<TVentanaX> TEscritorio::Ventanas() const {
    // Read through Xlib: a look costs a few round trips to the server, where
    // the command-line tools cost three programs started for every window.
    return VentanasX(pantalla_).value_or(QList<TVentanaX>());
}

int TEscritorio::Contar(const QString& titulo) const {
    int cuantas = 0;
    for (const TVentanaX& ventana : Ventanas())
        cuantas += ventana.Titulo == titulo ? 1 : 0;
    return cuantas;
}

// The condition is tried at least once, even with ms at 0, then about every 100 ms plus its own
// running time. A slow condition is not interrupted at the deadline.
bool TEscritorio::EsperarQue(const std::function<bool()>& condicion, int ms) const {
    QDeadlineTimer fin(ms);
    do {
        if (condicion())
            return true;
        Dormir(100);
    } while (!fin.hasExpired());
    return false;
}

std::optional<TVentanaX> TEscritorio::EsperarVentana(const QString& titulo, int ms) const {
    // A window counts as found once two looks in a row show the same id and frame, since a manager
    // may still be placing it. With frames at (0,0), (50,30) and (50,30), the third look succeeds.
    std::optional<TVentanaX> encontrada;
    std::optional<TVentanaX> anterior;
    EsperarQue(
        [&] {
            for (const TVentanaX& ventana : Ventanas()) {
                if (ventana.Titulo != titulo || !ventana.Enmarcada)
                    continue;
                const bool quieta =
                    anterior && anterior->Id == ventana.Id && anterior->Marco == ventana.Marco;
                anterior = ventana;
                if (quieta)
                    encontrada = ventana;
                // The first framed window with this title decides the look; later ones with the
                // same title are not considered.
                return quieta;
            }
            // A window that vanished between looks has to prove itself still again from the start.
            anterior.reset();
            return false;
        },
        ms);
    return encontrada;
}

bool TEscritorio::EsperarSinVentana(const QString& titulo, int ms) const {
    return EsperarQue([&] { return Contar(titulo) == 0; }, ms);
}

bool TEscritorio::EsperarDibujada(const TVentanaX& ventana, int ms) const {
    return EsperarQue(
        [&] {
            // One pixel that differs from the top left one is enough to call the window drawn. A
            // failed capture gives an area without pixels, so the wait goes on.
            const QImage area = Captura().copy(ventana.Marco);
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    if (area.pixel(x, y) != area.pixel(0, 0))
                        return true;
            return false;
        },
        ms);
}

bool TEscritorio::EsperarActiva(const TVentanaX& ventana, int ms) const {
    return EsperarQue(
        [&] {
            return Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                       .Salida.trimmed() == ventana.Id;
        },
        ms);
}

// xdotool's --sync waits for the pointer to leave where it was: asked for a
// place where it already is, it waits out its time and the click is never
// sent. One xdotool sends the move and the click over one connection, which
// the server takes in order, so the click needs no --sync.
void TEscritorio::Clic(QPoint raiz, int boton) const {
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(raiz.x()), QString::number(raiz.y()),
              QStringLiteral("click"), QString::number(boton)});
}

void TEscritorio::MoverPuntero(QPoint raiz) const {
    const QString donde = Ejecutar(QStringLiteral("xdotool"),
                                   {QStringLiteral("getmouselocation"), QStringLiteral("--shell")})
                              .Salida;
    if (donde.contains(QStringLiteral("X=%1\n").arg(raiz.x())) &&
        donde.contains(QStringLiteral("Y=%1\n").arg(raiz.y())))
        return;
    Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                         QString::number(raiz.x()), QString::number(raiz.y())});
}

void TEscritorio::Clic(const TVentanaX& ventana, QPoint punto, int boton) const {
    // The point counts from the corner of Marco: with that corner at (100,50), the point (10,20)
    // clicks at (110,70) on the screen.
    Clic(ventana.Marco.topLeft() + punto, boton);
}

// The key stays down after xdotool ends, so the server repeats it at the rate set in Iniciar()
// until TeclaArriba() is called.
void TEscritorio::TeclaAbajo(const QString& tecla) const {
    Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("keydown"), tecla});
}

void TEscritorio::TeclaArriba(const QString& tecla) const {
    Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("keyup"), tecla});
}

void TEscritorio::Tecla(const QString& tecla) const {
    Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("key"), tecla});
}

void TEscritorio::Escribir(const QString& texto) const {
    // At 40 ms a key, some 500 characters would fill the 20 seconds Ejecutar() allows, so longer
    // texts need splitting.
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), texto});
}

// Both ways end in Format_RGB32, so their pixels can be read alike. If both fail, the image is
// null.
QImage TEscritorio::Captura() const {
    if (QImage captura = CapturarPantallaX(pantalla_); !captura.isNull())
        return captura;
    // A server of another depth or layout: ImageMagick converts any of them.
    QProcess proceso;
    proceso.setProcessEnvironment(Entorno());
    proceso.start(QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!proceso.waitForFinished(EsperaHerramienta)) {
        TerminarProceso(proceso);
        return {};
    }
    return QImage::fromData(proceso.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

QImage TEscritorio::Captura(const QRect& area) const {
    // The direct read clips the area to the screen, so the picture can be smaller than asked for.
    // A null area means the whole screen in both ways.
    if (QImage parte = CapturarPantallaX(pantalla_, area); !parte.isNull())
        return parte;
    return Captura().copy(area);
}

// Waits until two pictures of the area taken some 200 ms apart are equal, or gives up after ten
// seconds and carries on. The result is a fresh picture of the whole screen, not of the area, so
// screen coordinates apply to it directly.
QImage TEscritorio::CapturaQuieta(const QRect& area) const {
    QImage anterior = Captura(area);
    for (QDeadlineTimer fin(10000); !fin.hasExpired();) {
        Dormir(200);
        QImage ahora = Captura(area);
        if (ahora == anterior)
            break;
        anterior = std::move(ahora);
    }
    return Captura();
}

QImage TEscritorio::EsperarCambio(const QRect& area, const QImage& antes, int puntos,
                                  int ms) const {
    const auto distintos = [&antes](const QImage& ahora) {
        if (ahora.size() != antes.size())
            return std::numeric_limits<int>::max();
        int cuantos = 0;
        for (int y = 0; y < ahora.height(); ++y)
            for (int x = 0; x < ahora.width(); ++x)
                cuantos += ahora.pixel(x, y) != antes.pixel(x, y) ? 1 : 0;
        return cuantos;
    };
    QImage anterior;
    for (QDeadlineTimer fin(ms); !fin.hasExpired(); Dormir(200)) {
        QImage ahora = Captura(area);
        if (distintos(ahora) < puntos) {
            anterior = QImage();
            continue;
        }
        if (ahora == anterior)
            return ahora;
        anterior = std::move(ahora);
    }
    return {};
}

void TEscritorio::Guardar(const QImage& imagen, const QString& nombre) const {
    const QString carpeta = qEnvironmentVariable("JUEGOS_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

void TEscritorio::GuardarSiFalla() const {
    if (!Listo() || !QTest::currentTestFailed())
        return;
    QString fila = QString::fromUtf8(QTest::currentTestFunction());
    if (const char* etiqueta = QTest::currentDataTag())
        fila += u'-' + QString::fromUtf8(etiqueta);
    if (fila == guardadoPara_)
        return;
    guardadoPara_ = fila;
    ContarCaidos();
    ContarProgramas();
    if (qEnvironmentVariableIsEmpty("JUEGOS_CAPTURAS"))
        return;
    static const QRegularExpression ajeno(QStringLiteral("[^A-Za-z0-9_.-]+"));
    QString nombre = QCoreApplication::applicationName() + u'-' + fila;
    Guardar(Captura(), nombre.replace(ajeno, QStringLiteral("_")));
}

// A failed check says what it could not see: whether each program it started
// still runs, and which windows the screen has.
void TEscritorio::ContarProgramas() const {
    for (const auto& programa : programas_) {
        const QString estado =
            programa->state() == QProcess::NotRunning
                ? ComoTermino(*programa)
                : QStringLiteral("still runs (pid %1)").arg(programa->processId());
        qInfo("desktop: %s %s", qPrintable(programa->program()), qPrintable(estado));
    }
    const auto ventanas = VentanasX(pantalla_);
    if (!ventanas) {
        qInfo("desktop: the X server %s did not answer", qPrintable(pantalla_));
        return;
    }
    qInfo("desktop: %lld windows on the screen", static_cast<long long>(ventanas->size()));
    for (const TVentanaX& ventana : *ventanas)
        qInfo("desktop:   %s \"%s\" at %d,%d %dx%d", qPrintable(ventana.Id),
              qPrintable(ventana.Titulo), ventana.Marco.x(), ventana.Marco.y(),
              ventana.Marco.width(), ventana.Marco.height());
}

void TEscritorio::Esperar(int ms) const {
    Dormir(ms);
}

QStringList TEscritorio::Propiedad(const QString& id, const char* atomo) const {
    const QString salida =
        Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QString::fromLatin1(atomo)})
            .Salida;
    const qsizetype igual = salida.indexOf(QStringLiteral(" = "));
    if (igual < 0)
        return {};
    QStringList valores;
    for (const QString& valor : salida.mid(igual + 3).trimmed().split(QLatin1Char(',')))
        valores.append(valor.trimmed());
    return valores;
}

bool TEscritorio::Minimizar(const QString& id) const {
    return Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id}).Bien;
}

bool TEscritorio::Visible(const QString& id) const {
    return Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
        .Salida.contains(QStringLiteral("Map State: IsViewable"));
}

// The lighter colour goes on top, so the order of the arguments does not matter. White on black
// gives 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps black from dividing by
// zero.
double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
