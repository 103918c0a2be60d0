// Draws the sowing game's pictures: the background (a wooden seed board,
// 1024 x 679 JPEG, and the same board at twice the size for dense screens)
// and the application icon (PNG, 16 to 256 pixels).
//
// Everything is drawn with QPainter from a fixed random seed, so every run
// gives the same pictures. Usage: generar_recursos <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Semilla derives the highlight, dark edge and outline from the entry it picks. Adding or removing
// an entry changes what the same draw selects, and so the pictures.
const QColor ColoresSemilla[] = {QColor(0xE0, 0xC0, 0x86), QColor(0x8E, 0x4B, 0x2A),
                                 QColor(0xA8, 0x32, 0x2D), QColor(0x5A, 0x36, 0x1F),
                                 QColor(0xC9, 0x9A, 0x52)};

// Maps a draw from [0, 1) onto the range: 0.5 between 8.0 and 10.5 gives 9.25. Each call advances
// the shared generator, so an added or dropped call alters everything drawn after it.
double Azar(QRandomGenerator& azar, double desde, double hasta) {
    return desde + azar.generateDouble() * (hasta - desde);
}

// One seed: a small rotated ellipse with a soft shadow and a highlight.
void Semilla(QPainter& p, QRandomGenerator& azar, QPointF centro, double escala) {
    const QColor base = ColoresSemilla[azar.bounded(int(std::size(ColoresSemilla)))];
    const double rx = Azar(azar, 8.0, 10.5) * escala;
    const double ry = Azar(azar, 5.5, 7.0) * escala;
    // Without the matching restore(), the next seed would be placed in this one's shifted and
    // turned axes.
    p.save();
    p.translate(centro);
    p.rotate(Azar(azar, 0, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow goes first so that the body covers most of it; its offset turns with the seed.
    p.drawEllipse(QPointF(1.5 * escala, 2.0 * escala), rx, ry);
    QRadialGradient brillo(QPointF(-rx * 0.35, -ry * 0.4), rx * 1.3);
    brillo.setColorAt(0.0, base.lighter(160));
    brillo.setColorAt(0.5, base);
    brillo.setColorAt(1.0, base.darker(150));
    p.setBrush(brillo);
    p.setPen(QPen(base.darker(200), 0.8 * escala));
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
}

void Semillas(QPainter& p, QRandomGenerator& azar, QPointF centro, double radio, int cuantas,
              double escala) {
    for (int i = 0; i < cuantas; ++i) {
        const double angulo = Azar(azar, 0, 2 * std::numbers::pi);
        // The square root spreads the centres evenly over the disc instead of crowding them in the
        // middle: with a radius of 26, a draw of 0.25 gives 13, and that inner circle holds a
        // quarter of the area.
        const double distancia = radio * std::sqrt(azar.generateDouble());
        Semilla(p, azar, centro + QPointF(std::cos(angulo), std::sin(angulo)) * distancia, escala);
    }
}

// Planks of warm wood with wavy grain lines and a few knots.
void Madera(QPainter& p, QRandomGenerator& azar, const QRect& zona) {
    const int tablas = 6;
    const double alto = zona.height() / double(tablas);
    for (int t = 0; t < tablas; ++t) {
        const QRectF tabla(zona.left(), zona.top() + t * alto, zona.width(), alto);
        const QColor tono =
            QColor::fromHsv(24 + azar.bounded(8), 150 + azar.bounded(40), 150 + azar.bounded(40));
        QLinearGradient degradado(tabla.topLeft(), tabla.bottomLeft());
        degradado.setColorAt(0, tono.lighter(110));
        degradado.setColorAt(1, tono.darker(112));
        p.fillRect(tabla, degradado);
        for (int v = 0; v < 70; ++v) {
            const double y0 = tabla.top() + Azar(azar, 0, alto);
            const double amplitud = Azar(azar, 1, 6);
            const double onda = Azar(azar, 120, 420);
            const double fase = Azar(azar, 0, 6.3);
            QPainterPath veta(QPointF(tabla.left(), y0));
            // Goes one step past the right edge so that the line leaves the plank: at width 1024
            // the last x is 1032.
            for (double x = tabla.left(); x <= tabla.right() + 8; x += 8)
                veta.lineTo(x, y0 + amplitud * std::sin(x / onda * 2 * std::numbers::pi + fase));
            p.setPen(QPen(QColor(0x4A, 0x25, 0x0E, 15 + azar.bounded(45)), Azar(azar, 0.5, 2.4)));
            p.drawPath(veta);
        }
        // bounded(2) gives 0 or 1, so a plank has one knot at most. The margins keep its largest
        // ring, which reaches 27.5 across and 13 down from the centre, inside the plank.
        for (int n = azar.bounded(2); n > 0; --n) {
            const QPointF nudo(Azar(azar, tabla.left() + 40, tabla.right() - 40),
                               Azar(azar, tabla.top() + 20, tabla.bottom() - 20));
            for (int anillo = 5; anillo > 0; --anillo) {
                p.setPen(QPen(QColor(0x3E, 0x1E, 0x0A, 40 + 25 * (5 - anillo)), 1.5));
                p.setBrush(anillo == 1 ? QColor(0x3E, 0x1E, 0x0A, 150) : Qt::transparent);
                p.drawEllipse(nudo, anillo * 5.5, anillo * 2.6);
            }
        }
        p.setPen(QPen(QColor(0x2E, 0x16, 0x08, 170), 2));
        p.drawLine(tabla.bottomLeft(), tabla.bottomRight());
    }
}

// A carved bowl: dark inside, light on the lower rim where light falls.
void Hoyo(QPainter& p, QPointF centro, double radio) {
    // The gradient's centre is raised by a quarter of the radius, so the top of the rim lies at
    // 0.57 of its range and the bottom at 1.07, past the last stop, in the darkest colour.
    QRadialGradient hondo(centro - QPointF(0, radio * 0.25), radio);
    hondo.setColorAt(0.0, QColor(0x5C, 0x32, 0x16));
    hondo.setColorAt(0.8, QColor(0x3A, 0x1C, 0x0A));
    hondo.setColorAt(1.0, QColor(0x24, 0x10, 0x04));
    p.setBrush(hondo);
    p.setPen(QPen(QColor(0xD8, 0xA8, 0x70, 170), 3));
    p.drawEllipse(centro, radio, radio * 0.82);
}

// The background, `escala` times 1024 x 679: the same drawing at any scale.
QImage Fondo(int escala) {
    QImage imagen(1024 * escala, 679 * escala, QImage::Format_RGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(escala, escala);
    // Created anew on each call with the same seed, so both sizes get the same grain and the same
    // seeds.
    QRandomGenerator azar(20240613);
    Madera(p, azar, QRect(0, 0, 1024, 679));
    // Two rows of six pits with four seeds each, and a heap of captured seeds
    // at each end.
    for (int fila = 0; fila < 2; ++fila) {
        for (int col = 0; col < 6; ++col) {
            const QPointF centro(172 + col * 136, 300 + fila * 170);
            Hoyo(p, centro, 56);
            Semillas(p, azar, centro, 26, 4, 1.6);
        }
    }
    // These two heaps fall in the top-left 433 x 217 of the picture, the part that the window's
    // Image1 shows; the pits start lower, at about y = 254.
    Semillas(p, azar, QPointF(56, 150), 34, 14, 1.0);
    Semillas(p, azar, QPointF(404, 100), 22, 9, 1.0);
    Semillas(p, azar, QPointF(60, 560), 40, 18, 1.3);
    Semillas(p, azar, QPointF(960, 560), 40, 18, 1.3);
    return imagen;
}

QImage Icono(int lado) {
    QImage imagen(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and those outside the rounded board must be
    // transparent.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient madera(0, 20, 0, 236);
    madera.setColorAt(0, QColor(0xC4, 0x82, 0x45));
    madera.setColorAt(1, QColor(0x8A, 0x4E, 0x22));
    p.setBrush(madera);
    p.setPen(QPen(QColor(0x4A, 0x25, 0x0E), 8));
    p.drawRoundedRect(QRectF(12, 40, 232, 176), 36, 36);
    QRandomGenerator azar(7);
    for (int fila = 0; fila < 2; ++fila) {
        for (int col = 0; col < 3; ++col) {
            const QPointF centro(58 + col * 70, 92 + fila * 72);
            Hoyo(p, centro, 30);
            Semillas(p, azar, centro, 11, 3, 1.5);
        }
    }
    p.end();
    // Every size is reduced from the same 256-pixel drawing, so the icons differ only in
    // resolution.
    return imagen.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char* argv[]) {
    // Built before argc is tested, because Qt takes its own options, such as -platform, out of the
    // arguments.
    QGuiApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: generar_recursos <carpeta>\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    bool bien = Fondo(1).save(carpeta.filePath(QStringLiteral("fondo.jpg")), "JPG", 88);
    // The save stands left of && so that it runs even after an earlier failure; any failure still
    // makes the exit code 1.
    bien = Fondo(2).save(carpeta.filePath(QStringLiteral("fondo@2x.jpg")), "JPG", 88) && bien;
    for (const int lado : {16, 24, 32, 48, 64, 128, 256})
        bien = Icono(lado).save(carpeta.filePath(QStringLiteral("icono-%1.png").arg(lado))) && bien;
    return bien ? 0 : 1;
}
