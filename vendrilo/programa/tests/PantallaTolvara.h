#pragma once

// What the real-desktop tests of the window read off the screen: the titles
// of the window and of its boxes, the height of the board's client area, the
// design's colours and how close a pixel must be to count as one of them.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdlib>
#include <optional>

namespace pantalla_tolvara {

inline const QString Principal = QStringLiteral("Juego TOLVARA");
inline const QString Caja = QStringLiteral("Tolvara");

// Client area of the board below the menu bar, as designed.
inline constexpr int AltoCliente = 185;

/// Top-left corner of the board's client area on the screen, for a window
/// whose client area (menu bar included) is `marco`.
inline QPoint OrigenTablero(const QRect& marco) {
    return marco.bottomLeft() + QPoint(0, 1 - AltoCliente);
}

inline const QColor Verde(0x00, 0x80, 0x00);
inline const QColor Azul(0x00, 0x00, 0x80);
/// The turn square once the game is over.
inline const QColor Rojo(0xFF, 0x00, 0x00);
/// The tint of the cell the slow display is writing.
inline const QColor TinteSiembra(0xFF, 0xD8, 0xA0);

/// Whether two colours are the same up to what the screen's rounding and
/// anti-aliasing change.
inline bool Parecido(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

/// The board's client area on the screen, found by the navy band of
/// "Máquina" (113 pixels wide at (136, 8)); its white letters start further
/// in. For a window whose place no window list tells (a Wayland program).
inline std::optional<QPoint> BuscarCliente(const QImage& pantalla, const QRect& dentro) {
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x + 100 <= dentro.right(); ++x) {
            if (pantalla.pixelColor(x, y) != Azul)
                continue;
            int seguidos = 0;
            while (seguidos < 100 && pantalla.pixelColor(x + seguidos, y) == Azul)
                ++seguidos;
            if (seguidos == 100)
                return QPoint(x - 136, y - 8);
            x += seguidos;
        }
    }
    return std::nullopt;
}

/// The window id as wmctrl takes it.
inline QString Hex(const QString& id) {
    return QStringLiteral("0x") + QString::number(id.toULongLong(), 16);
}

} // namespace pantalla_tolvara
