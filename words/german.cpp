#include "words/catalogue.h"

namespace pendulums {

constinit const Catalogue german = {
    .breakLine = "*Abbruch*",
    .breakReturnLine = "Beliebige Taste: zurück zum System",
    .title =
        {
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "*****************",
            .by = "von",
            .author = "Merrow Quaile",
            .chapter = "Software zu Kapitel fünfzehn:",
            .work = "Der umgedrehte Pendelturm",
        },
    .panels =
        {
            {
                .lines =
                    {
                        "Drei Pendelstäbe sind miteinander verbunden,",
                        "und einer davon hängt an einem Drehpunkt...",
                    },
            },
            {
                .lines =
                    {
                        "Die Pendel lassen sich im Prinzip",
                        "auf den Kopf stellen und übereinander",
                        "balancieren, vorausgesetzt, sie stehen",
                        "GENAU senkrecht.....",
                    },
            },
            {
                .lines =
                    {
                        "Doch in dieser Lage sind sie hoffnungslos",
                        "INSTABIL. Die kleinste Störung lässt",
                        "sie zusammenbrechen.....",
                    },
            },
            {
                .lines =
                    {
                        "Nach dem Satz auf Seite 152 kann man sie",
                        "aber in der umgedrehten Lage stabilisieren,",
                        "wenn der Drehpunkt sehr schnell und nur",
                        "ein wenig auf und ab vibriert....",
                    },
            },
            {
                .lines =
                    {
                        "Die Vibrationen des Drehpunkts sind so klein",
                        "und schnell, dass man sie in der Animation",
                        "kaum deutlich erkennen kann. Hier ist die",
                        "vorige Szene, stark verlangsamt...",
                    },
            },
            {
                .lines =
                    {
                        "Mit vibrierendem Drehpunkt überstehen die",
                        "Pendel recht große Störungen und kehren",
                        "trotzdem allmählich wackelnd in die",
                        "umgedrehte Lage zurück.....",
                    },
            },
            {
                .lines =
                    {
                        "Hier ist ein weiteres Beispiel....",
                    },
            },
            {
                .lines =
                    {
                        "Eine genügend große Störung wirft sie",
                        "aber unweigerlich um.....",
                    },
            },
            {
                .lines =
                    {
                        "Unter manchen Umständen können die Pendel",
                        "dem Umfallen auf andere Weise entgehen,",
                        "indem sie einen seltsamen Tanz um die",
                        "umgedrehte Lage aufführen...",
                    },
            },
            {
                .lines =
                    {
                        "Hier noch einmal derselbe Tanz,",
                        "in Zeitlupe.....",
                    },
            },
        },
    .bookClosing =
        {
            .designed = "Diese Software entstand als Illustration",
            .illustrates = "zu Kapitel 15 aus",
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "****************",
            .by = "von",
            .authorYear = "Merrow Quaile 2OO2",
        },
    .moreClosing =
        {
            .account = "Eine etwas technischere Darstellung",
            .foundIn = "findet sich in Kapitel 12 von",
            .book = "Maxims of Moving Lines",
            .byAuthorYear = "von Merrow Quaile 1997",
        },
    .closingNotice = "Eine beliebige Taste beendet das Programm.",
    .lab =
        {
            .title = "Das Labor: ein Pendelturm auf vibrierendem Drehpunkt",
            .amplitudeFormat = "a %s = %s mm",
            .driveFormat = "w %s = %s Hz",
            .dampingFormat = "c %s = %s/s  N %d",
            .timeFormat = "t %s = %s s",
            .paceFormat = "Tempo %d  L %s cm",
            .slowPaceFormat = "Tempo 1/%d  L %s cm",
            .paused = "pausiert",
            .pausedAtFormat = "pausiert, t = %s",
            .running = "läuft",
            .stable = "aufrecht stabil",
            .unstable = "aufrecht instabil",
            .largestMultiplierFormat = "max. |Mult.| %s",
            .largestMultiplierInfinite = "max. |Mult.| inf",
            .largestMultiplierNone = "max. |Mult.| -",
            .towerUp = "Turm jetzt: oben",
            .towerSwinging = "Turm jetzt: schwingt",
            .towerFallen = "Turm jetzt: gefallen",
            .mapTitleOneLinkFormat = "Stabilität oben, %d Glied, c %.3g",
            .mapTitleFormat = "Stabilität oben, %d Glieder, c %.3g",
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
            .legendStable = "stabil",
            .legendUnstable = "instabil",
            .legendClassical = "klassisch",
            .legendScenes = "o Szenen",
            .legendNow = "+ nun",
            .portraitTitleFormat = "Phase St.%d",
            .portraitAcrossFormat = "→Wkl. ±%s",
            .portraitUpFormat = "↑Wkl.geschw. ±%s, %s",
            .portraitAutomatic = "auto",
            .portraitFixed = "fest",
            .traceTitle = "Winkel",
            .traceScaleFormat = "↑±%s →%d s",
            .settingsName = "Labor",
            .notLinkCount = "ist keine ganze Zahl von 1 bis 5",
            .notInRangeFormat = "ist keine Zahl von 0 bis %g",
            .notInRangeFromFormat = "ist keine Zahl von %g bis %g",
            .notTilt = "ist keine Liste aus 1 bis 5 Zahlen, T1,T2,...",
            .notScene = "ist keine Szene von 0 bis 9",
            .notSetting = "gibt es nicht (links, a, w, c, tilt, spin, scene, length, scale)",
            .notPair = "ist kein name=value",
            .tiltMismatchFormat = "tilt: %s für %s; einen je Glied",
            .oneAngleFormat = "%d Winkel",
            .anglesFormat = "%d Winkel",
            .oneLinkFormat = "%d Glied",
            .linksCountFormat = "%d Glieder",
            .notSpin = "ist keine Liste aus 1 bis 5 Zahlen, W1,W2,...",
            .spinMismatchFormat = "spin: %s für %s; eine je Glied",
            .oneAngularVelocityFormat = "%d Winkelgeschwindigkeit",
            .angularVelocitiesFormat = "%d Winkelgeschwindigkeiten",
            .notPortraitScale = "ist nicht A,W: die Halbbereiche des Porträts, Zweierpotenzen, "
                                "der Winkel 1/64 bis 4, "
                                "die Winkelgeschwindigkeit 1/64 bis 64",
            .givenTwice = "doppelt angegeben",
            .lostFormat = "t %s: verloren, neu",
            .lostNoticeFormat =
                "bei t = %.2f entglitt die Bewegung dem Integrator; der Turm wurde neu "
                "aufgestellt",
            .lostAgainNoticeFormat = "die Bewegung entglitt insgesamt %d-mal, zuletzt bei t = %.2f",
            .runCsvCommentFormat = "# pendulums Laborlauf: %d Glieder, a %g, w %g, c %g, die "
                                   "letzten %.2f Zeiteinheiten Modellzeit (höchstens %.0f)",
            .recordingFormat = "Aufnahme %.1f s",
            .towerTitleOneLinkFormat = "der Turm, %d Glied",
            .towerTitleFormat = "der Turm, %d Glieder",
            .sceneLineFormat = "Szene %d: a %g w %g c %g",
            .sceneShows =
                {
                    "Pendeln, Drehpunkt in Ruhe",
                    "GENAU senkrecht balanciert",
                    "winziger Stoß: Turm kippt",
                    "Vibration: Turm bleibt oben",
                    "wie 3 (Vorführung: Zeitlupe)",
                    "großer Stoß: pendelt zurück",
                    "anderer Stoß: pendelt zurück",
                    "größerer Stoß: Turm fällt",
                    "Tanz um die umgedrehte Lage",
                    "wie 8 (Vorführung: Zeitlupe)",
                },
            .sceneOtherLinks = "(Vorführung mit 3 Stäben)",
            .firstTowerTitleFormat = "+ a %s w %s",
            .secondTowerTitleFormat = "x a %s w %s",
            .towerStableFormat = "stabil %s",
            .towerUnstableFormat = "instabil %s",
            .modulusInfinite = "inf",
            .modulusNone = "-",
            .poseUp = "jetzt oben",
            .poseSwinging = "jetzt schwingt",
            .poseFallen = "jetzt gefallen",
            .notCompare = "ist weder 0 (aus) noch 1 (an)",
        },
    .keys =
        {
            .labPause =
                {
                    .label = "Pause",
                    .title = "Anhalten oder weiter",
                    .helpKeys = "Space",
                    .help = "anhalten oder weiterlaufen lassen",
                    .keyLine = "Spc Halt",
                },
            .labStep =
                {
                    .label = "Schritt",
                    .title = "Pausiert: ein Bild weiter",
                    .helpKeys = ".",
                    .help = "pausiert: ein Bild weiter (0.03 Zeiteinheiten bei Tempo 1)",
                },
            .labFaster =
                {
                    .label = "Schneller",
                    .helpKeys = "+ -",
                    .help = "schneller, langsamer: Tempo 1/16 bis 16 (Schritte je Bild)",
                    .keyLine = "+- Tempo",
                },
            .labSlower =
                {
                    .label = "Langsamer",
                },
            .labKnockLeft =
                {
                    .label = "Stoß links",
                    .title = "Den Turm nach links stoßen",
                    .helpKeys = "[ ]",
                    .help = "Turm nach links, nach rechts stoßen: die Winkelgeschwindigkeit\n"
                            "des obersten Stabs ändert sich um 1 (oder Pfeile Left, Right)",
                    .keyLine = "[] Stoß",
                },
            .labKnockRight =
                {
                    .label = "Stoß rechts",
                    .title = "Den Turm nach rechts stoßen",
                },
            .labReset =
                {
                    .label = "Neustart",
                    .title = "Wieder aufrecht, leicht geneigt, in Ruhe",
                    .helpKeys = "r",
                    .help = "wieder aufrecht, leicht geneigt, in Ruhe, t = 0",
                    .keyLine = "r neu",
                },
            .labScene =
                {
                    .helpKeys = "0 bis 9",
                    .help = "a, w, c, Winkel und Winkelgeschwindigkeiten der Szene K",
                    .keyLine = "0-9 Szene",
                },
            .labMoreLinks =
                {
                    .label = "Glieder +",
                    .title = "Ein Glied mehr",
                    .helpKeys = "n N",
                    .help = "ein Glied mehr, eins weniger (1 bis 5)",
                    .keyLine = "nN Glieder",
                },
            .labFewerLinks =
                {
                    .label = "Glieder −",
                    .title = "Ein Glied weniger",
                },
            .labAUp =
                {
                    .label = "a +",
                    .title = "a um 0.001 erhöhen",
                    .helpKeys = "a z",
                    .help = "a größer, kleiner um 0.001    A Z   um 0.01",
                    .keyLine = "az",
                },
            .labADown =
                {
                    .label = "a −",
                    .title = "a um 0.001 senken",
                },
            .labAUpLarge =
                {
                    .label = "a ++",
                    .title = "a um 0.01 erhöhen",
                },
            .labADownLarge =
                {
                    .label = "a −−",
                    .title = "a um 0.01 senken",
                },
            .labWUp =
                {
                    .label = "w +",
                    .title = "w um 1 erhöhen",
                    .helpKeys = "w x",
                    .help = "w größer, kleiner um 1        W X   um 10",
                    .keyLine = "wx",
                },
            .labWDown =
                {
                    .label = "w −",
                    .title = "w um 1 senken",
                },
            .labWUpLarge =
                {
                    .label = "w ++",
                    .title = "w um 10 erhöhen",
                },
            .labWDownLarge =
                {
                    .label = "w −−",
                    .title = "w um 10 senken",
                },
            .labCUp =
                {
                    .label = "c +",
                    .title = "c um 0.05 erhöhen",
                    .helpKeys = "c v",
                    .help = "c größer, kleiner um 0.05",
                    .keyLine = "cv",
                },
            .labCDown =
                {
                    .label = "c −",
                    .title = "c um 0.05 senken",
                },
            .labNextRod =
                {
                    .label = "Nächster Stab",
                    .title = "Der nächste Stab im Phasenporträt",
                    .helpKeys = "p",
                    .help = "der nächste Stab im Phasenporträt",
                },
            .labHelp =
                {
                    .label = "Hilfe",
                    .helpKeys = "F1 ?",
                    .help = "diese Hilfe; ? Space PgDn oder Tippen: weiter, PgUp zurück",
                    .keyLine = "? Hilfe",
                },
            .labLeave =
                {
                    .label = "Verlassen",
                    .helpKeys = "Esc",
                    .help = "das Labor verlassen",
                },
            .labLongerRods =
                {
                    .label = "Länge +",
                    .title = "Längere Stäbe: nächste Länge aus 1, 2, 5 ... 500 cm",
                    .helpKeys = "l L",
                    .help = "Stäbe länger, kürzer: 1 2 5 10 20 50 100 200 500 cm",
                    .keyLine = "lL",
                },
            .labShorterRods =
                {
                    .label = "Länge −",
                    .title = "Kürzere Stäbe: nächste Länge aus 500, 200, 100 ... 1 cm",
                },
            .labPortraitScale =
                {
                    .label = "Maßstab",
                    .title = "Maßstab des Porträts: fest wie jetzt oder automatisch",
                    .helpKeys = "f",
                    .help = "Maßstab des Porträts: fest wie jetzt oder automatisch",
                    .keyLine = "f",
                },
            .labCompare =
                {
                    .label = "Zwei Türme",
                    .title = "Zwei Türme nebeneinander oder einer",
                    .helpKeys = "t o",
                    .help = "zwei Türme nebeneinander oder einer; o: Turm für a, w, Karte",
                    .keyLine = "t o",
                },
            .labChooseTower =
                {
                    .label = "Anderer Turm",
                    .title = "Der andere Turm für a, w und die Karte",
                },
            .labRecord =
                {
                    .label = "Aufnahme",
                    .title = "Bildschirm als GIF aufnehmen oder Aufnahme speichern",
                    .helpKeys = "g",
                    .help = "Bildschirm als GIF aufnehmen (bis 2 min); nochmals g speichert",
                },
            .labHelpTitle = "Das Labor: die Tasten",
            .labPointer =
                {
                    .helpKeys = "Zeiger",
                    .help = "Karte antippen: a und w von dort; Kugel ziehen: Stab neigen",
                },
            .labHelpReadingTitle = "Was der Bildschirm zeigt",
            .labHelpReading =
                "Die Karte: cyan, wo der aufrechte Turm stabil ist, blau, wo nicht, von\n"
                "grob nach fein gefüllt; + ist das jetzige a und w, die Kreise die Szenen,\n"
                "gelb das klassische Band, seine Näherung für kleine a und große w.\n"
                "Der Verlauf: der Winkel jedes Stabs über die letzten vier Sekunden, der\n"
                "neueste rechts, jeder Stab in der Farbe seiner Kugel, wie die Ziffern oben.\n"
                "Das Porträt: ein Stab, Winkel nach rechts, Winkelgeschwindigkeit nach oben,\n"
                "über dieselben vier Sekunden (p der nächste Stab). Ein gelber Punkt am\n"
                "Periodenende zeigt, wo der Stab dann ist: der stroboskopische Schnitt.\n"
                "Maßstab: automatisch (auto) oder nach f fest wie zuvor, für Vergleiche.\n"
                "max. |Mult.|: wie stark eine kleine Bewegung um die aufrechte Lage in einer\n"
                "Antriebsperiode wächst oder schrumpft: der größte Betrag der\n"
                "Floquet-Multiplikatoren der linearisierten Bewegung. Unter 1 klingen kleine\n"
                "Bewegungen ab (0.99: je Periode etwa 1 % weniger), über 1 wachsen sie\n"
                "(1.17: je Periode etwa 17 % mehr). Mit Dämpfung liegen die Multiplikatoren\n"
                "eines stabilen Turms alle echt im Einheitskreis, der größte echt unter 1."
                "\fKnapp über der oberen Grenze des Bandes heißt \"aufrecht instabil\" ein\n"
                "dauerndes Flattern von wenigen Hundertstel Radiant, kein Umfallen.\n"
                "\"aufrecht stabil\" bewertet die aufrechte Lage für kleine Bewegungen; die\n"
                "Haltung daneben (oben, schwingt, gefallen) sagt, was der Turm jetzt tut:\n"
                "ein gestoßener oder gezogener Turm kann trotz stabilen Befunds hängen, und\n"
                "ein großer Stoß kann ihn stürzen oder tanzen lassen, wo kleine abklingen.\n"
                "Einheiten: Stäbe von L cm und g = 9.81 m/s^2. Das Modell misst Längen in\n"
                "Stäben und die Zeit in Einheiten von sqrt(L/g), 0.143 s bei Stäben von\n"
                "20 cm: a in Stablängen, w in Radiant je Zeiteinheit, c je Zeiteinheit.\n"
                "Schritte: jede Antriebsperiode hat n >= 32 gleiche Schritte, keiner über\n"
                "0.01 Zeiteinheiten, so fällt jeder gelbe Punkt genau auf ein Periodenende.",
            .labHelpWhyTitle = "Warum bleibt er oben?",
            .labHelpWhy =
                "Auf dem Kopf kippt die Schwerkraft einen geneigten Stab weiter um: bei\n"
                "ruhendem Drehpunkt ist die aufrechte Lage instabil. Szene 1 balanciert\n"
                "genau senkrecht; in Szene 2 bringt ein winziger Stoß den Turm zu Fall.\n"
                "Rüttelt man den Drehpunkt schnell und nur wenig auf und ab, so wackelt der\n"
                "Stab klein und rasch im Takt der Stöße mit, und über jede Periode heben\n"
                "sich die Wirkungen nicht auf: sie drehen den Stab zur Rüttelachse zurück.\n"
                "Für einen Stab ist diese gemittelte Wirkung Kapitzas effektives Potential:\n"
                "es hält den Stab oben, wenn a^2 w^2 > 2 g L in physikalischen Größen (a die\n"
                "Amplitude, w die Kreisfrequenz), also a w > sqrt(2) in Modelleinheiten, für\n"
                "kleine a. Bei w 70 heißt das a über 0.0202: zweimal N für einen Stab, dann\n"
                "zweimal Z (a 0.02): er fällt; r, dann einmal a (a 0.021): er bleibt oben."
                "\fEine Kette von Stäben schwingt in Moden, langsamen und schnellen, und die\n"
                "Vibration muss die langsamste oben halten, ohne die schnellste in Resonanz\n"
                "zu versetzen: das Band. Unter seiner unteren Grenze ist die Vibration zu\n"
                "schwach, und der Turm fällt: Szene 3 (a 0.04, w 70), dann einmal Z: a 0.03.\n"
                "Im Band erholt sich der Turm von Stößen (Szenen 3, 5 und 6), außer er wird\n"
                "zu weit gestoßen: Szene 7, der Stoß aus Szene 6 ein Zehntel größer, fällt.\n"
                "Über der oberen Grenze treibt die Vibration selbst ein Flattern: Szene 3,\n"
                "dann dreimal A und dreimal a (a 0.073), und der Turm flattert dauerhaft um\n"
                "etwa 0.04 Radiant; bei a 0.08 kippt er um.\n"
                "Szene 8 (a 0.06, w 40) liegt im Band: ihr Zickzack-Start mündet in einen\n"
                "dauernden Tanz von etwa 0.16 Radiant, obwohl kleine Bewegungen abklingen.\n"
                "Szenen 4 und 9 sind wieder 3 und 8; hier bremst stattdessen - den Lauf.",
            .labHelpPageFormat =
                "Seite %d von %d: ? oder Space weiter, PgUp zurück, andere Taste zum Labor",
            .labHelpLastPageFormat = "Seite %d von %d: PgUp zurück, andere Taste zum Labor",
            .presentationGoOn =
                {
                    .label = "Weiter",
                    .help = "jede Taste verlässt Titel, Tafel oder Schlussbild und beendet "
                            "eine Szene",
                },
            .presentationFaster =
                {
                    .label = "Schneller (h)",
                    .help = "in einer Szene verdoppelt h das Tempo, k halbiert es",
                },
            .presentationSlower =
                {
                    .label = "Langsamer (k)",
                },
            .presentationFullScreen =
                {
                    .label = "Vollbild",
                    .help = "Alt+Enter wechselt zwischen Vollbild und "
                            "Fenster",
                },
            .presentationStop =
                {
                    .label = "Stopp",
                    .help = "Ctrl+C oder Ctrl+Break bricht das Programm ab",
                },
            .presentationQuit =
                {
                    .help = "Ctrl+Q oder Schließen des Fensters beendet es sofort",
                },
            .presentationPause =
                {
                    .label = "Pause",
                    .title = "Bild anhalten; weiter mit Taste, Tippen oder "
                             "zweitem Klick",
                    .help = "Pause hält das Bild bis zur nächsten Taste an, die "
                            "nichts weiter tut",
                },
            .presentationSave =
                {
                    .help = "Ctrl+S speichert das Bild als PNG im Bilderordner "
                            "(im Labor auch Lauf und Karte als CSV)",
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
            .hint = "Ctrl+Q beendet, Alt+Enter wechselt Fenster/Vollbild, Pause hält an",
            .pageHint = "Alt+Enter wechselt Fenster/Vollbild, Pause hält an",
            .paused = "Pause: weiter mit Taste",
            .savedOneFormat = "%s in %s gespeichert",
            .savedThreeFormat = "%s, %s und %s in %s gespeichert",
            .cannotSaveFormat = "Speichern in %s fehlgeschlagen: %s",
            .touchHint = "Tippen aufs Bild: weiter; der Knopf Pause hält an",
            .touchPaused = "Pause: weiter mit Tippen",
            .labReducedMotion =
                "Angehalten, da Ihr System weniger Bewegung wünscht: Space oder Pause startet",
        },
    .notLanguageFormat = "is not one of the languages %s",
};

}  // namespace pendulums
