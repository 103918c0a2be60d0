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
