#include "UTraduccionTolvara.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QLocale LocaleDeMensajes(const QProcessEnvironment& entorno) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString valor = entorno.value(QString::fromLatin1(variable));
        if (valor.isEmpty())
            continue;
        const QString nombre = valor.section(u'.', 0, 0).section(u'@', 0, 0);
        if (nombre == u"C" || nombre == u"POSIX")
            break;
        return QLocale::system();
    }
    return QLocale::c();
}

TTraduccion::TTraduccion(const QLocale& idioma) {
    // The languages in the user's order of preference: the first that the
    // game speaks wins, Spanish included, which needs no catalogue.
    for (const QString& nombre : idioma.uiLanguages()) {
        const QLocale preferido(nombre);
        if (preferido.language() == QLocale::Spanish || preferido.language() == QLocale::C)
            return;
        // The catalogues are built into the program under :/i18n.
        if (juego_.load(preferido, QStringLiteral("vendrilo"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
            break;
    }
    if (!juego_.isEmpty())
        (void)qt_.load(QLocale(juego_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void TTraduccion::Instalar() {
    for (QTranslator* catalogo : {&qt_, &juego_})
        if (!catalogo->isEmpty())
            QCoreApplication::installTranslator(catalogo);
}

QString TTraduccion::Idioma() const {
    return juego_.language();
}
