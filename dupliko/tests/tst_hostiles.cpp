// Hostile picture folders and player names, each a row run through the real
// windows in a temporary program folder: every row ends with a clear outcome
// (a game that can be played to its end, broken pictures shown by a
// substitute, or the message for too few pictures) without reading a
// picture whole, and no file of the folder is lost or overwritten.

#include "Controles.h"
#include "Escenario.h"
#include "LecturaDibujo.h"
#include "Pantalla.h"
#include "Twips.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Preparar = std::function<QString(const QDir& programa)>; // returns a reason to skip, or ""

enum class Resultado { Juega, Aviso };

// Picture files n.gif, delivered beside the program (the first run moves them).
void entregar(const QDir& programa, int ultimo) {
    crearDibujos(programa.path(), 1, ultimo);
    crearDibujo(programa.filePath(QStringLiteral("pensar.gif")));
}

// Far above what a deal of the largest board reads from the delivered
// pictures, far below a hostile picture read whole.
constexpr qint64 MaximoLeidoAlRepartir = 64 * 1024 * 1024;

QString graficos(const QDir& programa) {
    return RutaGraficos(programa.path());
}

bool escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// A GIF whose header declares a picture of ancho x alto pixels.
QByteArray gifDeclarado(quint16 ancho, quint16 alto) {
    QByteArray g("GIF89a");
    g.append(char(ancho & 0xff)).append(char(ancho >> 8));
    g.append(char(alto & 0xff)).append(char(alto >> 8));
    g.append("\x80\x00\x00", 3);             // global colour table of 2 entries
    g.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    g.append(",\x00\x00\x00\x00", 5);        // image at 0, 0 ...
    g.append(char(ancho & 0xff)).append(char(ancho >> 8));
    g.append(char(alto & 0xff)).append(char(alto >> 8));
    g.append("\x00\x02\x02\x4c\x01\x00;", 8); // ... a few pixels of data, then the end
    return g;
}

// Whether the permissions of ruta hold for this process (they do not for root).
bool permisosCuentan(const QString& ruta, bool escritura) {
    QFile f(escritura ? QDir(ruta).filePath(QStringLiteral("prueba")) : ruta);
    const bool abre = f.open(escritura ? QIODevice::WriteOnly : QIODevice::ReadOnly);
    if (abre && escritura)
        f.remove();
    return !abre;
}

const QString SinPermisos = QStringLiteral(
    "running with permission overrides (root): this file would stay readable and writable");

// Every plain file under the folder: content hash -> file name.
QMultiHash<QByteArray, QString> inventario(const QString& carpeta) {
    QMultiHash<QByteArray, QString> archivos;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isFile() || info.size() > 64 * 1024 * 1024)
            continue;
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        archivos.insert(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1),
                        info.fileName());
    }
    return archivos;
}

// From the splash window to the board with one player named Ana.
bool jugarConAna(Escenario& e, int opcion) {
    return llegarAlTablero(e, {QStringLiteral("Ana")}, opcion);
}

// The players window, its name boxes filled as if pasted, then "ACEPTAR".
bool aceptar(Escenario& e, const QString& nombre1, const QString& nombre2, bool dos) {
    Ventana* form3 = abrirPanelDeJugadores(e, dos);
    if (form3 == nullptr)
        return false;
    hijo<QLineEdit>(form3, QStringLiteral("Text1_%1").arg(dos ? 1 : 0))->setText(nombre1);
    if (dos)
        hijo<QLineEdit>(form3, QStringLiteral("Text2"))->setText(nombre2);
    return pulsar(form3, QStringLiteral("Command2"));
}

