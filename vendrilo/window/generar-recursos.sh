#!/bin/sh
# Redraws the pictures in recursos/ (background JPEG, icon PNGs and the
# Windows .ico) with the generator program, then checks their sizes.
# Needs the project's build dependencies and ImageMagick (Debian: imagemagick).
# Usage: vendrilo/window/generar-recursos.sh [build folder]
set -eu
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
build=${1:-$raiz/build/recursos}
[ -f "$build/build.ninja" ] || cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target tolvara_generador
QT_QPA_PLATFORM=offscreen "$build/vendrilo/window/tolvara_generador" "$aqui/recursos"
cd "$aqui/recursos"
convert icono-16.png icono-24.png icono-32.png icono-48.png icono-64.png icono-128.png \
    icono-256.png vendrilo.ico
identify fondo.jpg fondo@2x.jpg vendrilo.ico
