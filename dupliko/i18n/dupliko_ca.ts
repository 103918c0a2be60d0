<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>Baraja</name>
    <message>
        <source>Dupliko: no encuentro los dibujos en %1 (hay %2 seguidos y hacen falta %3): </source>
        <translation>Dupliko: no trobo els dibuixos a %1 (n&apos;hi ha %2 seguits i en calen %3): </translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>la carpeta no existeix</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>no és una carpeta</translation>
    </message>
</context>
<context>
    <name>EstructuraGif</name>
    <message>
        <source>correcto</source>
        <translation>correcte</translation>
    </message>
    <message>
        <source>no es un GIF</source>
        <translation>no és un GIF</translation>
    </message>
    <message>
        <source>GIF truncado</source>
        <translation>GIF truncat</translation>
    </message>
    <message>
        <source>GIF con un bloque desconocido</source>
        <translation>GIF amb un bloc desconegut</translation>
    </message>
    <message>
        <source>GIF de tamaño nulo o mayor que el permitido</source>
        <translation>GIF de mida nul·la o més gran que la permesa</translation>
    </message>
    <message>
        <source>GIF con un cuadro nulo o mayor que el permitido</source>
        <translation>GIF amb un fotograma nul o més gran que el permès</translation>
    </message>
    <message>
        <source>GIF con datos comprimidos no válidos</source>
        <translation>GIF amb dades comprimides no vàlides</translation>
    </message>
    <message>
        <source>GIF con demasiados cuadros</source>
        <translation>GIF amb massa fotogrames</translation>
    </message>
    <message>
        <source>GIF animado con demasiados píxeles en total</source>
        <translation>GIF animat amb massa píxels en total</translation>
    </message>
    <message>
        <source>GIF sin ningún cuadro</source>
        <translation>GIF sense cap fotograma</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Selecciona el número de parejas</source>
        <translation>Tria el nombre de parelles</translation>
    </message>
    <message>
        <source>%1 PAREJAS</source>
        <translation>%1 PARELLES</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>NO ENCUENTRO LOS DIBUJOS</source>
        <translation>NO TROBO ELS DIBUIXOS</translation>
    </message>
    <message>
        <source>Puntos del jugador %1</source>
        <translation>Punts del jugador %1</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Punts de %1</translation>
    </message>
    <message>
        <source>Parejas encontradas</source>
        <translation>Parelles trobades</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tus datos son</source>
        <translation>Les teves dades</translation>
    </message>
    <message>
        <source>1 jugador</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>2 jugadores</source>
        <translation>2 jugadors</translation>
    </message>
    <message>
        <source>Un jugador</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Dos jugadores</source>
        <translation>Dos jugadors</translation>
    </message>
    <message>
        <source>Nombre 1</source>
        <translation>Nom 1</translation>
    </message>
    <message>
        <source>Nombre 2</source>
        <translation>Nom 2</translation>
    </message>
    <message>
        <source>ACEPTAR</source>
        <translation>ACCEPTA</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Fin juego</source>
        <translation>Fi del joc</translation>
    </message>
    <message>
        <source>SEGUIR JUGANDO</source>
        <translation>TORNA A JUGAR</translation>
    </message>
    <message>
        <source>FIN JUEGO</source>
        <translation>FI DEL JOC</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Dibujo de presentación</source>
        <translation>Dibuix de presentació</translation>
    </message>
    <message>
        <source>QUOR - ABRIL 2001</source>
        <translation>QUOR - ABRIL 2001</translation>
    </message>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUA</translation>
    </message>
</context>
<context>
    <name>LecturaDibujo</name>
    <message>
        <source>no existe</source>
        <translation>no existeix</translation>
    </message>
    <message>
        <source>se puede leer</source>
        <translation>es pot llegir</translation>
    </message>
    <message>
        <source>es un enlace roto</source>
        <translation>és un enllaç trencat</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>no hi ha permís per llegir-lo</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>no és un fitxer</translation>
    </message>
    <message>
        <source>pasa de %1 MB</source>
        <translation>passa de %1 MB</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Dupliko, juego de parejas de dibujos para uno o dos jugadores.
Sin opciones abre la ventana de inicio del juego.

Opciones:
</source>
        <translation>Ús: %1 [opcions]

Dupliko, joc de parelles de dibuixos per a un o dos jugadors.
Sense opcions obre la finestra d&apos;inici del joc.

Opcions:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Accepta també les opcions comunes de Qt, com ara -style o -platform.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opció desconeguda «%1»</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>argument inesperat «%1»</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Prova «%1 --help» per veure les opcions.
</translation>
    </message>
