#include "Idioma.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QLatin1String Espanol("es");

// A locale name without its codeset and modifier: "ca_ES.UTF-8@valencia" gives "ca_ES".
QString Pelado(const QString& locale) {
    return locale.section(u'.', 0, 0).section(u'@', 0, 0);
}

} // namespace

Idioma::Idioma(const QString& nombre) : nombre_(nombre) {
    if (nombre != Espanol)
        (void)juego_.load(QStringLiteral("dupliko_") + nombre, QStringLiteral(":/i18n"));
    (void)qt_.load(QStringLiteral("qtbase_") + nombre,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Qt searches the translator installed last first, so the game's catalogue goes in after Qt's and
// wins where both have a text.
void Idioma::Instalar() {
    // An empty catalogue (Spanish's own, or Qt's not installed) is not installed.
    for (QTranslator* catalogo : {&qt_, &juego_})
        if (!catalogo->isEmpty())
            QCoreApplication::installTranslator(catalogo);
}

QStringList IdiomasConCatalogo() {
    QStringList nombres;
    for (const QString& qm :
         QDir(QStringLiteral(":/i18n"))
             .entryList({QStringLiteral("dupliko_*.qm")}, QDir::Files, QDir::Name))
        nombres << qm.section(u'_', 1).chopped(3);
    return nombres;
}

QString IdiomaPreferido(const QProcessEnvironment& entorno, const QStringList& conCatalogo) {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Pelado(entorno.value(QString::fromLatin1(variable)));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return Espanol;
    const QStringList orden =
        entorno.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts) << locale;
    for (const QString& preferido : orden) {
        const QString conRegion = Pelado(preferido);
        const QString lengua = conRegion.section(u'_', 0, 0);
        if (lengua == Espanol)
            return Espanol;
        for (const QString& candidato : {conRegion, lengua})
            if (conCatalogo.contains(candidato))
                return candidato;
    }
    return Espanol;
}
