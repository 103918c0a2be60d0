#include "UEstiloMenuTolvara.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>

TEstiloMenu::TEstiloMenu(QObject* padre) {
    setParent(padre);
}

namespace {

// Where the one access key of `texto` is marked: the index of its '&', or -1
// when the text has none, or a doubled '&'.
qsizetype MarcaDeTecla(const QString& texto) {
    const qsizetype marca = texto.indexOf(QLatin1Char('&'));
    const bool unica = marca >= 0 && marca + 1 < texto.size() &&
                       texto[marca + 1] != QLatin1Char('&') && texto.count(QLatin1Char('&')) == 1;
    return unica ? marca : -1;
}

// The pixels where two drawings of the same size differ, and the colour that
// differs most from the first drawing there.
struct TDiferencia {
    QRect Caja;
    QColor Color;
};

TDiferencia Diferencia(const QImage& sin, const QImage& con) {
    TDiferencia diferencia;
    int mayor = -1;
    for (int y = 0; y < con.height(); ++y) {
        for (int x = 0; x < con.width(); ++x) {
            const QRgb a = sin.pixel(x, y);
            const QRgb b = con.pixel(x, y);
            if (a == b)
                continue;
            diferencia.Caja |= QRect(x, y, 1, 1);
            const int distancia = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b));
            if (distancia > mayor) {
                mayor = distancia;
                diferencia.Color = QColor::fromRgb(b);
            }
        }
    }
    return diferencia;
}

} // namespace

int TEstiloMenu::styleHint(StyleHint consulta, const QStyleOption* opcion, const QWidget* control,
                           QStyleHintReturn* respuesta) const {
    if (consulta == SH_UnderlineShortcut && sinSubrayar_)
        return 0;
    return QProxyStyle::styleHint(consulta, opcion, control, respuesta);
}

void TEstiloMenu::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                              const QWidget* control) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opcion);
    const QString leyenda = item ? item->text.section(QLatin1Char('\t'), 0, 0) : QString();
    const qsizetype marca = MarcaDeTecla(leyenda);
    if (elemento != CE_MenuItem || marca < 0 ||
        !QProxyStyle::styleHint(SH_UnderlineShortcut, opcion, control)) {
        QProxyStyle::drawControl(elemento, opcion, pintor, control);
        return;
    }
    const QString resto = item->text.mid(leyenda.size()); // the shortcut, if any
    const qreal densidad = pintor->device() ? pintor->device()->devicePixelRatioF() : 1.0;
    // The item as the wrapped style draws it, with `texto` for caption.
    const auto dibujar = [&](QPainter* destino, const QString& texto) {
        QStyleOptionMenuItem copia = *item;
        copia.text = texto + resto;
        sinSubrayar_ = true;
        QProxyStyle::drawControl(elemento, &copia, destino, control);
        sinSubrayar_ = false;
    };
    const auto aparte = [&](const QString& texto) {
        QImage imagen((QSizeF(item->rect.size()) * densidad).toSize(),
                      QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(densidad);
        imagen.fill(Qt::transparent);
        QPainter pintorAparte(&imagen);
        pintorAparte.setFont(pintor->font());
        pintorAparte.translate(-item->rect.topLeft());
        dibujar(&pintorAparte, texto);
        return imagen;
    };
    dibujar(pintor, leyenda);
    const QString antes = leyenda.left(marca);
    const TDiferencia letra = Diferencia(aparte(antes), aparte(antes + leyenda[marca + 1]));
    if (letra.Caja.isEmpty())
        return;
    // One clear row below the ink, then a line as thick as the font's.
    const QFontMetricsF medidas(item->font);
    const qreal grosor = std::max<qreal>(1.0, std::round(medidas.lineWidth()));
    const QRectF tinta(letra.Caja.left() / densidad, letra.Caja.top() / densidad,
                       letra.Caja.width() / densidad, letra.Caja.height() / densidad);
    const QRectF linea(item->rect.left() + tinta.left(), item->rect.top() + tinta.bottom() + 1.0,
                       tinta.width(), grosor);
    pintor->fillRect(linea, letra.Color);
}

void TEstiloMenu::drawItemText(QPainter* pintor, const QRect& caja, int alineacion,
                               const QPalette& paleta, bool activo, const QString& texto,
                               QPalette::ColorRole papel) const {
    const qsizetype marca = texto.indexOf(QLatin1Char('&'));
    const bool conTecla =
        marca >= 0 && marca + 1 < texto.size() && texto[marca + 1] != QLatin1Char('&') &&
        !(alineacion & Qt::TextHideMnemonic) && texto.count(QLatin1Char('&')) == 1;
    if (!conTecla) {
        QProxyStyle::drawItemText(pintor, caja, alineacion, paleta, activo, texto, papel);
        return;
    }
    QProxyStyle::drawItemText(pintor, caja, alineacion | Qt::TextHideMnemonic, paleta, activo,
                              texto, papel);
    // Where the letter sits: the text is laid out as the base style lays it.
    const QFontMetrics medidas(pintor->font());
    QString visible = texto;
    visible.remove(marca, 1);
    const QRect texto_caja =
        medidas.boundingRect(caja, alineacion & ~Qt::TextShowMnemonic, visible);
    const QChar letra = visible[marca];
    const int x = texto_caja.left() + medidas.horizontalAdvance(visible.left(marca));
    const int base = texto_caja.top() + medidas.ascent();
    // Only as wide as the letter's ink, so that it meets no neighbour's tail.
    const QRect tinta = medidas.boundingRect(letra);
    const int grosor = std::max(1, medidas.lineWidth());
    // Where the platform puts it, but always with a clear row between the
    // letter's ink and the line.
    const int y = base + std::max(medidas.underlinePos(), tinta.bottom() + 2);
    // The colour the text was drawn in: the role's, or else the pen's.
    const QColor color = papel == QPalette::NoRole ? pintor->pen().color() : paleta.color(papel);
    pintor->save();
    pintor->setPen(Qt::NoPen);
    pintor->setBrush(color);
    pintor->drawRect(QRect(x + tinta.left(), y, tinta.width(), grosor));
    pintor->restore();
}
