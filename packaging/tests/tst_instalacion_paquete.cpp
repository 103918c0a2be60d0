// cmake --install into a temporary prefix: every file the games need is
// there, the menu entries, the AppStream data and the manual pages pass
// their validators and point at files that were installed with them.

#include "Paquete.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Reads the text of every element with the given name.
QStringList textosDe(const QString& ruta, const QString& elemento) {
    // A file that cannot be opened gives an empty list, so a caller that compares the result with
    // an expected list fails there.
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&archivo);
    QStringList textos;
    // atEnd() also turns true on a parse error, so malformed XML ends the loop and the texts read
    // up to then are returned. readElementText() moves the reader on to the element's end tag,
    // with the text of its children included, so an element of the same name nested inside is not
    // listed on its own.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == elemento)
            textos << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return textos;
}

// Returns what follows "key=" on the first line that starts with it, whatever group of the file
// that line is in. A missing file, a missing key and an empty value all give an empty string, so
// callers cannot tell them apart.
QString valorDe(const QString& desktop, const QString& clave) {
    QFile archivo(desktop);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The key is escaped because localized keys hold brackets: left as it is, "Name[es]" would be
    // a character class and match "Namee=" or "Names=". MultilineOption lets ^ and $ match at each
    // line. As "=" must follow the key at once, asking for "Name" does not find "Name[es]=".
    const QRegularExpression linea(
        QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(clave)),
        QRegularExpression::MultilineOption);
    return linea.match(QString::fromUtf8(archivo.readAll())).captured(1);
}

} // namespace

class TPruebaInstalacionPaquete : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void archivosNecesarios_data();
    void archivosNecesarios();
    void soloLosProgramasEnGames();
    void cartasEnSuCarpeta();
    void iconosDeSuTamano();
    void entradaDeMenu_data();
    void entradaDeMenu();
    void datosAppStream_data();
    void datosAppStream();
    void manualSinAvisos_data();
    void manualSinAvisos();

private:
    // Only joins the path and does not look for the file; the argument must be relative, since
    // QDir::filePath returns an absolute one unchanged.
    QString ruta(const QString& relativa) const { return QDir(prefijo_.path()).filePath(relativa); }
    // The folder and the installed tree in it are deleted along with the test object.
    QTemporaryDir prefijo_;
};

void TPruebaInstalacionPaquete::initTestCase() {
    QVERIFY(prefijo_.isValid());
    const Resultado r = ejecutar(QStringLiteral(JUEGOS_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(JUEGOS_BUILD),
                                  QStringLiteral("--prefix"), prefijo_.path()});
    QVERIFY2(r.terminado && r.codigo == 0, qPrintable(r.salida));
}

void TPruebaInstalacionPaquete::archivosNecesarios_data() {
    QTest::addColumn<QString>("archivo");
    for (const QString& paquete : Paquetes)
        for (const QString& archivo : archivosImprescindibles(paquete))
            QTest::newRow(qPrintable(archivo)) << archivo;
}

void TPruebaInstalacionPaquete::archivosNecesarios() {
    QFETCH(QString, archivo);
    const QFileInfo info(ruta(archivo));
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
    if (archivo.startsWith(QStringLiteral("games/")))
        QVERIFY(info.isExecutable());
}

void TPruebaInstalacionPaquete::soloLosProgramasEnGames() {
    // Dupliko reads its pictures from beside the program when anything of
    // the game lies there, so an installed games folder must hold nothing else.
    const QStringList games = QDir(ruta(QStringLiteral("games")))
                                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(games, (QStringList{QStringLiteral("dupliko"), QStringLiteral("vendrilo")}));
}

void TPruebaInstalacionPaquete::cartasEnSuCarpeta() {
    const QDir graficos(ruta(QStringLiteral("share/games/dupliko/graficos")));
    QCOMPARE(graficos.entryList(QDir::Files).size(), 49);
    for (int n = 1; n <= 49; ++n) {
        QImageReader lector(graficos.filePath(QStringLiteral("%1.gif").arg(n)));
        QVERIFY2(lector.canRead() && lector.format() == "gif", qPrintable(lector.fileName()));
    }
}

void TPruebaInstalacionPaquete::iconosDeSuTamano() {
    const QDir hicolor(ruta(QStringLiteral("share/icons/hicolor")));
    int vistos = 0;
    for (const QString& tamano : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tamano == QStringLiteral("scalable"))
            continue;
        const int lado = tamano.section(u'x', 0, 0).toInt();
        const QDir apps(hicolor.filePath(tamano + QStringLiteral("/apps")));
        for (const QString& icono : apps.entryList(QDir::Files)) {
            const QImage imagen(apps.filePath(icono));
            QVERIFY2(imagen.size() == QSize(lado, lado), qPrintable(apps.filePath(icono)));
            ++vistos;
        }
    }
    QVERIFY(vistos >= 4);
}

