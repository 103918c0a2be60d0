#include "Tablero.h"

#include <QCoreApplication>

void Tablero::Reiniciar() {
    puntos1_ = puntos2_ = encontradas_ = cartasVueltas_ = 0;
    bocaArriba_.fill(false);
    emparejada_.fill(false);
    // Empties the labels that carry the turn, so PrepararJugadores has to run after this, not
    // before.
    etiquetas_ = {};
    marcadores_ = {};
}

void Tablero::FijarParejas(int numParejas, const TablaParejas& parejas) {
    numParejas_ = numParejas;
    parejas_ = parejas;
}

void Tablero::PrepararJugadores() {
    etiquetas_[0] = {EnTurno(modulo_.Nombre1), ColorTexto::Rojo};
    if (modulo_.UnJugador()) {
        modulo_.Fallos = 0;
        marcadores_[1].visible = false;
        return;
    }
    etiquetas_[1] = {modulo_.Nombre2, ColorTexto::Predeterminado};
    marcadores_[1].visible = true;
}

Jugada Tablero::Voltear(int indice) {
    if (BocaArriba(indice))
        return Jugada::Ignorada;
    ++cartasVueltas_;
    bocaArriba_.at(static_cast<std::size_t>(indice)) = true;
    // With two cards already turned, the next click makes the count 3, which is odd, so it opens a
    // new attempt.
    if (cartasVueltas_ % 2 == 1) {
        cartaAnterior_ = indice;
        return Jugada::Primera;
    }
    const bool acierto = Forman(indice, cartaAnterior_);
    if (!acierto)
        return Jugada::Fallo;
    ++encontradas_;
    emparejada_.at(static_cast<std::size_t>(indice)) = true;
    emparejada_.at(static_cast<std::size_t>(cartaAnterior_)) = true;
    if (modulo_.UnJugador()) {
        SumarPunto(0);
    } else {
        // Tested one after the other, as each label speaks only for its own player.
        if (EsTurnoDe(0))
            SumarPunto(0);
        if (EsTurnoDe(1))
            SumarPunto(1);
    }
    cartaAnterior_ = indice;
    return encontradas_ == numParejas_ ? Jugada::UltimaPareja : Jugada::Pareja;
}

void Tablero::DevolverFallo(int indice) {
    modulo_.Fallos = SumaSaturada(modulo_.Fallos, 1);
    bocaArriba_.at(static_cast<std::size_t>(indice)) = false;
    bocaArriba_.at(static_cast<std::size_t>(cartaAnterior_)) = false;
    if (!modulo_.UnJugador()) {
        // The turn is read once, before either label is rewritten, since the labels are its only
        // record.
        if (EsTurnoDe(0)) {
            PonerEtiqueta(0, modulo_.Nombre1, ColorTexto::Negro);
            PonerEtiqueta(1, EnTurno(modulo_.Nombre2), ColorTexto::Rojo);
        } else {
            PonerEtiqueta(0, EnTurno(modulo_.Nombre1), ColorTexto::Rojo);
            PonerEtiqueta(1, modulo_.Nombre2, ColorTexto::Negro);
        }
    }
    cartaAnterior_ = indice;
}

QString Tablero::EnTurno(const QString& nombre) const {
    // Without a name the label reads "juegas " as ever; a translation may want
    // other words for it than for "juegas " and a name.
    if (nombre.isEmpty())
        //: The player on turn has no name.
        return QCoreApplication::translate("Tablero", "juegas ");
    return QCoreApplication::translate("Tablero", "juegas %1").arg(nombre);
}

// Holds only while the names and the translation are those the label was written with.
bool Tablero::EsTurnoDe(int jugador) const {
    const QString& nombre = jugador == 0 ? modulo_.Nombre1 : modulo_.Nombre2;
    return EtiquetaDe(jugador).texto == EnTurno(nombre);
}

void Tablero::PonerEtiqueta(int i, const QString& texto, ColorTexto color) {
    Etiqueta& e = etiquetas_.at(static_cast<std::size_t>(i));
    e.texto = texto;
    e.color = color;
}

void Tablero::SumarPunto(int jugador) {
    int& puntos = jugador == 0 ? puntos1_ : puntos2_;
    ++puntos;
    marcadores_.at(static_cast<std::size_t>(jugador)).texto = QString::number(puntos);
}

// A row {3, 8} accepts both (3, 8) and (8, 3).
bool Tablero::Forman(int a, int b) const {
    for (int t = 0; t < numParejas_; ++t) {
        const auto& fila = parejas_.at(static_cast<std::size_t>(t));
        if ((a == fila[0] && b == fila[1]) || (b == fila[0] && a == fila[1]))
            return true;
    }
    return false;
}
