#pragma once

// Shared by the checks of an installed tree and of the Debian package: the
// files both games need under a prefix, and running a tool with a bound.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

inline const QString IdVendrilo = QStringLiteral("io.github.juegosquor.Vendrilo");
inline const QString IdDupliko = QStringLiteral("io.github.juegosquor.Dupliko");

/// Files, relative to the prefix, without which a game does not start, is
/// missing from the menu or shows no icon. The 49 cards are checked apart.
inline QStringList archivosImprescindibles() {
    QStringList archivos{QStringLiteral("bin/Vendrilo"),
                         QStringLiteral("bin/Dupliko"),
                         QStringLiteral("share/dupliko/pensar.gif"),
                         QStringLiteral("share/dupliko/nombres.txt"),
                         QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(IdDupliko),
                         QStringLiteral("share/doc/vendrilo-dupliko/copyright"),
                         QStringLiteral("share/doc/vendrilo-dupliko/LICENSE")};
    for (const QString& id : {IdVendrilo, IdDupliko}) {
        archivos << QStringLiteral("share/applications/%1.desktop").arg(id)
                 << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id);
        for (int lado : {16, 32, 48, 64, 128, 256})
            archivos << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(lado).arg(id);
    }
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
