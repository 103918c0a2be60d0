#include "NombresDibujos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int MaxNumeroDibujo = 999;

// The names of the delivered pictures, as "nombres.txt" gives them: here for
// the translators, as lupdate reads no data file. A name the catalogue does
// not hold (a picture added by hand) is said as written.
[[maybe_unused]] constexpr const char* NombresEntregados[] = {
    QT_TRANSLATE_NOOP("NombresDibujos", "perro"),
    QT_TRANSLATE_NOOP("NombresDibujos", "gato"),
    QT_TRANSLATE_NOOP("NombresDibujos", "cerdo"),
    QT_TRANSLATE_NOOP("NombresDibujos", "rana"),
    QT_TRANSLATE_NOOP("NombresDibujos", "león"),
    QT_TRANSLATE_NOOP("NombresDibujos", "pollito"),
    QT_TRANSLATE_NOOP("NombresDibujos", "pulpo"),
    QT_TRANSLATE_NOOP("NombresDibujos", "elefante"),
    QT_TRANSLATE_NOOP("NombresDibujos", "tortuga"),
    QT_TRANSLATE_NOOP("NombresDibujos", "mariquita"),
    QT_TRANSLATE_NOOP("NombresDibujos", "pingüino"),
    QT_TRANSLATE_NOOP("NombresDibujos", "pez"),
    QT_TRANSLATE_NOOP("NombresDibujos", "caracol"),
    QT_TRANSLATE_NOOP("NombresDibujos", "mariposa"),
    QT_TRANSLATE_NOOP("NombresDibujos", "jirafa"),
    QT_TRANSLATE_NOOP("NombresDibujos", "cangrejo"),
    QT_TRANSLATE_NOOP("NombresDibujos", "ballena"),
    QT_TRANSLATE_NOOP("NombresDibujos", "cebra"),
    QT_TRANSLATE_NOOP("NombresDibujos", "conejo"),
    QT_TRANSLATE_NOOP("NombresDibujos", "pato"),
    QT_TRANSLATE_NOOP("NombresDibujos", "manzana"),
    QT_TRANSLATE_NOOP("NombresDibujos", "plátano"),
    QT_TRANSLATE_NOOP("NombresDibujos", "fresa"),
    QT_TRANSLATE_NOOP("NombresDibujos", "uvas"),
    QT_TRANSLATE_NOOP("NombresDibujos", "sandía"),
    QT_TRANSLATE_NOOP("NombresDibujos", "piña"),
    QT_TRANSLATE_NOOP("NombresDibujos", "cerezas"),
    QT_TRANSLATE_NOOP("NombresDibujos", "naranja"),
    QT_TRANSLATE_NOOP("NombresDibujos", "zanahoria"),
    QT_TRANSLATE_NOOP("NombresDibujos", "brócoli"),
    QT_TRANSLATE_NOOP("NombresDibujos", "helado"),
    QT_TRANSLATE_NOOP("NombresDibujos", "coche"),
    QT_TRANSLATE_NOOP("NombresDibujos", "autobús"),
    QT_TRANSLATE_NOOP("NombresDibujos", "avión"),
    QT_TRANSLATE_NOOP("NombresDibujos", "velero"),
    QT_TRANSLATE_NOOP("NombresDibujos", "cohete"),
    QT_TRANSLATE_NOOP("NombresDibujos", "bicicleta"),
    QT_TRANSLATE_NOOP("NombresDibujos", "tren"),
    QT_TRANSLATE_NOOP("NombresDibujos", "helicóptero"),
    QT_TRANSLATE_NOOP("NombresDibujos", "tractor"),
    QT_TRANSLATE_NOOP("NombresDibujos", "balón"),
    QT_TRANSLATE_NOOP("NombresDibujos", "paraguas"),
    QT_TRANSLATE_NOOP("NombresDibujos", "despertador"),
    QT_TRANSLATE_NOOP("NombresDibujos", "regalo"),
    QT_TRANSLATE_NOOP("NombresDibujos", "casa"),
    QT_TRANSLATE_NOOP("NombresDibujos", "estrella"),
    QT_TRANSLATE_NOOP("NombresDibujos", "arcoíris"),
    QT_TRANSLATE_NOOP("NombresDibujos", "zapatilla"),
    QT_TRANSLATE_NOOP("NombresDibujos", "gafas de sol"),
};

bool EsArchivoNormal(const QString& ruta) {
    return !ruta.isEmpty() && QFileInfo(ruta).isFile();
}

} // namespace

NombresDibujos CargarNombresDibujos(const QString& ruta) {
    NombresDibujos nombres;
    // Only plain files: a named pipe or a device would block or never end.
    if (!EsArchivoNormal(ruta))
        return nombres;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return nombres;
    const QString texto = QString::fromUtf8(archivo.read(MaxBytesNombres));
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    for (const QString& linea : lineas) {
        const qsizetype tab = linea.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        bool esNumero = false;
        const int numero = linea.left(tab).trimmed().toInt(&esNumero);
        const QString nombre = linea.mid(tab + 1).trimmed().left(MaxLetrasNombre);
        if (!esNumero || numero < 1 || numero > MaxNumeroDibujo || nombre.isEmpty() ||
            nombres.contains(numero))
            continue;
        nombres.insert(numero,
                       QCoreApplication::translate("NombresDibujos", nombre.toUtf8().constData()));
    }
    return nombres;
}

QString RutaNombresDibujos(const QString& carpetaDibujos, const QString& carpetaPrograma) {
    for (const QString& carpeta : {carpetaDibujos, carpetaPrograma}) {
        QString ruta = QDir(carpeta).filePath(QStringLiteral("nombres.txt"));
        if (EsArchivoNormal(ruta))
            return ruta;
    }
    return QString();
}

QString TextoCarta(int indice, bool bocaArriba, const NombresDibujos& nombres, int dibujo) {
    const QString numero = QString::number(indice + 1);
    if (!bocaArriba)
        return QCoreApplication::translate("NombresDibujos", "Carta %1: boca abajo").arg(numero);
    QString nombre = nombres.value(dibujo);
    if (nombre.isEmpty())
        nombre = QCoreApplication::translate("NombresDibujos", "dibujo %1").arg(dibujo);
    return QCoreApplication::translate("NombresDibujos", "Carta %1: %2").arg(numero, nombre);
}
