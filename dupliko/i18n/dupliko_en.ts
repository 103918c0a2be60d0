<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Baraja</name>
    <message>
        <source>Dupliko: no encuentro los dibujos en %1 (hay %2 seguidos y hacen falta %3): </source>
        <translation>Dupliko: cannot find the pictures in %1 (%2 in a row, %3 needed): </translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>it is not a folder</translation>
    </message>
</context>
<context>
    <name>EstructuraGif</name>
    <message>
        <source>correcto</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>no es un GIF</source>
        <translation>not a GIF</translation>
    </message>
    <message>
        <source>GIF truncado</source>
        <translation>truncated GIF</translation>
    </message>
    <message>
        <source>GIF con un bloque desconocido</source>
        <translation>GIF with an unknown block</translation>
    </message>
    <message>
        <source>GIF de tamaño nulo o mayor que el permitido</source>
        <translation>GIF of zero size or larger than allowed</translation>
    </message>
    <message>
        <source>GIF con un cuadro nulo o mayor que el permitido</source>
        <translation>GIF with a frame of zero size or larger than allowed</translation>
    </message>
    <message>
        <source>GIF con datos comprimidos no válidos</source>
        <translation>GIF with invalid compressed data</translation>
    </message>
    <message>
        <source>GIF con demasiados cuadros</source>
        <translation>GIF with too many frames</translation>
    </message>
    <message>
        <source>GIF animado con demasiados píxeles en total</source>
        <translation>animated GIF with too many pixels in all</translation>
    </message>
    <message>
        <source>GIF sin ningún cuadro</source>
        <translation>GIF without a single frame</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Selecciona el número de parejas</source>
        <translation>Choose the number of pairs</translation>
    </message>
    <message>
        <source>%1 PAREJAS</source>
        <translation>%1 PAIRS</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>NO ENCUENTRO LOS DIBUJOS</source>
        <translation>I CAN&apos;T FIND THE PICTURES</translation>
    </message>
    <message>
        <source>Puntos del jugador %1</source>
        <translation>Player %1&apos;s points</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>%1&apos;s points</translation>
    </message>
    <message>
        <source>Parejas encontradas</source>
        <translation>Pairs found</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tus datos son</source>
        <translation>Your details</translation>
    </message>
    <message>
        <source>1 jugador</source>
        <translation>1 player</translation>
    </message>
    <message>
        <source>2 jugadores</source>
        <translation>2 players</translation>
    </message>
    <message>
        <source>Un jugador</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dos jugadores</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Nombre 1</source>
        <translation>Name 1</translation>
    </message>
    <message>
        <source>Nombre 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>ACEPTAR</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Fin juego</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>SEGUIR JUGANDO</source>
        <translation>KEEP PLAYING</translation>
    </message>
    <message>
        <source>FIN JUEGO</source>
        <translation>END GAME</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Dibujo de presentación</source>
        <translation>Title picture</translation>
    </message>
    <message>
        <source>QUOR - ABRIL 2001</source>
        <translation>QUOR - APRIL 2001</translation>
    </message>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUE</translation>
    </message>
</context>
<context>
    <name>LecturaDibujo</name>
    <message>
        <source>no existe</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>se puede leer</source>
        <translation>can be read</translation>
    </message>
    <message>
        <source>es un enlace roto</source>
        <translation>is a broken link</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>is not a file</translation>
    </message>
    <message>
        <source>pasa de %1 MB</source>
        <translation>is over %1 MB</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Dupliko, juego de parejas de dibujos para uno o dos jugadores.
Sin opciones abre la ventana de inicio del juego.

Opciones:
</source>
        <translation>Usage: %1 [options]

Dupliko, a picture pairs game for one or two players.
Without options it opens the game&apos;s start window.

Options:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Qt&apos;s common options, such as -style or -platform, are accepted too.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; to see the options.
</translation>
    </message>
