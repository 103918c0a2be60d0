#!/bin/sh
# Starts one game from an installed or unpacked tree, inside an X server that
# xvfb-run provides, from whatever folder it is called in. Every wait is
# bounded. Usage: probar-instalado.sh <prefix> vendrilo|dupliko
#
# vendrilo: its window "Juego TOLVARA" appears.
# dupliko:  the splash window shows its picture; "CONTINUAR" opens the players
#           window; one player named Ana, "ACEPTAR", "12 PAREJAS": the board
#           deals (the players window closes) and no message box complains
#           about missing pictures.
# Exit 0 when all of it happened; otherwise a message on stderr and exit 1.
set -u
prefijo=$1
juego=$2

falla() {
    echo "$juego: $*" >&2
    exit 1
}

# Id of the visible window with exactly this title, waiting up to 20 s.
ventana() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Whether a visible window with exactly this title shows up within $2 seconds.
aparece() {
    timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

pulsar() { # window x y, in pixels from the window's top-left corner
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.5
}

case $juego in
vendrilo) programa=$prefijo/games/vendrilo ;;
dupliko) programa=$prefijo/games/dupliko ;;
*) falla "unknown game" ;;
esac
[ -x "$programa" ] || falla "no program at $programa"

"$programa" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT

if [ "$juego" = vendrilo ]; then
    [ -n "$(ventana 'Juego TOLVARA')" ] || falla "the window did not appear"
    exit 0
fi

splash=$(ventana 'Dupliko 1.0 - @QUOR')
[ -n "$splash" ] || falla "the splash window did not appear"
sleep 1
# The picture pane lies at 40, 32 (600, 480 twips) and is 305 x 137 pixels:
# with "pensar.gif" found it holds a drawing, not one flat colour.
colores=$(import -window "$splash" -crop 305x137+40+32 +repage -format %k info: 2>/dev/null)
[ "${colores:-0}" -gt 8 ] || falla "the splash picture is missing (${colores:-no} colours)"

pulsar "$splash" 192 347 # CONTINUAR
datos=$(ventana 'Tus datos son')
[ -n "$datos" ] || falla "the players window did not appear"
pulsar "$datos" 220 76 # 1 jugador: the name box takes the focus
xdotool type --delay 50 Ana
pulsar "$datos" 220 232 # ACEPTAR
parejas=$(ventana 'Selecciona el número de parejas')
[ -n "$parejas" ] || falla "the pair-count window did not appear"
pulsar "$parejas" 144 208 # 12 PAREJAS

if aparece BRINDOL 3; then
    falla "a message box came up instead of the board (pictures not found)"
fi
aparece 'Tus datos son' 1 && falla "the board did not deal: the players window is still open"
kill -0 $pid 2>/dev/null || falla "the program ended instead of dealing"
exit 0
