#include "words/catalogue.h"

namespace pendulums {

constinit const Catalogue french = {
    .breakLine = "*Break*",
    .breakReturnLine = "Une touche pour revenir au système",
    .title =
        {
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "*****************",
            .by = "par",
            .author = "Merrow Quaile",
            .chapter = "Logiciel du chapitre quinze :",
            .work = "La tour de pendules renversée",
        },
    .panels =
        {
            {
                .lines =
                    {
                        "Trois tiges de pendule sont articulées,",
                        "et l'une d'elles est fixée à un pivot...",
                    },
            },
            {
                .lines =
                    {
                        "Les pendules peuvent, en principe, être",
                        "retournés et mis en équilibre les uns",
                        "sur les autres, à condition d'être",
                        "EXACTEMENT verticaux.....",
                    },
            },
            {
                .lines =
                    {
                        "Mais ils sont désespérément INSTABLES",
                        "dans cette position. La moindre",
                        "perturbation suffira à les faire",
                        "s'effondrer.....",
                    },
            },
            {
                .lines =
                    {
                        "Pourtant, d'après le théorème de la",
                        "page 152, on peut les stabiliser dans",
                        "la position renversée si le pivot",
                        "vibre de haut en bas, très rapidement",
                        "et avec une faible amplitude....",
                    },
            },
            {
                .lines =
                    {
                        "Les vibrations du pivot sont si petites et",
                        "si rapides qu'on les distingue mal dans",
                        "l'animation. Voici la séquence précédente,",
                        "fortement ralentie...",
                    },
            },
            {
                .lines =
                    {
                        "Les pendules soumis aux vibrations",
                        "résistent à d'assez fortes perturbations,",
                        "et reviennent en vacillant, peu à peu,",
                        "à la position renversée.....",
                    },
            },
            {
                .lines =
                    {
                        "Voici un autre exemple....",
                    },
            },
            {
                .lines =
                    {
                        "Inévitablement, pourtant, une perturbation",
                        "assez forte finira par les faire tomber.....",
                    },
            },
            {
                .lines =
                    {
                        "Dans certaines circonstances, les pendules",
                        "peuvent éviter la chute d'une autre façon,",
                        "en exécutant une curieuse danse autour",
                        "de la position renversée...",
                    },
            },
            {
                .lines =
                    {
                        "Voici de nouveau la même danse,",
                        "au ralenti.....",
                    },
            },
        },
    .bookClosing =
        {
            .designed = "Ce logiciel a été conçu pour",
            .illustrates = "illustrer le chapitre 15 de",
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "****************",
            .by = "par",
            .authorYear = "Merrow Quaile 2OO2",
        },
    .moreClosing =
        {
            .account = "Un exposé un peu plus technique",
            .foundIn = "se trouve au chapitre 12 de",
            .book = "Maxims of Moving Lines",
            .byAuthorYear = "par Merrow Quaile 1997",
        },
    .closingNotice = "Appuyez sur une touche pour terminer.",
    .lab =
        {
            .title = "Le laboratoire : une tour de pendules sur un pivot vibrant",
            .amplitudeFormat = "a %s = %s mm",
            .driveFormat = "w %s = %s Hz",
            .dampingFormat = "c %s = %s/s  N %d",
            .timeFormat = "t %s = %s s",
            .paceFormat = "allure %d  L %s cm",
            .slowPaceFormat = "allure 1/%d  L %s cm",
            .paused = "en pause",
            .pausedAtFormat = "pause à t = %s",
            .running = "en marche",
            .stable = "renversé stable",
            .unstable = "renversé instable",
            .largestMultiplierFormat = "|mult| max %s",
            .largestMultiplierInfinite = "|mult| max inf",
            .largestMultiplierNone = "|mult| max -",
            .towerUp = "tour : en haut",
            .towerSwinging = "tour : oscille",
            .towerFallen = "tour : tombée",
            .mapTitleOneLinkFormat = "équil. renversé, %d tige, c %.3g",
            .mapTitleFormat = "équil. renversé, %d tiges, c %.3g",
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
            .legendStable = "stable",
            .legendUnstable = "instable",
            .legendClassical = "classique",
            .legendScenes = "o scènes",
            .legendNow = "+ ici",
            .portraitTitleFormat = "ph. tige %d",
            .portraitAcrossFormat = "→angle ±%s",
            .portraitUpFormat = "↑vit. ang. ±%s, %s",
            .portraitAutomatic = "auto",
            .portraitFixed = "figée",
            .traceTitle = "angles",
            .traceScaleFormat = "↑±%s →%d s",
            .settingsName = "laboratoire",
            .notLinkCount = "n'est pas un nombre entier de 1 à 5",
            .notInRangeFormat = "n'est pas un nombre de 0 à %g",
            .notInRangeFromFormat = "n'est pas un nombre de %g à %g",
            .notTilt = "n'est pas une liste de un à cinq nombres, T1,T2,...",
            .notScene = "n'est pas un numéro de scène de 0 à 9",
            .notSetting = "n'est pas un réglage (links, a, w, c, tilt, spin, scene, length, scale)",
            .notPair = "n'est pas de la forme name=value",
            .tiltMismatchFormat = "tilt : %s pour %s ; donnez-en un par tige",
            .oneAngleFormat = "%d angle",
            .anglesFormat = "%d angles",
            .oneLinkFormat = "%d tige",
            .linksCountFormat = "%d tiges",
            .notSpin = "n'est pas une liste de un à cinq nombres, W1,W2,...",
            .spinMismatchFormat = "spin : %s pour %s ; donnez-en une par tige",
            .oneAngularVelocityFormat = "%d vitesse angulaire",
            .angularVelocitiesFormat = "%d vitesses angulaires",
            .notPortraitScale = "n'est pas A,W : les demi-étendues du portrait, des puissances "
                                "de deux, celle de l'angle de 1/64 à 4, "
                                "celle de la vitesse angulaire de 1/64 à 64",
            .givenTwice = "donné deux fois",
            .lostFormat = "perdu à t %s, remis",
            .lostNoticeFormat =
                "à t = %.2f le mouvement est sorti de ce que l'intégrateur sait suivre ; la tour "
                "a été remise en place",
            .lostAgainNoticeFormat =
                "le mouvement a été perdu %d fois en tout, la dernière à t = %.2f",
            .runCsvCommentFormat = "# essai du laboratoire pendulums : %d tiges, a %g, w %g, c %g, "
                                   "les dernières %.2f unités de temps du modèle (au plus %.0f)",
            .recordingFormat = "REC %.1f s",
            .towerTitleOneLinkFormat = "la tour, %d tige",
            .towerTitleFormat = "la tour, %d tiges",
            .sceneLineFormat = "scène %d : a %g w %g c %g",
            .sceneShows =
                {
                    "oscillations, pivot fixe",
                    "EXACTEMENT à la verticale",
                    "poussée infime : elle tombe",
                    "pivot vibrant : elle tient",
                    "comme 3 (la démo ralentit)",
                    "forte poussée : elle revient",
                    "autre poussée : elle revient",
                    "poussée plus forte : chute",
                    "danse autour de la verticale",
                    "comme 8 (la démo ralentit)",
                },
            .sceneOtherLinks = "(dans la démo, à 3 tiges)",
            .firstTowerTitleFormat = "+ a %s w %s",
            .secondTowerTitleFormat = "x a %s w %s",
            .towerStableFormat = "stable %s",
            .towerUnstableFormat = "instable %s",
            .modulusInfinite = "inf",
            .modulusNone = "-",
            .poseUp = "en haut",
            .poseSwinging = "oscille",
            .poseFallen = "tombée",
            .notCompare = "n'est pas 0 (non) ou 1 (oui)",
        },
    .keys =
        {
            .labPause =
                {
                    .label = "Pause",
                    .title = "Pause, ou reprendre",
                    .helpKeys = "Space",
                    .help = "pause, ou reprise",
                    .keyLine = "Spc pause",
                },
            .labStep =
                {
                    .label = "Pas à pas",
                    .title = "Les pas d'une image, en pause",
                    .helpKeys = ".",
                    .help = "en pause : les pas d'une image (0.03 unité de temps à allure 1)",
                },
            .labFaster =
                {
                    .label = "Plus vite",
                    .helpKeys = "+ -",
                    .help = "plus vite, moins vite : allure 1/16 à 16, en pas par image",
                    .keyLine = "+- vite",
                },
            .labSlower =
                {
                    .label = "Moins vite",
                },
            .labKnockLeft =
                {
                    .label = "Choc à gauche",
                    .title = "Pousser la tour vers la gauche",
                    .helpKeys = "[ ]",
                    .help = "pousser la tour à gauche, à droite : la vitesse angulaire de\n"
                            "la tige du haut change de 1 (ou les flèches gauche, droite)",
                    .keyLine = "[] choc",
                },
            .labKnockRight =
                {
                    .label = "Choc à droite",
                    .title = "Pousser la tour vers la droite",
                },
            .labReset =
                {
                    .label = "Remise à zéro",
                    .title = "Retour à la verticale, un peu penchée, au repos",
                    .helpKeys = "r",
                    .help = "retour à la verticale, un peu penchée, au repos, t = 0",
                    .keyLine = "r zéro",
                },
            .labScene =
                {
                    .helpKeys = "0-9",
                    .help = "a, w, c, angles et vitesses angulaires de la scène K",
                    .keyLine = "0-9 scène",
                },
            .labMoreLinks =
                {
                    .label = "Tiges +",
                    .title = "Une tige de plus",
                    .helpKeys = "n N",
                    .help = "une tige de plus, de moins (1 à 5)",
                    .keyLine = "nN tiges",
                },
            .labFewerLinks =
                {
                    .label = "Tiges −",
                    .title = "Une tige de moins",
                },
            .labAUp =
                {
                    .label = "a +",
                    .title = "a augmente de 0.001",
                    .helpKeys = "a z",
                    .help = "a monte, baisse de 0.001   A Z   de 0.01",
                    .keyLine = "az",
                },
            .labADown =
                {
                    .label = "a −",
                    .title = "a diminue de 0.001",
                },
            .labAUpLarge =
                {
                    .label = "a ++",
                    .title = "a augmente de 0.01",
                },
            .labADownLarge =
                {
                    .label = "a −−",
                    .title = "a diminue de 0.01",
                },
            .labWUp =
                {
                    .label = "w +",
                    .title = "w augmente de 1",
                    .helpKeys = "w x",
                    .help = "w monte, baisse de 1       W X   de 10",
                    .keyLine = "wx",
                },
            .labWDown =
                {
                    .label = "w −",
                    .title = "w diminue de 1",
                },
            .labWUpLarge =
                {
                    .label = "w ++",
                    .title = "w augmente de 10",
                },
            .labWDownLarge =
                {
                    .label = "w −−",
                    .title = "w diminue de 10",
                },
            .labCUp =
                {
                    .label = "c +",
                    .title = "c augmente de 0.05",
                    .helpKeys = "c v",
                    .help = "c monte, baisse de 0.05",
                    .keyLine = "cv",
                },
            .labCDown =
                {
                    .label = "c −",
                    .title = "c diminue de 0.05",
                },
            .labNextRod =
                {
                    .label = "Tige suivante",
                    .title = "La tige suivante dans le portrait de phase",
                    .helpKeys = "p",
                    .help = "la tige suivante dans le portrait de phase",
                },
            .labHelp =
                {
                    .label = "Aide",
                    .helpKeys = "F1 ?",
                    .help = "cette aide ; ? Space PgDn ou toucher : suivante, PgUp : retour",
                    .keyLine = "? aide",
                },
            .labLeave =
                {
                    .label = "Quitter",
                    .helpKeys = "Esc",
                    .help = "quitter",
                },
            .labLongerRods =
                {
                    .label = "Longueur +",
                    .title = "Tiges plus longues : la suivante de 1, 2, 5 ... 500 cm",
                    .helpKeys = "l L",
                    .help = "tiges plus longues, plus courtes : 1 2 5 10 20 50 100 200 "
                            "500 cm",
                    .keyLine = "lL",
                },
            .labShorterRods =
                {
                    .label = "Longueur −",
                    .title = "Tiges plus courtes : la suivante de 500, 200, 100 ... 1 cm",
                },
            .labPortraitScale =
                {
                    .label = "Échelle",
                    .title = "L'échelle du portrait : figée telle quelle, ou automatique",
                    .helpKeys = "f",
                    .help = "l'échelle du portrait : figée telle quelle, ou automatique",
                    .keyLine = "f",
                },
            .labCompare =
                {
                    .label = "Deux tours",
                    .title = "Deux tours côte à côte, ou une seule",
                    .helpKeys = "t o",
                    .help = "deux tours ou une seule ; o : celle que règlent a, w et la carte",
                    .keyLine = "t o",
                },
            .labChooseTower =
                {
                    .label = "Autre tour",
                    .title = "L'autre tour pour a, w et la carte",
                },
            .labRecord =
                {
                    .label = "Filmer",
                    .title = "Filmer l'écran en GIF, ou arrêter et l'enregistrer",
                    .helpKeys = "g",
                    .help = "filme l'écran en GIF, 2 min au plus ; g à nouveau "
                            "l'enregistre",
                },
            .labHelpTitle = "Le laboratoire : ses touches",
            .labPointer =
                {
                    .helpKeys = "Pointeur",
                    .help = "toucher la carte y règle a et w ; tirer une masse penche sa "
                            "tige",
                },
            .labHelpReadingTitle = "Lire l'écran",
            .labHelpReading =
                "La carte : cyan où la tour renversée est stable, bleu où elle ne l'est pas,\n"
                "remplie du grossier au fin ; + : a et w actuels, cercles : les scènes,\n"
                "jaune : la bande classique, estimée pour a petit et w grand.\n"
                "La trace : l'angle de chaque tige sur les quatre dernières secondes, le plus\n"
                "récent à droite, chaque tige de la couleur de sa masse, comme au titre.\n"
                "Le portrait : l'angle d'une tige en abscisse, sa vitesse angulaire en\n"
                "ordonnée, sur ces quatre secondes (p : tige suivante). Un point jaune à la\n"
                "fin de chaque période d'excitation marque où est alors la tige : la section\n"
                "stroboscopique. Échelle automatique (auto) ou figée par f, pour comparer.\n"
                "|mult| max : de combien un petit écart à la verticale croît ou décroît en\n"
                "une période, le plus grand module des multiplicateurs de Floquet du\n"
                "mouvement linéarisé. Sous 1 les petits écarts s'éteignent : 0.99, environ\n"
                "1 % de moins à chaque période ; au-dessus ils croissent : 1.17, environ\n"
                "17 % de plus. Amortie, une tour stable a tous ses multiplicateurs\n"
                "strictement dans le cercle unité, le plus grand strictement sous 1.\f"
                "Juste au-dessus de la bande, « renversé instable » signifie un frémissement\n"
                "durable de quelques centièmes de radian, pas une chute. « renversé stable »\n"
                "juge l'état renversé, pour de petits mouvements ; la pose de la tour à\n"
                "côté (en haut, oscille, tombée) dit ce qu'elle fait maintenant : poussée ou\n"
                "tirée, une tour peut pendre sous un verdict stable, et une forte poussée la\n"
                "faire tomber ou danser là où les petites s'éteignent. Unités : tiges de\n"
                "L cm et g = 9.81 m/s^2. Le modèle mesure les longueurs en tiges et le temps\n"
                "en unités de sqrt(L/g), 0.143 s pour des tiges de 20 cm : a en longueurs de\n"
                "tige, w en radians par unité de temps, c par unité de temps. Pas : chaque\n"
                "période d'excitation compte n >= 32 pas égaux, aucun de plus de 0.01 unité\n"
                "de temps : chaque point jaune tombe pile en fin de période.",
            .labHelpWhyTitle = "Pourquoi la tour tient-elle ?",
            .labHelpWhy =
                "À l'envers, la pesanteur fait basculer plus loin une tige qui penche : pivot\n"
                "immobile, l'état renversé est instable. La scène 1 tient exactement à la\n"
                "verticale ; la poussée infime de la scène 2 fait tomber la tour. Secouez le\n"
                "pivot de haut en bas, vite et d'un rien. La petite oscillation rapide de la\n"
                "tige suit le rythme du pivot, et sur chaque période leur effet ne s'annule\n"
                "pas : il ramène la tige vers l'axe de secousse. Pour une tige, cet effet\n"
                "moyen est le potentiel effectif de Kapitza : il tient la tige en haut si\n"
                "a^2 w^2 > 2 g L en grandeurs physiques (a l'amplitude, w la pulsation), soit\n"
                "a w > sqrt(2) en unités du modèle, pour a petit. À w 70, il faut a au-dessus\n"
                "de 0.0202 : N deux fois pour une tige, puis Z deux fois (a 0.02) et elle\n"
                "tombe ; r, puis a une fois (a 0.021), et elle tient.\f"
                "Une chaîne de tiges se meut selon des modes, lents et rapides, et la\n"
                "vibration doit tenir le plus lent en haut sans mettre le plus rapide en\n"
                "résonance : c'est la bande. Sous son bord inférieur la vibration est trop\n"
                "faible et la tour tombe : scène 3 (a 0.04, w 70), puis Z une fois, a 0.03.\n"
                "Dans la bande, la tour se remet des poussées (scènes 3, 5 et 6) sauf poussée\n"
                "trop forte : la scène 7, poussée de la 6 plus forte d'un dixième, tombe.\n"
                "Au-dessus de son bord supérieur, la vibration elle-même entretient un\n"
                "frémissement : scène 3, puis A trois fois et a trois fois (a 0.073), et la\n"
                "tour frémit d'environ 0.04 radian ; à a 0.08 elle bascule. La scène 8\n"
                "(a 0.06, w 40) est dans la bande : son départ en zigzag devient une danse\n"
                "durable d'environ 0.16 radian, bien que les petits mouvements s'éteignent.\n"
                "Les scènes 4 et 9 reprennent 3 et 8 ; ici, - ralentit l'essai à la place.",
            .labHelpPageFormat =
                "page %d sur %d : ? ou Space suivante, PgUp précédente, autre touche : retour",
            .labHelpLastPageFormat = "page %d sur %d : PgUp précédente, autre touche : retour",
            .presentationGoOn =
                {
                    .label = "Suite",
                    .help = "toute touche quitte le titre, un panneau ou un écran final "
                            "et termine une scène",
                },
            .presentationFaster =
                {
                    .label = "Plus vite (h)",
                    .help = "pendant une scène, h double sa vitesse et k la "
                            "divise par deux",
                },
            .presentationSlower =
                {
                    .label = "Moins vite (k)",
                },
            .presentationFullScreen =
                {
                    .label = "Plein écran",
                    .help = "Alt+Enter bascule entre plein écran et "
                            "fenêtre",
                },
            .presentationStop =
                {
                    .label = "Arrêt",
                    .help = "Ctrl+C ou Ctrl+Break arrête le programme",
                },
            .presentationQuit =
                {
                    .help = "Ctrl+Q ou la fermeture de la fenêtre le termine aussitôt",
                },
            .presentationPause =
                {
                    .label = "Pause",
                    .title = "Figer l'image ; une touche, un toucher ou un second clic "
                             "reprend",
                    .help = "Pause fige l'image jusqu'à la touche suivante, qui ne fait "
                            "rien d'autre",
                },
            .presentationSave =
                {
                    .help = "Ctrl+S enregistre l'image en PNG dans le dossier des "
                            "images (au laboratoire, aussi son essai et sa carte en CSV)",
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
            .hint = "Ctrl+Q quitte, Alt+Enter bascule fenêtre et plein écran, Pause met en pause",
            .pageHint = "Alt+Enter bascule fenêtre et plein écran, Pause met en pause",
            .paused = "En pause : une touche pour reprendre",
            .savedOneFormat = "Enregistré : %s dans %s",
            .savedThreeFormat = "Enregistrés : %s, %s et %s dans %s",
            .cannotSaveFormat = "Impossible d'enregistrer dans %s : %s",
            .touchHint = "Un toucher sur l'image reprend ; le bouton Pause met en pause",
            .touchPaused = "En pause : touchez pour reprendre",
            .labReducedMotion =
                "En pause : votre système demande moins d'animations ; Space ou Pause démarre",
        },
    .notLanguageFormat = "is not one of the languages %s",
};

}  // namespace pendulums
