#!/bin/sh
# Rebuilds Dupliko's pictures: cartas/1.gif .. 49.gif, nombres.txt,
# pensar.gif and icono/. Run by hand when the pictures change; the results
# are kept in the repository.
#
#   generar.sh [--hoja HOJA.png] [CARPETA]
#
# CARPETA is where the pictures go (default: beside this script).
# --hoja also writes a contact sheet of the 49 cards, to look at.
#
# The drawings are Noto Emoji's SVG sources as the npm package
# @iconify-json/noto carries them; the script fetches that package, at the
# version below, with npm into a temporary folder that it removes afterwards.
# Nothing of it is kept but the pictures made from it.
#
# Debian packages needed:
#   apt-get install python3 python3-pil librsvg2-bin npm imagemagick
# (imagemagick only for --hoja).
set -eu

PAQUETE=@iconify-json/noto@1.2.9

aqui=$(cd "$(dirname "$0")" && pwd)
hoja=
if [ "${1:-}" = "--hoja" ]; then
    [ $# -ge 2 ] || { echo "uso: $0 [--hoja HOJA.png] [CARPETA]" >&2; exit 2; }
    hoja=$2
    shift 2
fi
salida=${1:-$aqui}

falta() {
    echo "falta $1: apt-get install $2" >&2
    exit 1
}
# Debian's own Python, where python3-pil installs; a python3 earlier on the
# PATH (a virtual environment, a version manager) would not see it.
python=/usr/bin/python3
[ -x "$python" ] || falta "$python" python3
"$python" -c 'import PIL' 2>/dev/null || falta "PIL para $python" python3-pil
command -v rsvg-convert >/dev/null || falta rsvg-convert librsvg2-bin
command -v npm >/dev/null || falta npm npm
[ -z "$hoja" ] || command -v montage >/dev/null || falta montage imagemagick

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
(cd "$temporal" && npm pack --silent "$PAQUETE" >/dev/null && tar -xzf ./*.tgz)

mkdir -p "$salida"
"$python" "$aqui/generar.py" "$temporal/package" "$salida"

if [ -n "$hoja" ]; then
    # One labelled tile per card, 200 px, on the board's grey.
    set --
    while IFS='	' read -r numero nombre; do
        set -- "$@" -label "$numero $nombre" "$salida/cartas/$numero.gif"
    done <"$salida/nombres.txt"
    mkdir -p "$(dirname "$hoja")"
    letra=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    [ -f "$letra" ] && set -- -font "$letra" "$@"
    montage "$@" -pointsize 11 -tile 10x -geometry 200x200+6+6 -background '#c0c0c0' "$hoja"
    echo "hoja: $hoja"
fi
