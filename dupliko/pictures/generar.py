#!/usr/bin/python3
"""Builds Dupliko's pictures: the 49 cards, the splash picture and the icon.

The card pictures are Noto Emoji drawings, drawn from their SVG source one to
a card on a white square. The splash picture and the icon are drawn here from
plain shapes (rounded cards, a star, a thought cloud) plus a few of the same
drawings. Everything is deterministic: running the script twice over the same
drawings gives byte-identical files.

Usage: generar.py DIBUJOS [output folder]   (default: the folder of this script)
DIBUJOS is the unpacked npm package @iconify-json/noto (its icons.json and
chars.json), which generar.sh fetches.
"""

import json
import math
import struct
import subprocess
import sys
from io import BytesIO
from pathlib import Path

from PIL import Image, ImageDraw

# One line per card, in file order: emoji, Spanish name. Chosen so that no
# two look alike at a glance: no two round red fruits, no two yellow
# round things, no two red vehicles.
CARTAS = [
    ("\U0001F436", "perro"),
    ("\U0001F431", "gato"),
    ("\U0001F437", "cerdo"),
    ("\U0001F438", "rana"),
    ("\U0001F981", "león"),
    ("\U0001F424", "pollito"),
    ("\U0001F419", "pulpo"),
    ("\U0001F418", "elefante"),
    ("\U0001F422", "tortuga"),
    ("\U0001F41E", "mariquita"),
    ("\U0001F427", "pingüino"),
    ("\U0001F420", "pez"),
    ("\U0001F40C", "caracol"),
    ("\U0001F98B", "mariposa"),
    ("\U0001F992", "jirafa"),
    ("\U0001F980", "cangrejo"),
    ("\U0001F433", "ballena"),
    ("\U0001F993", "cebra"),
    ("\U0001F430", "conejo"),
    ("\U0001F986", "pato"),
    ("\U0001F34E", "manzana"),
    ("\U0001F34C", "plátano"),
    ("\U0001F353", "fresa"),
    ("\U0001F347", "uvas"),
    ("\U0001F349", "sandía"),
    ("\U0001F34D", "piña"),
    ("\U0001F352", "cerezas"),
    ("\U0001F34A", "naranja"),
    ("\U0001F955", "zanahoria"),
    ("\U0001F966", "brócoli"),
    ("\U0001F366", "helado"),
    ("\U0001F697", "coche"),
    ("\U0001F68C", "autobús"),
    ("\u2708", "avión"),
    ("\u26F5", "velero"),
    ("\U0001F680", "cohete"),
    ("\U0001F6B2", "bicicleta"),
    ("\U0001F682", "tren"),
    ("\U0001F681", "helicóptero"),
    ("\U0001F69C", "tractor"),
    ("\u26BD", "balón"),
    ("\u2602", "paraguas"),
    ("\u23F0", "despertador"),
    ("\U0001F381", "regalo"),
    ("\U0001F3E0", "casa"),
    ("\u2B50", "estrella"),
    ("\U0001F308", "arcoíris"),
    ("\U0001F45F", "zapatilla"),
    ("\U0001F576", "gafas de sol"),
]

LADO_CARTA = 512
MARGEN_CARTA = 20

AZUL = (30, 99, 214)
BLANCO = (255, 255, 255)
AMARILLO = (255, 193, 7)
NARANJA = (224, 138, 0)

# Filled by cargar_dibujos(): the drawings' bodies by character, and the
# size of the square every drawing is designed in.
DIBUJOS = {}
LADO_DISENO = 128


def cargar_dibujos(carpeta):
    """Reads, from the unpacked package, the SVG body of every character used here."""
    global LADO_DISENO
    conjunto = json.loads((carpeta / "icons.json").read_text(encoding="utf-8"))
    nombres = json.loads((carpeta / "chars.json").read_text(encoding="utf-8"))
    LADO_DISENO = conjunto.get("width", 16)
    if conjunto.get("height", 16) != LADO_DISENO:
        sys.exit("generar.py: the drawings are not square")
    for caracter in [c for c, _ in CARTAS] + list(CARAS_PENSAR):
        clave = "-".join("%x" % ord(c) for c in caracter if c != "\uFE0F")
        nombre = nombres.get(clave)
        icono = conjunto["icons"].get(nombre)
        if icono is None or any(k in icono for k in ("width", "height", "left", "top", "rotate", "hFlip", "vFlip")):
            sys.exit(f"generar.py: no plain drawing for U+{clave.upper()} ({nombre})")
        DIBUJOS[caracter] = icono["body"]


