#pragma once

// The client area of a fixed-size window. A design gives the window's outer
// size, frame included; a real frame may be thicker than the design assumed.
// The client area is what the outer size leaves inside the frame, unless a
// control would then be cut: the area grows just enough to hold every control
// (the window grows with it) and never shrinks below what the controls need.
// All values are whole pixels.

struct Medida {
    int ancho = 0;
    int alto = 0;
    bool operator==(const Medida&) const = default;
};

/// Client size for a window of outer size `exterior` whose frame takes
/// `marco` (left + right, top + bottom), when its controls reach out to
/// `controles` (the largest right and bottom edge of any control).
Medida TamanoCliente(Medida exterior, Medida marco, Medida controles);
