// The real message boxes, the real one-second wait, and the application
// object's handling of exceptions.
#include "EntornoPrueba.h"
#include "UAplicacionTolvara.h"
#include "UEntornoTolvara.h"
#include "UFormTolvara.h"
#include "URejillaTolvara.h"
#include "UTextosTolvara.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

using TRespuesta = TEntorno::TRespuesta;
Q_DECLARE_METATYPE(TRespuesta)

namespace {

QStringList Informes;

// Runs `accion` on the first message box that opens within thirty seconds;
// a box the action leaves open is closed after two more, so nothing hangs.
// The watch ends with `contexto` when one is given.
void AlAbrirseCaja(std::function<void(QMessageBox*)> accion, QObject* contexto = nullptr) {
    auto* sondeo = new QTimer(contexto);
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch();
    QObject::connect(sondeo, &QTimer::timeout, [=] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sondeo->stop();
            accion(caja);
            QTimer::singleShot(2000, caja, [caja] { caja->done(0); });
        }
        if (!sondeo->isActive() || QDateTime::currentMSecsSinceEpoch() - inicio > 30000) {
            sondeo->stop();
            sondeo->deleteLater();
        }
    });
    sondeo->start(20);
}

QStringList Botones(QMessageBox* caja) {
    QList<QAbstractButton*> botones = caja->buttons();
    std::sort(botones.begin(), botones.end(), [](auto* a, auto* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList textos;
    for (QAbstractButton* boton : botones)
        textos << boton->text();
    return textos;
}

// What a message box showed when it opened.
struct TCajaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QStringList botones;
    QString porDefecto;
    QWidget* dueno = nullptr;

    explicit TCajaVista(QMessageBox* caja)
        : titulo(caja->windowTitle()), texto(caja->text()), icono(caja->icon()),
          botones(Botones(caja)),
          porDefecto(caja->defaultButton() ? caja->defaultButton()->text() : QString()),
          dueno(caja->parentWidget()) {}
    TCajaVista() = default;
};

// Runs `abrir`, which opens a box; returns what the box showed, answered
// with its first button.
TCajaVista VerCaja(const std::function<void()>& abrir) {
    TCajaVista vista;
    AlAbrirseCaja([&](QMessageBox* caja) {
        vista = TCajaVista(caja);
        caja->buttons().first()->click();
    });
    abrir();
    return vista;
}

// A style that puts icons on dialog buttons, as desktop themes do.
class TEstiloConIconos : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* devuelto) const override {
        if (pista == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(pista, opcion, control, devuelto);
    }
};

class TLanzador : public QObject {
public:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::User)
            throw std::runtime_error("fallo de prueba");
        return QObject::event(evento);
    }
};

} // namespace

class TPruebaEntornoReal : public QObject {
    Q_OBJECT

private slots:
    // A plain box: title "Tolvara", the text as given, one OK button, no icon.
    void mensaje() {
        const QString enviado = QString::fromUtf8(Textos::Enhorabuena);
        const TCajaVista caja = VerCaja([&] { TEntornoReal().Mensaje(nullptr, enviado); });
        QCOMPARE(caja.titulo, QString("Tolvara"));
        QCOMPARE(caja.texto, enviado);
        QCOMPARE(caja.icono, QMessageBox::NoIcon);
        QCOMPARE(caja.botones, QStringList{"OK"});
    }

    // Where buttons carry icons, every OK button shows one and the same icon,
    // not the new one the style makes for each box: Qt caches each icon's
    // drawn picture under the icon's identity, so a new icon per box would
    // grow that cache with every box of a session.
    void unIconoParaTodasLasCajas() {
        const QString estilo = QApplication::style()->name();
        QApplication::setStyle(new TEstiloConIconos(QStyleFactory::create(estilo)));
        TEntornoReal entorno;
        QList<qint64> iconos;
        for (int i = 0; i < 3; ++i) {
            AlAbrirseCaja([&](QMessageBox* caja) {
                const QIcon icono = caja->button(QMessageBox::Ok)->icon();
                iconos << (icono.isNull() ? 0 : icono.cacheKey());
                caja->button(QMessageBox::Ok)->click();
            });
            entorno.Mensaje(nullptr, QString::fromUtf8(Textos::CasillaVacia));
        }
        QApplication::setStyle(estilo);
        QCOMPARE(iconos.size(), 3);
        QVERIFY(iconos[0] != 0);
        QCOMPARE(iconos[1], iconos[0]);
        QCOMPARE(iconos[2], iconos[0]);
    }

