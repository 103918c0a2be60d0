#include "Tablero.h"

void Tablero::reiniciar() {
    puntos1_ = puntos2_ = encontradas_ = cartasVueltas_ = 0;
    bocaArriba_.fill(false);
    emparejada_.fill(false);
    etiquetas_ = {};
    marcadores_ = {};
}

void Tablero::fijarParejas(int numParejas, const TablaParejas& parejas) {
    numParejas_ = numParejas;
    parejas_ = parejas;
}

void Tablero::prepararJugadores() {
    etiquetas_[0] = {enTurno(modulo_.Nombre1), ColorTexto::Rojo};
    if (modulo_.unJugador()) {
        modulo_.Fallos = 0;
        marcadores_[1].visible = false;
        return;
    }
    etiquetas_[1] = {modulo_.Nombre2, ColorTexto::Predeterminado};
    marcadores_[1].visible = true;
}

Jugada Tablero::voltear(int indice) {
    if (bocaArriba(indice))
        return Jugada::Ignorada;
    ++cartasVueltas_;
    bocaArriba_.at(static_cast<std::size_t>(indice)) = true;
    if (cartasVueltas_ % 2 == 1) {
        cartaAnterior_ = indice;
        return Jugada::Primera;
    }
    const bool acierto = forman(indice, cartaAnterior_);
    if (!acierto)
        return Jugada::Fallo;
    ++encontradas_;
    emparejada_.at(static_cast<std::size_t>(indice)) = true;
    emparejada_.at(static_cast<std::size_t>(cartaAnterior_)) = true;
    if (modulo_.unJugador()) {
        sumarPunto(0);
    } else {
        // Tested one after the other, as each label speaks only for its own player.
        if (esTurnoDe(0))
            sumarPunto(0);
        if (esTurnoDe(1))
            sumarPunto(1);
    }
    cartaAnterior_ = indice;
    return encontradas_ == numParejas_ ? Jugada::UltimaPareja : Jugada::Pareja;
}

void Tablero::devolverFallo(int indice) {
    modulo_.Fallos = sumaSaturada(modulo_.Fallos, 1);
    bocaArriba_.at(static_cast<std::size_t>(indice)) = false;
    bocaArriba_.at(static_cast<std::size_t>(cartaAnterior_)) = false;
    if (!modulo_.unJugador()) {
        if (esTurnoDe(0)) {
            ponerEtiqueta(0, modulo_.Nombre1, ColorTexto::Negro);
            ponerEtiqueta(1, enTurno(modulo_.Nombre2), ColorTexto::Rojo);
        } else {
            ponerEtiqueta(0, enTurno(modulo_.Nombre1), ColorTexto::Rojo);
            ponerEtiqueta(1, modulo_.Nombre2, ColorTexto::Negro);
        }
    }
    cartaAnterior_ = indice;
}

QString Tablero::enTurno(const QString& nombre) const {
    return QStringLiteral("juegas ") + nombre;
}

bool Tablero::esTurnoDe(int jugador) const {
    const QString& nombre = jugador == 0 ? modulo_.Nombre1 : modulo_.Nombre2;
    return etiqueta(jugador).texto == enTurno(nombre);
}

void Tablero::ponerEtiqueta(int i, const QString& texto, ColorTexto color) {
    Etiqueta& e = etiquetas_.at(static_cast<std::size_t>(i));
    e.texto = texto;
    e.color = color;
}

void Tablero::sumarPunto(int jugador) {
    int& puntos = jugador == 0 ? puntos1_ : puntos2_;
    ++puntos;
    marcadores_.at(static_cast<std::size_t>(jugador)).texto = QString::number(puntos);
}

bool Tablero::forman(int a, int b) const {
    for (int t = 0; t < numParejas_; ++t) {
        const auto& fila = parejas_.at(static_cast<std::size_t>(t));
        if ((a == fila[0] && b == fila[1]) || (b == fila[0] && a == fila[1]))
            return true;
    }
    return false;
}
