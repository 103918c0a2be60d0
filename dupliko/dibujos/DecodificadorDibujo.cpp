#include "DecodificadorDibujo.h"

#include "LecturaDibujo.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <malloc.h>

struct DecodificadorDibujo::Trabajo {
    Trabajo(const QString& r, const QSize& c) : ruta(r), caja(c) {}

    const QString ruta;
    const QSize caja;
    std::atomic<bool> cancelado{false};
    // Used by one task at a time, each started after the previous one ended.
    QByteArray datos;
    std::unique_ptr<QBuffer> bytes;
    std::unique_ptr<QImageReader> lector;
    QSize tamano;        // the size frames are decoded at
    qint64 pixeles = 0;  // the picture's own area
    int cuadros = 0;     // its frames, as its structure counted them
    int leidos = 0;      // frames decoded since the start of the animation
    int entregados = 0;  // frames decoded in all
    bool repite = false; // the animation starts again after its last frame
};

namespace {

using Trabajo = DecodificadorDibujo::Trabajo;
using Resultado = DecodificadorDibujo::Resultado;

void Soltar(Trabajo& t) {
    t.lector.reset();
    t.bytes.reset();
    t.datos = QByteArray();
}

// A reader at the first frame of the checked bytes.
void Abrir(Trabajo& t) {
    t.lector.reset();
    t.bytes = std::make_unique<QBuffer>(&t.datos);
    t.bytes->open(QIODevice::ReadOnly);
    t.lector = std::make_unique<QImageReader>(t.bytes.get(), QByteArrayLiteral("gif"));
    t.lector->setScaledSize(t.tamano);
    t.leidos = 0;
}

bool Preparar(Trabajo& t) {
    LecturaDibujo lectura = LeerDibujo(t.ruta);
    if (!lectura.Aceptada())
        return false;
    const QSize propio(lectura.estructura.ancho, lectura.estructura.alto);
    t.datos = std::move(lectura.datos);
    t.pixeles = qint64(propio.width()) * propio.height();
    t.cuadros = lectura.estructura.cuadros;
    t.tamano = t.caja.isEmpty() ? propio : propio.scaled(t.caja, Qt::KeepAspectRatio);
    t.tamano = t.tamano.expandedTo(QSize(1, 1));
    Abrir(t);
    return true;
}

// The next frame of the picture, on a worker thread. A picture whose first
// frame cannot be decoded fails; an animation that cannot go on keeps its last frame.
Resultado Paso(Trabajo& t) {
    Resultado r;
    if (t.cancelado.load())
        return r;
    if (!t.lector && !Preparar(t)) {
        r.fallo = true;
        return r;
    }
    if (t.leidos == t.cuadros)
        Abrir(t);
    bool leido = t.lector->read(&r.imagen);
    if (!leido && t.leidos > 0 && t.repite) {
        Abrir(t);
        leido = t.lector->read(&r.imagen);
    }
    if (!leido || t.cancelado.load()) {
        r.fallo = t.entregados == 0;
        r.imagen = QImage();
        Soltar(t);
        return r;
    }
    ++t.leidos;
    ++t.entregados;
    r.pixeles = t.pixeles;
    if (t.entregados == 1 && t.cuadros > 1)
        t.repite = t.lector->loopCount() != 0;
    if (t.cuadros == 1 || (t.leidos == t.cuadros && !t.repite)) {
        Soltar(t);
        return r;
    }
    r.retardoMs = std::max(t.lector->nextImageDelay(), RetardoMinimoMs);
    return r;
}

// How long the next frame must wait so that all animations together stay within
// PixelesPorSegundo. Only the window's thread schedules frames.
int EsperaDelPresupuesto(int retardoMs, qint64 pixeles) {
    using Reloj = std::chrono::steady_clock;
    static Reloj::time_point libre;
    const Reloj::time_point ahora = Reloj::now();
    const Reloj::time_point inicio = std::max(ahora + std::chrono::milliseconds(retardoMs), libre);
    libre = inicio + std::chrono::microseconds(pixeles * 1000000 / PixelesPorSegundo);
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(inicio - ahora).count());
}

// The threads that decode pictures, and no other work: one core fewer than
// the machine has (at least one), so that with every decoder busy a core is
// left for the window's thread.
//
// A GIF decoder composes each frame at the picture's own size (up to 16 MB)
// before it is reduced. The C library would keep such freed blocks in the
// decoding thread's own heap; served straight by the system from 1 MB up,
// they go back to it as soon as they are freed.
QThreadPool& PoolDibujos() {
    static QThreadPool pool;
    static const bool ajustado = [] {
        constexpr int BloqueDelSistema = 1024 * 1024;
        ::mallopt(M_MMAP_THRESHOLD, BloqueDelSistema);
        pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return true;
    }();
    Q_UNUSED(ajustado);
    return pool;
}

} // namespace

DecodificadorDibujo::DecodificadorDibujo(QObject* padre)
    : QObject(padre), siguiente_(new QTimer(this)) {
    siguiente_->setSingleShot(true);
    connect(siguiente_, &QTimer::timeout, this, &DecodificadorDibujo::Lanzar);
}

DecodificadorDibujo::~DecodificadorDibujo() {
    Cancelar();
}

void DecodificadorDibujo::EsperarTareas() {
    PoolDibujos().waitForDone();
}

void DecodificadorDibujo::Empezar(const QString& ruta, const QSize& caja) {
    Cancelar();
    trabajo_ = std::make_shared<Trabajo>(ruta, caja);
    Lanzar();
}

void DecodificadorDibujo::Cancelar() {
    siguiente_->stop();
    if (trabajo_)
        trabajo_->cancelado.store(true);
    trabajo_.reset();
}

void DecodificadorDibujo::Lanzar() {
    if (!trabajo_)
        return;
    const std::shared_ptr<Trabajo> trabajo = trabajo_;
    const auto promesa = std::make_shared<QPromise<Resultado>>();
    auto* vigia = new QFutureWatcher<Resultado>(this);
    connect(vigia, &QFutureWatcherBase::finished, this, [this, vigia, trabajo] {
        vigia->deleteLater();
        if (vigia->future().resultCount() > 0)
            Recibir(trabajo, vigia->future().result());
    });
    vigia->setFuture(promesa->future());
    PoolDibujos().start([promesa, trabajo] {
        promesa->start();
        promesa->addResult(Paso(*trabajo));
        promesa->finish();
    });
}

void DecodificadorDibujo::Recibir(const std::shared_ptr<Trabajo>& trabajo,
                                  const Resultado& resultado) {
    if (trabajo != trabajo_)
        return;
    if (resultado.imagen.isNull()) {
        trabajo_.reset();
        if (resultado.fallo)
            emit Fallo();
        return;
    }
    if (resultado.retardoMs < 0)
        trabajo_.reset();
    else
        siguiente_->start(EsperaDelPresupuesto(resultado.retardoMs, resultado.pixeles));
    emit Cuadro(resultado.imagen);
}
