// Pictures checked before they are decoded: the GIF structure of crafted and
// delivered files, the reasons a picture file is refused, and the line that
// says on standard error why the board found too few pictures.

#include "Baraja.h"
#include "Dibujos.h"
#include "Gif.h"
#include "LecturaDibujo.h"
#include "Reparto.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The pointer and the length go in together, so zero bytes inside the data do not end it early.
EstructuraGif analizar(const QByteArray& bytes) {
    return AnalizarGif(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())});
}

// WriteOnly empties a file that already exists, so the new bytes replace the old ones. A write
// that takes fewer bytes than given counts as failure, and the file is closed when f goes out of
// scope, before a caller reads it back.
bool escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// The valid picture that other rows start from. Cutting or extending its bytes leaves one defect
// at a time.
QByteArray pequeno() {
    return gif::Liso(8, 8, Qt::green);
}

// DUPLIKO_DIBUJOS must expand to a string literal, since QStringLiteral takes nothing else.
const QDir Entregados(QStringLiteral(DUPLIKO_DIBUJOS));

} // namespace

// Test columns travel through Qt's meta-type system, which has to know both enums. The
// declarations must stand outside any namespace.
Q_DECLARE_METATYPE(DefectoGif)
Q_DECLARE_METATYPE(MotivoDibujo)

class TPruebaDibujos : public QObject {
    Q_OBJECT
private slots:
    void elEscritorDeLasPruebasDaGifsQueQtLee();
    void artificialesRechazados_data();
    void artificialesRechazados();
    void defectosDeEstructura_data();
    void defectosDeEstructura();
    void entregadosAceptados();
    void soloHastaElFinal();
    void motivos_data();
    void motivos();
    void explicacion_data();
    void explicacion();
};

void TPruebaDibujos::elEscritorDeLasPruebasDaGifsQueQtLee() {
    // The fixtures and the crafted files are only worth what the writer is:
    // Qt's own decoder must read every pixel of both encodings back.
    for (const QByteArray& bytes : {gif::Liso(300, 200, QColor(10, 200, 30)), gif::Ruidoso(64)}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader lector(&buffer, "gif");
        const QImage imagen = lector.read();
        QVERIFY2(!imagen.isNull(), qPrintable(lector.errorString()));
        QVERIFY(analizar(bytes).Valida());
        if (imagen.width() == 300) {
            QCOMPARE(imagen.pixelColor(0, 0), QColor(10, 200, 30));
            QCOMPARE(imagen.pixelColor(299, 199), QColor(10, 200, 30));
        } else {
            QCOMPARE(imagen.size(), QSize(64, 64));
            QVERIFY(imagen.pixelColor(0, 0) != imagen.pixelColor(1, 0) ||
                    imagen.pixelColor(1, 0) != imagen.pixelColor(2, 0));
        }
    }
}

void TPruebaDibujos::artificialesRechazados_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DefectoGif>("defecto");
    const QList<gif::Artificial> artificiales = gif::Artificiales();
    const DefectoGif esperados[] = {DefectoGif::CuadroNoValido, DefectoGif::CuadroNoValido,
                                    DefectoGif::AreaExcesiva, DefectoGif::Truncado};
    QCOMPARE(artificiales.size(), qsizetype(std::size(esperados)));
    for (qsizetype i = 0; i < artificiales.size(); ++i)
        QTest::newRow(qPrintable(artificiales[i].nombre)) << artificiales[i].bytes << esperados[i];
    for (const gif::Artificial& bomba : gif::Bombas())
        QTest::newRow(qPrintable(bomba.nombre)) << bomba.bytes << DefectoGif::DatosExcesivos;
}

void TPruebaDibujos::artificialesRechazados() {
    QFETCH(QByteArray, bytes);
    QFETCH(DefectoGif, defecto);
    QCOMPARE(analizar(bytes).defecto, defecto);
}

