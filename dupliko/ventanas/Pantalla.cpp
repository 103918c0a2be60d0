/*
 * Converts the primary screen's size to twips: 1920 by 1080 becomes 28800 by 16200.
 */
#include "Pantalla.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

QSizeF PantallaTwips() {
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    return QSizeF(pantalla.width() * TwipsPorPixel, pantalla.height() * TwipsPorPixel);
}