// Whether a label keeps its text inside its rectangle.
QString fueraDeSitio(EtiquetaAjustada* etiqueta, const QRect& sitio) {
    if (etiqueta->geometry() != sitio)
        return QStringLiteral("%1 moved").arg(etiqueta->objectName());
    const QFontMetrics medidas(etiqueta->font());
    const QStringList lineas = etiqueta->LineasMostradas();
    if ((lineas.size() - 1) * medidas.lineSpacing() + medidas.ascent() > sitio.height())
        return QStringLiteral("%1: %2 lines").arg(etiqueta->objectName()).arg(lineas.size());
    for (const QString& linea : lineas)
        if (medidas.horizontalAdvance(linea) > sitio.width())
            return QStringLiteral("%1: a line too wide").arg(etiqueta->objectName());
    return QString();
}

// A result line that begins with a player's name: what does not fit is cut
// from the name, never from the number after it; the first line keeps the
// name's spaces as typed; the tooltip of a shortened line shows it whole.
QString resultadoVisible(EtiquetaAjustada* etiqueta, const QString& nombre) {
    const QString todo = etiqueta->text();
    const QString resto = todo.mid(nombre.size());
    const QString mostrado = etiqueta->TextoMostrado();
    if (!mostrado.startsWith(etiqueta->LineasMostradas().value(0)))
        return QStringLiteral("first line drawn as '%1'").arg(etiqueta->LineasMostradas().value(0));
    if (!mostrado.endsWith(resto))
        return QStringLiteral("number cut: '%1'").arg(mostrado);
    const QString nombreMostrado = mostrado.chopped(resto.size());
    if (nombreMostrado == nombre)
        return QString();
    if (!nombreMostrado.endsWith(QChar(0x2026)) || !nombre.startsWith(nombreMostrado.chopped(1)))
        return QStringLiteral("name shortened as '%1'").arg(nombreMostrado);
    const QPoint dentro(5, 5);
    QHelpEvent ayuda(QEvent::ToolTip, dentro, etiqueta->mapToGlobal(dentro));
    QCoreApplication::sendEvent(etiqueta, &ayuda);
    if (QToolTip::text() != todo)
        return QStringLiteral("tooltip '%1'").arg(QToolTip::text());
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Preparar)
Q_DECLARE_METATYPE(Resultado)

class TPruebaHostiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void carpetasHostiles_data();
    void carpetasHostiles();
    void nombresDeJugadores_data();
    void nombresDeJugadores();

private:
    std::optional<CarpetaDeTrabajo> trabajo_;
};

void TPruebaHostiles::init() {
    trabajo_.emplace();
}

void TPruebaHostiles::cleanup() {
    trabajo_.reset();
}

