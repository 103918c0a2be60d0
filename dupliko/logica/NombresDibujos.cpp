/*
 * Finds the names file, parses it into a table by picture number, and words a card from that
 * table. A bad line or a missing file only leaves numbers without a name, and TextoCarta then
 * falls back to the number, so callers have no error to handle.
 */
#include "NombresDibujos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int MaxNumeroDibujo = 999;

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
        // Covers a line with no tab (-1) and one that begins with a tab (0), which has no number.
        if (tab <= 0)
            continue;
        bool esNumero = false;
        const int numero = linea.left(tab).trimmed().toInt(&esNumero);
        // Trimming comes before the cut, so outer spaces and the '\r' of a CRLF line do not use up
        // the 60 characters.
        const QString nombre = linea.mid(tab + 1).trimmed().left(MaxLetrasNombre);
        if (!esNumero || numero < 1 || numero > MaxNumeroDibujo || nombre.isEmpty() ||
            nombres.contains(numero))
            continue;
        nombres.insert(numero, nombre);
    }
    return nombres;
}

QString RutaNombresDibujos(const QString& carpetaDibujos, const QString& carpetaPrograma) {
    // The order gives priority: a file beside the pictures in use hides the program's own.
    for (const QString& carpeta : {carpetaDibujos, carpetaPrograma}) {
        QString ruta = QDir(carpeta).filePath(QStringLiteral("nombres.txt"));
        if (EsArchivoNormal(ruta))
            return ruta;
    }
    return QString();
}

QString TextoCarta(int indice, bool bocaArriba, const NombresDibujos& nombres, int dibujo) {
    const QString carta = QStringLiteral("Carta %1: ").arg(indice + 1);
    if (!bocaArriba)
        return carta + QStringLiteral("boca abajo");
    // value() gives an empty string for an unknown number, which selects the "dibujo N" wording.
    const QString nombre = nombres.value(dibujo);
    return carta + (nombre.isEmpty() ? QStringLiteral("dibujo %1").arg(dibujo) : nombre);
}
