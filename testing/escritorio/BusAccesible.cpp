#include "BusAccesible.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QThread>

namespace {

const QString Lanzador = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString Python = QStringLiteral("/usr/bin/python3");
constexpr int EsperaHerramienta = 20000;

// Returns at once for a process that never started or has ended; otherwise it may block for ten
// seconds, five for each wait.
void Terminar(QProcess& proceso) {
    if (proceso.state() == QProcess::NotRunning)
        return;
    proceso.terminate();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished(5000);
    }
}

} // namespace

TBusAccesible::TBusAccesible(const QString& pantalla)
    : pantalla_(pantalla), bus_(std::make_unique<QProcess>()),
      lanzador_(std::make_unique<QProcess>()) {
    bus_->start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address")});
    if (!bus_->waitForStarted(EsperaHerramienta)) {
        error_ = QStringLiteral("dbus-daemon does not start (scripts/install-deps)");
        return;
    }
    // Waiting in slices of 200 ms lets a daemon that dies early end the loop through its state,
    // without using up the 20 seconds.
    QDeadlineTimer fin(EsperaHerramienta);
    while (!bus_->canReadLine() && !fin.hasExpired() && bus_->state() == QProcess::Running)
        bus_->waitForReadyRead(200);
    direccion_ = QString::fromUtf8(bus_->readLine()).trimmed();
    if (direccion_.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    if (!QFileInfo(Lanzador).isExecutable()) {
        error_ = Lanzador + QStringLiteral(" is missing (at-spi2-core)");
        return;
    }
    // Entorno() reads direccion_, so this has to come after the address line: earlier, the
    // launcher would be given an empty address.
    QProcessEnvironment entorno = Entorno(QProcessEnvironment::systemEnvironment());
    lanzador_->setProcessEnvironment(entorno);
    lanzador_->setStandardOutputFile(QProcess::nullDevice());
    lanzador_->setStandardErrorFile(QProcess::nullDevice());
    lanzador_->start(Lanzador, {QStringLiteral("--launch-immediately")});
    if (!lanzador_->waitForStarted(EsperaHerramienta)) {
        error_ = QStringLiteral("at-spi-bus-launcher does not start");
        return;
    }
    // Just the import is tried, which needs no bus. An interpreter that cannot start also makes
    // waitForFinished() return false and ends in the same error.
    QProcess python;
    python.start(Python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
    if (!python.waitForFinished(EsperaHerramienta) || python.exitCode() != 0)
        error_ = QStringLiteral("python3-pyatspi is missing (scripts/install-deps)");
}

// The launcher is a client of the bus, so it ends before the daemon it talks to.
TBusAccesible::~TBusAccesible() {
    Terminar(*lanzador_);
    Terminar(*bus_);
}

QProcessEnvironment TBusAccesible::Entorno(QProcessEnvironment entorno) const {
    entorno.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), direccion_);
    entorno.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    entorno.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    entorno.insert(QStringLiteral("DISPLAY"), pantalla_);
    // Values inherited from the real desktop would switch GTK's accessibility bridge off or send
    // programs to another accessibility bus.
    entorno.remove(QStringLiteral("NO_AT_BRIDGE"));
    entorno.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    return entorno;
}

QList<TVentanaAccesible> TBusAccesible::Ventanas() const {
    QProcess python;
    python.setProcessEnvironment(Entorno(QProcessEnvironment::systemEnvironment()));
    python.setStandardErrorFile(QProcess::nullDevice());
    python.start(Python, {QStringLiteral(JUEGOS_VENTANAS_ACCESIBLES)});
    if (!python.waitForFinished(EsperaHerramienta)) {
        Terminar(python);
        return {};
    }
    QList<TVentanaAccesible> ventanas;
    for (const QString& linea :
         QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList campos = linea.split(QLatin1Char('\t'));
        if (campos.size() == 4)
            ventanas.append(
                {campos[0], campos[1], campos[2], campos[3] == QLatin1String("activa")});
    }
    return ventanas;
}

std::optional<TVentanaAccesible> TBusAccesible::EsperarVentana(const QString& nombre,
                                                               int ms) const {
    return Esperar([&](const TVentanaAccesible& v) { return v.Nombre == nombre; }, ms);
}

std::optional<TVentanaAccesible> TBusAccesible::EsperarActiva(const QString& nombre, int ms) const {
    return Esperar([&](const TVentanaAccesible& v) { return v.Nombre == nombre && v.Activa; }, ms);
}

std::optional<TVentanaAccesible>
TBusAccesible::Esperar(const std::function<bool(const TVentanaAccesible&)>& buscada, int ms) const {
    QDeadlineTimer fin(ms);
    do {
        for (const TVentanaAccesible& v : Ventanas())
            if (buscada(v))
                return v;
        // A bus that has ended answers no more: said at once, not waited out.
        for (const QProcess* ayudante : {bus_.get(), lanzador_.get()}) {
            if (ayudante->state() == QProcess::NotRunning) {
                qInfo("accessibility: %s ended (%s, exit code %d)", qPrintable(ayudante->program()),
                      ayudante->exitStatus() == QProcess::CrashExit ? "killed or crashed"
                                                                    : "by itself",
                      ayudante->exitCode());
                return std::nullopt;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(200);
    } while (!fin.hasExpired());
    return std::nullopt;
}

bool TemaGtkInstalado() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platformthemes/libqgtk3.so"));
}

void AdoptarEsquemaOscuro(const TBusAccesible& bus) {
    // Starting from an empty environment leaves just the keys Entorno() inserts. They go into this
    // process's own environment, which children started later inherit, also through
    // systemEnvironment().
    const QProcessEnvironment accesible = bus.Entorno({});
    for (const QString& clave : accesible.keys())
        if (clave != QLatin1String("DISPLAY"))
            qputenv(clave.toUtf8(), accesible.value(clave).toUtf8());
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("GTK_THEME", "Adwaita:dark");
}
