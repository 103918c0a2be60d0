<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>Baraja</name>
    <message>
        <source>Dupliko: no encuentro los dibujos en %1 (hay %2 seguidos y hacen falta %3): </source>
        <translation>Dupliko: je ne trouve pas les images dans %1 (%2 à la suite, il en faut %3): </translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
</context>
<context>
    <name>EstructuraGif</name>
    <message>
        <source>correcto</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>no es un GIF</source>
        <translation>ce n&apos;est pas un GIF</translation>
    </message>
    <message>
        <source>GIF truncado</source>
        <translation>GIF tronqué</translation>
    </message>
    <message>
        <source>GIF con un bloque desconocido</source>
        <translation>GIF avec un bloc inconnu</translation>
    </message>
    <message>
        <source>GIF de tamaño nulo o mayor que el permitido</source>
        <translation>GIF de taille nulle ou plus grand que permis</translation>
    </message>
    <message>
        <source>GIF con un cuadro nulo o mayor que el permitido</source>
        <translation>GIF avec une image nulle ou plus grande que permis</translation>
    </message>
    <message>
        <source>GIF con datos comprimidos no válidos</source>
        <translation>GIF avec des données compressées non valides</translation>
    </message>
    <message>
        <source>GIF con demasiados cuadros</source>
        <translation>GIF avec trop d&apos;images</translation>
    </message>
    <message>
        <source>GIF animado con demasiados píxeles en total</source>
        <translation>GIF animé avec trop de pixels au total</translation>
    </message>
    <message>
        <source>GIF sin ningún cuadro</source>
        <translation>GIF sans aucune image</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Selecciona el número de parejas</source>
        <translation>Choisis le nombre de paires</translation>
    </message>
    <message>
        <source>%1 PAREJAS</source>
        <translation>%1 PAIRES</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>NO ENCUENTRO LOS DIBUJOS</source>
        <translation>JE NE TROUVE PAS LES IMAGES</translation>
    </message>
    <message>
        <source>Puntos del jugador %1</source>
        <translation>Points du joueur %1</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Points de %1</translation>
    </message>
    <message>
        <source>Parejas encontradas</source>
        <translation>Paires trouvées</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tus datos son</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>1 jugador</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>2 jugadores</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>Un jugador</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Dos jugadores</source>
        <translation>Deux joueurs</translation>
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
        <translation>VALIDER</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Fin juego</source>
        <translation>Fin du jeu</translation>
    </message>
    <message>
        <source>SEGUIR JUGANDO</source>
        <translation>REJOUER</translation>
    </message>
    <message>
        <source>FIN JUEGO</source>
        <translation>FIN DU JEU</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Dibujo de presentación</source>
        <translation>Image d&apos;accueil</translation>
    </message>
    <message>
        <source>QUOR - ABRIL 2001</source>
        <translation>QUOR - AVRIL 2001</translation>
    </message>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUER</translation>
    </message>
</context>
<context>
    <name>LecturaDibujo</name>
    <message>
        <source>no existe</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>se puede leer</source>
        <translation>est lisible</translation>
    </message>
    <message>
        <source>es un enlace roto</source>
        <translation>est un lien cassé</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>pas le droit de le lire</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>pasa de %1 MB</source>
        <translation>dépasse %1&#xa0;Mo</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <source>Muestra esta ayuda y termina.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Muestra la versión y termina.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Uso: %1 [opciones]

Dupliko, juego de parejas de dibujos para uno o dos jugadores.
Sin opciones abre la ventana de inicio del juego.

Opciones:
</source>
        <translation>Utilisation&#xa0;: %1 [options]

Dupliko, jeu de paires d&apos;images pour un ou deux joueurs.
Sans option, ouvre la fenêtre d&apos;accueil du jeu.

Options&#xa0;:
</translation>
    </message>
    <message>
        <source>
Acepta también las opciones comunes de Qt, como -style o -platform.
</source>
        <translation>
Accepte aussi les options communes de Qt, comme -style ou -platform.
</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2
Prueba «%1 --help» para ver las opciones.
</source>
        <translation>%1: %2
Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.
</translation>
    </message>