void TPruebaInstalacionPaquete::entradaDeMenu_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("categorias");
    QTest::newRow("Vendrilo") << IdVendrilo << QStringLiteral("vendrilo")
                              << QStringLiteral("Game;BoardGame;");
    QTest::newRow("Dupliko") << IdDupliko << QStringLiteral("dupliko")
                             << QStringLiteral("Game;CardGame;");
}

void TPruebaInstalacionPaquete::entradaDeMenu() {
    QFETCH(QString, id);
    QFETCH(QString, programa);
    QFETCH(QString, categorias);
    const QString desktop = ruta(QStringLiteral("share/applications/%1.desktop").arg(id));

    const Resultado r = ejecutar(QStringLiteral("desktop-file-validate"), {desktop}, 30);
    QVERIFY2(r.terminado && r.codigo == 0 && r.salida.trimmed().isEmpty(), qPrintable(r.salida));

    QCOMPARE(valorDe(desktop, QStringLiteral("Exec")), programa);
    QVERIFY(QFileInfo(ruta(QStringLiteral("games/") + programa)).isExecutable());
    // Qt names the window's instance after the program's file.
    QCOMPARE(valorDe(desktop, QStringLiteral("StartupWMClass")), programa);
    QCOMPARE(valorDe(desktop, QStringLiteral("Icon")), id);
    QCOMPARE(valorDe(desktop, QStringLiteral("Categories")), categorias);
    // Every shown key in every language of the games, the Spanish ones in Spanish.
    for (const char* clave : {"Name", "GenericName", "Comment", "Keywords"}) {
        for (const char* idioma : {"", "[en]", "[es]", "[ca]", "[fr]", "[it]", "[pt_BR]"})
            QVERIFY2(!valorDe(desktop, QLatin1String(clave) + QLatin1String(idioma)).isEmpty(),
                     qPrintable(QLatin1String(clave) + QLatin1String(idioma)));
        if (qstrcmp(clave, "Name") != 0)
            QVERIFY2(valorDe(desktop, QLatin1String(clave) + QStringLiteral("[es]")) !=
                         valorDe(desktop, QLatin1String(clave) + QStringLiteral("[en]")),
                     clave);
    }
}

void TPruebaInstalacionPaquete::datosAppStream_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("programa");
    QTest::newRow("Vendrilo") << IdVendrilo << QStringLiteral("vendrilo");
    QTest::newRow("Dupliko") << IdDupliko << QStringLiteral("dupliko");
}

void TPruebaInstalacionPaquete::datosAppStream() {
    QFETCH(QString, id);
    QFETCH(QString, programa);
    const QString metainfo = ruta(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));

    const Resultado r =
        ejecutar(QStringLiteral("appstreamcli"),
                 {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo}, 60);
    QVERIFY2(r.terminado && r.codigo == 0, qPrintable(r.salida));

    QCOMPARE(textosDe(metainfo, QStringLiteral("id")), QStringList{id});
    const QStringList lanzables = textosDe(metainfo, QStringLiteral("launchable"));
    QCOMPARE(lanzables, QStringList{id + QStringLiteral(".desktop")});
    QVERIFY(QFileInfo::exists(ruta(QStringLiteral("share/applications/") + lanzables.first())));
    QCOMPARE(textosDe(metainfo, QStringLiteral("binary")), QStringList{programa});

    // Each screenshot's web address ends in the name of a picture of
    // docs/capturas, the folder published at that address.
    const QStringList imagenes = textosDe(metainfo, QStringLiteral("image"));
    QVERIFY(!imagenes.isEmpty());
    for (const QString& imagen : imagenes) {
        const QString local = QStringLiteral(JUEGOS_CAPTURAS "/") + imagen.section(u'/', -1);
        QImageReader lector(local);
        QVERIFY2(lector.canRead() && lector.format() == "png", qPrintable(local));
        QVERIFY(lector.size().width() >= 300);
    }

    QFile archivo(metainfo);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray texto = archivo.readAll();
    QVERIFY(texto.contains("<release version=\"1.0\""));
    QVERIFY(texto.contains("<content_rating type=\"oars-1.1\""));
}

