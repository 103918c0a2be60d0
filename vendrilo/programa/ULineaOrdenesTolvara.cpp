#include "ULineaOrdenesTolvara.h"

#include "UVersionTolvara.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// The options QGuiApplication and QApplication take for themselves, as the
// Qt documentation lists them; the first group carries a value.
const QStringList OpcionesQtConValor{
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),      QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),          QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),         QStringLiteral("session"),
    QStringLiteral("display"),       QStringLiteral("name"),
    QStringLiteral("visual"),        QStringLiteral("ncols"),
    QStringLiteral("cmap"),          QStringLiteral("style"),
    QStringLiteral("stylesheet")};
const QStringList OpcionesQtSinValor{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                     QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                     QStringLiteral("sync"),    QStringLiteral("testability")};

QString Linea(const QCommandLineOption& opcion) {
    QStringList nombres;
    for (const QString& nombre : opcion.names())
        nombres << (nombre.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nombre;
    return QStringLiteral("  %1  %2\n")
        .arg(nombres.join(QStringLiteral(", ")), -14)
        .arg(opcion.description());
}

// The unknown option as the user wrote it, dashes included.
QString TalComoSeEscribio(const QString& nombre, const QStringList& argumentos) {
    for (const QString& argumento : argumentos) {
        QString sinGuiones = argumento.section(u'=', 0, 0);
        while (sinGuiones.startsWith(u'-'))
            sinGuiones.remove(0, 1);
        if (argumento.startsWith(u'-') && sinGuiones == nombre)
            return argumento.section(u'=', 0, 0);
    }
    return nombre;
}

} // namespace

TRespuestaLinea LeerLineaOrdenes(const QStringList& argumentos) {
    const QString programa = argumentos.isEmpty() ? QStringLiteral(TOLVARA_NOMBRE_INTERNO).toLower()
                                                  : QFileInfo(argumentos.first()).fileName();
    const QCommandLineOption ayuda(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("LineaOrdenes", "Muestra esta ayuda y termina."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("LineaOrdenes", "Muestra la versión y termina."));
    QCommandLineParser lector;
    // Qt's own options are written with one dash and a whole word (-style).
    lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    lector.addOption(ayuda);
    lector.addOption(version);
    for (const QString& nombre : OpcionesQtConValor)
        lector.addOption(QCommandLineOption(nombre, QString(),
                                            QCoreApplication::translate("LineaOrdenes", "valor")));
    for (const QString& nombre : OpcionesQtSinValor)
        lector.addOption(QCommandLineOption(nombre));

    TRespuestaLinea respuesta;
    const bool leida = lector.parse(argumentos);
    if (leida && lector.isSet(ayuda)) {
        respuesta = {
            false,
            0,
            QCoreApplication::translate("LineaOrdenes",
                                        "Uso: %1 [opciones]\n\n"
                                        "Vendrilo, juego de siembra y captura en un tablero de dos "
                                        "filas contra el ordenador.\nSin opciones abre la ventana "
                                        "del juego.\n\nOpciones:\n")
                    .arg(programa) +
                Linea(ayuda) + Linea(version) +
                QCoreApplication::translate("LineaOrdenes",
                                            "\nAcepta también las opciones comunes de Qt, como "
                                            "-style o -platform.\n"),
            {}};
    } else if (leida && lector.isSet(version)) {
        respuesta = {
            false, 0, QStringLiteral("%1 %2\n").arg(programa, QStringLiteral(TOLVARA_VERSION)), {}};
    } else if (!leida || !lector.positionalArguments().isEmpty()) {
        const QString motivo =
            !lector.unknownOptionNames().isEmpty()
                ? QCoreApplication::translate("LineaOrdenes", "opción desconocida «%1»")
                      .arg(TalComoSeEscribio(lector.unknownOptionNames().first(), argumentos))
            : !leida ? lector.errorText()
                     : QCoreApplication::translate("LineaOrdenes", "argumento inesperado «%1»")
                           .arg(lector.positionalArguments().first());
        respuesta = {false,
                     1,
                     {},
                     QCoreApplication::translate(
                         "LineaOrdenes", "%1: %2\nPrueba «%1 --help» para ver las opciones.\n")
                         .arg(programa, motivo)};
    }
    return respuesta;
}

std::optional<int> AtenderLineaOrdenes(int argc, char** argv) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const TRespuestaLinea respuesta = LeerLineaOrdenes(argumentos);
    if (respuesta.Seguir)
        return std::nullopt;
    std::fputs(respuesta.Salida.toLocal8Bit().constData(), stdout);
    std::fputs(respuesta.Error.toLocal8Bit().constData(), stderr);
    return respuesta.Codigo;
}
