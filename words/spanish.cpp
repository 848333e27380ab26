/*
 * Supplies the Spanish wording of the pendulum demonstration as one constant object, with no
 * functions and no run-time work. The nested groups follow the places where text appears: title
 * and story panels, closing screens, laboratory display, key help, command-line usage and errors,
 * the page with its buttons, and short notices from the host. Some entries are finished text,
 * while those with percent conversions are printf-style templates that need values before display.
 * Translated words sit beside literal tokens such as --scene, NAME=value pairs, key names and a, w
 * and c, which stay untranslated because the reader has to type or recognise them as they are.
 */
#include "words/catalogue.h"

namespace pendulums {

// constinit makes the compiler reject an initialiser that needs run-time work, so code running
// during static initialisation can already read this text. Designators must keep the member order
// of Catalogue, and an omitted one takes its default, as labSlower does by giving only a label. A
// reworded template must keep its conversions in number, order and type: "vel. %d  L %s cm" takes
// an integer, then a string, so 4 and "20" give "vel. 4  L 20 cm", and %% prints one percent sign.
// Adjacent literals join with nothing between them, so a space at the break must be written inside
// the quotes.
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
                        "irremediablemente INESTABLES.",
                        "La menor perturbación hará",
                        "que se derrumben.....",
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
            .traceTitle = "ángulo",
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
                "Justo por encima del borde superior de la banda, «vertical inestable»\n"
                "indica una vibración duradera de unas centésimas de radián, no una caída.\n"
                "«vertical estable» juzga el estado vertical ante movimientos pequeños; la\n"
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
                    .title = "Congelar la imagen; una tecla, un toque o un segundo clic "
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
            .usage = "Uso:",
            .stabilityUsage = "uso:",
            .about = "La torre invertida de péndulos: una demostración animada y narrada en diez\n"
                     "escenas, y un laboratorio para explorarla.",
            .sceneOption = "empieza en el panel de texto de la escena K (0 a 9) y sigue",
            .windowOption = "empieza en una ventana y no a pantalla completa",
            .paletteOption = "standard (por defecto) o projector: fondos claros, texto y\n"
                             "barras oscuros, para un proyector en una sala iluminada",
            .langOption = "el idioma: en, fr, de, es o ru (por defecto: el del sistema)",
            .versionOption = "la versión, y termina",
            .helpOption = "este texto, y termina",
            .labAbout =
                "El laboratorio (--lab): una torre de 1 a 5 barras sobre el pivote vibrado, su\n"
                "mapa de estabilidad, un retrato de fase y las teclas de abajo. Sin opciones\n"
                "empieza con la vibración de la escena 3 (a 0.04, w 70, c 0.2), tres barras,\n"
                "cada una inclinada 0.05 y en reposo. --scene K toma antes a, w, c, ángulos y\n"
                "velocidades angulares de la escena K; después se aplican las demás.",
            .linksOption = "de 1 a 5 barras",
            .aOption = "amplitud del pivote, en longitudes de barra, de 0 a 1",
            .wOption = "frecuencia angular del pivote, en radianes por unidad de tiempo,\n"
                       "de 0 a 1000",
            .cOption = "amortiguamiento, por unidad de tiempo, de 0 a 10",
            .tiltOption = "los ángulos de las barras con la vertical, en radianes, uno por\n"
                          "barra, primero la del pivote: --tilt 0.1,0,-0.05; un reinicio\n"
                          "vuelve a ellos",
            .spinOption = "las velocidades angulares iniciales, en radianes por unidad de\n"
                          "tiempo, una por barra como en --tilt: --spin 0,0,1.5; un\n"
                          "reinicio las anula",
            .lengthOption = "la longitud de barra que usan los valores en pantalla y el mapa,\n"
                            "de 1 a 500 cm (20 por defecto); el movimiento no cambia con ella",
            .portraitOption = "la escala del retrato de fase, fija: A el semirrango del ángulo,\n"
                              "de 1/64 a 4, W el de la velocidad angular, de 1/64 a 64, cada uno\n"
                              "una potencia de dos: --portrait 1/8,0.5; la tecla f la pasa a\n"
                              "automática y vuelve",
            .compareOption = "dos torres lado a lado con el mismo inicio, la segunda sobre un\n"
                             "pivote con su propia a y w (la tecla t la pone y la quita, o elige\n"
                             "la torre a la que van las teclas a, w y el mapa); una escena da a\n"
                             "la segunda a = 0",
            .a2Option = "la a de la segunda torre, de 0 a 1 (por defecto 0: pivote quieto)",
            .w2Option = "la w de la segunda torre, 0 a 1000 (por defecto, la de la primera)",
            .stopAtOption = "pausa en el primer paso que llega al tiempo del modelo T, de 0 a\n"
                            "1e6, como pausa Space; un reinicio (r) se detiene ahí otra vez",
            .keysParagraph = "Teclas: ",
            .keysEnd = ".",
            .labQuit = "Ctrl+Q y cerrar la ventana también terminan el laboratorio en el acto; "
                       "Pause\nno hace nada ahí (Space lo pausa).",
            .exitStatus = "Estado de salida: 0 si la presentación o el laboratorio termina o se "
                          "detiene,\n1 si no se puede abrir la pantalla, 2 si un argumento es "
                          "incorrecto.",
            .usageErrorFormat = "pendulums: %s; vea 'pendulums --help'",
            .needsValue = "necesita un valor",
            .paletteNeedsNameFormat = "necesita un nombre: %s",
            .paletteTakesFormat = "admite %s, no %s",
            .lastChoice = " o ",
            .sceneNeedsNumber = "necesita un número de escena de 0 a 9",
            .sceneTakesFormat = "admite un número de escena de 0 a 9, no %s",
            .unknownOptionFormat = "opción desconocida %s",
            .unexpectedArgumentFormat = "argumento inesperado %s",
            .onlyForLabFormat = "%s es solo para el laboratorio (--lab)",
            .renderAbout = "Ejecuta la presentación o el laboratorio sin ventana, tal como lo "
                           "hace el\nprograma, y lo graba.\nCada consulta del teclado "
                           "cuenta como un refresco de la ventana, 1/60 s.",
            .renderScreen =
                "la imagen mientras la pantalla NAME espera su tecla: startup (antes de que\n"
                "se escriba el título), title, panel-0 .. panel-9, closing-1 .. closing-3",
            .renderScene = "N fotogramas de la escena K (0-9), iniciada como la inicia la "
                           "presentación",
            .renderKeysOption = "la consulta tras el fotograma F responde KEY\n"
                                "(un carácter imprimible); h y k cambian el paso,\n"
                                "otra tecla termina la escena y las salidas paran ahí",
            .renderPngOption = "la imagen tras el último fotograma",
            .renderTrajectoryOption = "CSV: step,t,theta1,theta2,theta3,omega1,omega2,omega3,\n"
                                      "drawTime, una fila antes del primer paso y una tras\n"
                                      "cada paso de Runge-Kutta (- para la salida estándar)",
            .renderGifOption = "fotogramas 1..N, 2 cs cada uno, se omite uno de cada seis",
            .renderPresentation =
                "la ejecución completa: título, paneles y pantallas finales, 4 s cada uno;\n"
                "cada escena, N fotogramas (600 por defecto)",
            .renderLab =
                "N refrescos del laboratorio, iniciado como lo inicia pendulums --lab (vea\n"
                "pendulums --help para los ajustes y las teclas); --keys como en --scene,\n"
                "cada tecla una del laboratorio; las salidas como en --scene, pero la\n"
                "trayectoria es step,t,theta1,...,thetaN,omega1,...,omegaN para las N\n"
                "barras del inicio, una fila en t = 0 y una tras cada paso de Runge-Kutta;\n"
                "--portrait fija la escala del retrato, --scale el tamaño de la imagen\n"
                "--compare [--a2 A] [--w2 W]: dos torres, como pendulums --lab --compare;\n"
                "el PNG y el GIF muestran ambas, y las filas de la trayectoria, aún una\n"
                "tras cada paso de la primera torre, siguen con second_t, second_theta1,\n"
                "..., second_omegaN: la segunda torre tal como está entonces, con sus pasos\n"
                "alternados con los de la primera según el instante en que terminan\n"
                "--stop-at T: la ejecución se pausa en el primer paso con t >= T (0 a 1e6),\n"
                "como la pausa Space, y un reinicio se detiene ahí otra vez\n"
                "--map-filled: todas las celdas del mapa de estabilidad halladas antes del\n"
                "primer refresco: así una grabación muestra el mapa entero desde el inicio",
            .renderStretchOption = "640 x 480, como lo muestra la pantalla 4:3 (el GIF siempre)",
            .renderScaleOption = "el PNG y el GIF a N x 640 x 480 (1 a 8), estirados, cada\n"
                                 "píxel repetido N veces a lo ancho y a lo alto",
            .renderPaletteOption = "los colores del PNG y del GIF: standard (por defecto) o\n"
                                   "projector, fondos claros y texto oscuro para una sala "
                                   "iluminada",
            .renderLangOption = "el idioma de las pantallas: en, fr, de, es o ru",
            .toolVersionOption = "la versión",
            .toolHelpOption = "este texto",
            .renderEnd =
                "El valor de una opción puede seguirla como --option VALUE o --option=VALUE.\n"
                "Ningún nombre de salida puede terminar en la extensión de otro formato\n"
                "(--png x.jpg); un nombre sin extensión, /dev/stdout, /dev/fd/N o un FIFO se\n"
                "escribe tal cual, y - es la salida estándar (para una sola salida; un PNG o\n"
                "GIF solo si no es un terminal). Cada archivo se escribe entero o no se escribe.\n"
                "Estado de salida: 0 hecho, 1 una salida no se pudo escribir, 2 un argumento\n"
                "incorrecto.",
            .stabilityLinksOption =
                "barras de la cadena, de 1 a 5 (3 por defecto); los puntos de las\n"
                "escenas son de las tres barras de la demostración: marcados y\n"
                "listados solo con 3",
            .stabilityAOption = "amplitudes de vibración, en longitudes de barra (por\n"
                                "defecto 0:0.12)",
            .stabilityWOption = "frecuencias angulares de vibración (por defecto 0:160)",
            .stabilityGridOption = "puntos a lo largo de a y de w (por defecto 281x561, uno por\n"
                                   "píxel del gráfico)",
            .stabilityCOption = "amortiguamiento (por defecto 0.2)",
            .stabilityPngOption = "el gráfico, 640 x 480 (la imagen de 640 x 350 estirada a 4:3)",
            .stabilityScaleOption =
                "el gráfico a N x 640 x 480, cada píxel repetido N veces (1 a 8)",
            .stabilityCsvOption = "una fila por punto: a,w,maxModulus,stable",
            .stabilityLangOption = "el idioma: en, fr, de, es o ru",
            .stabilityEnd =
                "El valor de una opción puede seguirla como --option VALUE o --option=VALUE.\n"
                "Cada nombre de archivo termina en lo que se escribe en él, .png o .csv, en\n"
                "mayúsculas o minúsculas.",
            .unknownToolOption = "opción desconocida (vea --help)",
            .unexpectedToolArgument = "argumento inesperado (vea --help)",
            .unexpectedAfterFlagFormat = "argumento inesperado; %s no admite valor (vea --help)",
            .takesNoValue = "no admite valor (vea --help)",
            .needsFileName = "necesita un nombre de archivo",
            .notToStandardOutput = "no se puede escribir en la salida estándar; indique un archivo",
            .holdsControlFormat = "%s contiene un carácter de control",
            .notEndingInFormat = "%s no es un nombre de archivo terminado en %s",
            .notWholeFormat = "%s no es un número entero de 1 a %d",
            .standardOutputTaken = "la salida estándar ya es de otra salida",
            .notScreenFormat = "%s no es startup, title, panel-0..panel-9 ni closing-1..3",
            .notSceneFormat = "%s no es de 0 a 9",
            .notPaletteFormat = "%s no es %s",
            .expectedKeyAtFrame = "se esperaba KEY@FRAME",
            .keyNotPrintable = "una tecla debe ser un solo carácter imprimible",
            .expectedSingleKey = "se esperaba KEY@FRAME con una tecla de un solo carácter",
            .frameMustBeFormat = "un fotograma debe ser un número entero de 1 a %d",
            .twoKeysAtFormat = "dos teclas tras el fotograma %d",
            .frameAfterLastFormat = "el fotograma %d es posterior al último, %d",
            .onlyWithSceneOrPresentation = "solo con --scene o --presentation",
            .onlyWithScene = "solo con --scene",
            .onlyWithScreenOrScene = "solo con --screen o --scene",
            .onlyWithLab = "solo con --lab",
            .onlyWithPng = "solo con --png",
            .onlyWithPngOrGif = "solo con --png o --gif",
            .needsPng = "necesita --png FILE",
            .needsGif = "necesita --gif FILE",
            .needsFrames = "necesita --frames N",
            .needsOutput = "necesita una salida: --png, --trajectory o --gif",
            .notWithScreenOrPresentation = "no con --screen ni con --presentation",
            .noMode = "ningún modo",
            .giveMode = "indique --screen, --scene, --presentation o --lab (vea --help)",
            .onlyOneMode = "solo uno de --screen, --scene y --presentation",
            .sameFileFormat = "%s y %s nombran el mismo archivo",
            .terminalOutput = "la salida estándar es un terminal; indique un archivo o use una "
                              "tubería",
            .notRangeFormat = "%s no es MIN:MAX con 0 <= MIN < MAX <= %d",
            .notGridFormat = "%s no es NAxNW con números enteros de 2 a %d",
            .gridTooLargeFormat = "%s tiene más de %d puntos",
            .notDampingFormat = "%s no es un amortiguamiento de 0 a %d",
            .stopped = "detenido por una señal; archivos incompletos eliminados",
            .standardOutputFailedFormat = "%s: no se puede escribir la salida estándar: %s",
            .noDisplayFormat = "no se puede abrir la pantalla: %s",
            .addressTooLongFormat = "la dirección tiene más de %d caracteres",
            .summaryModes = "frecuencias de los modos normales:",
            .summaryBandFormat = "banda clásica: %.4f / w < a < %.5f",
            .summaryGridOneThreadFormat =
                "malla %d x %d, a %g..%g, w %g..%g, c %g: %.3f s en %d hilo, %.0f puntos/s por "
                "hilo",
            .summaryGridFormat = "malla %d x %d, a %g..%g, w %g..%g, c %g: %.3f s en %d hilos, "
                                 "%.0f puntos/s por hilo",
            .summaryStableFormat = "estables: %d de %.0f puntos",
            .summarySceneFormat = "escena %d: a %g, w %g, c %g: máx. |multiplicador| %.6f, %s",
            .summaryStable = "estable",
            .summaryUnstable = "inestable",
            .summaryIntervalFormat =
                " (estable para %.5f < a < %.5f con esta w; clásica %.5f..%.5f)",
        },
    .page =
        {
            .presentationPicture = "La demostración; un toque o un clic la hace avanzar",
            .labPicture = "El laboratorio; un toque en el mapa fija a y w, y se puede arrastrar "
                          "una masa",
            .controlsName = "Controles",
            .laboratory = "Laboratorio",
            .laboratoryTip = "Dejar la presentación e ir al laboratorio",
            .projector = "Colores de proyector",
            .projectorTip = "Fondos claros y texto oscuro, para un proyector en una sala "
                            "iluminada",
            .keysHint =
                "Cualquier tecla o un toque en la imagen hace avanzar. En una escena [h] "
                "acelera y [k] frena. [Pause] congela la imagen hasta la tecla "
                "siguiente. [Ctrl+C] detiene, [Alt+Enter] alterna ventana y pantalla completa, "
                "[Tab] lleva a los botones.",
            .touchKeysHint = "Un toque en la imagen hace avanzar. En una escena, Más rápido y Más "
                             "lento cambian su velocidad; Pausa congela la imagen hasta el "
                             "toque siguiente.",
            .labControlsName = "Controles del laboratorio",
            .sceneListName = "Cargar a, w, c, ángulos y velocidades angulares de una escena",
            .sceneList = "Escena\u2026",
            .sceneFormat = "Escena %d",
            .copyLink = "Copiar enlace",
            .fullScreen = "Pantalla completa",
            .leaveFullScreen = "Salir de pantalla completa",
            .labKeysHint = "Las teclas están en la última línea de la imagen; [F1] o [?] las "
                           "muestra todas. Un toque o un clic en el mapa fija a y w; arrastre "
                           "una masa para inclinar su barra.",
            .labTouchKeysHint = "Un toque en el mapa fija a y w; arrastre una masa para inclinar "
                                "su barra. Ayuda muestra qué hace cada botón.",
            .valuesAndSaves = "Valores y guardado",
            .saves = "Guardar",
            .fieldsName = "Valores del laboratorio",
            .linksField = "barras",
            .aField = "a",
            .wField = "w",
            .cField = "c",
            .lengthField = "longitud de barra",
            .stopField = "pausa en t =",
            .aUnitFormat = "longitudes de barra, %s",
            .wUnitFormat = "rad por unidad de tiempo, %s",
            .cUnit = "por unidad de tiempo",
            .lengthUnit = "cm",
            .noStop = "ninguna",
            .millimetresFormat = "%s mm",
            .hertzFormat = "%s Hz",
            .typeNumber = "Escriba un número",
            .noLaboratory = "no hay ningún laboratorio en marcha",
            .savesName = "Guardar",
            .language = "Idioma",
            .savePicture = "Guardar imagen",
            .savePictureTip = "La imagen como PNG, 1280 x 960, con los colores que se ven",
            .saveData = "Descargar datos",
            .saveDataTip = "Los pasos de la serie, t, ángulos y velocidades angulares en CSV",
            .saveMap = "Descargar mapa",
            .saveMapTip = "Las celdas del mapa de estabilidad en CSV",
            .record = "Grabar",
            .recordTip = "Un GIF de la pantalla, de dos minutos como mucho",
            .stopRecording = "Parar grabación",
            .presentationEnded = "La presentación ha terminado.",
            .labEnded = "El laboratorio ha terminado.",
            .startAgain = "Empezar de nuevo",
            .aGroup = "a, la amplitud del forzamiento",
            .wGroup = "w, la frecuencia del forzamiento",
            .cGroup = "c, el amortiguamiento",
            .linksGroup = "Barras",
            .lengthGroup = "Longitud de las barras",
            .copiedSettingsFormat =
                "Ajustes copiados: añádalos tras la dirección de la página (%s)",
            .settingsFormat = "Los ajustes: añádalos tras la dirección de la página (%s)",
            .linkCopiedFormat = "Enlace copiado: %s",
            .linkFormat = "El enlace: %s",
            .addressRefusedFormat = "No se tomaron los ajustes de la dirección (%s); el "
                                    "laboratorio se abre con los suyos.",
            .demonstrationFormat = "La demostración, %s; un toque o un clic la hace avanzar",
            .titleShownFormat = "su título: %s",
            .panelShownFormat = "panel %d de 10",
            .sceneShownFormat = "escena %d, la torre en movimiento",
            .closingShownFormat = "pantalla final %d de 3",
            .sceneSpokenFormat = "Escena %d, la torre en movimiento",
            .labNameFormat = "El laboratorio: %s, %s; un toque en el mapa fija a y w, y se puede "
                             "arrastrar una masa",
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
    .notLanguageFormat = "no es ninguno de los idiomas %s",
};

}  // namespace pendulums
