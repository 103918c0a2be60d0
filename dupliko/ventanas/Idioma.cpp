#include "Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Idioma::Idioma(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return;
    traducido_ = juego_.load(locale, QStringLiteral("dupliko"), QStringLiteral("_"),
                             QStringLiteral(":/i18n"));
    if (traducido_)
        qtCargado_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Idioma::Instalar() {
    if (!traducido_)
        return;
    if (qtCargado_)
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&juego_);
}

QLocale LocaleDeMensajes(const QProcessEnvironment& entorno) {
    QString nombre;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        nombre = entorno.value(QString::fromLatin1(variable));
        if (!nombre.isEmpty())
            break;
    }
    const QString sinCodigo = nombre.section(u'.', 0, 0).section(u'@', 0, 0);
    if (sinCodigo.isEmpty() || sinCodigo == QLatin1String("C") ||
        sinCodigo == QLatin1String("POSIX"))
        return QLocale::c();
    return QLocale::system();
}
