#pragma once

#include <QSizeF>

/// The primary screen's size in twips.
QSizeF PantallaTwips();
