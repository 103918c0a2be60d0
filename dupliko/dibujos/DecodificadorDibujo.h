#pragma once

// A picture decoded away from the window's thread. Any decoder fed crafted
// data can be made slow, so the window's thread never reads, checks or
// decodes a picture: it asks for one and shows what has arrived.
//
// Empezar hands the path and the box the picture is shown in to a task on a
// thread pool of its own, which leaves a core to the window's thread, and reads the file and checks
// its structure (LecturaDibujo.h), then decodes its first frame straight at the size it is shown
// (the picture fitted into the box, its proportions kept). The frame arrives on the object's own
// thread as the signal Cuadro. A picture of one frame is then done, and its bytes are let go. An
// animation keeps its bytes and decodes each next frame only when the one shown has had its time,
// one task a frame, never ahead; all the decoders of the program together decode at most
// PixelesPorSegundo pixels a second (each frame counted at the picture's own size, which is what a
// GIF decoder composes), so no animation can keep a core busy. Cancelar (or a new Empezar, or
// destroying the object) stops it: a task not yet started does nothing, one under way finishes its
// frame and the frame is dropped.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

class QTimer;

/// Pixels all animations together may decode in a second.
inline constexpr qint64 PixelesPorSegundo = 16 * 1024 * 1024;

/// Shortest time a frame of an animation stays, in milliseconds.
inline constexpr int RetardoMinimoMs = 20;

class DecodificadorDibujo : public QObject {
    Q_OBJECT
public:
    explicit DecodificadorDibujo(QObject* padre = nullptr);
    ~DecodificadorDibujo() override;

    /// Reads and decodes the picture at ruta to fit caja (device pixels; an
    /// empty box: the picture's own size), cancelling what was under way.
    void Empezar(const QString& ruta, const QSize& caja);
    /// Stops decoding; nothing more is delivered until the next Empezar.
    void Cancelar();
    /// Whether a frame is still to come (the first one, or an animation's next).
    bool Activo() const { return trabajo_ != nullptr; }
    /// Waits until every task of every decoder has ended (tests and benchmarks).
    static void EsperarTareas();

    struct Trabajo;
    struct Resultado {
        QImage imagen;      // the frame; null when none came
        int retardoMs = -1; // the time this frame stays; < 0: no frame follows
        qint64 pixeles = 0; // pixels the decoder went through for it
        bool fallo = false; // the picture could not be read, or its first frame decoded
    };

signals:
    /// A frame to show, at the size asked for (its device pixel ratio still 1).
    void Cuadro(const QImage& imagen);
    /// The picture could not be read or decoded; nothing more comes.
    void Fallo();

private:
    void Lanzar();
    void Recibir(const std::shared_ptr<Trabajo>& trabajo, const Resultado& resultado);

    std::shared_ptr<Trabajo> trabajo_;
    QTimer* siguiente_;
};