void TPruebaHostiles::carpetasHostiles_data() {
    QTest::addColumn<QString>("plantilla");
    QTest::addColumn<Preparar>("preparar");
    QTest::addColumn<int>("opcion");
    QTest::addColumn<Resultado>("resultado");
    QTest::addColumn<int>("roto"); // the picture shown by a substitute, 0 for none

    const QString normal;
    QTest::newRow("zero-byte 3.gif") << normal << Preparar([](const QDir& p) {
        crearDibujos(graficos(p), 1, 4);
        escribir(QDir(graficos(p)).filePath(QStringLiteral("3.gif")), QByteArray());
        return QString();
    }) << 0 << Resultado::Juega << 3;
    QTest::newRow("4.gif that is not a GIF") << normal << Preparar([](const QDir& p) {
        crearDibujos(graficos(p), 1, 4);
        escribir(QDir(graficos(p)).filePath(QStringLiteral("4.gif")),
                 QByteArrayLiteral("GIF89a, or so it says\n"));
        return QString();
    }) << 0 << Resultado::Juega << 4;
    QTest::newRow("a folder named 5.gif ends the run of pictures")
        << normal << Preparar([](const QDir& p) {
               crearDibujos(graficos(p), 1, 4);
               QDir(graficos(p)).mkdir(QStringLiteral("5.gif"));
               crearDibujos(graficos(p), 6, 49);
               return QString();
           })
        << 1 << Resultado::Aviso << 0;
    QTest::newRow("a picture declaring 30000 x 30000 pixels")
        << normal << Preparar([](const QDir& p) {
               crearDibujos(graficos(p), 1, 4);
               escribir(QDir(graficos(p)).filePath(QStringLiteral("2.gif")),
                        gifDeclarado(30000, 30000));
               return QString();
           })
        << 0 << Resultado::Juega << 2;
    QTest::newRow("a 1 GB picture") << normal << Preparar([](const QDir& p) {
        crearDibujos(graficos(p), 1, 4);
        QFile f(QDir(graficos(p)).filePath(QStringLiteral("1.gif")));
        if (!f.open(QIODevice::WriteOnly) || f.write(gifDeclarado(16, 16)) <= 0 ||
            !f.resize(qint64(1) << 30)) // sparse: no disk space taken
            return QStringLiteral("this file system cannot hold a sparse 1 GB file");
        return QString();
    }) << 0 << Resultado::Juega << 1;
    QTest::newRow("a named pipe as 2.gif counts as missing")
        << normal << Preparar([](const QDir& p) {
               crearDibujos(graficos(p), 1, 1);
               mkfifo(QFile::encodeName(QDir(graficos(p)).filePath(QStringLiteral("2.gif"))), 0600);
               crearDibujos(graficos(p), 3, 49);
               return QString();
           })
        << 0 << Resultado::Aviso << 0;
    QTest::newRow("a named pipe as pensar.gif") << normal << Preparar([](const QDir& p) {
        crearDibujos(graficos(p), 1, 4);
        mkfifo(QFile::encodeName(p.filePath(QStringLiteral("pensar.gif"))), 0600);
        return QString();
    }) << 0 << Resultado::Juega << 0;
    QTest::newRow("an unreadable 3.gif") << normal << Preparar([](const QDir& p) {
        crearDibujos(graficos(p), 1, 4);
        const QString ruta = QDir(graficos(p)).filePath(QStringLiteral("3.gif"));
        QFile::setPermissions(ruta, QFileDevice::Permissions());
        return permisosCuentan(ruta, false) ? QString() : SinPermisos;
    }) << 0 << Resultado::Juega << 3;
    QTest::newRow("a read-only program folder on the first run plays from it")
        << normal << Preparar([](const QDir& p) {
               entregar(p, 49);
               QFile::setPermissions(p.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
               return permisosCuentan(p.path(), true) ? QString() : SinPermisos;
           })
        << 0 << Resultado::Juega << 0;
    QTest::newRow("a first run cut after 3 cards is finished")
        << normal << Preparar([](const QDir& p) {
               entregar(p, 49);
               QDir().mkdir(graficos(p));
               for (const char* n : {"1.gif", "2.gif", "3.gif"})
                   QFile::rename(p.filePath(QLatin1String(n)),
                                 QDir(graficos(p)).filePath(QLatin1String(n)));
               return QString();
           })
        << 3 << Resultado::Juega << 0;
    QTest::newRow("a frame of 30000 x 30000 in a 64 x 64 picture")
        << normal << Preparar([](const QDir& p) {
               crearDibujos(graficos(p), 1, 4);
               escribir(QDir(graficos(p)).filePath(QStringLiteral("3.gif")),
                        gif::Artificiales().first().bytes);
               return QString();
           })
        << 0 << Resultado::Juega << 3;
    QTest::newRow("a graficos that is a file: the cards are read where they lie")
        << normal << Preparar([](const QDir& p) {
               entregar(p, 49);
               escribir(graficos(p), QByteArrayLiteral("not a folder"));
               return QString();
           })
        << 0 << Resultado::Juega << 0;
    QTest::newRow("a graficos that is a file and no card beside")
        << normal << Preparar([](const QDir& p) {
               crearDibujo(p.filePath(QStringLiteral("pensar.gif")));
               escribir(graficos(p), QByteArrayLiteral("not a folder"));
               return QString();
           })
        << 0 << Resultado::Aviso << 0;
    QTest::newRow("a program path with spaces and non-ASCII letters")
        << QDir::tempPath() + QStringLiteral("/mis juegos/Dupliko ñandú ÄÖ 日本-XXXXXX")
        << Preparar([](const QDir& p) {
               entregar(p, 49);
               return QString();
           })
        << 3 << Resultado::Juega << 0;
}

void TPruebaHostiles::carpetasHostiles() {
    QFETCH(QString, plantilla);
    QFETCH(Preparar, preparar);
    QFETCH(int, opcion);
    QFETCH(Resultado, resultado);
    QFETCH(int, roto);
    if (!plantilla.isEmpty())
        QDir().mkpath(QFileInfo(plantilla).path());
    Escenario e(-1, false, plantilla);
    QVERIFY(e.programa.isValid());
    const QDir programa(e.programa.path());
    const QString saltar = preparar(programa);
    if (!saltar.isEmpty())
        QSKIP(qPrintable(saltar));
    const auto antes = inventario(programa.path());

    const qint64 leidosAntes = bytesLeidos();
    const bool tablero = jugarConAna(e, opcion);
    // The deal looks at each file, it never reads a picture whole: the 1 GB
    // one counts as broken without being read.
    const qint64 leidos = bytesLeidos() - leidosAntes;
    QVERIFY2(leidosAntes >= 0 && leidos < MaximoLeidoAlRepartir,
             qPrintable(QString::number(leidos)));
    if (resultado == Resultado::Aviso) {
        QVERIFY(!tablero);
        QCOMPARE(e.avisos.mostrados.size(), 1);
        QCOMPARE(e.avisos.mostrados.first().second, QStringLiteral("NO ENCUENTRO LOS DIBUJOS"));
        QCOMPARE(e.salida.veces, 1);
    } else {
        QVERIFY(tablero);
        QVERIFY(e.avisos.mostrados.isEmpty());
        Form2* t = e.tablero();
        const QString sufijo = QStringLiteral("/%1.gif").arg(roto);
        for (int i = 0; i < 2 * t->TableroDeJuego().NumParejas(); ++i) {
            PanelDibujo* p = panel(t, i);
            const bool esRoto = p->Ruta().endsWith(sufijo);
            QVERIFY2(LeerDibujo(p->Ruta()).Aceptada() != esRoto, qPrintable(p->Ruta()));
            if (esRoto)
                QCOMPARE(p->Sustituto(), QString::number(roto));
        }
        bool fin = false;
        alAbrirseElFinal(e, [&fin](Ventana* form4) {
            fin = true;
            pulsar(form4, QStringLiteral("Command2"));
        });
        for (int k = 0; k < t->TableroDeJuego().NumParejas(); ++k)
            encontrar(t, k);
        QVERIFY(fin);
        QCOMPARE(e.salida.veces, 1);
    }

    // Nothing lost or overwritten: every file is still there, by name and content.
    QFile::setPermissions(programa.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const auto despues = inventario(programa.path());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        QVERIFY2(despues.contains(it.key(), it.value()), qPrintable(it.value()));
    if (!plantilla.isEmpty())
        QDir(QFileInfo(plantilla).path()).rmdir(QStringLiteral("."));
}

void TPruebaHostiles::nombresDeJugadores_data() {
    QTest::addColumn<bool>("dos");
    QTest::addColumn<QString>("nombre1");
    QTest::addColumn<QString>("nombre2");
    const QString mil = QString(1000, QLatin1Char('W'));
    QString frase;
    while (frase.size() < 1000)
        frase += QStringLiteral("Ana María ");
    frase.truncate(1000);
    QTest::newRow("only spaces") << false << QStringLiteral("   ") << QString();
    QTest::newRow("leading spaces") << false << QStringLiteral("  Ana") << QString();
    QTest::newRow("a long name alone")
        << false << QStringLiteral("Maximiliano Alejandro") << QString();
    QTest::newRow("two long names") << true << QStringLiteral("Maximiliano Alejandro")
                                    << QStringLiteral("Bartolomé Eustaquio Fernández");
    QTest::newRow("1000 letters, one word") << false << mil << QString();
    QTest::newRow("1000 characters of words") << true << frase << mil;
    QTest::newRow("accents and emoji")
        << true << QStringLiteral("José Ñandú Çà 😀🎉") << QStringLiteral("Zoë 👩‍👧");
    QTest::newRow("right-to-left")
        << true << QStringLiteral("مريم العربية") << QStringLiteral("דוד עברית");
}

void TPruebaHostiles::nombresDeJugadores() {
    QFETCH(bool, dos);
    QFETCH(QString, nombre1);
    QFETCH(QString, nombre2);
    Escenario e;
    QVERIFY(aceptar(e, nombre1, nombre2, dos));
    Ventana* form1 = e.Abierta(IdVentana::Form1);
    QVERIFY(form1);
    QCOMPARE(e.contexto.modulo.Nombre1, nombre1); // exactly as typed
    QCOMPARE(e.contexto.modulo.Nombre2, dos ? nombre2 : QString());
    QVERIFY(pulsar(form1, QStringLiteral("Command1_0")));
    Form2* t = e.tablero();
    QVERIFY(t && t->isVisible());

    // The 800 x 800 screen is 12000 x 12000 twips: 4 pairs in 2 rows of 4
    // cards 2850 twips wide from left 300, rows at 300 and 5850, both 5200
    // high; in pixels, every edge rounded to the nearest.
    QCOMPARE(PantallaTwips(), QSizeF(12000, 12000));
    const int lefts[] = {20, 210, 400, 590};
    const int tops[] = {20, 390};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(marco(t, i)->geometry(), QRect(lefts[i % 4], tops[i / 4], 190, 347));
    auto* etiqueta0 = hijo<EtiquetaAjustada>(t, QStringLiteral("Label1_0"));
    QCOMPARE(etiqueta0->text(), QStringLiteral("juegas ") + nombre1);
    QCOMPARE(fueraDeSitio(etiqueta0, QRect(60, -2, 273, 41)), // 900, -25, 4095 x 615 twips
             QString());
    QCOMPARE(etiqueta0->LineasMostradas().size(), 1);
    QVERIFY(etiqueta0->LineasMostradas().first().startsWith(QStringLiteral("juegas")));
    if (QFontMetrics(etiqueta0->font()).horizontalAdvance(etiqueta0->text()) > etiqueta0->width())
        QVERIFY(etiqueta0->LineasMostradas().first().endsWith(QChar(0x2026)));
    if (dos) {
        auto* etiqueta1 = hijo<EtiquetaAjustada>(t, QStringLiteral("Label1_1"));
        // 8000 (two thirds of the screen), -25, 4455 x 615 twips.
        QCOMPARE(fueraDeSitio(etiqueta1, QRect(533, -2, 297, 41)), QString());
    }

    QCOMPARE(resultadoVisible(etiqueta0, QStringLiteral("juegas ") + nombre1), QString());

    QStringList final{QStringLiteral("<not opened>")};
    alAbrirseElFinal(e, [&](Ventana* form4) {
        auto* linea1 = hijo<EtiquetaAjustada>(form4, QStringLiteral("Label1"));
        auto* linea2 = hijo<EtiquetaAjustada>(form4, QStringLiteral("Label2"));
        final.clear();
        // 960, 480, 5895 x 1095 and 960, 1920, 6015 x 1215 twips.
        final << fueraDeSitio(linea1, QRect(64, 32, 393, 73))
              << fueraDeSitio(linea2, QRect(64, 128, 401, 81)) << resultadoVisible(linea1, nombre1)
              << (dos ? resultadoVisible(linea2, nombre2) : QString());
        pulsar(form4, QStringLiteral("Command1"));
    });
    for (int k = 0; k < 4; ++k)
        encontrar(t, k);
    QCOMPARE(final, QStringList(4, QString()));
}

QTEST_MAIN(TPruebaHostiles)
#include "tst_hostiles.moc"
