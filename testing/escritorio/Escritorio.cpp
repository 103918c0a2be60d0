#include "Escritorio.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cmath>

namespace {

constexpr int EsperaHerramienta = 20000;
constexpr int EsperaGestor = 10000;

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

void Dormir(int ms) {
    QDeadlineTimer fin(ms);
    while (!fin.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

double Luminancia(const QColor& color) {
    auto canal = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(color.redF()) + 0.7152 * canal(color.greenF()) +
           0.0722 * canal(color.blueF());
}

} // namespace

TEscritorio::TEscritorio(QSize pantalla) {
    for (const char* herramienta : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"}) {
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
    if (gestor_)
        TerminarProceso(*gestor_);
    if (servidor_)
        TerminarProceso(*servidor_);
}

// Xvfb chooses a free display itself (-displayfd), which no other server
// can take at the same moment, and writes its number once it answers.
bool TEscritorio::Iniciar(QSize pantalla) {
    servidor_ = std::make_unique<QProcess>();
    servidor_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    servidor_->start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(pantalla.width()).arg(pantalla.height()),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                      // Keys repeat as on a desktop set for a quick typist
                      // (GNOME's default interval, half its delay): a held
                      // key makes a dozen repeats in under a second.
                      QStringLiteral("-ardelay"), QString::number(AutorrepeticionRetardoMs),
                      QStringLiteral("-arinterval"), QString::number(AutorrepeticionIntervaloMs)});
    if (!servidor_->waitForStarted(10000)) {
        error_ = QStringLiteral("Xvfb did not start");
        return false;
    }
    QByteArray numero;
    QDeadlineTimer aviso(EsperaHerramienta * 2);
    while (!numero.endsWith('\n')) {
        if (servidor_->state() != QProcess::Running || aviso.hasExpired()) {
            error_ = QStringLiteral("Xvfb gave no display");
            return false;
        }
        servidor_->waitForReadyRead(100);
        numero += servidor_->readAllStandardOutput();
    }
    pantalla_ = QStringLiteral(":%1").arg(QString::fromLatin1(numero.trimmed()));

    // On a loaded machine openbox may still lose a race with the server:
    // a window manager that ended, or that has not taken the screen after
    // ten seconds (one that lost the race may hang without ending), is
    // started again, a few times.
    for (int intento = 0; intento < 4; ++intento) {
        gestor_ = std::make_unique<QProcess>();
        gestor_->setProcessEnvironment(Entorno());
        gestor_->setStandardOutputFile(QProcess::nullDevice());
        gestor_->setStandardErrorFile(QProcess::nullDevice());
        gestor_->start(QStringLiteral("openbox"), {});
        if (!gestor_->waitForStarted(10000))
            continue;
        QDeadlineTimer fin(EsperaGestor);
        while (gestor_->state() == QProcess::Running && !fin.hasExpired()) {
            if (GestorListo())
                return true;
            QThread::msleep(50);
        }
        TerminarProceso(*gestor_);
    }
    error_ = QStringLiteral("openbox did not take the screen %1").arg(pantalla_);
    return false;
}

// A window manager that follows the desktop conventions announces itself on
// the root window.
bool TEscritorio::GestorListo() const {
    const QString salida =
        Ejecutar(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .Salida;
    return salida.contains(QStringLiteral("window id"));
}

QProcessEnvironment TEscritorio::Entorno() const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), pantalla_);
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.remove(QStringLiteral("QT_SCALE_FACTOR"));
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

void TEscritorio::Terminar(QProcess* programa) {
    TerminarProceso(*programa);
}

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
                return quieta;
            }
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

void TEscritorio::Clic(QPoint raiz, int boton) const {
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(raiz.x()),
              QString::number(raiz.y()), QStringLiteral("click"), QString::number(boton)});
}

void TEscritorio::Clic(const TVentanaX& ventana, QPoint punto, int boton) const {
    Clic(ventana.Marco.topLeft() + punto, boton);
}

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
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), texto});
}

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
    if (QImage parte = CapturarPantallaX(pantalla_, area); !parte.isNull())
        return parte;
    return Captura().copy(area);
}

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

void TEscritorio::Guardar(const QImage& imagen, const QString& nombre) const {
    const QString carpeta = qEnvironmentVariable("JUEGOS_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

void TEscritorio::GuardarSiFalla() const {
    if (!Listo() || !QTest::currentTestFailed() || qEnvironmentVariableIsEmpty("JUEGOS_CAPTURAS"))
        return;
    QString fila = QString::fromUtf8(QTest::currentTestFunction());
    if (const char* etiqueta = QTest::currentDataTag())
        fila += u'-' + QString::fromUtf8(etiqueta);
    if (fila == guardadoPara_)
        return;
    guardadoPara_ = fila;
    static const QRegularExpression ajeno(QStringLiteral("[^A-Za-z0-9_.-]+"));
    QString nombre = QCoreApplication::applicationName() + u'-' + fila;
    Guardar(Captura(), nombre.replace(ajeno, QStringLiteral("_")));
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

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