</context>
<context>
    <name>Marco</name>
    <message>
        <source>Pareja encontrada</source>
        <translation>Pair found</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message numerus="yes">
        <source>%1 has acabado el brindol con  %2 intentos</source>
        <translation>
            <numerusform>%1, you finished the BRINDOL in %2 try</numerusform>
            <numerusform>%1, you finished the BRINDOL in %2 tries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tiene %2 puntos</source>
        <translation>
            <numerusform>%1 has %2 point</numerusform>
            <numerusform>%1 has %2 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> tiene %1 puntos</source>
        <extracomment>The first player typed no name: the line begins where the name would be.</extracomment>
        <translation>
            <numerusform>Player 1 has %1 point</numerusform>
            <numerusform>Player 1 has %1 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NombresDibujos</name>
    <message>
        <source>perro</source>
        <translation>dog</translation>
    </message>
    <message>
        <source>gato</source>
        <translation>cat</translation>
    </message>
    <message>
        <source>cerdo</source>
        <translation>pig</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>frog</translation>
    </message>
    <message>
        <source>león</source>
        <translation>lion</translation>
    </message>
    <message>
        <source>pollito</source>
        <translation>chick</translation>
    </message>
    <message>
        <source>pulpo</source>
        <translation>octopus</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>elephant</translation>
    </message>
    <message>
        <source>tortuga</source>
        <translation>turtle</translation>
    </message>
    <message>
        <source>mariquita</source>
        <translation>ladybird</translation>
    </message>
    <message>
        <source>pingüino</source>
        <translation>penguin</translation>
    </message>
    <message>
        <source>pez</source>
        <translation>fish</translation>
    </message>
    <message>
        <source>caracol</source>
        <translation>snail</translation>
    </message>
    <message>
        <source>mariposa</source>
        <translation>butterfly</translation>
    </message>
    <message>
        <source>jirafa</source>
        <translation>giraffe</translation>
    </message>
    <message>
        <source>cangrejo</source>
        <translation>crab</translation>
    </message>
    <message>
        <source>ballena</source>
        <translation>whale</translation>
    </message>
    <message>
        <source>cebra</source>
        <translation>zebra</translation>
    </message>
    <message>
        <source>conejo</source>
        <translation>rabbit</translation>
    </message>
    <message>
        <source>pato</source>
        <translation>duck</translation>
    </message>
    <message>
        <source>manzana</source>
        <translation>apple</translation>
    </message>
    <message>
        <source>plátano</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>fresa</source>
        <translation>strawberry</translation>
    </message>
    <message>
        <source>uvas</source>
        <translation>grapes</translation>
    </message>
    <message>
        <source>sandía</source>
        <translation>watermelon</translation>
    </message>
    <message>
        <source>piña</source>
        <translation>pineapple</translation>
    </message>
    <message>
        <source>cerezas</source>
        <translation>cherries</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>zanahoria</source>
        <translation>carrot</translation>
    </message>
    <message>
        <source>brócoli</source>
        <translation>broccoli</translation>
    </message>
    <message>
        <source>helado</source>
        <translation>ice cream</translation>
    </message>
    <message>
        <source>coche</source>
        <translation>car</translation>
    </message>
    <message>
        <source>autobús</source>
        <translation>bus</translation>
    </message>
    <message>
        <source>avión</source>
        <translation>plane</translation>
    </message>
    <message>
        <source>velero</source>
        <translation>sailing boat</translation>
    </message>
    <message>
        <source>cohete</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>bicicleta</source>
        <translation>bicycle</translation>
    </message>
    <message>
        <source>tren</source>
        <translation>train</translation>
    </message>
    <message>
        <source>helicóptero</source>
        <translation>helicopter</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>tractor</translation>
    </message>
    <message>
        <source>balón</source>
        <translation>ball</translation>
    </message>
    <message>
        <source>paraguas</source>
        <translation>umbrella</translation>
    </message>
    <message>
        <source>despertador</source>
        <translation>alarm clock</translation>
    </message>
    <message>
        <source>regalo</source>
        <translation>present</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>house</translation>
    </message>
    <message>
        <source>estrella</source>
        <translation>star</translation>
    </message>
    <message>
        <source>arcoíris</source>
        <translation>rainbow</translation>
    </message>
    <message>
        <source>zapatilla</source>
        <translation>running shoe</translation>
    </message>
    <message>
        <source>gafas de sol</source>
        <translation>sunglasses</translation>
    </message>
    <message>
        <source>Carta %1: boca abajo</source>
        <translation>Card %1: face down</translation>
    </message>
    <message>
        <source>dibujo %1</source>
        <translation>picture %1</translation>
    </message>
    <message>
        <source>Carta %1: %2</source>
        <translation>Card %1: %2</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Run it from a graphical session (X11 or Wayland), or name the display, for example &apos;DISPLAY=:0 %1&apos;.
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: there is no graphical display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>the X11 display &apos;%1&apos; (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>the Wayland display &apos;%1&apos; (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>the platform &apos;%1&apos; (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <translation>%1: could not open %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>the platform &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <translation>%1: could not open %2; using %3 instead.
</translation>
    </message>
</context>
<context>
    <name>Tablero</name>
    <message>
        <source>juegas %1</source>
        <translation>Your turn, %1</translation>
    </message>
    <message>
        <source>juegas </source>
        <extracomment>The player on turn has no name.</extracomment>
        <translation>Your turn</translation>
    </message>
</context>
</TS>