    // The leave question: "Confirm", a question mark, "&Yes" then "&No",
    // Yes the default; Escape answers No and closing the box counts apart.
    void confirmacion_data() {
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<TRespuesta>("respuesta");
        QTest::newRow("clic en Yes") << "yes" << TRespuesta::Si;
        QTest::newRow("Intro, boton por defecto") << "intro" << TRespuesta::Si;
        QTest::newRow("clic en No") << "no" << TRespuesta::No;
        QTest::newRow("Escape") << "escape" << TRespuesta::No;
        QTest::newRow("cerrada desde su barra de titulo") << "cerrar" << TRespuesta::Cerrada;
    }
    void confirmacion() {
        QFETCH(QString, gesto);
        QFETCH(TRespuesta, respuesta);
        TCajaVista vista;
        AlAbrirseCaja([&](QMessageBox* caja) {
            vista = TCajaVista(caja);
            QAbstractButton* si = caja->buttons().value(0);
            QAbstractButton* no = caja->buttons().value(1);
            if (gesto == "yes")
                si->click();
            else if (gesto == "no")
                no->click();
            else if (gesto == "intro")
                QTest::keyClick(caja, Qt::Key_Return);
            else if (gesto == "escape")
                QTest::keyClick(caja, Qt::Key_Escape);
            else
                caja->close();
        });
        const QString pregunta = QString::fromUtf8(Textos::PreguntaSalir);
        QCOMPARE(TEntornoReal().Confirmar(nullptr, pregunta), respuesta);
        QCOMPARE(vista.titulo, QString("Confirm"));
        QCOMPARE(vista.texto, pregunta);
        QCOMPARE(vista.icono, QMessageBox::Question);
        QCOMPARE(vista.botones, (QStringList{"&Yes", "&No"}));
        QCOMPARE(vista.porDefecto, QString("&Yes"));
    }

    // The real one-second wait: it lasts a second and keeps the windows
    // going meanwhile, so that what the window writes before it is painted
    // while it runs.
    void esperaDeUnSegundo() {
        QLabel ventana(QStringLiteral("4"));
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        struct TContador : QObject {
            int Pinturas = 0;
            bool eventFilter(QObject*, QEvent* evento) override {
                Pinturas += evento->type() == QEvent::Paint;
                return false;
            }
        } contador;
        ventana.installEventFilter(&contador);
        ventana.setText(QStringLiteral("5"));
        QElapsedTimer reloj;
        reloj.start();
        TEntornoReal().Esperar();
        const qint64 transcurrido = reloj.elapsed();
        QVERIFY2(transcurrido >= 990, qPrintable(QString::number(transcurrido)));
        QVERIFY2(contador.Pinturas >= 1, "nothing was painted during the wait");
    }

    // The window with the delay on: a new game's display waits once a cell,
    // twelve times, and drops a click and keys given meanwhile for good.
    void entradaDuranteLaEspera() {
        TEntornoPrueba entorno;
        TFormTolvara form(&entorno);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F2);
        QTest::keySequence(&form, Qt::CTRL | Qt::Key_Y);
        QVERIFY(form.SGTablero->isEnabled());
        entorno.AlEsperar = [&] {
            if (entorno.Esperas != 2)
                return;
            QTest::mouseClick(form.SGTablero, Qt::LeftButton, {},
                              form.SGTablero->RectCelda(2, 1).center());
            QTest::keyClick(&form, Qt::Key_F3);
            QTest::keySequence(&form, Qt::CTRL | Qt::Key_F4);
        };
        QTest::keyClick(&form, Qt::Key_F2);
        QCoreApplication::processEvents();

        QCOMPARE(entorno.Esperas, 12);
        QCOMPARE(entorno.Mensajes, QStringList());
        QCOMPARE(form.Tablero->Semillas(2, 1), 4);
        QCOMPARE(int(form.Tablero->DameTurno()), 1);
        QCOMPARE(int(form.Nivel), 2);
        QCOMPARE(form.SGTablero->Col(), 0);
        QVERIFY(form.SGTablero->isEnabled());
    }

    // An exception escaping an event handler is reported and the loop goes on.
    void excepcion() {
        Informes.clear();
        TLanzador lanzador;
        QEvent evento(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&lanzador, &evento));
        QCoreApplication::postEvent(&lanzador, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&lanzador, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(Informes, QStringList(3, "fallo de prueba"));
    }

    // The standard error box: critical icon, title "Tolvara", OK; it belongs
    // to the active window, so that a window manager hides and shows both
    // together.
    void cajaDeError() {
        QWidget ventana;
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        const TCajaVista caja = VerCaja([] { TAplicacion::MostrarExcepcion("fallo de prueba"); });
        QCOMPARE(caja.dueno, &ventana);
        QCOMPARE(caja.titulo, QString("Tolvara"));
        QCOMPARE(caja.texto, QString("fallo de prueba"));
        QCOMPARE(caja.icono, QMessageBox::Critical);
        QCOMPARE(caja.botones, QStringList{"OK"});
    }
};

int main(int argc, char* argv[]) {
    TAplicacion aplicacion(argc, argv, [](const QString& texto) { Informes << texto; });
    TPruebaEntornoReal prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_entorno_real.moc"