</context>
<context>
    <name>Marco</name>
    <message>
        <source>Pareja encontrada</source>
        <translation>Paire trouvée</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message numerus="yes">
        <source>%1 has acabado el brindol con  %2 intentos</source>
        <translation>
            <numerusform>%1, tu as fini le BRINDOL en %2 essai</numerusform>
            <numerusform>%1, tu as fini le BRINDOL en %2 essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tiene %2 puntos</source>
        <translation>
            <numerusform>%1 a %2 point</numerusform>
            <numerusform>%1 a %2 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> tiene %1 puntos</source>
        <extracomment>The first player typed no name: the line begins where the name would be.</extracomment>
        <translation>
            <numerusform>Le joueur 1 a %1 point</numerusform>
            <numerusform>Le joueur 1 a %1 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NombresDibujos</name>
    <message>
        <source>perro</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>gato</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>cerdo</source>
        <translation>cochon</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>león</source>
        <translation>lion</translation>
    </message>
    <message>
        <source>pollito</source>
        <translation>poussin</translation>
    </message>
    <message>
        <source>pulpo</source>
        <translation>pieuvre</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>éléphant</translation>
    </message>
    <message>
        <source>tortuga</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>mariquita</source>
        <translation>coccinelle</translation>
    </message>
    <message>
        <source>pingüino</source>
        <translation>pingouin</translation>
    </message>
    <message>
        <source>pez</source>
        <translation>poisson</translation>
    </message>
    <message>
        <source>caracol</source>
        <translation>escargot</translation>
    </message>
    <message>
        <source>mariposa</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>jirafa</source>
        <translation>girafe</translation>
    </message>
    <message>
        <source>cangrejo</source>
        <translation>crabe</translation>
    </message>
    <message>
        <source>ballena</source>
        <translation>baleine</translation>
    </message>
    <message>
        <source>cebra</source>
        <translation>zèbre</translation>
    </message>
    <message>
        <source>conejo</source>
        <translation>lapin</translation>
    </message>
    <message>
        <source>pato</source>
        <translation>canard</translation>
    </message>
    <message>
        <source>manzana</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>plátano</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>fresa</source>
        <translation>fraise</translation>
    </message>
    <message>
        <source>uvas</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>sandía</source>
        <translation>pastèque</translation>
    </message>
    <message>
        <source>piña</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>cerezas</source>
        <translation>cerises</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>zanahoria</source>
        <translation>carotte</translation>
    </message>
    <message>
        <source>brócoli</source>
        <translation>brocoli</translation>
    </message>
    <message>
        <source>helado</source>
        <translation>glace</translation>
    </message>
    <message>
        <source>coche</source>
        <translation>voiture</translation>
    </message>
    <message>
        <source>autobús</source>
        <translation>bus</translation>
    </message>
    <message>
        <source>avión</source>
        <translation>avion</translation>
    </message>
    <message>
        <source>velero</source>
        <translation>voilier</translation>
    </message>
    <message>
        <source>cohete</source>
        <translation>fusée</translation>
    </message>
    <message>
        <source>bicicleta</source>
        <translation>vélo</translation>
    </message>
    <message>
        <source>tren</source>
        <translation>train</translation>
    </message>
    <message>
        <source>helicóptero</source>
        <translation>hélicoptère</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>tracteur</translation>
    </message>
    <message>
        <source>balón</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>paraguas</source>
        <translation>parapluie</translation>
    </message>
    <message>
        <source>despertador</source>
        <translation>réveil</translation>
    </message>
    <message>
        <source>regalo</source>
        <translation>cadeau</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>maison</translation>
    </message>
    <message>
        <source>estrella</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>arcoíris</source>
        <translation>arc-en-ciel</translation>
    </message>
    <message>
        <source>zapatilla</source>
        <translation>basket</translation>
    </message>
    <message>
        <source>gafas de sol</source>
        <translation>lunettes de soleil</translation>
    </message>
    <message>
        <source>Carta %1: boca abajo</source>
        <translation>Carte %1&#xa0;: face cachée</translation>
    </message>
    <message>
        <source>dibujo %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>Carta %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, por ejemplo «DISPLAY=:0 %1».
</source>
        <translation>Lancez-le depuis une session graphique (X11 ou Wayland), ou indiquez l&apos;écran, par exemple «&#xa0;DISPLAY=:0 %1&#xa0;».
</translation>
    </message>
    <message>
        <source>%1: no hay ninguna pantalla gráfica donde abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas).
</source>
        <translation>%1: aucun écran graphique où ouvrir la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies).
</translation>
    </message>
    <message>
        <source>la pantalla X11 «%1» (DISPLAY)</source>
        <translation>l&apos;écran X11 «&#xa0;%1&#xa0;» (DISPLAY)</translation>
    </message>
    <message>
        <source>la pantalla Wayland «%1» (WAYLAND_DISPLAY)</source>
        <translation>l&apos;écran Wayland «&#xa0;%1&#xa0;» (WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>la plataforma «%1» (QT_QPA_PLATFORM)</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2.
</source>
        <translation>%1: impossible d&apos;ouvrir %2.
</translation>
    </message>
    <message>
        <source>X11 «%1»</source>
        <translation>X11 «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Wayland «%1»</source>
        <translation>Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>la plataforma «%1»</source>
        <translation>la plateforme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: no se pudo abrir %2; se usa %3.
</source>
        <translation>%1: impossible d&apos;ouvrir %2&#xa0;; utilisation de %3 à la place.
</translation>
    </message>
</context>
<context>
    <name>Tablero</name>
    <message>
        <source>juegas %1</source>
        <translation>à toi, %1</translation>
    </message>
    <message>
        <source>juegas </source>
        <extracomment>The player on turn has no name.</extracomment>
        <translation>à toi</translation>
    </message>
</context>
</TS>