void TPruebaDibujos::defectosDeEstructura_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DefectoGif>("defecto");
    const QByteArray bien = pequeno();
    const QList<QColor> dos{Qt::red, Qt::blue};
    const QByteArray cuadro = gif::Uniforme(64, 2);
    QTest::newRow("a small GIF") << bien << DefectoGif::Ninguno;
    QTest::newRow("empty") << QByteArray() << DefectoGif::NoEsGif;
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << DefectoGif::NoEsGif;
    QTest::newRow("no trailer") << bien.chopped(1) << DefectoGif::Truncado;
    QTest::newRow("cut in the colour table") << bien.left(15) << DefectoGif::Truncado;
    QTest::newRow("screen 0 wide")
        << gif::Escritor(0, 8, dos).Cuadro(8, 8, cuadro, 2).Fin() << DefectoGif::PantallaNoValida;
    QTest::newRow("screen 4097 high") << gif::Escritor(8, 4097, dos).Cuadro(8, 8, cuadro, 2).Fin()
                                      << DefectoGif::PantallaNoValida;
    QTest::newRow("frame 4097 wide")
        << gif::Escritor(8, 8, dos).Cuadro(4097, 1, cuadro, 2).Fin() << DefectoGif::CuadroNoValido;
    QTest::newRow("frame 0 high") << gif::Escritor(8, 8, dos).Cuadro(8, 0, cuadro, 2).Fin()
                                  << DefectoGif::CuadroNoValido;
    QTest::newRow("frame 2048 x 2048 is allowed")
        << gif::Escritor(8, 8, dos).Cuadro(2048, 2048, cuadro, 2).Fin() << DefectoGif::Ninguno;
    QTest::newRow("LZW code size 12")
        << gif::Escritor(8, 8, dos).Cuadro(8, 8, cuadro, 12).Fin() << DefectoGif::CodigoNoValido;
    QTest::newRow("unknown block") << bien.chopped(1) + "\x42;" << DefectoGif::BloqueDesconocido;
    QTest::newRow("no frame") << gif::Escritor(8, 8, dos).Fin() << DefectoGif::SinCuadros;
    // A frame's data bounded by its pixels: each code gives at least one.
    std::vector<std::uint8_t> trescientos(300, 1);
    QTest::newRow("300 codes in a 1 x 1 frame")
        << gif::Escritor(8, 8, dos).Cuadro(1, 1, gif::Literal(trescientos, 2), 2).Fin()
        << DefectoGif::DatosExcesivos;
    QTest::newRow("300 codes in a 20 x 15 frame")
        << gif::Escritor(20, 15, dos).Cuadro(20, 15, gif::Literal(trescientos, 2), 2).Fin()
        << DefectoGif::Ninguno;
    // Few bytes, many pixels: codes that stand for long table entries.
    QTest::newRow("64 x 64 frame whose 6 KB give 10 million pixels")
        << gif::Escritor(64, 64, dos).Cuadro(64, 64, gif::Uniforme(10'000'000, 2), 2).Fin()
        << DefectoGif::DatosExcesivos;
    QTest::newRow("64 x 64 frame whose codes give twice its pixels")
        << gif::Escritor(64, 64, dos).Cuadro(64, 64, gif::Uniforme(2 * 64 * 64, 2), 2).Fin()
        << DefectoGif::Ninguno;
    gif::Escritor mil(8, 8, dos);
    for (int i = 0; i < MaxCuadrosGif; ++i)
        mil.Cuadro(1, 1, gif::Uniforme(1, 2), 2);
    QTest::newRow("1000 frames") << mil.Fin() << DefectoGif::Ninguno;
    QTest::newRow("1001 frames") << mil.Cuadro(1, 1, gif::Uniforme(1, 2), 2).Fin()
                                 << DefectoGif::DemasiadosCuadros;
    gif::Escritor alLimite(2048, 2048, dos);
    for (int i = 0; i < 4; ++i)
        alLimite.Cuadro(2048, 512, cuadro, 2);
    QTest::newRow("frames adding up to the limit") << alLimite.Fin() << DefectoGif::Ninguno;
    QTest::newRow("one pixel over the limit")
        << alLimite.Cuadro(1, 1, cuadro, 2).Fin() << DefectoGif::AreaExcesiva;
}

void TPruebaDibujos::defectosDeEstructura() {
    QFETCH(QByteArray, bytes);
    QFETCH(DefectoGif, defecto);
    QCOMPARE(analizar(bytes).defecto, defecto);
}

void TPruebaDibujos::entregadosAceptados() {
    QStringList rutas{Entregados.filePath(QStringLiteral("pensar.gif"))};
    for (int n = 1; n <= 49; ++n)
        rutas << Entregados.filePath(QStringLiteral("cartas/") + NombreDibujo(n));
    for (const QString& ruta : rutas) {
        const LecturaDibujo lectura = LeerDibujo(ruta);
        QVERIFY2(lectura.Aceptada(),
                 qPrintable(ruta + QStringLiteral(": ") + TextoMotivo(lectura)));
        QCOMPARE(lectura.datos.size(), QFileInfo(ruta).size());
    }
}

void TPruebaDibujos::soloHastaElFinal() {
    // A valid picture padded to the largest size allowed: the file is read as
    // far as the structure goes, and only the stream up to its trailer is kept.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("x.gif"));
    QVERIFY(escribir(ruta, gif::Acolchado(8, MaxBytesDibujo)));
    const qint64 antes = bytesLeidos();
    const LecturaDibujo lectura = LeerDibujo(ruta);
    const qint64 leidos = bytesLeidos() - antes;
    QVERIFY(lectura.Aceptada());
    QCOMPARE(lectura.datos, gif::Liso(8, 8, Qt::darkGreen));
    QCOMPARE(lectura.datos.capacity(), lectura.datos.size());
    QVERIFY2(antes >= 0 && leidos < 1024 * 1024, qPrintable(QString::number(leidos)));
}

