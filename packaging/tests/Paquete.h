#pragma once

// Shared by the checks of an installed tree and of the Debian packages: the
// packages, the files each one must hold under the prefix, and running a
// tool with a bound.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

inline const QString IdVendrilo = QStringLiteral("io.github.juegosquor.Vendrilo");
inline const QString IdDupliko = QStringLiteral("io.github.juegosquor.Dupliko");

/// The Debian packages, as named on their control files and their files.
inline const QStringList Paquetes{QStringLiteral("vendrilo"), QStringLiteral("dupliko"),
                                  QStringLiteral("dupliko-data")};

/// Files, relative to the prefix, without which a package's game does not
/// start, is missing from the menu, shows no icon, or the package has no
/// manual page, copyright or changelog. The 49 cards are checked apart.
inline QStringList archivosImprescindibles(const QString& paquete) {
    QStringList archivos{QStringLiteral("share/doc/%1/copyright").arg(paquete),
                         QStringLiteral("share/doc/%1/changelog.gz").arg(paquete)};
    const auto escritorio = [&](const QString& programa, const QString& id) {
        archivos << QStringLiteral("games/") + programa
                 << QStringLiteral("share/man/man6/%1.6.gz").arg(programa)
                 << QStringLiteral("share/man/es/man6/%1.6.gz").arg(programa)
                 << QStringLiteral("share/applications/%1.desktop").arg(id)
                 << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id);
        for (int lado : {16, 32, 48, 64, 128, 256})
            archivos << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(lado).arg(id);
    };
    if (paquete == QStringLiteral("vendrilo"))
        escritorio(paquete, IdVendrilo);
    if (paquete == QStringLiteral("dupliko")) {
        escritorio(paquete, IdDupliko);
        archivos << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(IdDupliko);
    }
    if (paquete == QStringLiteral("dupliko-data"))
        archivos << QStringLiteral("share/games/dupliko/pensar.gif")
                 << QStringLiteral("share/games/dupliko/nombres.txt");
    return archivos;
}

struct Resultado {
    bool terminado = false; // ended by itself within the bound
    int codigo = -1;
    QString salida; // standard output and error together
};

/// Runs a program with arguments in a folder, for at most the given seconds.
inline Resultado ejecutar(const QString& programa, const QStringList& argumentos,
                          int segundos = 120, const QString& carpeta = QDir::tempPath()) {
    QProcess proceso;
    proceso.setWorkingDirectory(carpeta);
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.start(programa, argumentos);
    Resultado r;
    if (!proceso.waitForStarted(10000)) {
        r.salida = proceso.errorString();
        return r;
    }
    if (!proceso.waitForFinished(segundos * 1000)) {
        proceso.kill();
        proceso.waitForFinished(5000);
        r.salida = QString::fromLocal8Bit(proceso.readAll()) + QStringLiteral("\n(out of time)");
        return r;
    }
    r.terminado = proceso.exitStatus() == QProcess::NormalExit;
    r.codigo = proceso.exitCode();
    r.salida = QString::fromLocal8Bit(proceso.readAll());
    return r;
}
