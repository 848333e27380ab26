/*
 * Supplies the German wording for the presentation, the laboratory with its keys and help, the
 * command-line programs, the web page and the host window, as one constant table with no logic of
 * its own. Entries are either finished text or printf-style patterns whose numbers and names are
 * filled in at the point of use. Many error entries, such as "braucht einen Wert", have no
 * subject, because they are worded to follow the name of the option or value they complain about.
 * Option names, setting names and key names inside the texts stay untranslated, since users must
 * type them exactly as written.
 */
#include "words/catalogue.h"

namespace pendulums {

// constinit demands constant initialization, so the table is ready before any dynamic initializer
// runs. Designated initializers must follow the declaration order in Catalogue, and an omitted
// member silently takes its default: labSlower gives only a label because labFaster's help covers
// both keys. In patterns, keep the type and order of the conversions when rewording; "%3d%%" turns
// 42 into " 42%", and slowPaceFormat's number is a divisor, so 4 reads "Tempo 1/4". Adjacent
// literals join without a separator, so a split sentence needs its trailing space. Long help texts
// are wrapped by hand with \n, and \f divides each laboratory text in two.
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
                        "nur schwer erkennen kann. Hier ist die",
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
            .notScene = "ist keine Szenennummer von 0 bis 9",
            .notSetting =
                "ist keine Einstellung (links, a, w, c, tilt, spin, scene, length, scale)",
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
            .notPortraitScale = "ist nicht A,W: die halben Bereiche des Porträts, Zweierpotenzen, "
                                "für den Winkel 1/64 bis 4, "
                                "für die Winkelgeschwindigkeit 1/64 bis 64",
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
                    "großer Stoß: wackelt zurück",
                    "anderer Stoß: wackelt zurück",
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
                "neueste rechts, jeder Stab in seiner Kugelfarbe, wie die Ziffern im Titel.\n"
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
            .usage = "Aufruf:",
            .stabilityUsage = "Aufruf:",
            .about =
                "Der umgedrehte Pendelturm: eine erzählte, animierte Vorführung in zehn Szenen\n"
                "und ein Labor, in dem man ihn erkunden kann.",
            .sceneOption = "bei der Texttafel von Szene K (0 bis 9) beginnen, dann weiter",
            .windowOption = "im Fenster statt im Vollbild starten",
            .paletteOption = "standard (die Vorgabe) oder projector: helle Hintergründe,\n"
                             "dunkler Text und dunkle Stäbe, für einen Beamer im hellen Raum",
            .langOption = "die Sprache: en, fr, de, es oder ru (Vorgabe: die des Systems)",
            .versionOption = "die Version ausgeben, dann beenden",
            .helpOption = "diesen Text ausgeben, dann beenden",
            .labAbout =
                "Das Labor (--lab): ein Turm aus 1 bis 5 Gliedern auf dem vibrierenden\n"
                "Drehpunkt, seine Stabilitätskarte, ein Phasenporträt und die Tasten unten.\n"
                "Ohne Optionen beginnt es mit der Vibration von Szene 3 (a 0.04, w 70, c 0.2),\n"
                "drei Gliedern, jedes um 0.05 geneigt, in Ruhe. --scene K übernimmt zuerst a,\n"
                "w, c, Winkel und Winkelgeschwindigkeiten von Szene K; die übrigen Optionen\n"
                "gelten danach.",
            .linksOption = "1 bis 5 Stäbe",
            .aOption = "Amplitude des Drehpunkts, in Stablängen, 0 bis 1",
            .wOption = "Kreisfrequenz des Drehpunkts, Radiant je Zeiteinheit, 0 bis 1000",
            .cOption = "Dämpfung, je Zeiteinheit, 0 bis 10",
            .tiltOption = "die Winkel der Stäbe gegen die Senkrechte in Radiant, einer je\n"
                          "Glied, der Stab am Drehpunkt zuerst: --tilt 0.1,0,-0.05; ein\n"
                          "Neustart kehrt zu ihnen zurück",
            .spinOption = "die Winkelgeschwindigkeiten der Stäbe zu Beginn, Radiant je\n"
                          "Zeiteinheit, eine je Glied wie bei --tilt: --spin 0,0,1.5; ein\n"
                          "Neustart setzt sie auf null",
            .lengthOption = "die Stablänge, für die Anzeige und Karte Werte zeigen, 1 bis 500\n"
                            "Zentimeter (Vorgabe 20); die Bewegung ist bei jeder Länge gleich",
            .portraitOption = "fester Maßstab des Phasenporträts: A der halbe Winkelbereich,\n"
                              "1/64 bis 4, W der der Winkelgeschwindigkeit, 1/64 bis 64, je\n"
                              "eine Zweierpotenz: --portrait 1/8,0.5; die Taste f schaltet auf\n"
                              "automatisch und zurück",
            .compareOption = "zwei Türme nebeneinander mit demselben Start, der zweite auf einem\n"
                             "Drehpunkt mit eigenem a und w (Taste t schaltet ihn ein und aus, o\n"
                             "wählt den Turm, den die Tasten für a, w und die Karte einstellen);\n"
                             "eine Szene gibt dem zweiten a = 0",
            .a2Option = "a des zweiten Turms, 0 bis 1 (Vorgabe 0: ein ruhender Drehpunkt)",
            .w2Option = "w des zweiten Turms, 0 bis 1000 (Vorgabe: das des ersten)",
            .stopAtOption = "beim ersten Schritt anhalten, der die Modellzeit T (0 bis 1e6)\n"
                            "erreicht, wie Space anhält; ein Neustart (R) hält dort wieder an",
            .keysParagraph = "Tasten: ",
            .keysEnd = ".",
            .labQuit = "Ctrl+Q und das Schließen des Fensters beenden auch das Labor sofort; Pause "
                       "tut\ndort nichts (Space hält es an).",
            .exitStatus =
                "Rückgabewert: 0, wenn die Vorführung oder das Labor endet oder abgebrochen "
                "wird,\n1, wenn sich keine Anzeige öffnen lässt, 2 bei einem falschen "
                "Argument.",
            .usageErrorFormat = "pendulums: %s; siehe 'pendulums --help'",
            .needsValue = "braucht einen Wert",
            .paletteNeedsNameFormat = "braucht einen Namen: %s",
            .paletteTakesFormat = "erwartet %s, nicht %s",
            .lastChoice = " oder ",
            .sceneNeedsNumber = "braucht eine Szenennummer von 0 bis 9",
            .sceneTakesFormat = "erwartet eine Szenennummer von 0 bis 9, nicht %s",
            .unknownOptionFormat = "unbekannte Option %s",
            .unexpectedArgumentFormat = "unerwartetes Argument %s",
            .onlyForLabFormat = "%s gilt nur für das Labor (--lab)",
            .renderAbout =
                "Lässt die Vorführung oder das Labor ohne Fenster laufen, genau wie das\n"
                "Programm sie laufen lässt, und zeichnet sie auf.\nJede Abfrage der "
                "Tastatur zählt als ein Bild des Fensters, 1/60 s.",
            .renderScreen =
                "das Raster, während der Bildschirm NAME auf seine Taste wartet: startup\n"
                "(bevor der Titel erscheint), title, panel-0 .. panel-9,\n"
                "closing-1 .. closing-3",
            .renderScene = "N Bilder der Szene K (0-9), gestartet, wie die Vorführung sie startet",
            .renderKeysOption = "die Abfrage nach Bild F antwortet KEY (ein druckbares\n"
                                "Zeichen); h und k ändern den Schritt, jede andere Taste\n"
                                "beendet die Szene und die Ausgaben bei diesem Bild",
            .renderPngOption = "das Raster nach dem letzten Bild",
            .renderTrajectoryOption = "CSV: step,t,theta1,theta2,theta3,omega1,omega2,omega3,\n"
                                      "drawTime, eine Zeile vor dem ersten Schritt und eine\n"
                                      "nach jedem Runge-Kutta-Schritt (- für Standardausgabe)",
            .renderGifOption = "Bilder 1..N, je 2 cs, jedes sechste ausgelassen",
            .renderPresentation =
                "der ganze Lauf: Titel, Tafeln und Schlussbilder je 4 s, jede Szene N\n"
                "Bilder (Vorgabe 600)",
            .renderLab =
                "N Bilder des Labors, gestartet, wie pendulums --lab es startet (siehe\n"
                "pendulums --help zu Einstellungen und Tasten); --keys wie bei --scene,\n"
                "jede Taste eine des Labors; die Ausgaben wie bei --scene, aber die\n"
                "Trajektorie ist step,t,theta1,...,thetaN,omega1,...,omegaN für die N\n"
                "Glieder des Starts, eine Zeile bei t = 0 und eine nach jedem\n"
                "Runge-Kutta-Schritt; --portrait legt den Maßstab des Phasenporträts fest,\n"
                "--scale die Bildgröße\n"
                "--compare [--a2 A] [--w2 W]: zwei Türme, wie pendulums --lab --compare;\n"
                "PNG und GIF zeigen beide, und die Zeilen der Trajektorie, weiter eine nach\n"
                "jedem Schritt des ersten Turms, gehen weiter mit second_t, second_theta1,\n"
                "..., second_omegaN: der zweite Turm, wie er dann steht, seine Schritte im\n"
                "Wechsel mit denen des ersten bis zu der Zeit, bei der diese enden\n"
                "--stop-at T: der Lauf hält beim ersten Schritt mit t >= T an (0 bis 1e6),\n"
                "wie Space ihn anhält, und ein Neustart hält ihn dort wieder an\n"
                "--map-filled: jede Zelle der Stabilitätskarte vor dem ersten Bild\n"
                "berechnet, sodass eine Aufnahme von Anfang an die ganze Karte zeigt",
            .renderStretchOption = "640 x 480, wie der 4:3-Bildschirm es zeigt (das GIF immer)",
            .renderScaleOption = "PNG und GIF in N x 640 x 480 (1 bis 8), gestreckt, jedes\n"
                                 "Pixel N-mal waagerecht und senkrecht wiederholt",
            .renderPaletteOption = "die Farben von PNG und GIF: standard (die Vorgabe) oder\n"
                                   "projector, helle Hintergründe und dunkler Text für einen\n"
                                   "hellen Raum",
            .renderLangOption = "die Sprache der Bildschirme: en, fr, de, es oder ru",
            .toolVersionOption = "die Version",
            .toolHelpOption = "dieser Text",
            .renderEnd =
                "Der Wert einer Option kann als --option WERT oder --option=WERT folgen. Kein\n"
                "Ausgabename darf auf die Endung eines anderen Formats enden (--png x.jpg); ein\n"
                "Name ohne Endung, /dev/stdout, /dev/fd/N oder ein FIFO wird unverändert\n"
                "beschrieben, und - ist die Standardausgabe (für eine Ausgabe; PNG oder GIF nur,\n"
                "wenn sie kein Terminal ist).\n"
                "Dateien werden ganz oder gar nicht geschrieben. Rückgabewert: 0 fertig, 1 eine\n"
                "Ausgabe ließ sich nicht schreiben, 2 ein falsches Argument.",
            .stabilityLinksOption = "Stäbe der Kette, 1 bis 5 (Vorgabe 3); die Punkte der Szenen\n"
                                    "gehören zu den drei Stäben der Vorführung: markiert und\n"
                                    "gelistet nur bei 3",
            .stabilityAOption = "Amplituden der Vibration, in Stablängen (Vorgabe 0:0.12)",
            .stabilityWOption = "Kreisfrequenzen der Vibration (Vorgabe 0:160)",
            .stabilityGridOption = "Punkte längs a und w (Vorgabe 281x561, einer je Diagrammpixel)",
            .stabilityCOption = "Dämpfung (Vorgabe 0.2)",
            .stabilityPngOption =
                "das Diagramm, 640 x 480 (das Raster 640 x 350 auf 4:3 gestreckt)",
            .stabilityScaleOption = "das Diagramm in N x 640 x 480 (1 bis 8), jedes Pixel N-fach",
            .stabilityCsvOption = "eine Zeile je Punkt: a,w,maxModulus,stable",
            .stabilityLangOption = "die Sprache: en, fr, de, es oder ru",
            .stabilityEnd =
                "Der Wert einer Option kann als --option WERT oder --option=WERT folgen. Jeder\n"
                "Dateiname endet auf das, was hineingeschrieben wird: .png oder .csv, groß oder\n"
                "klein geschrieben.",
            .unknownToolOption = "unbekannte Option (siehe --help)",
            .unexpectedToolArgument = "unerwartetes Argument (siehe --help)",
            .unexpectedAfterFlagFormat =
                "unerwartetes Argument; %s erwartet keinen Wert (siehe --help)",
            .takesNoValue = "erwartet keinen Wert (siehe --help)",
            .needsFileName = "braucht einen Dateinamen",
            .notToStandardOutput = "kann nicht auf die Standardausgabe schreiben; bitte eine Datei "
                                   "nennen",
            .holdsControlFormat = "%s enthält ein Steuerzeichen",
            .notEndingInFormat = "%s ist kein Dateiname mit der Endung %s",
            .notWholeFormat = "%s ist keine ganze Zahl von 1 bis %d",
            .standardOutputTaken = "die Standardausgabe gehört schon einer anderen Ausgabe",
            .notScreenFormat = "%s ist nicht startup, title, panel-0..panel-9 oder closing-1..3",
            .notSceneFormat = "%s ist nicht 0 bis 9",
            .notPaletteFormat = "%s ist nicht %s",
            .expectedKeyAtFrame = "KEY@FRAME erwartet",
            .keyNotPrintable = "eine Taste muss ein druckbares Zeichen sein",
            .expectedSingleKey = "KEY@FRAME erwartet, mit einem einzelnen Zeichen als Taste",
            .frameMustBeFormat = "ein Bild muss eine ganze Zahl von 1 bis %d sein",
            .twoKeysAtFormat = "zwei Tasten nach Bild %d",
            .frameAfterLastFormat = "Bild %d liegt nach dem letzten Bild %d",
            .onlyWithSceneOrPresentation = "nur mit --scene oder --presentation",
            .onlyWithScene = "nur mit --scene",
            .onlyWithScreenOrScene = "nur mit --screen oder --scene",
            .onlyWithLab = "nur mit --lab",
            .onlyWithPng = "nur mit --png",
            .onlyWithPngOrGif = "nur mit --png oder --gif",
            .needsPng = "braucht --png FILE",
            .needsGif = "braucht --gif FILE",
            .needsFrames = "braucht --frames N",
            .needsOutput = "braucht eine Ausgabe: --png, --trajectory oder --gif",
            .notWithScreenOrPresentation = "nicht mit --screen oder --presentation",
            .noMode = "kein Modus",
            .giveMode = "bitte --screen, --scene, --presentation oder --lab angeben (siehe --help)",
            .onlyOneMode = "nur eines von --screen, --scene und --presentation",
            .sameFileFormat = "%s und %s nennen dieselbe Datei",
            .terminalOutput = "die Standardausgabe ist ein Terminal; bitte eine Datei nennen oder "
                              "in eine Pipe leiten",
            .notRangeFormat = "%s ist nicht MIN:MAX mit 0 <= MIN < MAX <= %d",
            .notGridFormat = "%s ist nicht NAxNW mit ganzen Zahlen von 2 bis %d",
            .gridTooLargeFormat = "%s hat mehr als %d Punkte",
            .notDampingFormat = "%s ist keine Dämpfung von 0 bis %d",
            .stopped = "durch ein Signal abgebrochen; unfertige Dateien entfernt",
            .standardOutputFailedFormat = "%s: kann nicht auf die Standardausgabe schreiben: %s",
            .noDisplayFormat = "kann die Anzeige nicht öffnen: %s",
            .addressTooLongFormat = "die Adresse ist länger als %d Zeichen",
            .summaryModes = "Eigenfrequenzen der Kette:",
            .summaryBandFormat = "klassisches Band: %.4f / w < a < %.5f",
            .summaryGridOneThreadFormat =
                "Gitter %d x %d, a %g..%g, w %g..%g, c %g: %.3f s mit %d Thread, %.0f Punkte/s je "
                "Thread",
            .summaryGridFormat = "Gitter %d x %d, a %g..%g, w %g..%g, c %g: %.3f s mit %d Threads, "
                                 "%.0f Punkte/s je Thread",
            .summaryStableFormat = "stabil: %d von %.0f Punkten",
            .summarySceneFormat = "Szene %d: a %g, w %g, c %g: max |Multiplikator| %.6f, %s",
            .summaryStable = "stabil",
            .summaryUnstable = "instabil",
            .summaryIntervalFormat =
                " (stabil für %.5f < a < %.5f bei diesem w; klassisch %.5f..%.5f)",
        },
    .page =
        {
            .presentationPicture = "Die Vorführung; weiter mit Tippen oder Klick",
            .labPicture = "Das Labor; Tippen auf die Karte setzt a und w, und eine Kugel lässt "
                          "sich ziehen",
            .controlsName = "Steuerung",
            .laboratory = "Labor",
            .laboratoryTip = "Die Vorführung verlassen und ins Labor wechseln",
            .projector = "Beamerfarben",
            .projectorTip = "Helle Hintergründe und dunkler Text, für einen Beamer im hellen Raum",
            .keysHint = "Jede Taste oder ein Tippen aufs Bild geht weiter. In einer Szene ist [h] "
                        "schneller, [k] langsamer. [Pause] hält das Bild bis zur nächsten Taste "
                        "an. [Ctrl+C] bricht ab, [Alt+Enter] schaltet auf Vollbild, [Tab] führt "
                        "zu den Knöpfen.",
            .touchKeysHint = "Tippen aufs Bild geht weiter. In einer Szene ändern Schneller und "
                             "Langsamer das Tempo; Pause hält das Bild bis zum nächsten Tippen an.",
            .labControlsName = "Steuerung des Labors",
            .sceneListName = "a, w, c, Winkel und Winkelgeschwindigkeiten einer Szene laden",
            .sceneList = "Szene\u2026",
            .sceneFormat = "Szene %d",
            .copyLink = "Link kopieren",
            .fullScreen = "Vollbild",
            .leaveFullScreen = "Vollbild beenden",
            .labKeysHint = "Die Tasten stehen in der letzten Zeile des Bildes; [F1] oder [?] zeigt "
                           "sie alle. Tippen oder Klicken auf die Karte setzt a und w; eine Kugel "
                           "ziehen neigt ihren Stab.",
            .labTouchKeysHint = "Tippen auf die Karte setzt a und w; eine Kugel ziehen neigt ihren "
                                "Stab. Hilfe zeigt, was jeder Knopf tut.",
            .valuesAndSaves = "Werte und Speichern",
            .saves = "Speichern",
            .fieldsName = "Werte des Labors",
            .linksField = "Glieder",
            .aField = "a",
            .wField = "w",
            .cField = "c",
            .lengthField = "Stablänge",
            .stopField = "anhalten bei t =",
            .aUnitFormat = "Stablängen, %s",
            .wUnitFormat = "rad je Zeiteinheit, %s",
            .cUnit = "je Zeiteinheit",
            .lengthUnit = "cm",
            .noStop = "nie",
            .millimetresFormat = "%s mm",
            .hertzFormat = "%s Hz",
            .typeNumber = "Eine Zahl eingeben",
            .noLaboratory = "kein Labor läuft",
            .savesName = "Speichern",
            .language = "Sprache",
            .savePicture = "Bild speichern",
            .savePictureTip = "Das Bild als PNG, 1280 x 960, in den gezeigten Farben",
            .saveData = "Daten speichern",
            .saveDataTip = "Die Schritte des Laufs, t, Winkel und Winkelgeschwindigkeiten als CSV",
            .saveMap = "Karte speichern",
            .saveMapTip = "Die Zellen der Stabilitätskarte als CSV",
            .record = "Aufnehmen",
            .recordTip = "Ein GIF des Bildschirms, höchstens zwei Minuten",
            .stopRecording = "Aufnahme beenden",
            .presentationEnded = "Die Vorführung ist zu Ende.",
            .labEnded = "Das Labor ist beendet.",
            .startAgain = "Neu starten",
            .aGroup = "a, die Amplitude des Antriebs",
            .wGroup = "w, die Frequenz des Antriebs",
            .cGroup = "c, die Dämpfung",
            .linksGroup = "Glieder",
            .lengthGroup = "Länge der Stäbe",
            .copiedSettingsFormat =
                "Einstellungen kopiert: hinter die Adresse der Seite anfügen (%s)",
            .settingsFormat = "Die Einstellungen: hinter die Adresse der Seite anfügen (%s)",
            .linkCopiedFormat = "Link kopiert: %s",
            .linkFormat = "Der Link: %s",
            .addressRefusedFormat = "Die Einstellungen der Adresse wurden nicht übernommen (%s); "
                                    "das Labor öffnet mit seinen eigenen.",
            .demonstrationFormat = "Die Vorführung, %s; weiter mit Tippen oder Klick",
            .titleShownFormat = "ihr Titel: %s",
            .panelShownFormat = "Tafel %d von 10",
            .sceneShownFormat = "Szene %d, der Turm in Bewegung",
            .closingShownFormat = "Schlussbild %d von 3",
            .sceneSpokenFormat = "Szene %d, der Turm in Bewegung",
            .labNameFormat = "Das Labor: %s, %s; Tippen auf die Karte setzt a und w, und eine "
                             "Kugel lässt sich ziehen",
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
    .notLanguageFormat = "ist keine der Sprachen %s",
};

}  // namespace pendulums
