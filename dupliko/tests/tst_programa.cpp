// The real program on a private desktop: started from a fresh program folder
// holding the delivered pictures, it is clicked on "CONTINUAR"; once the
// players window is up, the first run must have moved the 49 card pictures
// into "graficos" and left "pensar.gif" where it was.

#include "Entregados.h"
#include "Escritorio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TPruebaPrograma : public QObject {
    Q_OBJECT
private slots:
    void primeraEjecucionPreparaGraficos();
};

void TPruebaPrograma::primeraEjecucionPreparaGraficos() {
    QTemporaryDir carpeta;
    const QDir programa(carpeta.path());
    QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                    QDir(QStringLiteral(DUPLIKO_DIBUJOS)), programa));

    {
        // The program ends with the desktop, once the players window is up.
        TEscritorio escritorio;
        QVERIFY2(escritorio.Listo(), qPrintable(escritorio.Error()));
        escritorio.Lanzar(programa.filePath(QStringLiteral("Dupliko")), {}, carpeta.path());
        const auto splash = escritorio.EsperarVentana(QStringLiteral("Dupliko 1.0 - @QUOR"), 20000);
        QVERIFY2(splash, "the splash window did not appear");
        QVERIFY2(escritorio.EsperarDibujada(*splash), "the splash window was never drawn");
        escritorio.Clic(*splash, {192, 347}); // CONTINUAR
        QVERIFY2(escritorio.EsperarVentana(QStringLiteral("Tus datos son"), 20000),
                 "the players window did not appear");
    }

    const QDir graficos(programa.filePath(QStringLiteral("graficos")));
    QVERIFY(graficos.exists());
    const QStringList movidos = graficos.entryList({QStringLiteral("*.gif")}, QDir::Files);
    QCOMPARE(movidos.size(), 49);
    QVERIFY(movidos.contains(QStringLiteral("1.gif")) &&
            movidos.contains(QStringLiteral("49.gif")));
    QCOMPARE(programa.entryList({QStringLiteral("*.gif")}, QDir::Files),
             QStringList{QStringLiteral("pensar.gif")});
}

QTEST_GUILESS_MAIN(TPruebaPrograma)
#include "tst_programa.moc"