void TPruebaDibujos::motivos_data() {
    QTest::addColumn<QString>("archivo"); // what to make of "x.gif"
    QTest::addColumn<MotivoDibujo>("motivo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("a GIF") << "gif" << MotivoDibujo::Ninguno << "se puede leer";
    QTest::newRow("missing") << "" << MotivoDibujo::NoExiste << "no existe";
    QTest::newRow("dangling link") << "enlace" << MotivoDibujo::EnlaceRoto << "es un enlace roto";
    QTest::newRow("a folder") << "carpeta" << MotivoDibujo::NoEsArchivo << "no es un archivo";
    QTest::newRow("a named pipe") << "tuberia" << MotivoDibujo::NoEsArchivo << "no es un archivo";
    QTest::newRow("17 MB") << "grande" << MotivoDibujo::DemasiadoGrande << "pasa de 16 MB";
    QTest::newRow("a PNG") << "png" << MotivoDibujo::NoEsGif << "no es un GIF";
    QTest::newRow("truncated") << "truncado" << MotivoDibujo::NoEsGif << "GIF truncado";
    QTest::newRow("unreadable") << "ilegible" << MotivoDibujo::SinPermiso
                                << "no hay permiso para leerlo";
}

void TPruebaDibujos::motivos() {
    QFETCH(QString, archivo);
    QFETCH(MotivoDibujo, motivo);
    QFETCH(QString, texto);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("x.gif"));
    const QByteArray nativa = QFile::encodeName(ruta);
    if (archivo == QLatin1String("gif")) {
        QVERIFY(escribir(ruta, pequeno()));
    } else if (archivo == QLatin1String("enlace")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nada.gif")), ruta));
    } else if (archivo == QLatin1String("carpeta")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.gif")));
    } else if (archivo == QLatin1String("tuberia")) {
        QCOMPARE(::mkfifo(nativa.constData(), 0600), 0);
    } else if (archivo == QLatin1String("grande")) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(pequeno()) > 0 &&
                f.resize(17 * 1024 * 1024)); // sparse
    } else if (archivo == QLatin1String("png")) {
        QImage imagen(4, 4, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        QVERIFY(imagen.save(ruta, "PNG"));
    } else if (archivo == QLatin1String("truncado")) {
        QVERIFY(escribir(ruta, pequeno().chopped(3)));
    } else if (archivo == QLatin1String("ilegible")) {
        QVERIFY(escribir(ruta, pequeno()));
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::Permissions()));
        if (::access(nativa.constData(), R_OK) == 0)
            QSKIP("running as root: permissions do not keep this process out");
    }
    const LecturaDibujo lectura = LeerDibujo(ruta);
    QCOMPARE(lectura.motivo, motivo);
    QCOMPARE(TextoMotivo(lectura), texto);
    QCOMPARE(lectura.datos.isEmpty(), motivo != MotivoDibujo::Ninguno);
}

void TPruebaDibujos::explicacion_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("fin"); // the line's end, after the folder and the counts
    QTest::addColumn<int>("seguidos");
    QTest::newRow("no folder") << "sin carpeta"
                               << "la carpeta no existe" << 0;
    QTest::newRow("a file for a folder") << "archivo"
                                         << "no es una carpeta" << 0;
    QTest::newRow("3 of 4") << "tres"
                            << "4.gif: no existe" << 3;
    QTest::newRow("1.gif a folder") << "1 carpeta"
                                    << "1.gif: no es un archivo" << 0;
    QTest::newRow("2.gif broken inside the run") << "2 roto"
                                                 << "2.gif: no es un GIF" << 3;
}

void TPruebaDibujos::explicacion() {
    QFETCH(QString, caso);
    QFETCH(QString, fin);
    QFETCH(int, seguidos);
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("graficos"));
    if (caso == QLatin1String("archivo"))
        QVERIFY(escribir(carpeta, "x"));
    else if (caso != QLatin1String("sin carpeta"))
        crearDibujos(carpeta, caso == QLatin1String("1 carpeta") ? 2 : 1, 3);
    if (caso == QLatin1String("1 carpeta"))
        QVERIFY(QDir(carpeta).mkdir(QStringLiteral("1.gif")));
    if (caso == QLatin1String("2 roto"))
        QVERIFY(escribir(RutaDibujo(carpeta, 2), "GIF89a"));
    QCOMPARE(ExplicarFaltaDibujos({carpeta, dir.filePath(QStringLiteral("programa"))}, 4),
             QStringLiteral("Dupliko: no encuentro los dibujos en %1 (hay %2 seguidos y hacen "
                            "falta 4): %3")
                 .arg(carpeta)
                 .arg(seguidos)
                 .arg(fin));
}

QTEST_GUILESS_MAIN(TPruebaDibujos)
#include "tst_dibujos.moc"
