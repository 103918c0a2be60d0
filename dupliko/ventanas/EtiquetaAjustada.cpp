/*
 * Shows a caption in as many lines as fit the label and, when it is too long, replaces some of it
 * with an ellipsis. TextoMostrado decides what is shown, using LineasQueCaben for the room and
 * Partir for the line breaks, and Recortar shortens the text. Painting and the tooltip both start
 * from that result. It is worked out anew each time, so changes of size, font or text need no
 * cache cleared.
 */
#include "EtiquetaAjustada.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

// Zero or a negative number means no limit beyond the label's height.
void EtiquetaAjustada::FijarLineasMaximas(int lineas) {
    lineasMaximas_ = lineas;
    update();
}

int EtiquetaAjustada::LineasQueCaben() const {
    // A line is shown when its letters above the baseline fit in the label.
    const QFontMetrics medidas(font());
    // Starts at one, so even a very low label shows a line. With a line spacing of 16, an ascent
    // of 12 and a height of 45, the second line needs 28 and the third 44, but a fourth would need
    // 60: three fit.
    int lineas = 1;
    while (lineas * medidas.lineSpacing() + medidas.ascent() <= height())
        ++lineas;
    return lineasMaximas_ > 0 ? std::min(lineas, lineasMaximas_) : lineas;
}

// Marks the part of the text to shorten first. The start is clamped before the length, which
// depends on it: in a text of 10, start 8 and length 5 become 8 and 2. The text is kept too, so
// that TextoMostrado ignores the part once another text is set.
void EtiquetaAjustada::FijarTexto(const QString& texto, qsizetype desde, qsizetype largo) {
    textoConParte_ = texto;
    desde_ = std::clamp<qsizetype>(desde, 0, texto.size());
    largo_ = std::clamp<qsizetype>(largo, 0, texto.size() - desde_);
    setText(texto);
}

QStringList EtiquetaAjustada::Partir(const QString& texto) const {
    QTextLayout disposicion(texto, font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicion.setTextOption(opcion);
    QStringList lineas;
    disposicion.beginLayout();
    for (QTextLine linea = disposicion.createLine(); linea.isValid();
         linea = disposicion.createLine()) {
        // The width must be set before the line's start and length are read, since it decides
        // where the line ends.
        linea.setLineWidth(width());
        QString parte = texto.mid(linea.textStart(), linea.textLength());
        // The spaces where a line breaks are not drawn; all others are.
        while (!parte.isEmpty() && parte.back().isSpace())
            parte.chop(1);
        lineas << parte;
    }
    disposicion.endLayout();
    return lineas;
}

// Expects a range inside the text with at least one character. The result keeps what stands before
// and after the range and puts the ellipsis where the range was cut.
QString EtiquetaAjustada::Recortar(qsizetype desde, qsizetype largo) const {
    const QString todo = text();
    const int caben = LineasQueCaben();
    const auto recorte = [&](qsizetype guardados) {
        // Never split a character made of two UTF-16 units.
        if (guardados > 0 && todo.at(desde + guardados).isLowSurrogate())
            --guardados;
        QString parte = todo.mid(desde, guardados);
        while (!parte.trimmed().isEmpty() && parte.back().isSpace())
            parte.chop(1);
        return todo.left(desde) + parte + QChar(0x2026) + todo.mid(desde + largo);
    };
    const auto cabe = [&](const QString& texto) { return Partir(texto).size() <= caben; };
    // The most characters of the part that let the whole fit; fewer kept, fewer lines.
    qsizetype cabenHasta = -1;
    qsizetype bajo = 0;
    // At least one character gives way to the ellipsis, so at most largo - 1 are kept. For a
    // length of 10 where 5 fit, the search tries 4 (fits), 7 (no), 5 (fits) and 6 (no), and ends
    // with 5.
    qsizetype alto = largo - 1;
    while (bajo <= alto) {
        const qsizetype medio = bajo + (alto - bajo) / 2;
        if (cabe(recorte(medio))) {
            cabenHasta = medio;
            bajo = medio + 1;
        } else {
            alto = medio - 1;
        }
    }
    if (cabenHasta >= 0)
        return recorte(cabenHasta);
    // Not even the rest of the caption fits: it is cut from its end instead.
    return desde == 0 && largo == todo.size() ? QString(QChar(0x2026)) : Recortar(0, todo.size());
}

QString EtiquetaAjustada::TextoMostrado() const {
    QString todo = text();
    if (todo.isEmpty() || Partir(todo).size() <= LineasQueCaben())
        return todo;
    if (todo == textoConParte_ && largo_ > 0)
        return Recortar(desde_, largo_);
    return Recortar(0, todo.size());
}

QStringList EtiquetaAjustada::LineasMostradas() const {
    const QString mostrado = TextoMostrado();
    return mostrado.isEmpty() ? QStringList() : Partir(mostrado);
}

// Returning true ends the tooltip event here, so QLabel does not handle it as well.
bool EtiquetaAjustada::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        // A shortened caption shows itself whole in the tooltip.
        if (TextoMostrado() != text())
            QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(evento);
}

// QLabel's own painting is not called, as it would draw the whole caption. The pen takes the
// palette's foreground colour, which is how PonerColorTexto reaches the label.
void EtiquetaAjustada::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setFont(font());
    pintor.setPen(palette().color(foregroundRole()));
    const int paso = QFontMetrics(font()).lineSpacing();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    int y = 0;
    for (const QString& linea : LineasMostradas()) {
        pintor.drawText(QRect(0, y, width(), paso),
                        static_cast<int>(horizontal | Qt::AlignTop | Qt::TextSingleLine), linea);
        y += paso;
    }
}
