/*
 * Picks the message locale from the environment and loads and installs the catalogues for it.
 */
#include "Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Idioma::Idioma(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return;
    if (juego_.load(locale, QStringLiteral("dupliko"), QStringLiteral("_"),
                    QStringLiteral(":/i18n")))
        (void)qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Qt searches the translator installed last first, so the game's catalogue goes in after Qt's and
// wins where both have a text.
void Idioma::Instalar() {
    // An empty catalogue (Spanish, or Qt's not installed) is not installed.
    for (QTranslator* catalogo : {&qt_, &juego_})
        if (!catalogo->isEmpty())
            QCoreApplication::installTranslator(catalogo);
}

QLocale LocaleDeMensajes(const QProcessEnvironment& entorno) {
    QString nombre;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        nombre = entorno.value(QString::fromLatin1(variable));
        if (!nombre.isEmpty())
            break;
    }
    // Drops codeset and modifier: "C.UTF-8" becomes "C" and gives the C locale, while "ca_ES@euro"
    // becomes "ca_ES" and gives the system's.
    const QString sinCodigo = nombre.section(u'.', 0, 0).section(u'@', 0, 0);
    if (sinCodigo.isEmpty() || sinCodigo == QLatin1String("C") ||
        sinCodigo == QLatin1String("POSIX"))
        return QLocale::c();
    return QLocale::system();
}