def rsvg(svg, ancho, alto):
    """An SVG document drawn by librsvg at ancho x alto pixels, as RGBA."""
    png = subprocess.run(["rsvg-convert", "-w", str(ancho), "-h", str(alto)], input=svg.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(BytesIO(png)).convert("RGBA")


def svg_dibujo(caracter, caja):
    """The drawing of `caracter` as an SVG document showing the part `caja`
    (left, top, width, height in the drawing's own units)."""
    x, y, w, h = caja
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{x:g} {y:g} {w:g} {h:g}">{DIBUJOS[caracter]}</svg>')


def emoji(caracter, lado):
    """The drawing of `caracter` as an RGBA picture cropped to what it draws,
    its longer side `lado` pixels, drawn straight at that size so that every
    edge stays sharp."""
    # A first drawing at 8 pixels a unit finds the box around the ink.
    k = 8
    prueba = rsvg(svg_dibujo(caracter, (0, 0, LADO_DISENO, LADO_DISENO)), k * LADO_DISENO, k * LADO_DISENO)
    izquierda, arriba, derecha, abajo = prueba.getchannel("A").getbbox()
    caja = (izquierda / k, arriba / k, (derecha - izquierda) / k, (abajo - arriba) / k)
    escala = lado / max(caja[2], caja[3])
    return rsvg(svg_dibujo(caracter, caja), max(1, round(caja[2] * escala)), max(1, round(caja[3] * escala)))


def sobre_blanco(dibujo, ancho, alto):
    """`dibujo` centred on a white RGB picture of the given size."""
    fondo = Image.new("RGB", (ancho, alto), BLANCO)
    fondo.paste(dibujo, ((ancho - dibujo.width) // 2, (alto - dibujo.height) // 2), dibujo)
    return fondo


def a_gif(imagen, paleta=None):
    """Palette version of an RGB picture, without dithering so that flat
    areas stay flat and the files stay small. The pictures are opaque, their
    edges already blended with the ground, so no colour is see-through."""
    if paleta is None:
        return imagen.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    return imagen.quantize(palette=paleta, dither=Image.Dither.NONE)


def carta(caracter):
    return sobre_blanco(emoji(caracter, LADO_CARTA - 2 * MARGEN_CARTA), LADO_CARTA, LADO_CARTA)


def escribir_cartas(salida):
    (salida / "cartas").mkdir(parents=True, exist_ok=True)
    for numero, (caracter, _) in enumerate(CARTAS, start=1):
        a_gif(carta(caracter)).save(salida / "cartas" / f"{numero}.gif", optimize=True)
    with open(salida / "nombres.txt", "w", encoding="utf-8", newline="\n") as nombres:
        for numero, (_, nombre) in enumerate(CARTAS, start=1):
            nombres.write(f"{numero}\t{nombre}\n")


# --- Icon: two matching cards, written as SVG and drawn from it at each size.

ICONO_LADO = 256
# Centre x, centre y, turn in degrees (clockwise on screen) of each card.
ICONO_CARTAS = [(80, 134, -12), (176, 122, 10)]
ICONO_CARTA_ANCHO, ICONO_CARTA_ALTO, ICONO_RADIO, ICONO_BORDE = 108, 156, 16, 11
# Star radii (outer, inner) and the width of its outline.
ICONO_ESTRELLA, ICONO_TRAZO = (40, 16.5), 6
ICONO_SOMBRA = 0.24  # opacity of the shadow under each card


def estrella(cx, cy, radio_fuera, radio_dentro):
    """Corners of a five-pointed star with a point straight up."""
    puntos = []
    for k in range(10):
        angulo = math.pi * k / 5 - math.pi / 2
        radio = radio_fuera if k % 2 == 0 else radio_dentro
        puntos.append((cx + radio * math.cos(angulo), cy + radio * math.sin(angulo)))
    return puntos


def icono_svg():
    hex_ = lambda c: "#%02x%02x%02x" % c
    partes = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICONO_LADO}" height="{ICONO_LADO}" '
        f'viewBox="0 0 {ICONO_LADO} {ICONO_LADO}">'
    ]
    for cx, cy, giro in ICONO_CARTAS:
        x, y = cx - ICONO_CARTA_ANCHO / 2, cy - ICONO_CARTA_ALTO / 2
        punta = " ".join(f"{px:.2f},{py:.2f}" for px, py in estrella(cx, cy, *ICONO_ESTRELLA))
        partes.append(
            f'<g transform="rotate({giro} {cx} {cy})">'
            f'<rect x="{x + 4}" y="{y + 6}" width="{ICONO_CARTA_ANCHO}" height="{ICONO_CARTA_ALTO}" '
            f'rx="{ICONO_RADIO}" fill="#000000" fill-opacity="{ICONO_SOMBRA}"/>'
            f'<rect x="{x + ICONO_BORDE / 2}" y="{y + ICONO_BORDE / 2}" '
            f'width="{ICONO_CARTA_ANCHO - ICONO_BORDE}" height="{ICONO_CARTA_ALTO - ICONO_BORDE}" '
            f'rx="{ICONO_RADIO - ICONO_BORDE / 2}" fill="{hex_(BLANCO)}" stroke="{hex_(AZUL)}" '
            f'stroke-width="{ICONO_BORDE}"/>'
            f'<polygon points="{punta}" fill="{hex_(AMARILLO)}" stroke="{hex_(NARANJA)}" '
            f'stroke-width="{ICONO_TRAZO}" stroke-linejoin="round"/></g>'
        )
    partes.append("</svg>\n")
    return "\n".join(partes)


def icono_png(svg, lado):
    """The icon drawn from its SVG at `lado` pixels square."""
    png = subprocess.run(["rsvg-convert", "-w", str(lado), "-h", str(lado)], input=svg.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(BytesIO(png)).convert("RGBA")


def ico(imagenes):
    """A Windows .ico holding every picture given: 32-bit bitmaps for the
    small sizes, which every reader takes, and PNG for 256 pixels."""
    cuerpos = []
    for img in imagenes:
        lado = img.width
        if lado >= 256:
            datos = BytesIO()
            img.save(datos, "PNG", optimize=True)
            cuerpos.append(datos.getvalue())
            continue
        # Bitmap rows run bottom-up in BGRA order; the AND mask is left
        # clear because the alpha channel already says what is see-through.
        filas = img.transpose(Image.Transpose.FLIP_TOP_BOTTOM).tobytes("raw", "BGRA")
        fila_mascara = ((lado + 31) // 32) * 4
        cabecera = struct.pack("<IiiHHIIiiII", 40, lado, 2 * lado, 1, 32, 0, len(filas), 0, 0, 0, 0)
        cuerpos.append(cabecera + filas + bytes(fila_mascara * lado))
    salida = struct.pack("<HHH", 0, 1, len(imagenes))
    desplazamiento = 6 + 16 * len(imagenes)
    for img, cuerpo in zip(imagenes, cuerpos):
        lado = img.width if img.width < 256 else 0
        salida += struct.pack("<BBBBHHII", lado, lado, 0, 0, 1, 32, len(cuerpo), desplazamiento)
        desplazamiento += len(cuerpo)
    return salida + b"".join(cuerpos)


def escribir_icono(salida):
    carpeta = salida / "icono"
    carpeta.mkdir(parents=True, exist_ok=True)
    svg = icono_svg()
    (carpeta / "dupliko.svg").write_text(svg, encoding="utf-8")
    imagenes = []
    for lado in (16, 32, 48, 64, 128, 256):
        img = icono_png(svg, lado)
        img.save(carpeta / f"dupliko-{lado}.png", optimize=True)
        imagenes.append(img)
    (carpeta / "dupliko.ico").write_bytes(ico(imagenes))


# --- Splash picture: a thinking face dreaming of three cards. In a loop two
# cards are turned and miss, are turned back, then a pair is found.

PENSAR_ANCHO, PENSAR_ALTO = 305, 137
ESCALA = 3  # drawn larger, then reduced, for smooth edges
FONDO = (234, 243, 255)
BORDE_NUBE = (157, 183, 217)
NUBE = [(164, 38, 24), (204, 29, 24), (246, 31, 24), (281, 57, 20), (280, 94, 21), (245, 110, 22),
        (203, 112, 22), (162, 103, 22), (146, 69, 22)]
NUBE_CENTRO = (146, 30, 292, 114)
BURBUJAS = [(111, 46, 4), (124, 34, 7)]
CARTA_ANCHO, CARTA_ALTO = 38, 54
CARTAS_X, CARTAS_Y = (174, 218, 262), 71
# The thinking face, and the two pictures on the cards it turns.
CARAS_PENSAR = ("\U0001F914", "\U0001F34E", "\U0001F436")


def fondo_pensar(cara):
    s = ESCALA
    img = Image.new("RGB", (PENSAR_ANCHO * s, PENSAR_ALTO * s), FONDO)
    d = ImageDraw.Draw(img)
    circulo = lambda cx, cy, r, color: d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), fill=color)
    x0, y0, x1, y1 = NUBE_CENTRO
    # The outline is every shape drawn a little larger underneath, so the
    # cloud reads as one outline.
    for grueso, color in ((1.5, BORDE_NUBE), (0, BLANCO)):
        for cx, cy, r in NUBE + BURBUJAS:
            circulo(cx, cy, r + grueso, color)
        d.ellipse(((x0 - grueso) * s, (y0 - grueso) * s, (x1 + grueso) * s, (y1 + grueso) * s), fill=color)
    img.paste(cara, (6 * s, (PENSAR_ALTO * s - cara.height) // 2 + 6 * s), cara)
    return img


def reverso():
    s = ESCALA
    w, h = CARTA_ANCHO * s, CARTA_ALTO * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 6 * s, fill=AZUL)
    d.rounded_rectangle((3 * s, 3 * s, w - 1 - 3 * s, h - 1 - 3 * s), 4 * s, outline=BLANCO, width=s)
    cx, cy = w / 2, h / 2
    d.polygon([(cx, cy - 12 * s), (cx + 8 * s, cy), (cx, cy + 12 * s), (cx - 8 * s, cy)], fill=BLANCO)
    d.polygon([(cx, cy - 6 * s), (cx + 4 * s, cy), (cx, cy + 6 * s), (cx - 4 * s, cy)], fill=AMARILLO)
    return img


def anverso(caracter):
    s = ESCALA
    w, h = CARTA_ANCHO * s, CARTA_ALTO * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 6 * s, fill=AZUL)
    d.rounded_rectangle((2 * s, 2 * s, w - 1 - 2 * s, h - 1 - 2 * s), 4 * s, fill=BLANCO)
    dibujo = emoji(caracter, 32 * s)
    img.alpha_composite(dibujo, ((w - dibujo.width) // 2, (h - dibujo.height) // 2))
    return img


def fotograma(fondo, cartas):
    """One frame: `cartas` holds, per card, its picture and how wide it is
    shown (1 flat, towards 0 edge-on while it turns)."""
    img = fondo.copy()
    for x, (cara, ancho) in zip(CARTAS_X, cartas):
        visible = cara.resize((max(1, round(cara.width * ancho)), cara.height), Image.Resampling.BICUBIC)
        img.paste(visible, (x * ESCALA - visible.width // 2, CARTAS_Y * ESCALA - visible.height // 2), visible)
    return img.resize((PENSAR_ANCHO, PENSAR_ALTO), Image.Resampling.LANCZOS)


def escribir_pensar(salida):
    cara, manzana, perro = CARAS_PENSAR
    fondo = fondo_pensar(emoji(cara, 104 * ESCALA))
    atras = reverso()
    manzana, perro = anverso(manzana), anverso(perro)
    estado = [atras, atras, atras]
    fotogramas, duraciones = [], []

    def mostrar(ms):
        fotogramas.append(fotograma(fondo, [(c, 1.0) for c in estado]))
        duraciones.append(ms)

    def girar(cambios, ms_pausa):
        """Turns the cards in `cambios` (index -> new picture) in 8 steps:
        narrowing to the edge, then widening with the other side."""
        for paso in range(1, 8):
            t = paso / 8
            ancho = abs(math.cos(math.pi * t))
            cartas = [(c, 1.0) for c in estado]
            for i, nueva in cambios.items():
                cartas[i] = (estado[i] if t < 0.5 else nueva, ancho)
            fotogramas.append(fotograma(fondo, cartas))
            duraciones.append(40)
        for i, nueva in cambios.items():
            estado[i] = nueva
        mostrar(ms_pausa)

    mostrar(1200)
    girar({0: manzana}, 500)
    girar({1: perro}, 1000)
    girar({0: atras, 1: atras}, 700)
    girar({0: manzana}, 400)
    girar({2: manzana}, 1800)
    girar({0: atras, 2: atras}, 0)
    # The loop starts again on the first frame, so the last one is dropped.
    fotogramas.pop()
    duraciones.pop()

    # One palette for every frame, so that still parts never change colour.
    muestra = Image.new("RGB", (PENSAR_ANCHO, 3 * PENSAR_ALTO))
    muestra.paste(fotograma(fondo, [(atras, 1.0)] * 3), (0, 0))
    muestra.paste(fotograma(fondo, [(manzana, 1.0), (perro, 1.0), (manzana, 1.0)]), (0, PENSAR_ALTO))
    muestra.paste(fotograma(fondo, [(manzana, 0.5), (atras, 0.5), (perro, 0.5)]), (0, 2 * PENSAR_ALTO))
    paleta = a_gif(muestra)
    gifs = [a_gif(f, paleta) for f in fotogramas]
    gifs[0].save(salida / "pensar.gif", save_all=True, append_images=gifs[1:], duration=duraciones, loop=0,
                 optimize=False, palette=bytes(paleta.getpalette()))


def main():
    if len(sys.argv) < 2:
        sys.exit("uso: generar.py DIBUJOS [CARPETA]")
    cargar_dibujos(Path(sys.argv[1]))
    salida = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(__file__).resolve().parent
    escribir_cartas(salida)
    escribir_pensar(salida)
    escribir_icono(salida)


if __name__ == "__main__":
    main()