void TPruebaInstalacionPaquete::manualSinAvisos_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("idioma");  // the reader's locale
    QTest::addColumn<QString>("carpeta"); // where man looks for that language
    QTest::addColumn<QString>("nombre");  // the NAME line, that whatis and apropos read
    QTest::addColumn<QString>("seccion"); // a section heading of that language
    QTest::newRow("vendrilo en") << QStringLiteral("vendrilo") << QStringLiteral("en_US.UTF-8")
                                 << QStringLiteral("share/man/man6")
                                 << QStringLiteral("sowing and capture game against the computer")
                                 << QStringLiteral(".SH KEYS");
    QTest::newRow("vendrilo es") << QStringLiteral("vendrilo") << QStringLiteral("es_ES.UTF-8")
                                 << QStringLiteral("share/man/es/man6")
                                 << QStringLiteral("juego de siembra y captura contra el ordenador")
                                 << QStringLiteral(".SH TECLAS");
    QTest::newRow("dupliko en") << QStringLiteral("dupliko") << QStringLiteral("en_US.UTF-8")
                                << QStringLiteral("share/man/man6")
                                << QStringLiteral("picture pairs game for one or two players")
                                << QStringLiteral(".SH KEYS");
    QTest::newRow("dupliko es") << QStringLiteral("dupliko") << QStringLiteral("es_ES.UTF-8")
                                << QStringLiteral("share/man/es/man6")
                                << QStringLiteral("juego de parejas de dibujos para uno o dos "
                                                  "jugadores")
                                << QStringLiteral(".SH TECLAS");
    // The other languages: the locale, man's folder, then each game's NAME
    // line and the keys' heading.
    struct Idioma {
        const char* locale;
        const char* carpeta;
        const char* vendrilo;
        const char* dupliko;
        const char* teclas;
    };
    for (const Idioma& i : {
             Idioma{"ca_ES.UTF-8", "ca", "joc de sembra i captura contra l'ordinador",
                    "joc de parelles de dibuixos per a un o dos jugadors", "TECLES"},
             Idioma{"fr_FR.UTF-8", "fr", "jeu de semailles et de prises contre l'ordinateur",
                    "jeu de paires d'images pour un ou deux joueurs", "TOUCHES"},
             Idioma{"pt_BR.UTF-8", "pt_BR", "jogo de semeadura e captura contra o computador",
                    "jogo de pares de figuras para um ou dois jogadores", "TECLAS"},
             Idioma{"it_IT.UTF-8", "it", "gioco di semina e cattura contro il computer",
                    "gioco di coppie di figure per uno o due giocatori", "TASTI"},
         }) {
        for (const char* programa : {"vendrilo", "dupliko"})
            QTest::newRow(qPrintable(QLatin1String(programa) + u' ' + QLatin1String(i.carpeta)))
                << QString::fromLatin1(programa) << QString::fromLatin1(i.locale)
                << QStringLiteral("share/man/%1/man6").arg(i.carpeta)
                << QString::fromUtf8(qstrcmp(programa, "vendrilo") == 0 ? i.vendrilo : i.dupliko)
                << QStringLiteral(".SH ") + QString::fromLatin1(i.teclas);
    }
}

void TPruebaInstalacionPaquete::manualSinAvisos() {
    QFETCH(QString, programa);
    QFETCH(QString, idioma);
    QFETCH(QString, carpeta);
    QFETCH(QString, nombre);
    QFETCH(QString, seccion);
    const QString pagina = ruta(QStringLiteral("%1/%2.6.gz").arg(carpeta, programa));
    // Only the warnings are kept: the page itself goes to /dev/null.
    const Resultado r = ejecutar(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \"$1\" >/dev/null"),
         QStringLiteral("sh"), pagina},
        60);
    QVERIFY2(r.terminado && r.codigo == 0 && r.salida.isEmpty(), qPrintable(r.salida));

    // man itself finds the page of the reader's language in the installed tree.
    const Resultado donde =
        ejecutar(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("unset LANGUAGE; MANPATH=\"$1\" LC_ALL=\"$2\" man -w 6 \"$3\""),
                  QStringLiteral("sh"), ruta(QStringLiteral("share/man")), idioma, programa},
                 30);
    QVERIFY2(donde.terminado && donde.codigo == 0, qPrintable(donde.salida));
    QCOMPARE(QFileInfo(donde.salida.trimmed()).canonicalFilePath(),
             QFileInfo(pagina).canonicalFilePath());

    // The page names itself in section 6, and gives the name line that
    // whatis and apropos read, in its language.
    const Resultado whatis = ejecutar(QStringLiteral("lexgrog"), {pagina}, 30);
    QVERIFY2(whatis.salida.contains(programa + QStringLiteral(" - ") + nombre),
             qPrintable(whatis.salida));
    const Resultado texto = ejecutar(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("zcat \"$1\""), QStringLiteral("sh"), pagina}, 30);
    QVERIFY(texto.salida.contains(QStringLiteral(".TH %1 6 ").arg(programa.toUpper())));
    QVERIFY2(texto.salida.contains(seccion), qPrintable(seccion));
}

QTEST_GUILESS_MAIN(TPruebaInstalacionPaquete)
#include "tst_instalacion_paquete.moc"
