#include "UTraduccionTolvara.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString Espanol = QStringLiteral("es");

// "ca_ES.UTF-8@valencia" without its codeset and modifier: "ca_ES".
QString SinCodigo(const QString& locale) {
    return locale.section(u'@', 0, 0).section(u'.', 0, 0);
}

} // namespace

QString IdiomaDelJugador(const QProcessEnvironment& entorno, const QStringList& conCatalogo) {
    QString mensajes;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        mensajes = entorno.value(QString::fromLatin1(variable));
        if (!mensajes.isEmpty())
            break;
    }
    mensajes = SinCodigo(mensajes);
    if (mensajes.isEmpty() || mensajes == u"C" || mensajes == u"POSIX")
        return Espanol;
    QStringList orden = entorno.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    orden << mensajes;
    for (const QString& preferido : orden) {
        QString nombre = SinCodigo(preferido);
        QString lengua = nombre.section(u'_', 0, 0);
        if (lengua == Espanol)
            return Espanol;
        if (conCatalogo.contains(nombre))
            return nombre;
        if (conCatalogo.contains(lengua))
            return lengua;
    }
    return Espanol;
}

QStringList IdiomasConCatalogo() {
    QStringList idiomas;
    const QString prefijo = QStringLiteral("vendrilo_");
    for (const QString& archivo :
         QDir(QStringLiteral(":/i18n")).entryList({prefijo + QStringLiteral("*.qm")}, QDir::Files))
        idiomas << archivo.mid(prefijo.size()).chopped(3);
    return idiomas;
}

TTraduccion::TTraduccion(const QString& idioma) : idioma_(idioma) {
    if (idioma != Espanol)
        (void)juego_.load(QStringLiteral("vendrilo_") + idioma, QStringLiteral(":/i18n"));
    (void)qt_.load(QStringLiteral("qtbase_") + idioma,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void TTraduccion::Instalar() {
    for (QTranslator* catalogo : {&qt_, &juego_})
        if (!catalogo->isEmpty())
            QCoreApplication::installTranslator(catalogo);
}
