// en_escritorio <program> [arguments...]
//
// Runs a program on a private desktop (TEscritorio: Xvfb with openbox) with
// the desktop's environment, and exits with the program's exit code. For
// test programs that open their own windows and must see them framed and
// placed as on a desktop. Anything that keeps the desktop from starting, or
// a program that crashes or runs past the bound, exits with 1.
#include "Escritorio.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

// Below the ctest timeout of the tests run this way, so that this runner,
// not ctest, ends the program and takes the desktop down with it.
constexpr int Limite = 280000;

int Fallo(const QString& texto) {
    std::fprintf(stderr, "en_escritorio: %s\n", qPrintable(texto));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplicacion(argc, argv);
    QStringList argumentos = QCoreApplication::arguments().mid(1);
    if (argumentos.isEmpty())
        return Fallo(QStringLiteral("usage: en_escritorio <program> [arguments...]"));
    const QString programa = argumentos.takeFirst();

    TEscritorio escritorio;
    if (!escritorio.Listo())
        return Fallo(escritorio.Error());
    QProcess* proceso = escritorio.Lanzar(programa, argumentos);
    if (proceso->state() == QProcess::NotRunning)
        return Fallo(QStringLiteral("%1 did not start: %2").arg(programa, proceso->errorString()));
    // A program that fails leaves the screen as it last was in
    // $JUEGOS_CAPTURAS, named after it.
    auto guardar = [&] {
        escritorio.Guardar(escritorio.Captura(), QFileInfo(programa).fileName());
    };
    if (!proceso->waitForFinished(Limite)) {
        guardar();
        return Fallo(QStringLiteral("%1 ran out of time").arg(programa));
    }
    if (proceso->exitStatus() != QProcess::NormalExit) {
        guardar();
        return Fallo(QStringLiteral("%1 crashed").arg(programa));
    }
    if (proceso->exitCode() != 0)
        guardar();
    return proceso->exitCode();
}
