/*
 * Supplies the French wording of the whole program as one constant object: the presentation's
 * title, panels and closing screens, the laboratory's labels and help, the command-line texts and
 * errors, the web page's controls and the host window's notices. No code runs here; readers pick
 * an entry by its field name, so the wording can change without touching logic. Plain entries are
 * finished text, while those whose names end in Format are printf patterns that need their values
 * filled in first, as formatted() does. Counted nouns come as singular and plural pairs, such as
 * "%d tige" and "%d tiges", so the caller must choose by the number.
 */
#include "words/catalogue.h"

namespace pendulums {

// constinit makes the compiler reject any entry needing run-time work, so other static
// initialisers can read this safely. Designators must follow the order of declaration in
// Catalogue; a field left out, like the title of labSlower, gets its default. In Format entries
// keep each conversion's type and order: "allure %d  L %s cm" takes an int, then a string. "%3d%%"
// turns 7 into "  7%", but labHelpReading has a bare "1 % de moins", which printf would read as a
// conversion, so print it as plain text. Adjacent literals without a comma join into one string;
// in lines and sceneShows the commas separate entries.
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
            .mapTitleOneLinkFormat = "équilibre renversé, %d tige, c %.3g",
            .mapTitleFormat = "équilibre renversé, %d tiges, c %.3g",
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
                    .title = "En pause, avancer d'une image",
                    .helpKeys = ".",
                    .help = "en pause : avance d'une image (0.03 unité de temps à allure 1)",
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
            .usage = "Usage :",
            .stabilityUsage = "usage:",
            .about =
                "La tour de pendules renversée : une démonstration animée et commentée en dix\n"
                "scènes, et un laboratoire pour l'explorer.",
            .sceneOption = "partir du texte de la scène K (0 à 9) et continuer de là",
            .windowOption = "démarrer dans une fenêtre plutôt qu'en plein écran",
            .paletteOption = "standard (par défaut), ou projector : fonds clairs, texte et\n"
                             "tiges sombres, pour un projecteur dans une salle éclairée",
            .langOption = "la langue : en, fr, de, es ou ru (par défaut : celle du système)",
            .versionOption = "la version, puis quitter",
            .helpOption = "ce texte, puis quitter",
            .labAbout =
                "Le laboratoire (--lab) : une tour de 1 à 5 tiges sur le pivot vibrant, sa\n"
                "carte de stabilité, un portrait de phase et les touches ci-dessous. Sans option,\n"
                "il démarre avec la vibration de la scène 3 (a 0.04, w 70, c 0.2), trois tiges,\n"
                "chacune penchée de 0.05 au repos. --scene K prend d'abord les a, w, c, angles\n"
                "et vitesses angulaires de la scène K ; les autres options s'appliquent ensuite.",
            .linksOption = "1 à 5 tiges",
            .aOption = "amplitude du pivot, en longueurs de tige, 0 à 1",
            .wOption = "pulsation du pivot, en radians par unité de temps, 0 à 1000",
            .cOption = "amortissement, par unité de temps, 0 à 10",
            .tiltOption = "angles des tiges depuis la verticale, en radians, un par tige,\n"
                          "celle du pivot d'abord : --tilt 0.1,0,-0.05 ; une remise à zéro\n"
                          "y ramène",
            .spinOption = "vitesses angulaires des tiges au départ, en radians par unité de\n"
                          "temps, une par tige comme pour --tilt : --spin 0,0,1.5 ; une\n"
                          "remise à zéro les annule",
            .lengthOption = "la longueur de tige pour laquelle l'affichage et la carte donnent\n"
                            "leurs valeurs, 1 à 500 centimètres (20 par défaut) ; le mouvement\n"
                            "est le même à toute longueur",
            .portraitOption = "l'échelle du portrait de phase, figée : A, la demi-étendue de\n"
                              "l'angle, 1/64 à 4 ; W, celle de la vitesse angulaire, 1/64 à 64 ;\n"
                              "chacune une puissance de deux : --portrait 1/8,0.5 ; la touche f\n"
                              "la rend automatique, puis de nouveau figée",
            .compareOption = "deux tours côte à côte, du même départ, la seconde sur un pivot à\n"
                             "ses propres a et w (la touche t la montre ou la retire, o choisit\n"
                             "la tour que règlent les touches a, w et la carte) ; une scène\n"
                             "donne a = 0 à la seconde",
            .a2Option = "a de la seconde tour, 0 à 1 (par défaut 0 : un pivot immobile)",
            .w2Option = "w de la seconde tour, 0 à 1000 (par défaut celui de la première)",
            .stopAtOption = "pause au premier pas qui atteint le temps T du modèle, 0 à 1e6,\n"
                            "comme le fait Space ; une remise à zéro (R) s'y arrête de nouveau",
            .keysParagraph = "Touches : ",
            .keysEnd = ".",
            .labQuit = "Au laboratoire aussi, Ctrl+Q et la fermeture de la fenêtre terminent\n"
                       "aussitôt ; Pause n'y fait rien (c'est Space qui met en pause).",
            .exitStatus =
                "Code de sortie : 0 quand la présentation ou le laboratoire se termine ou\n"
                "est arrêté, 1 si aucun écran ne peut être ouvert, 2 pour un argument\n"
                "invalide.",
            .usageErrorFormat = "pendulums : %s ; voir « pendulums --help »",
            .needsValue = "demande une valeur",
            .paletteNeedsNameFormat = "demande un nom : %s",
            .paletteTakesFormat = "accepte %s, pas %s",
            .lastChoice = " ou ",
            .sceneNeedsNumber = "demande un numéro de scène de 0 à 9",
            .sceneTakesFormat = "accepte un numéro de scène de 0 à 9, pas %s",
            .unknownOptionFormat = "option inconnue %s",
            .unexpectedArgumentFormat = "argument inattendu %s",
            .onlyForLabFormat = "%s ne sert qu'au laboratoire (--lab)",
            .renderAbout =
                "Joue sans fenêtre la présentation ou le laboratoire, exactement comme le\n"
                "programme les joue, et les enregistre.\n"
                "Chaque lecture du clavier compte pour un rafraîchissement de la fenêtre, 1/60 s.",
            .renderScreen =
                "l'image pendant que l'écran NAME attend sa touche : startup (avant\n"
                "l'affichage du titre), title, panel-0 .. panel-9, closing-1 .. closing-3",
            .renderScene = "N images de la scène K (0-9), lancée comme la présentation la lance",
            .renderKeysOption = "la lecture après l'image F répond KEY (un caractère\n"
                                "imprimable) ; h et k changent le pas, toute autre\n"
                                "touche termine la scène et les sorties s'arrêtent à\n"
                                "cette image",
            .renderPngOption = "l'écran tel qu'il est après la dernière image",
            .renderTrajectoryOption = "CSV : step,t,theta1,theta2,theta3,omega1,omega2,omega3,\n"
                                      "drawTime, une ligne avant le premier pas et une après\n"
                                      "chaque pas de Runge-Kutta (- pour la sortie standard)",
            .renderGifOption = "images 1..N, 2 cs chacune, une sur six omise",
            .renderPresentation =
                "toute la séquence : titre, panneaux et écrans finaux 4 s chacun, chaque\n"
                "scène N images (600 par défaut)",
            .renderLab =
                "N rafraîchissements du laboratoire, lancé comme par pendulums --lab (voir\n"
                "pendulums --help pour les réglages et les touches) ; --keys comme pour\n"
                "--scene, chaque touche une de celles du laboratoire ; les sorties comme\n"
                "pour --scene, mais la trajectoire est\n"
                "step,t,theta1,...,thetaN,omega1,...,omegaN pour les N tiges du départ, une\n"
                "ligne à t = 0 et une après chaque pas de Runge-Kutta ; --portrait fige\n"
                "l'échelle du portrait de phase, --scale fixe la taille de l'image\n"
                "--compare [--a2 A] [--w2 W] : deux tours, comme pendulums --lab --compare.\n"
                "Le PNG et le GIF montrent les deux, et les lignes de la trajectoire,\n"
                "toujours une après chaque pas de la première tour, continuent par\n"
                "second_t, second_theta1, ..., second_omegaN : la seconde tour telle\n"
                "qu'elle est alors, ses pas faits en alternance avec ceux de la première,\n"
                "selon l'instant où ils finissent\n"
                "--stop-at T : l'essai se met en pause au premier pas où t >= T (0 à 1e6),\n"
                "comme le fait Space, et une remise à zéro l'y arrête de nouveau\n"
                "--map-filled : toutes les cases de la carte de stabilité calculées avant\n"
                "le premier rafraîchissement, pour qu'un enregistrement montre toute la\n"
                "carte dès le début",
            .renderStretchOption = "640 x 480, comme l'écran 4:3 le montre (le GIF l'est toujours)",
            .renderScaleOption = "le PNG et le GIF en N x 640 x 480 (1 à 8), étirés, chaque\n"
                                 "pixel répété N fois en largeur et en hauteur",
            .renderPaletteOption =
                "les couleurs du PNG et du GIF : standard (par défaut) ou\n"
                "projector, fonds clairs et texte sombre pour une salle éclairée",
            .renderLangOption = "la langue des écrans : en, fr, de, es ou ru",
            .toolVersionOption = "la version",
            .toolHelpOption = "ce texte",
            .renderEnd =
                "La valeur d'une option peut la suivre en --option VALUE ou --option=VALUE.\n"
                "Aucun nom de sortie ne peut finir par l'extension d'un autre format\n"
                "(--png x.jpg) ; un nom sans extension, /dev/stdout, /dev/fd/N ou une FIFO\n"
                "est écrit tel quel, et - est la sortie standard (pour une seule sortie ; un\n"
                "PNG ou un GIF seulement si elle n'est pas un terminal).\n"
                "Les fichiers sont écrits en entier ou pas du tout. Code de sortie : 0 fait,\n"
                "1 une sortie n'a pas pu être écrite, 2 un argument invalide.",
            .stabilityLinksOption =
                "tiges de la chaîne, 1 à 5 (3 par défaut) ; les points des scènes\n"
                "sont ceux des trois tiges de la démonstration : marqués et\n"
                "listés pour 3 seulement",
            .stabilityAOption = "amplitudes du pivot, en longueurs de tige (0:0.12 par défaut)",
            .stabilityWOption = "pulsations du pivot (0:160 par défaut)",
            .stabilityGridOption = "points selon a et selon w (281x561 par défaut, un par pixel\n"
                                   "de la carte)",
            .stabilityCOption = "amortissement (0.2 par défaut)",
            .stabilityPngOption = "la carte, 640 x 480 (l'image 640 x 350 étirée en 4:3)",
            .stabilityScaleOption = "la carte en N x 640 x 480, chaque pixel répété N fois (1 à 8)",
            .stabilityCsvOption = "une ligne par point : a,w,maxModulus,stable",
            .stabilityLangOption = "la langue : en, fr, de, es ou ru",
            .stabilityEnd =
                "La valeur d'une option peut la suivre en --option VALUE ou --option=VALUE.\n"
                "Chaque nom de fichier se termine par le format qu'il reçoit, .png ou .csv, en\n"
                "minuscules ou en majuscules.",
            .unknownToolOption = "option inconnue (voir --help)",
            .unexpectedToolArgument = "argument inattendu (voir --help)",
            .unexpectedAfterFlagFormat =
                "argument inattendu ; %s ne prend pas de valeur (voir --help)",
            .takesNoValue = "ne prend pas de valeur (voir --help)",
            .needsFileName = "demande un nom de fichier",
            .notToStandardOutput = "impossible d'écrire sur la sortie standard ; nommez un fichier",
            .holdsControlFormat = "%s contient un caractère de contrôle",
            .notEndingInFormat = "%s n'est pas un nom de fichier finissant par %s",
            .notWholeFormat = "%s n'est pas un nombre entier de 1 à %d",
            .standardOutputTaken = "la sortie standard est déjà prise par une autre sortie",
            .notScreenFormat = "%s n'est pas startup, title, panel-0..panel-9 ni closing-1..3",
            .notSceneFormat = "%s n'est pas entre 0 et 9",
            .notPaletteFormat = "%s n'est pas %s",
            .expectedKeyAtFrame = "KEY@FRAME attendu",
            .keyNotPrintable = "une touche doit être un seul caractère imprimable",
            .expectedSingleKey = "KEY@FRAME attendu, avec une touche d'un seul caractère",
            .frameMustBeFormat = "un numéro d'image doit être un nombre entier de 1 à %d",
            .twoKeysAtFormat = "deux touches après l'image %d",
            .frameAfterLastFormat = "l'image %d vient après la dernière, l'image %d",
            .onlyWithSceneOrPresentation = "seulement avec --scene ou --presentation",
            .onlyWithScene = "seulement avec --scene",
            .onlyWithScreenOrScene = "seulement avec --screen ou --scene",
            .onlyWithLab = "seulement avec --lab",
            .onlyWithPng = "seulement avec --png",
            .onlyWithPngOrGif = "seulement avec --png ou --gif",
            .needsPng = "demande --png FILE",
            .needsGif = "demande --gif FILE",
            .needsFrames = "demande --frames N",
            .needsOutput = "demande une sortie : --png, --trajectory ou --gif",
            .notWithScreenOrPresentation = "pas avec --screen ni --presentation",
            .noMode = "aucun mode",
            .giveMode = "donnez --screen, --scene, --presentation ou --lab (voir --help)",
            .onlyOneMode = "un seul de --screen, --scene et --presentation",
            .sameFileFormat = "%s et %s désignent le même fichier",
            .terminalOutput = "la sortie standard est un terminal ; nommez un fichier, ou "
                              "envoyez-la dans un tube",
            .notRangeFormat = "%s n'est pas MIN:MAX avec 0 <= MIN < MAX <= %d",
            .notGridFormat = "%s n'est pas NAxNW avec des nombres entiers de 2 à %d",
            .gridTooLargeFormat = "%s a plus de %d points",
            .notDampingFormat = "%s n'est pas un amortissement de 0 à %d",
            .stopped = "arrêté par un signal ; fichiers inachevés supprimés",
            .standardOutputFailedFormat = "%s : impossible d'écrire sur la sortie standard : %s",
            .noDisplayFormat = "impossible d'ouvrir l'affichage : %s",
            .addressTooLongFormat = "l'adresse dépasse %d caractères",
            .summaryModes = "fréquences des modes propres :",
            .summaryBandFormat = "bande classique : %.4f / w < a < %.5f",
            .summaryGridOneThreadFormat =
                "grille %d x %d, a %g..%g, w %g..%g, c %g : %.3f s sur %d thread, %.0f points/s "
                "par thread",
            .summaryGridFormat =
                "grille %d x %d, a %g..%g, w %g..%g, c %g : %.3f s sur %d threads, "
                "%.0f points/s par thread",
            .summaryStableFormat = "stables : %d sur %.0f points",
            .summarySceneFormat = "scène %d : a %g, w %g, c %g : |multiplicateur| max %.6f, %s",
            .summaryStable = "stable",
            .summaryUnstable = "instable",
            .summaryIntervalFormat = " (stable pour %.5f < a < %.5f à ce w ; classique %.5f..%.5f)",
        },
    .page =
        {
            .presentationPicture = "La démonstration ; un toucher ou un clic la fait avancer",
            .labPicture = "Le laboratoire ; un toucher sur la carte règle a et w, et on peut tirer "
                          "une masse",
            .controlsName = "Commandes",
            .laboratory = "Laboratoire",
            .laboratoryTip = "Quitter la présentation pour le laboratoire",
            .projector = "Couleurs projecteur",
            .projectorTip =
                "Fonds clairs et texte sombre, pour un projecteur dans une salle éclairée",
            .keysHint = "Une touche ou un toucher sur l'image fait avancer. Dans une scène, [h] "
                        "accélère, [k] ralentit. [Pause] fige l'image jusqu'à la touche suivante. "
                        "[Ctrl+C] arrête, [Alt+Enter] passe en plein écran, [Tab] mène aux "
                        "boutons.",
            .touchKeysHint = "Un toucher sur l'image fait avancer. Dans une scène, Plus vite et "
                             "Moins vite changent son allure ; Pause fige l'image jusqu'au toucher "
                             "suivant.",
            .labControlsName = "Commandes du laboratoire",
            .sceneListName = "Charger les a, w, c, angles et vitesses angulaires d'une scène",
            .sceneList = "Scène\u2026",
            .sceneFormat = "Scène %d",
            .copyLink = "Copier le lien",
            .fullScreen = "Plein écran",
            .leaveFullScreen = "Quitter le plein écran",
            .labKeysHint = "Les touches sont sur la dernière ligne de l'image ; [F1] ou [?] les "
                           "montre toutes. Un toucher ou un clic sur la carte règle a et w ; tirez "
                           "une masse pour pencher sa tige.",
            .labTouchKeysHint = "Un toucher sur la carte règle a et w ; tirez une masse pour "
                                "pencher sa tige. L'aide dit ce que fait chaque bouton.",
            .valuesAndSaves = "Valeurs et enregistrements",
            .saves = "Enregistrements",
            .fieldsName = "Valeurs du laboratoire",
            .linksField = "tiges",
            .aField = "a",
            .wField = "w",
            .cField = "c",
            .lengthField = "longueur de tige",
            .stopField = "pause à t =",
            .aUnitFormat = "longueurs de tige, %s",
            .wUnitFormat = "rad par unité de temps, %s",
            .cUnit = "par unité de temps",
            .lengthUnit = "cm",
            .noStop = "aucune",
            .millimetresFormat = "%s mm",
            .hertzFormat = "%s Hz",
            .typeNumber = "Tapez un nombre",
            .noLaboratory = "aucun laboratoire en cours",
            .savesName = "Enregistrer",
            .language = "Langue",
            .savePicture = "Enregistrer l'image",
            .savePictureTip = "L'image en PNG, 1280 x 960, dans les couleurs affichées",
            .saveData = "Télécharger l'essai",
            .saveDataTip = "Les pas de l'essai, t, angles et vitesses angulaires, en CSV",
            .saveMap = "Télécharger la carte",
            .saveMapTip = "Les cases de la carte de stabilité, en CSV",
            .record = "Filmer",
            .recordTip = "Un GIF de l'écran, deux minutes au plus",
            .stopRecording = "Arrêter de filmer",
            .presentationEnded = "La présentation est terminée.",
            .labEnded = "Le laboratoire est terminé.",
            .startAgain = "Recommencer",
            .aGroup = "a, l'amplitude du pivot",
            .wGroup = "w, la pulsation du pivot",
            .cGroup = "c, l'amortissement",
            .linksGroup = "Tiges",
            .lengthGroup = "Longueur des tiges",
            .copiedSettingsFormat = "Réglages copiés : ajoutez-les après l'adresse de la page (%s)",
            .settingsFormat = "Les réglages : ajoutez-les après l'adresse de la page (%s)",
            .linkCopiedFormat = "Lien copié : %s",
            .linkFormat = "Le lien : %s",
            .addressRefusedFormat = "Les réglages de l'adresse n'ont pas été pris (%s) ; le "
                                    "laboratoire s'ouvre avec les siens.",
            .demonstrationFormat = "La démonstration, %s ; un toucher ou un clic la fait avancer",
            .titleShownFormat = "son titre : %s",
            .panelShownFormat = "panneau %d sur 10",
            .sceneShownFormat = "scène %d, la tour en mouvement",
            .closingShownFormat = "écran final %d sur 3",
            .sceneSpokenFormat = "Scène %d, la tour en mouvement",
            .labNameFormat = "Le laboratoire : %s, %s ; un toucher sur la carte règle a et w, et "
                             "on peut tirer une masse",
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
    .notLanguageFormat = "n'est pas l'une des langues %s",
};

}  // namespace pendulums
