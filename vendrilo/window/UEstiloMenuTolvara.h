#pragma once

#include <QProxyStyle>

// Draws the access key of a menu caption underlined below the letter's ink,
// on the menu bar and in the drop-down menus alike. Some fonts give letters
// such as "J" or "j" a tail that reaches the spot where the platform draws
// that line, so under a narrow letter it melts into the tail and the key no
// longer shows ("&Juego" looked unmarked beside "&Ayuda").
//
// A drop-down item is drawn by the wrapped style without its line; the
// letter's ink is then found by drawing the caption up to the letter with
// and without it, wherever that style puts the text, and the line goes one
// clear row below it, in the text's colour.
class TEstiloMenu : public QProxyStyle {
public:
    /// Wraps the application's style; `padre` owns it.
    explicit TEstiloMenu(QObject* padre);

    void drawItemText(QPainter* pintor, const QRect& caja, int alineacion, const QPalette& paleta,
                      bool activo, const QString& texto,
                      QPalette::ColorRole papel = QPalette::NoRole) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* control = nullptr) const override;
    int styleHint(StyleHint consulta, const QStyleOption* opcion = nullptr,
                  const QWidget* control = nullptr,
                  QStyleHintReturn* respuesta = nullptr) const override;

private:
    mutable bool sinSubrayar_ = false; // while the wrapped style draws an item
};
