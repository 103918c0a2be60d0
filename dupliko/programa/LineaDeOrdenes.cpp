/*
 * Decides from the arguments alone whether the program goes on or ends with a text and an exit
 * code. LeerLineaOrdenes does the reading and only returns its answer, while AtenderLineaOrdenes
 * converts argv, calls it and does the printing. Qt's own options are declared to the parser just
 * so that it accepts them; their values are not used here. Help and version end with code 0, a
 * refused line with code 1.
 */
#include "LineaDeOrdenes.h"

#include "TextoTraducido.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

// The options QGuiApplication and QApplication take for themselves, as the
// Qt documentation lists them; the first group carries a value.
const QStringList opcionesQtConValor{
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
// An option that takes a value must not be listed here: its value would be left over as a
// positional argument and the line refused.
const QStringList opcionesQtSinValor{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                     QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                     QStringLiteral("sync"),    QStringLiteral("testability")};

// Pads the names to 14 characters so the descriptions line up: "-h, --help" has 10 and gets four
// spaces, "-v, --version" has 13 and gets one.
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
    // The parser reports unknown names without dashes, so the arguments are searched for the one
    // it came from; "--foo=3" is found for "foo" and given back as "--foo". If none fits, the bare
    // name is returned.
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

RespuestaLinea LeerLineaOrdenes(const QStringList& argumentos, const QTranslator* catalogo) {
    // The context must equal the one in each QT_TRANSLATE_NOOP below, or the lookup finds nothing
    // and the Spanish source text is shown.
    const auto texto = [catalogo](const char* fuente) {
        return TextoTraducido(catalogo, "LineaDeOrdenes", fuente);
    };
    // Only the file name is shown, so "/usr/bin/dupliko" gives "dupliko"; an empty list falls back
    // to a fixed name.
    const QString programa =
        argumentos.isEmpty() ? QStringLiteral("dupliko") : QFileInfo(argumentos.first()).fileName();
    const QCommandLineOption ayuda(
        {QStringLiteral("h"), QStringLiteral("help")},
        texto(QT_TRANSLATE_NOOP("LineaDeOrdenes", "Muestra esta ayuda y termina.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        texto(QT_TRANSLATE_NOOP("LineaDeOrdenes", "Muestra la versión y termina.")));
    QCommandLineParser lector;
    // Qt's own options are written with one dash and a whole word (-style).
    lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    lector.addOption(ayuda);
    lector.addOption(version);
    // The non-empty value name is what makes the parser take the next argument as the option's
    // value.
    for (const QString& nombre : opcionesQtConValor)
        lector.addOption(QCommandLineOption(nombre, QString(),
                                            texto(QT_TRANSLATE_NOOP("LineaDeOrdenes", "valor"))));
    for (const QString& nombre : opcionesQtSinValor)
        lector.addOption(QCommandLineOption(nombre));

    RespuestaLinea respuesta;
    // parse() reports a failure by its result, whereas process() would print and exit by itself
    // and needs the application object.
    const bool leida = lector.parse(argumentos);
    // Help counts only when the whole line was read, so "--help --foo" is answered with the error
    // about --foo. With both --help and --version, help wins.
    if (leida && lector.isSet(ayuda)) {
        respuesta = {false,
                     0,
                     texto(QT_TRANSLATE_NOOP("LineaDeOrdenes",
                                             "Uso: %1 [opciones]\n\n"
                                             "Dupliko, juego de parejas de dibujos para uno o dos "
                                             "jugadores.\nSin opciones abre la ventana de inicio "
                                             "del juego.\n\nOpciones:\n"))
                             .arg(programa) +
                         Linea(ayuda) + Linea(version) +
                         texto(QT_TRANSLATE_NOOP("LineaDeOrdenes",
                                                 "\nAcepta también las opciones comunes de Qt, "
                                                 "como -style o -platform.\n")),
                     {}};
    } else if (leida && lector.isSet(version)) {
        respuesta = {false, 0, QStringLiteral("%1 %2\n").arg(programa, VersionPrograma()), {}};
    } else if (!leida || !lector.positionalArguments().isEmpty()) {
        // Unknown options come first because they also make parse() fail. Other failures, such as
        // a missing value after -style, use the parser's own text; what remains is a line that was
        // read but holds a stray argument.
        const QString motivo =
            !lector.unknownOptionNames().isEmpty()
                ? texto(QT_TRANSLATE_NOOP("LineaDeOrdenes", "opción desconocida «%1»"))
                      .arg(TalComoSeEscribio(lector.unknownOptionNames().first(), argumentos))
            : !leida ? lector.errorText()
                     : texto(QT_TRANSLATE_NOOP("LineaDeOrdenes", "argumento inesperado «%1»"))
                           .arg(lector.positionalArguments().first());
        // Both values go in with one arg() call, so a "%1" typed by the user inside motivo is not
        // itself replaced.
        respuesta = {false,
                     1,
                     {},
                     texto(QT_TRANSLATE_NOOP("LineaDeOrdenes",
                                             "%1: %2\nPrueba «%1 --help» para ver las opciones.\n"))
                         .arg(programa, motivo)};
    }
    // When no branch applied, the defaults stand: seguir is true and both texts are empty.
    return respuesta;
}

std::optional<int> AtenderLineaOrdenes(int argc, char** argv, const QTranslator* catalogo) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const RespuestaLinea respuesta = LeerLineaOrdenes(argumentos, catalogo);
    if (respuesta.seguir)
        return std::nullopt;
    // Both streams are written without a test, as the text that does not apply is empty and prints
    // nothing.
    std::fputs(respuesta.salida.toLocal8Bit().constData(), stdout);
    std::fputs(respuesta.error.toLocal8Bit().constData(), stderr);
    return respuesta.codigo;
}