</context>
<context>
    <name>Marco</name>
    <message>
        <source>Pareja encontrada</source>
        <translation>Parella trobada</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message numerus="yes">
        <source>%1 has acabado el brindol con  %2 intentos</source>
        <translation>
            <numerusform>%1, has acabat el BRINDOL en %2 intent</numerusform>
            <numerusform>%1, has acabat el BRINDOL en %2 intents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tiene %2 puntos</source>
        <translation>
            <numerusform>%1 té %2 punt</numerusform>
            <numerusform>%1 té %2 punts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> tiene %1 puntos</source>
        <extracomment>The first player typed no name: the line begins where the name would be.</extracomment>
        <translation>
            <numerusform>El jugador 1 té %1 punt</numerusform>
            <numerusform>El jugador 1 té %1 punts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NombresDibujos</name>
    <message>
        <source>perro</source>
        <translation>gos</translation>
    </message>
    <message>
        <source>gato</source>
        <translation>gat</translation>
    </message>
    <message>
        <source>cerdo</source>
        <translation>porc</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>granota</translation>
    </message>
    <message>
        <source>león</source>
        <translation>lleó</translation>
    </message>
    <message>
        <source>pollito</source>
        <translation>pollet</translation>
    </message>
    <message>
        <source>pulpo</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>elefant</translation>
    </message>
    <message>
        <source>tortuga</source>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>mariquita</source>
        <translation>marieta</translation>
    </message>
    <message>
        <source>pingüino</source>
        <translation>pingüí</translation>
    </message>
    <message>
        <source>pez</source>
        <translation>peix</translation>
    </message>
    <message>
        <source>caracol</source>
        <translation>cargol</translation>
    </message>
    <message>
        <source>mariposa</source>
        <translation>papallona</translation>
    </message>
    <message>
        <source>jirafa</source>
        <translation>girafa</translation>
    </message>
    <message>
        <source>cangrejo</source>
        <translation>cranc</translation>
    </message>
    <message>
        <source>ballena</source>
        <translation>balena</translation>
    </message>
    <message>
        <source>cebra</source>
        <translation>zebra</translation>
    </message>
    <message>
        <source>conejo</source>
        <translation>conill</translation>
    </message>
    <message>
        <source>pato</source>
        <translation>ànec</translation>
    </message>
    <message>
        <source>manzana</source>
        <translation>poma</translation>
    </message>
    <message>
        <source>plátano</source>
        <translation>plàtan</translation>
    </message>
    <message>
        <source>fresa</source>
        <translation>maduixa</translation>
    </message>
    <message>
        <source>uvas</source>
        <translation>raïm</translation>
    </message>
    <message>
        <source>sandía</source>
        <translation>síndria</translation>
    </message>
    <message>
        <source>piña</source>
        <translation>pinya</translation>
    </message>
    <message>
        <source>cerezas</source>
        <translation>cireres</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>taronja</translation>
    </message>
    <message>
        <source>zanahoria</source>
        <translation>pastanaga</translation>
    </message>
    <message>
        <source>brócoli</source>
        <translation>bròquil</translation>
    </message>
    <message>
        <source>helado</source>
        <translation>gelat</translation>
    </message>
    <message>
        <source>coche</source>
        <translation>cotxe</translation>
    </message>
    <message>
        <source>autobús</source>
        <translation>autobús</translation>
    </message>
    <message>
        <source>avión</source>
        <translation>avió</translation>
    </message>
    <message>
        <source>velero</source>
        <translation>veler</translation>
    </message>
    <message>
        <source>cohete</source>
        <translation>coet</translation>
    </message>
    <message>
        <source>bicicleta</source>
        <translation>bicicleta</translation>
    </message>
    <message>
        <source>tren</source>
        <translation>tren</translation>
    </message>
    <message>
        <source>helicóptero</source>
        <translation>helicòpter</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>tractor</translation>
    </message>
    <message>
        <source>balón</source>
        <translation>pilota</translation>
    </message>
    <message>
        <source>paraguas</source>
        <translation>paraigua</translation>
    </message>
    <message>
        <source>despertador</source>
        <translation>despertador</translation>
    </message>
    <message>
        <source>regalo</source>
        <translation>regal</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>estrella</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>arcoíris</source>
        <translation>arc de Sant Martí</translation>
    </message>
    <message>
        <source>zapatilla</source>
        <translation>sabatilla</translation>
    </message>
    <message>
        <source>gafas de sol</source>
        <translation>ulleres de sol</translation>
    </message>
    <message>
        <source>Carta %1: boca abajo</source>
        <translation>Carta %1: cap per avall</translation>
    </message>
    <message>
        <source>dibujo %1</source>
        <translation>dibuix %1</translation>
    </message>
    <message>
        <source>Carta %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Executa&apos;l des d&apos;una sessió gràfica (X11 o Wayland), o indica la pantalla, per exemple «DISPLAY=:0 %1».
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: no hi ha cap pantalla gràfica on obrir la finestra (DISPLAY i WAYLAND_DISPLAY no estan definides).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>la pantalla X11 «%1» (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>la plataforma «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <translation>%1: no s&apos;ha pogut obrir %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 «%1»</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland «%1»</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>la plataforma «%1»</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <translation>%1: no s&apos;ha pogut obrir %2; s&apos;utilitza %3.
</translation>
    </message>
</context>
<context>
    <name>Tablero</name>
    <message>
        <source>juegas %1</source>
        <translation>torn de %1</translation>
    </message>
    <message>
        <source>juegas </source>
        <extracomment>The player on turn has no name.</extracomment>
        <translation>et toca</translation>
    </message>
</context>
</TS>
