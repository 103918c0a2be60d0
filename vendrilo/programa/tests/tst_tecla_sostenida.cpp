// The real program on a real desktop: a key held down, with the keyboard's
// real autorepeat, over each of the game's boxes.
#include "PartidaEnEscritorio.h"

using namespace pantalla_tolvara;

class TPruebaTeclaSostenida : public TPartidaEnEscritorio {
    Q_OBJECT

private slots:
    // A key held down acts once, whatever box it meets: it closes the box
    // (Enter at once, Space when let go or at its first repeat), and none of
    // its repeats reaches the board behind, where they would play the
    // current cell, the machine's (0, 0), and open an error box. The watch
    // on the desktop starts before the key goes down, and the program takes
    // its input in order: when a new press has opened its box, that box is
    // the only one opened since the key went down.
    void teclaSostenida_data() {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecla");
        for (const char* tecla : {"Return", "space"}) {
            for (const char* caja : {"anuncio", "error", "nota del paso atras", "ayuda"})
                QTest::addRow("%s, %s", caja, tecla) << caja << tecla;
        }
    }
    void teclaSostenida() {
        QFETCH(QString, caja);
        QFETCH(QString, tecla);
        if (caja == "anuncio") {
            E().Tecla("F3");
        } else {
            E().Tecla("F2");
            QVERIFY2(EsperarTurno(Verde), "no game started");
            if (caja == "error") {
                E().Tecla(tecla);
            } else if (caja == "ayuda") {
                E().Tecla("F1");
            } else {
                const QPoint imagen = Cliente() + QPoint(5, 150);
                QVERIFY(E().Ejecutar("xdotool", {"mousemove", QString::number(imagen.x()),
                                                 QString::number(imagen.y()), "click", "--repeat",
                                                 "2", "--delay", "80", "1"})
                            .Bien);
            }
        }
        QVERIFY2(EsperarCaja(), "no box opened");
        TEspiaVentanas espia(E());
        QVERIFY2(espia.Listo(), "cannot watch the desktop");
        E().TeclaAbajo(tecla);
        // Held long enough for a dozen repeats.
        E().Esperar(AutorrepeticionRetardoMs + 15 * AutorrepeticionIntervaloMs);
        E().TeclaArriba(tecla);
        QVERIFY2(E().EsperarSinVentana(Caja), "a box is open after the key");
        QVERIFY2(EsperarTurno(Verde), "the user is not to move");
        // A new press acts: on (0, 0) it opens the error box.
        E().Tecla(tecla);
        QVERIFY2(EsperarCaja(), "a new press did not act");
        QCOMPARE(espia.Enmarcadas(), 1); // no box opened while the key was held
    }
};

QTEST_GUILESS_MAIN(TPruebaTeclaSostenida)
#include "tst_tecla_sostenida.moc"
