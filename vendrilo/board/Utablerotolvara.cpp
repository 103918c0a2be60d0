#include "Utablerotolvara.h"

namespace {
constexpr int kPits = 12;
constexpr int kSeedsPerPit = 4;

int Siguiente(int pit) {
    return pit == kPits - 1 ? 0 : pit + 1;
}
int Previa(int pit) {
    return pit == 0 ? kPits - 1 : pit - 1;
}
bool EsDelUsuario(int pit) {
    return pit < 6;
}
} // namespace

TTablero::TTablero(std::uint8_t primero) : Turno(primero) {
    for (auto& c : Casillas) {
        c = kSeedsPerPit;
    }
}

int TTablero::Casilla(int columna, int fila) {
    return fila != 0 ? columna : 11 - columna;
}

bool TTablero::TieneSemillas(int columna, int fila) const {
    return Casillas[Casilla(columna, fila)] > 0;
}

bool TTablero::PuedeJugar() const {
    // Turno 0 (the machine) owns pits 6 to 11; any other value the user's 0 to 5.
    const int primera = Turno == 0 ? 6 : 0;
    for (int p = primera; p < primera + 6; ++p) {
        if (Casillas[p] > 0) {
            return true;
        }
    }
    return false;
}

void TTablero::CambiarTurno() {
    Turno = Turno == 1 ? 0 : 1;
    if (!PuedeJugar()) {
        Turno = Turno == 1 ? 0 : 1;
    }
}

bool TTablero::FinPartida() const {
    int total = 0;
    for (auto c : Casillas) {
        total += c;
    }
    if (total != 2) {
        return total < 2;
    }
    // Two seeds left: the game goes on only when the side to move captures
    // with its next move, that is, one seed each side of the row boundary
    // that the mover sows across.
    const bool maquinaCaptura = Turno == 0 && Casillas[11] == 1 && Casillas[0] == 1;
    const bool usuarioCaptura = Turno != 0 && Casillas[5] == 1 && Casillas[6] == 1;
    return !(maquinaCaptura || usuarioCaptura);
}

void TTablero::Mover(int columna, int fila) {
    int pit = Casilla(columna, fila);
    int semillas = Casillas[pit];
    Casillas[pit] = 0;
    for (; semillas > 0; --semillas) {
        pit = Siguiente(pit);
        ++Casillas[pit];
    }
    if (EsDelUsuario(pit) == (Turno != 0)) {
        return; // landed on the mover's own row (or nothing was sown)
    }
    std::uint8_t& puntos = Turno != 0 ? PuntosUsu : PuntosMaq;
    // The chain may run on into the mover's own row and around the end; it
    // stops at the latest on the landing pit, which it has emptied.
    while (Casillas[pit] == 2 || Casillas[pit] == 3) {
        puntos += Casillas[pit];
        Casillas[pit] = 0;
        pit = Previa(pit);
    }
}

int TTablero::Semillas(int columna, int fila) const {
    return Casillas[Casilla(columna, fila)];
}

int TTablero::Puntos(std::uint8_t lado) const {
    return lado == 1 ? PuntosUsu : PuntosMaq;
}

void TTablero::Restaurar(const std::uint8_t casillas[12], std::uint8_t puntosMaq,
                         std::uint8_t puntosUsu, std::uint8_t turno) {
    for (int p = 0; p < kPits; ++p) {
        Casillas[p] = casillas[p];
    }
    PuntosMaq = puntosMaq;
    PuntosUsu = puntosUsu;
    Turno = turno;
}
