#include "words/catalogue.h"

namespace pendulums {

constinit const Catalogue spanish = {
    .breakLine = "*Interrupción*",
    .breakReturnLine = "Pulse una tecla para volver al sistema",
    .title =
        {
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "*****************",
            .by = "por",
            .author = "Merrow Quaile",
            .chapter = "Programa para el capítulo quince:",
            .work = "La torre invertida de péndulos",
        },
    .panels =
        {
            {
                .lines =
                    {
                        "Tres barras de péndulo están enlazadas,",
                        "y una de ellas está sujeta a un pivote...",
                    },
            },
            {
                .lines =
                    {
                        "En principio, los péndulos pueden",
                        "ponerse boca abajo y mantenerse",
                        "en equilibrio uno sobre otro, siempre",
                        "que estén EXACTAMENTE verticales.....",
                    },
            },
            {
                .lines =
                    {
                        "Pero en esta posición son",
                        "irremediablemente INESTABLES. La menor",
                        "perturbación hará que se",
                        "derrumben.....",
                    },
            },
            {
                .lines =
                    {
                        "Sin embargo, según el teorema de la",
                        "página 152, pueden estabilizarse",
                        "en la posición invertida si el",
                        "pivote vibra arriba y abajo muy",
                        "deprisa y con muy poca amplitud....",
                    },
            },
            {
                .lines =
                    {
                        "Las vibraciones del pivote son tan pequeñas",
                        "y rápidas que puede costar verlas bien",
                        "en la animación. Aquí está la secuencia",
                        "anterior, muy ralentizada...",
                    },
            },
            {
                .lines =
                    {
                        "Los péndulos vibrados pueden soportar",
                        "perturbaciones bastante grandes, y aun así",
                        "volver oscilando, poco a poco, a la",
                        "posición invertida.....",
                    },
            },
            {
                .lines =
                    {
                        "He aquí otro ejemplo....",
                    },
            },
            {
                .lines =
                    {
                        "Pero, inevitablemente, una perturbación",
                        "lo bastante grande los hará caer.....",
                    },
            },
            {
                .lines =
                    {
                        "En algunas circunstancias, los péndulos",
                        "pueden evitar la caída de otra manera:",
                        "ejecutando una curiosa danza en torno",
                        "a la posición invertida...",
                    },
            },
            {
                .lines =
                    {
                        "He aquí otra vez la misma danza,",
                        "a cámara lenta.....",
                    },
            },
        },
    .bookClosing =
        {
            .designed = "Este programa se diseñó para",
            .illustrates = "ilustrar el capítulo 15 de",
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "****************",
            .by = "por",
            .authorYear = "Merrow Quaile 2OO2",
        },
    .moreClosing =
        {
            .account = "Una explicación algo más técnica",
            .foundIn = "se encuentra en el capítulo 12 de",
            .book = "Maxims of Moving Lines",
            .byAuthorYear = "por Merrow Quaile 1997",
        },
    .closingNotice = "Pulse una tecla para terminar el programa.",
    .lab =
        {
            .title = "El laboratorio: una torre de péndulos sobre un pivote vibrado",
            .amplitudeFormat = "a %s = %s mm",
            .driveFormat = "w %s = %s Hz",
            .dampingFormat = "c %s = %s/s  N %d",
            .timeFormat = "t %s = %s s",
            .paceFormat = "vel. %d  L %s cm",
            .slowPaceFormat = "vel. 1/%d  L %s cm",
            .paused = "en pausa",
            .pausedAtFormat = "pausa en t = %s",
            .running = "en marcha",
            .stable = "vertical estable",
            .unstable = "vertical inestable",
            .largestMultiplierFormat = "máx. |mult| %s",
            .largestMultiplierInfinite = "máx. |mult| inf",
            .largestMultiplierNone = "máx. |mult| -",
            .towerUp = "torre ahora: arriba",
            .towerSwinging = "torre ahora: oscilando",
            .towerFallen = "torre ahora: caída",
            .mapTitleOneLinkFormat = "estab. vertical, %d barra, c %.3g",
            .mapTitleFormat = "estab. vertical, %d barras, c %.3g",
            .mapFoundFormat = "%3d%%",
            .aHigh = "0.12",
            .aName = "  a",
            .aMiddle = "0.06",
            .aZero = "0",
            .wZero = "0",
            .w40 = "40",
            .w80AndName = "80  w",
            .w120 = "120",
            .w160 = "160",
            .millimetresName = "mm",
            .hertzName = "Hz",
            .legendStable = "estab.",
            .legendUnstable = "inestab.",
            .legendClassical = "clásica",
            .legendScenes = "o escena",
            .legendNow = "+ a,w",
            .portraitTitleFormat = "barra %d",
            .portraitAcrossFormat = "\u2192áng. \u00b1%s",
            .portraitUpFormat = "\u2191vel. ang. \u00b1%s, %s",
            .portraitAutomatic = "auto",
            .portraitFixed = "fija",
            .traceTitle = "traza",
            .traceScaleFormat = "\u2191\u00b1%s \u2192%d s",
            .settingsName = "laboratorio",
            .notLinkCount = "no es un número entero de 1 a 5",
            .notInRangeFormat = "no es un número de 0 a %g",
            .notInRangeFromFormat = "no es un número de %g a %g",
            .notTilt = "no es una lista de uno a cinco números, T1,T2,...",
            .notScene = "no es un número de escena de 0 a 9",
            .notSetting = "no es un ajuste (links, a, w, c, tilt, spin, scene, length, scale)",
            .notPair = "no es name=value",
            .tiltMismatchFormat = "tilt: %s para %s; dé uno por barra",
            .oneAngleFormat = "%d ángulo",
            .anglesFormat = "%d ángulos",
            .oneLinkFormat = "%d barra",
            .linksCountFormat = "%d barras",
            .notSpin = "no es una lista de uno a cinco números, W1,W2,...",
            .spinMismatchFormat = "spin: %s para %s; dé una por barra",
            .oneAngularVelocityFormat = "%d velocidad angular",
            .angularVelocitiesFormat = "%d velocidades angulares",
            .notPortraitScale = "no es A,W: los semirrangos del retrato, potencias de dos, el "
                                "del ángulo de 1/64 a 4, "
                                "el de la velocidad angular de 1/64 a 64",
            .givenTwice = "dado dos veces",
            .lostFormat = "perdido en t %s",
            .lostNoticeFormat =
                "en t = %.2f el integrador ya no pudo seguir el movimiento; la torre se volvió a "
                "colocar",
            .lostAgainNoticeFormat =
                "el movimiento se perdió %d veces en total, la última en t = %.2f",
            .runCsvCommentFormat = "# pendulums, serie del laboratorio: %d barras, a %g, w %g, "
                                   "c %g, las últimas %.2f unidades de tiempo del modelo "
                                   "(como mucho %.0f)",
            .recordingFormat = "REC %.1f s",
            .towerTitleOneLinkFormat = "la torre, %d barra",
            .towerTitleFormat = "la torre, %d barras",
            .sceneLineFormat = "escena %d: a %g w %g c %g",
            .sceneShows =
                {
                    "oscilan con el pivote quieto",
                    "equilibrio EXACTO invertido",
                    "un leve empujón: se derrumba",
                    "pivote vibrado: se sostiene",
                    "como 3 (lenta en la demo)",
                    "gran empujón: se recupera",
                    "otro empujón: se recupera",
                    "un empujón mayor: se cae",
                    "danza en torno a la vertical",
                    "como 8 (lenta en la demo)",
                },
            .sceneOtherLinks = "(en la demo, con 3 barras)",
            .firstTowerTitleFormat = "+ a %s w %s",
            .secondTowerTitleFormat = "x a %s w %s",
            .towerStableFormat = "estable %s",
            .towerUnstableFormat = "inestable %s",
            .modulusInfinite = "inf",
            .modulusNone = "-",
            .poseUp = "ahora arriba",
            .poseSwinging = "ahora oscila",
            .poseFallen = "ahora caída",
            .notCompare = "no es 0 (no) ni 1 (sí)",
        },
    .keys =
        {
            .labPause =
                {
                    .label = "Pausa",
                    .title = "Pausa, o continuar",
                    .helpKeys = "Space",
                    .help = "pausa, o continúa",
                    .keyLine = "Spc pausa",
                },
            .labStep =
                {
                    .label = "Paso",
                    .title = "Los pasos de un fotograma, en pausa",
                    .helpKeys = ".",
                    .help = "en pausa: avanza un fotograma (0.03 u. de tiempo a vel. 1)",
                },
            .labFaster =
                {
                    .label = "Más rápido",
                    .helpKeys = "+ -",
                    .help = "más rápido, más lento: vel. 1/16 a 16, en pasos por fotograma",
                    .keyLine = "+- vel.",
                },
            .labSlower =
                {
                    .label = "Más lento",
                },
            .labKnockLeft =
                {
                    .label = "Golpe izq.",
                    .title = "Golpear la torre hacia la izquierda",
                    .helpKeys = "[ ]",
                    .help = "golpea la torre a izquierda, a derecha: la velocidad angular\n"
                            "de la barra de arriba cambia en 1 (o las flechas izq., der.)",
                    .keyLine = "[] golpe",
                },
            .labKnockRight =
                {
                    .label = "Golpe der.",
                    .title = "Golpear la torre hacia la derecha",
                },
            .labReset =
                {
                    .label = "Reiniciar",
                    .title = "De nuevo vertical, algo inclinada, en reposo",
                    .helpKeys = "r",
                    .help = "de nuevo vertical, algo inclinada, en reposo, t = 0",
                    .keyLine = "r t=0",
                },
            .labScene =
                {
                    .helpKeys = "0 a 9",
                    .help = "a, w, c, ángulos y velocidades angulares de la escena K",
                    .keyLine = "0-9 escena",
                },
            .labMoreLinks =
                {
                    .label = "Barras +",
                    .title = "Una barra más",
                    .helpKeys = "n N",
                    .help = "una barra más, una menos (de 1 a 5)",
                    .keyLine = "nN barra",
                },
            .labFewerLinks =
                {
                    .label = "Barras \u2212",
                    .title = "Una barra menos",
                },
            .labAUp =
                {
                    .label = "a +",
                    .title = "Subir a en 0.001",
                    .helpKeys = "a z",
                    .help = "a sube, baja en 0.001    A Z   en 0.01",
                    .keyLine = "az",
                },
            .labADown =
                {
                    .label = "a \u2212",
                    .title = "Bajar a en 0.001",
                },
            .labAUpLarge =
                {
                    .label = "a ++",
                    .title = "Subir a en 0.01",
                },
            .labADownLarge =
                {
                    .label = "a \u2212\u2212",
                    .title = "Bajar a en 0.01",
                },
            .labWUp =
                {
                    .label = "w +",
                    .title = "Subir w en 1",
                    .helpKeys = "w x",
                    .help = "w sube, baja en 1        W X   en 10",
                    .keyLine = "wx",
                },
            .labWDown =
                {
                    .label = "w \u2212",
                    .title = "Bajar w en 1",
                },
            .labWUpLarge =
                {
                    .label = "w ++",
                    .title = "Subir w en 10",
                },
            .labWDownLarge =
                {
                    .label = "w \u2212\u2212",
                    .title = "Bajar w en 10",
                },
            .labCUp =
                {
                    .label = "c +",
                    .title = "Subir c en 0.05",
                    .helpKeys = "c v",
                    .help = "c sube, baja en 0.05",
                    .keyLine = "cv",
                },
            .labCDown =
                {
                    .label = "c \u2212",
                    .title = "Bajar c en 0.05",
                },
            .labNextRod =
                {
                    .label = "Otra barra",
                    .title = "La barra siguiente en el retrato de fase",
                    .helpKeys = "p",
                    .help = "la barra siguiente en el retrato de fase",
                },
            .labHelp =
                {
                    .label = "Ayuda",
                    .helpKeys = "F1 ?",
                    .help = "esta ayuda; ? Space PgDn o toque: pág. siguiente; PgUp atrás",
                    .keyLine = "? ayuda",
                },
            .labLeave =
                {
                    .label = "Salir",
                    .helpKeys = "Esc",
                    .help = "salir",
                },
            .labLongerRods =
                {
                    .label = "Longitud +",
                    .title = "Barras más largas: la siguiente de 1, 2, 5 ... 500 cm",
                    .helpKeys = "l L",
                    .help = "barras más largas, más cortas: 1 2 5 10 20 50 100 200 500 cm",
                    .keyLine = "lL",
                },
            .labShorterRods =
                {
                    .label = "Longitud \u2212",
                    .title = "Barras más cortas: la siguiente de 500, 200, 100 ... 1 cm",
                },
            .labPortraitScale =
                {
                    .label = "Escala",
                    .title = "La escala del retrato: fija como está ahora, o automática",
                    .helpKeys = "f",
                    .help = "la escala del retrato: fija como está ahora, o automática",
                    .keyLine = "f",
                },
            .labCompare =
                {
                    .label = "Dos torres",
                    .title = "Dos torres lado a lado, o una",
                    .helpKeys = "t o",
                    .help = "dos torres lado a lado, o una; o: a cuál van a, w y el mapa",
                    .keyLine = "t o",
                },
            .labChooseTower =
                {
                    .label = "Otra torre",
                    .title = "La otra torre para a, w y el mapa",
                },
            .labRecord =
                {
                    .label = "Grabar",
                    .title = "Grabar la pantalla como GIF, o parar y guardarla",
                    .helpKeys = "g",
                    .help = "graba la pantalla en GIF, 2 min como mucho; otra g la "
                            "guarda",
                },
            .labHelpTitle = "El laboratorio: sus teclas",
            .labPointer =
                {
                    .helpKeys = "Puntero",
                    .help = "tocar el mapa fija a y w; arrastrar una masa inclina su "
                            "barra",
                },
            .labHelpReadingTitle = "Cómo leer la pantalla",
            .labHelpReading =
                "El mapa: cian donde la torre vertical es estable, azul donde no lo es,\n"
                "relleno de grueso a fino; + marca a y w actuales, los círculos las escenas,\n"
                "en amarillo la banda clásica, su estimación para a pequeño y w grande.\n"
                "La traza: el ángulo de cada barra en los últimos cuatro segundos, lo más\n"
                "reciente a la derecha, cada barra del color de su masa, como en su título.\n"
                "El retrato: el ángulo de una barra en horizontal, su velocidad angular en\n"
                "vertical, en los mismos 4 s (p la barra siguiente). Un punto amarillo al\n"
                "fin de cada periodo de forzamiento marca dónde está la barra: la sección\n"
                "estroboscópica. Escala auto o, tras f, fija donde estaba, para comparar.\n"
                "máx. |mult|: cuánto crece o mengua un pequeño movimiento en torno a la\n"
                "vertical en un periodo, el mayor módulo de los multiplicadores de Floquet\n"
                "del movimiento linealizado. Por debajo de 1 se extinguen: 0.99 es un 1 %\n"
                "menos cada periodo; por encima de 1 crecen: 1.17 es un 17 % más. Con\n"
                "amortiguamiento, en una torre estable todos quedan dentro del círculo\n"
                "unidad, el mayor estrictamente por debajo de 1.\f"
                "Justo por encima del borde superior de la banda, \"vertical inestable\"\n"
                "indica una vibración duradera de unas centésimas de radián, no una caída.\n"
                "\"vertical estable\" juzga el estado vertical ante movimientos pequeños; la\n"
                "postura de la torre a su lado (arriba, oscilando, caída) dice qué hace\n"
                "ahora: una torre golpeada o arrastrada puede colgar con veredicto estable,\n"
                "y un gran empujón puede hacerla caer o danzar donde los pequeños se apagan.\n"
                "Unidades: barras de L cm y g = 9.81 m/s^2. El modelo mide longitudes en\n"
                "barras y el tiempo en unidades de sqrt(L/g), 0.143 s para barras de 20 cm:\n"
                "a va en longitudes de barra, w en radianes por unidad de tiempo, c por\n"
                "unidad de tiempo. Pasos: cada periodo son n >= 32 pasos iguales, ninguno\n"
                "de más de 0.01 unidades, para que cada punto amarillo caiga justo al final.",
            .labHelpWhyTitle = "¿Por qué se mantiene arriba?",
            .labHelpWhy =
                "Boca abajo, la gravedad hace caer más una barra inclinada: con el pivote\n"
                "quieto, el estado vertical es inestable. La escena 1 se equilibra\n"
                "exactamente vertical; el leve empujón de la escena 2 derriba la torre.\n"
                "Agite el pivote arriba y abajo, deprisa y muy poco. La pequeña oscilación\n"
                "rápida de la barra va al compás del empuje del pivote, y en cada periodo\n"
                "su efecto no se anula: devuelve la barra hacia la línea de la sacudida.\n"
                "Para una barra, este efecto promedio es el potencial efectivo de Kapitza:\n"
                "sostiene la barra si a^2 w^2 > 2 g L en magnitudes físicas (a la amplitud,\n"
                "w la frecuencia angular), es decir a w > sqrt(2) en unidades del modelo,\n"
                "para a pequeño. Con w 70 es a > 0.0202: N dos veces para una barra, luego\n"
                "Z dos veces (a 0.02) y cae; r y luego a una vez (a 0.021): se sostiene.\f"
                "Una cadena de barras se mueve en modos, lentos y rápidos, y la vibración\n"
                "debe sostener el más lento sin llevar el más rápido a resonancia: la banda.\n"
                "Bajo su borde inferior la vibración es demasiado débil y la torre cae:\n"
                "escena 3 (a 0.04, w 70) y luego Z una vez hasta a 0.03.\n"
                "Dentro de la banda la torre se recupera de empujones (escenas 3, 5 y 6),\n"
                "salvo si se la empuja demasiado: la escena 7, el empujón de la 6 una\n"
                "décima mayor, cae. Sobre su borde superior la propia vibración mantiene\n"
                "un aleteo: escena 3, luego A tres veces y a tres veces (a 0.073), y la\n"
                "torre sigue aleteando unos 0.04 radianes; con a 0.08 se vuelca.\n"
                "La escena 8 (a 0.06, w 40) está dentro de la banda: su arranque en zigzag\n"
                "acaba en una danza duradera de unos 0.16 radianes, aunque los movimientos\n"
                "pequeños se extinguen. Las escenas 4 y 9 son la 3 y la 8; aquí frena con -.",
            .labHelpPageFormat =
                "pág. %d de %d: ? o Space la siguiente, PgUp la anterior, otra tecla vuelve",
            .labHelpLastPageFormat = "pág. %d de %d: PgUp la anterior, otra tecla vuelve",
            .presentationGoOn =
                {
                    .label = "Siguiente",
                    .help = "cualquier tecla sale del título, de un panel o de una pantalla "
                            "final, y termina una escena",
                },
            .presentationFaster =
                {
                    .label = "Más rápido (h)",
                    .help = "durante una escena, h duplica su velocidad y k la "
                            "reduce a la mitad",
                },
            .presentationSlower =
                {
                    .label = "Más lento (k)",
                },
            .presentationFullScreen =
                {
                    .label = "Pantalla completa",
                    .help = "Alt+Enter alterna entre pantalla completa y "
                            "ventana",
                },
            .presentationStop =
                {
                    .label = "Parar",
                    .help = "Ctrl+C o Ctrl+Break detiene el programa",
                },
            .presentationQuit =
                {
                    .help = "Ctrl+Q o cerrar la ventana lo termina en el acto",
                },
            .presentationPause =
                {
                    .label = "Pausa",
                    .title = "Congela la imagen; una tecla, un toque o un segundo clic "
                             "la reanuda",
                    .help = "Pause congela la imagen hasta la tecla siguiente, que "
                            "no hace nada más",
                },
            .presentationSave =
                {
                    .help = "Ctrl+S guarda la imagen como PNG en la carpeta de "
                            "imágenes (en el laboratorio, también su serie y su mapa "
                            "como CSV)",
                },
        },
    .programs =
        {
            .usage = "Usage:",
            .stabilityUsage = "usage:",
            .about = "The Upturned Tower of Pendulums: a narrated, animated demonstration in ten "
                     "scenes,\nand a laboratory to explore it in.",
            .sceneOption = "start at scene K's text panel (0 to 9) and go on from there",
            .windowOption = "start in a window rather than full screen",
            .paletteOption = "standard (the default), or projector: light backgrounds, dark\n"
                             "text and rods, for a projector in a lit room",
            .langOption = "the language: en, fr, de, es or ru (default: the system's)",
            .versionOption = "the version, then exit",
            .helpOption = "this text, then exit",
            .labAbout =
                "The laboratory (--lab): a tower of 1 to 5 links on the vibrated pivot, its\n"
                "stability map, a phase portrait and the keys below. Without options it starts\n"
                "with scene 3's vibration (a 0.04, w 70, c 0.2), three links, each tilted 0.05 at\n"
                "rest. --scene K takes scene K's a, w, c, angles and angular velocities first;\n"
                "the others then apply.",
            .linksOption = "1 to 5 rods",
            .aOption = "pivot amplitude, rod lengths, 0 to 1",
            .wOption = "pivot angular frequency, radians per time unit, 0 to 1000",
            .cOption = "damping, per time unit, 0 to 10",
            .tiltOption = "the rods' angles from upright in radians, one per link, the pivot's\n"
                          "rod first: --tilt 0.1,0,-0.05; a reset returns to them",
            .spinOption = "the rods' angular velocities at the start, radians per time unit,\n"
                          "one per link as for --tilt: --spin 0,0,1.5; a reset stills them",
            .lengthOption = "the rod length the readout and the map show values for, 1 to 500\n"
                            "centimetres (default 20); the motion is the same at any length",
            .portraitOption =
                "the phase portrait's scale fixed: A the angle's half range,\n"
                "1/64 to 4, W the angular velocity's, 1/64 to 64, each a power of two:\n"
                "--portrait 1/8,0.5; the f key switches it to automatic and back",
            .compareOption = "two towers side by side from the same start, the second on a pivot\n"
                             "of its own a and w (key t turns it on and off, o chooses the tower\n"
                             "the a, w keys and the map set); a scene gives the second a = 0",
            .a2Option = "the second tower's a, 0 to 1 (default 0: a still pivot)",
            .w2Option = "the second tower's w, 0 to 1000 (default the first's)",
            .stopAtOption = "pause at the first step that reaches model time T, 0 to 1e6, as\n"
                            "Space pauses; a reset (R) stops there again",
            .keysParagraph = "Keys: ",
            .keysEnd = ".",
            .labQuit = "Ctrl+Q and closing the window end the laboratory at once too; Pause does "
                       "nothing\nthere (Space pauses it).",
            .exitStatus = "Exit status: 0 when the presentation or the laboratory ends or is "
                          "stopped, 1 when\nno display can be opened, 2 for a bad argument.",
            .usageErrorFormat = "pendulums: %s; see 'pendulums --help'",
            .needsValue = "needs a value",
            .paletteNeedsNameFormat = "needs a name: %s",
            .paletteTakesFormat = "takes %s, not %s",
            .sceneNeedsNumber = "needs a scene number from 0 to 9",
            .sceneTakesFormat = "takes a scene number from 0 to 9, not %s",
            .unknownOptionFormat = "unknown option %s",
            .unexpectedArgumentFormat = "unexpected argument %s",
            .onlyForLabFormat = "%s is only for the laboratory (--lab)",
            .renderAbout = "Runs the presentation or the laboratory headless, exactly as the "
                           "program runs\nit, and records it.\nEach poll of the keyboard counts "
                           "as one refresh of the window, 1/60 s.",
            .renderScreen =
                "the raster while screen NAME waits for its key: startup (before the title\n"
                "is printed), title, panel-0 .. panel-9, closing-1 .. closing-3",
            .renderScene = "N frames of scene K (0-9), started as the presentation starts it",
            .renderKeysOption = "the poll after frame F answers KEY (one printable\n"
                                "character); h and k change the step, any other key ends\n"
                                "the scene and the outputs stop at that frame",
            .renderPngOption = "the raster after the last frame",
            .renderTrajectoryOption = "CSV: step,t,theta1,theta2,theta3,omega1,omega2,omega3,\n"
                                      "drawTime, one row before the first step and one after\n"
                                      "each Runge-Kutta step (- for standard output)",
            .renderGifOption = "frames 1..N, 2 cs each, every sixth left out",
            .renderPresentation =
                "the whole run: title, panels and closing screens 4 s each, each scene N\n"
                "frames (default 600)",
            .renderLab =
                "N refreshes of the laboratory, started as pendulums --lab starts it (see\n"
                "pendulums --help for the settings and the keys); --keys as for --scene,\n"
                "each key one of the laboratory's; the outputs as for --scene, but the\n"
                "trajectory is step,t,theta1,...,thetaN,omega1,...,omegaN for the N links\n"
                "it starts with, one row at t = 0 and one after each Runge-Kutta step;\n"
                "--portrait fixes the phase portrait's scale, --scale sizes the picture\n"
                "--compare [--a2 A] [--w2 W]: two towers, as pendulums --lab --compare;\n"
                "the PNG and GIF show both, and the trajectory's rows, still one after\n"
                "each step of the first tower, go on with second_t, second_theta1, ...,\n"
                "second_omegaN: the second tower as it stands then, its steps taken in\n"
                "turn with the first's by the time they end at\n"
                "--stop-at T: the run pauses at the first step with t >= T (0 to 1e6), as\n"
                "Space pauses it, and a reset stops it there again\n"
                "--map-filled: every cell of the stability map found before the first\n"
                "refresh, so that a recording shows the whole map from its start",
            .renderStretchOption = "640 x 480, as the 4:3 screen shows it (the GIF always is)",
            .renderScaleOption = "the PNG and the GIF at N x 640 x 480 (1 to 8), stretched, each\n"
                                 "pixel repeated N times across and down",
            .renderPaletteOption = "the PNG's and the GIF's colours: standard (the default) or\n"
                                   "projector, light backgrounds and dark text for a lit room",
            .renderLangOption = "the language of the screens: en, fr, de, es or ru",
            .toolVersionOption = "the version",
            .toolHelpOption = "this text",
            .renderEnd =
                "An option's value may follow it as --option VALUE or --option=VALUE. No output's\n"
                "name may end in another format's extension (--png x.jpg); a name without one,\n"
                "/dev/stdout, /dev/fd/N or a FIFO is written as it is, and - is standard output\n"
                "(for one output; a PNG or GIF only when it is not a terminal).\n"
                "Files are written whole or not at all. Exit status: 0 done, 1 an output could\n"
                "not be written, 2 a bad argument.",
            .stabilityLinksOption =
                "rods in the chain, 1 to 5 (default 3); the scenes' points belong to\n"
                "the demonstration's three rods: marked and listed for 3 alone",
            .stabilityAOption = "vibration amplitudes, rod lengths (default 0:0.12)",
            .stabilityWOption = "vibration angular frequencies (default 0:160)",
            .stabilityGridOption = "points along a and along w (default 281x561, one per chart "
                                   "pixel)",
            .stabilityCOption = "damping (default 0.2)",
            .stabilityPngOption = "the chart, 640 x 480 (the 640 x 350 raster stretched to 4:3)",
            .stabilityScaleOption =
                "the chart at N x 640 x 480, each pixel repeated N times (1 to 8)",
            .stabilityCsvOption = "one row per point: a,w,maxModulus,stable",
            .stabilityLangOption = "the language: en, fr, de, es or ru",
            .stabilityEnd =
                "An option's value may follow it as --option VALUE or --option=VALUE. Each file\n"
                "name ends in what is written there, .png or .csv, in either case.",
            .unknownToolOption = "unknown option (see --help)",
            .unexpectedToolArgument = "unexpected argument (see --help)",
            .unexpectedAfterFlagFormat = "unexpected argument; %s takes no value (see --help)",
            .takesNoValue = "takes no value (see --help)",
            .needsFileName = "needs a file name",
            .notToStandardOutput = "cannot write to standard output; name a file",
            .holdsControlFormat = "%s holds a control character",
            .notEndingInFormat = "%s is not a file name ending in %s",
            .notWholeFormat = "%s is not a whole number from 1 to %d",
            .standardOutputTaken = "standard output is already another output's",
            .notScreenFormat = "%s is not startup, title, panel-0..panel-9 or closing-1..3",
            .notSceneFormat = "%s is not 0 to 9",
            .notPaletteFormat = "%s is not %s",
            .expectedKeyAtFrame = "expected KEY@FRAME",
            .keyNotPrintable = "a key must be one printable character",
            .expectedSingleKey = "expected KEY@FRAME with a single-character key",
            .frameMustBeFormat = "a frame must be a whole number from 1 to %d",
            .twoKeysAtFormat = "two keys after frame %d",
            .frameAfterLastFormat = "frame %d is after the last frame %d",
            .onlyWithSceneOrPresentation = "only with --scene or --presentation",
            .onlyWithScene = "only with --scene",
            .onlyWithScreenOrScene = "only with --screen or --scene",
            .onlyWithLab = "only with --lab",
            .onlyWithPng = "only with --png",
            .onlyWithPngOrGif = "only with --png or --gif",
            .needsPng = "needs --png FILE",
            .needsGif = "needs --gif FILE",
            .needsFrames = "needs --frames N",
            .needsOutput = "needs an output: --png, --trajectory or --gif",
            .notWithScreenOrPresentation = "not with --screen or --presentation",
            .noMode = "no mode",
            .giveMode = "give --screen, --scene, --presentation or --lab (see --help)",
            .onlyOneMode = "only one of --screen, --scene and --presentation",
            .sameFileFormat = "%s and %s name the same file",
            .terminalOutput = "standard output is a terminal; name a file, or send it to a pipe",
            .notRangeFormat = "%s is not MIN:MAX with 0 <= MIN < MAX <= %d",
            .notGridFormat = "%s is not NAxNW with whole numbers from 2 to %d",
            .gridTooLargeFormat = "%s has more than %d points",
            .notDampingFormat = "%s is not a damping from 0 to %d",
            .stopped = "stopped by a signal; unfinished files removed",
            .standardOutputFailedFormat = "%s: cannot write standard output: %s",
            .noDisplayFormat = "cannot open the display: %s",
            .addressTooLongFormat = "the address is longer than %d characters",
            .summaryModes = "normal-mode frequencies:",
            .summaryBandFormat = "classical band: %.4f / w < a < %.5f",
            .summaryGridOneThreadFormat =
                "grid %d x %d, a %g..%g, w %g..%g, c %g: %.3f s on %d thread, %.0f points/s per "
                "thread",
            .summaryGridFormat = "grid %d x %d, a %g..%g, w %g..%g, c %g: %.3f s on %d threads, "
                                 "%.0f points/s per thread",
            .summaryStableFormat = "stable: %d of %.0f points",
            .summarySceneFormat = "scene %d: a %g, w %g, c %g: max |multiplier| %.6f, %s",
            .summaryStable = "stable",
            .summaryUnstable = "unstable",
            .summaryIntervalFormat =
                " (stable for %.5f < a < %.5f at this w; classical %.5f..%.5f)",
        },
    .page =
        {
            .presentationPicture = "The demonstration; a tap or a click goes on",
            .labPicture = "The laboratory; a tap on the map sets a and w, and a bob can be dragged",
            .controlsName = "Controls",
            .laboratory = "Laboratory",
            .laboratoryTip = "Leave the presentation for the laboratory",
            .projector = "Projector colours",
            .projectorTip = "Light backgrounds and dark text, for a projector in a lit room",
            .keysHint = "Any key or a tap on the picture goes on. In a scene [h] is faster, [k] "
                        "slower. [Pause] holds the picture until the next key. [Ctrl+C] stops, "
                        "[Alt+Enter] is full screen, [Tab] reaches the buttons.",
            .touchKeysHint = "A tap on the picture goes on. In a scene Faster and Slower change "
                             "its pace; Pause holds the picture until the next tap.",
            .labControlsName = "Laboratory controls",
            .sceneListName = "Load a scene's a, w, c, angles and angular velocities",
            .sceneList = "Scene\u2026",
            .sceneFormat = "Scene %d",
            .copyLink = "Copy link",
            .fullScreen = "Full screen",
            .leaveFullScreen = "Leave full screen",
            .labKeysHint = "The keys are on the picture's last line; [F1] or [?] shows them all. "
                           "A tap or a click on the map sets a and w; drag a bob to tilt its rod.",
            .labTouchKeysHint = "A tap on the map sets a and w; drag a bob to tilt its rod. Help "
                                "shows what every button does.",
            .valuesAndSaves = "Values and saves",
            .saves = "Saves",
            .fieldsName = "Laboratory values",
            .linksField = "links",
            .aField = "a",
            .wField = "w",
            .cField = "c",
            .lengthField = "rod length",
            .stopField = "pause at t =",
            .aUnitFormat = "rod lengths, %s",
            .wUnitFormat = "rad per time unit, %s",
            .cUnit = "per time unit",
            .lengthUnit = "cm",
            .noStop = "none",
            .millimetresFormat = "%s mm",
            .hertzFormat = "%s Hz",
            .typeNumber = "Type a number",
            .noLaboratory = "no laboratory runs",
            .savesName = "Save",
            .savePicture = "Save picture",
            .savePictureTip = "The picture as a PNG, 1280 x 960, in the colours shown",
            .saveData = "Download data",
            .saveDataTip = "The run's steps, t, angles and angular velocities as CSV",
            .saveMap = "Download map",
            .saveMapTip = "The stability map's cells as CSV",
            .record = "Record",
            .recordTip = "A GIF of the screen, at most two minutes",
            .stopRecording = "Stop recording",
            .presentationEnded = "The presentation has ended.",
            .labEnded = "The laboratory has ended.",
            .startAgain = "Start again",
            .aGroup = "a, the drive's amplitude",
            .wGroup = "w, the drive's frequency",
            .cGroup = "c, the damping",
            .linksGroup = "Links",
            .lengthGroup = "Length of the rods",
            .copiedSettingsFormat = "Copied the settings: add them after the page's address (%s)",
            .settingsFormat = "The settings: add them after the page's address (%s)",
            .linkCopiedFormat = "Link copied: %s",
            .linkFormat = "The link: %s",
            .addressRefusedFormat =
                "The address's settings were not taken (%s); the laboratory opens with its own.",
            .demonstrationFormat = "The demonstration, %s; a tap or a click goes on",
            .titleShownFormat = "its title: %s",
            .panelShownFormat = "panel %d of 10",
            .sceneShownFormat = "scene %d, the tower moving",
            .closingShownFormat = "closing screen %d of 3",
            .sceneSpokenFormat = "Scene %d, the tower moving",
            .labNameFormat = "The laboratory: %s, %s; a tap on the map sets a and w, and a bob "
                             "can be dragged",
        },
    .hostLines =
        {
            .hint = "Ctrl+Q sale, Alt+Enter alterna ventana y pantalla completa, Pause pausa",
            .pageHint = "Alt+Enter alterna ventana y pantalla completa, Pause pausa",
            .paused = "En pausa: una tecla continúa",
            .savedOneFormat = "Guardado %s en %s",
            .savedThreeFormat = "Guardados %s, %s y %s en %s",
            .cannotSaveFormat = "No se puede guardar en %s: %s",
            .touchHint = "Un toque en la imagen continúa; el botón Pausa pausa",
            .touchPaused = "En pausa: un toque continúa",
            .labReducedMotion = "En pausa porque su sistema pide movimiento reducido: pulse Space "
                                "o Pause para empezar",
        },
    .notLanguageFormat = "is not one of the languages %s",
};

}  // namespace pendulums
