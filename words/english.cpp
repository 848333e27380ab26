/*
 * Holds the English wording of the program as one constant table with no logic of its own. The
 * table is grouped by where the words appear: the narrated presentation, the laboratory, the key
 * descriptions, the command-line programs, the web page and the notices around the picture. Some
 * entries are finished text, while others are printf-style patterns whose gaps are filled at run
 * time, so wording and calling code must agree on the arguments. Singular and plural are separate
 * entries, such as "%d link" and "%d links". Limits and scene settings are written out inside the
 * prose, so a changed range has to be changed here too.
 */
#include "words/catalogue.h"

namespace pendulums {

// constinit makes the compiler reject any initialiser that needs run-time work, so the table is
// ready before dynamic initialisation starts. Designated initialisers must follow the members'
// declaration order, and a member left out, like labSlower's help, takes its default. Keep each
// pattern's conversions in type and order; %% prints one percent sign. Position carries meaning in
// sceneShows: entry 4 says "as 3" and entry 9 "as 8", counting from 0. A comma lost between two
// strings joins them and shifts later entries. Quoted numbers are worked out: sqrt(2) / 70 is
// about 0.0202, so a 0.02 falls and 0.021 stays up.
constinit const Catalogue english = {
    .breakLine = "*Break*",
    .breakReturnLine = "Hit any key to return to system",

    .title =
        {
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "*****************",
            .by = "by",
            .author = "Merrow Quaile",
            .chapter = "Software for Chapter Fifteen:",
            .work = "The Upturned Tower of Pendulums",
        },

    .panels =
        {
            {.lines = {"Three pendulum rods are linked together,",
                       "and one of them is attached to a pivot..."}},
            {.lines = {"The pendulums can, in principle,", "be turned upside-down and balanced",
                       "on top of one another, provided", "they are EXACTLY vertical....."}},
            {.lines = {"But they are hopelessly UNSTABLE", "in this position. The smallest",
                       "disturbance will cause them to", "collapse....."}},
            {.lines = {"Yet, according to the theorem on", "page 152, they can be stabilised",
                       "in the upside-down state if the", "pivot is vibrated up and down very",
                       "rapidly and by a small amount...."}},
            {.lines = {"The pivot vibrations are so small and rapid",
                       "that it may be difficult to see them clearly",
                       "in the animation. Here is the previous",
                       "sequence, greatly slowed down..."}},
            {.lines = {"The vibrated pendulums can withstand",
                       "quite large disturbances, and still", "wobble back, gradually, to the",
                       "upside-down state....."}},
            {.lines = {"Here is another example...."}},
            {.lines = {"Inevitably, however, a large enough",
                       "disturbance will make them fall over....."}},
            {.lines = {"In some circumstances, the pendulums can",
                       "avoid falling over in a different way,",
                       "by performing a curious dance around", "the upside-down state..."}},
            {.lines = {"Here is the same dancing again,", "in slow motion....."}},
        },

    .bookClosing =
        {
            .designed = "This software was designed to",
            .illustrates = "illustrate Chapter 15 of",
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "****************",
            .by = "by",
            .authorYear = "Merrow Quaile 2OO2",
        },
    .moreClosing =
        {
            .account = "A slightly more technical account",
            .foundIn = "can be found in Chapter 12 of",
            .book = "Maxims of Moving Lines",
            .byAuthorYear = "by Merrow Quaile 1997",
        },
    .closingNotice = "Press any key to end the program.",

    .lab =
        {
            .title = "The laboratory: a tower of pendulums on a vibrated pivot",

            .amplitudeFormat = "a %s = %s mm",
            .driveFormat = "w %s = %s Hz",
            .dampingFormat = "c %s = %s/s  N %d",
            .timeFormat = "t %s = %s s",
            .paceFormat = "pace %d  L %s cm",
            .slowPaceFormat = "pace 1/%d  L %s cm",
            .paused = "paused",
            .pausedAtFormat = "paused at t = %s",
            .running = "running",
            .stable = "upright stable",
            .unstable = "upright unstable",
            .largestMultiplierFormat = "largest |mult| %s",
            .largestMultiplierInfinite = "largest |mult| inf",
            .largestMultiplierNone = "largest |mult| -",
            .towerUp = "tower now: up",
            .towerSwinging = "tower now: swinging",
            .towerFallen = "tower now: fallen",

            .mapTitleOneLinkFormat = "upright stability, %d link, c %.3g",
            .mapTitleFormat = "upright stability, %d links, c %.3g",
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
            .legendUnstable = "unstable",
            .legendClassical = "classical",
            .legendScenes = "o scenes",
            .legendNow = "+ now",

            .portraitTitleFormat = "rod %d phase",
            .portraitAcrossFormat = "\u2192angle \u00b1%s",
            .portraitUpFormat = "\u2191ang. vel. \u00b1%s, %s",
            .portraitAutomatic = "auto",
            .portraitFixed = "fixed",
            .traceTitle = "angles",
            .traceScaleFormat = "\u2191\u00b1%s \u2192%d s",

            .settingsName = "laboratory",
            .notLinkCount = "is not a whole number from 1 to 5",
            .notInRangeFormat = "is not a number from 0 to %g",
            .notInRangeFromFormat = "is not a number from %g to %g",
            .notTilt = "is not a list of one to five numbers, T1,T2,...",
            .notScene = "is not a scene number from 0 to 9",
            .notSetting = "is not a setting (links, a, w, c, tilt, spin, scene, length, scale)",
            .notPair = "is not name=value",
            .tiltMismatchFormat = "tilt: %s for %s; give one per link",
            .oneAngleFormat = "%d angle",
            .anglesFormat = "%d angles",
            .oneLinkFormat = "%d link",
            .linksCountFormat = "%d links",
            .notSpin = "is not a list of one to five numbers, W1,W2,...",
            .spinMismatchFormat = "spin: %s for %s; give one per link",
            .oneAngularVelocityFormat = "%d angular velocity",
            .angularVelocitiesFormat = "%d angular velocities",
            .notPortraitScale = "is not A,W: the portrait's half ranges, powers of two, the "
                                "angle's from 1/64 to 4, "
                                "the angular velocity's from 1/64 to 64",
            .givenTwice = "given twice",
            .lostFormat = "lost at t %s; reset",
            .lostNoticeFormat =
                "at t = %.2f the motion left what the integrator can follow; the tower was set up "
                "again",
            .lostAgainNoticeFormat = "the motion was lost %d times in all, the last at t = %.2f",
            .runCsvCommentFormat = "# pendulums laboratory run: %d links, a %g, w %g, c %g, the "
                                   "last %.2f time units of model time (at most %.0f)",
            .recordingFormat = "REC %.1f s",

            .towerTitleOneLinkFormat = "the tower, %d link",
            .towerTitleFormat = "the tower, %d links",
            .sceneLineFormat = "scene %d: a %g w %g c %g",
            .sceneShows = {"rods swinging, still pivot", "balanced EXACTLY upright",
                           "a tiny push: it collapses", "vibrated pivot: it stays up",
                           "as 3 (the show slows it)", "a large push: wobbles back",
                           "another push: wobbles back", "a larger push: it falls",
                           "a dance around upside-down", "as 8 (the show slows it)"},
            .sceneOtherLinks = "(in the show with 3 rods)",
            .firstTowerTitleFormat = "+ a %s w %s",
            .secondTowerTitleFormat = "x a %s w %s",
            .towerStableFormat = "stable %s",
            .towerUnstableFormat = "unstable %s",
            .modulusInfinite = "inf",
            .modulusNone = "-",
            .poseUp = "now up",
            .poseSwinging = "now swinging",
            .poseFallen = "now fallen",
            .notCompare = "is not 0 (off) or 1 (on)",
        },

    .keys =
        {
            .labPause = {.label = "Pause",
                         .title = "Pause, or go on",
                         .helpKeys = "Space",
                         .help = "pause, or go on",
                         .keyLine = "Spc pause"},
            .labStep = {.label = "Step",
                        .title = "One refresh's steps while paused",
                        .helpKeys = ".",
                        .help = "while paused: one refresh's steps (0.03 time units at pace 1)"},
            .labFaster = {.label = "Faster",
                          .helpKeys = "+ -",
                          .help = "faster, slower: pace 1/16 to 16, by the steps per refresh",
                          .keyLine = "+- pace"},
            .labSlower = {.label = "Slower"},
            .labKnockLeft = {.label = "Knock left",
                             .title = "Knock the tower to the left",
                             .helpKeys = "[ ]",
                             .help = "knock the tower to the left, to the right: the top rod's\n"
                                     "angular velocity changes by 1 (or the Left, Right arrows)",
                             .keyLine = "[] knock"},
            .labKnockRight = {.label = "Knock right", .title = "Knock the tower to the right"},
            .labReset = {.label = "Reset",
                         .title = "Back to upright, tilted a little, at rest",
                         .helpKeys = "r",
                         .help = "back to upright, tilted a little, at rest, t = 0",
                         .keyLine = "r reset"},
            .labScene = {.helpKeys = "0 to 9",
                         .help = "scene K's a, w, c, angles and angular velocities",
                         .keyLine = "0-9 scene"},
            .labMoreLinks = {.label = "Links +",
                             .title = "One link more",
                             .helpKeys = "n N",
                             .help = "one link more, one fewer (1 to 5)",
                             .keyLine = "nN links"},
            .labFewerLinks = {.label = "Links \u2212", .title = "One link fewer"},
            .labAUp = {.label = "a +",
                       .title = "a up by 0.001",
                       .helpKeys = "a z",
                       .help = "a up, down by 0.001      A Z   by 0.01",
                       .keyLine = "az"},
            .labADown = {.label = "a \u2212", .title = "a down by 0.001"},
            .labAUpLarge = {.label = "a ++", .title = "a up by 0.01"},
            .labADownLarge = {.label = "a \u2212\u2212", .title = "a down by 0.01"},
            .labWUp = {.label = "w +",
                       .title = "w up by 1",
                       .helpKeys = "w x",
                       .help = "w up, down by 1          W X   by 10",
                       .keyLine = "wx"},
            .labWDown = {.label = "w \u2212", .title = "w down by 1"},
            .labWUpLarge = {.label = "w ++", .title = "w up by 10"},
            .labWDownLarge = {.label = "w \u2212\u2212", .title = "w down by 10"},
            .labCUp = {.label = "c +",
                       .title = "c up by 0.05",
                       .helpKeys = "c v",
                       .help = "c up, down by 0.05",
                       .keyLine = "cv"},
            .labCDown = {.label = "c \u2212", .title = "c down by 0.05"},
            .labNextRod = {.label = "Next rod",
                           .title = "The next rod in the phase portrait",
                           .helpKeys = "p",
                           .help = "the next rod in the phase portrait"},
            .labHelp = {.label = "Help",
                        .helpKeys = "F1 ?",
                        .help = "this help; ? Space PgDn or a tap the next page, PgUp back",
                        .keyLine = "? help"},
            .labLeave = {.label = "Leave", .helpKeys = "Esc", .help = "leave"},
            // The rod length's keys.
            .labLongerRods = {.label = "Length +",
                              .title = "Longer rods: the next of 1, 2, 5 ... 500 cm",
                              .helpKeys = "l L",
                              .help = "rod length up, down a step: 1 2 5 10 20 50 100 200 500 cm",
                              .keyLine = "lL"},
            .labShorterRods = {.label = "Length \u2212",
                               .title = "Shorter rods: the next of 500, 200, 100 ... 1 cm"},
            .labPortraitScale = {.label = "Scale",
                                 .title = "The portrait's scale: fixed as it is now, or automatic",
                                 .helpKeys = "f",
                                 .help = "the portrait's scale: fixed as it is now, or automatic",
                                 .keyLine = "f"},
            .labCompare = {.label = "Two towers",
                           .title = "Two towers side by side, or one",
                           .helpKeys = "t o",
                           .help = "two towers side by side, or one; o: which one a, w, map set",
                           .keyLine = "t o"},
            .labChooseTower = {.label = "Other tower",
                               .title = "The other tower for a, w and the map"},
            .labRecord = {.label = "Record",
                          .title = "Record the screen as a GIF, or stop and save it",
                          .helpKeys = "g",
                          .help = "records the screen as a GIF, 2 minutes at most; g again saves "
                                  "it"},
            .labHelpTitle = "The laboratory: its keys",
            .labPointer = {.helpKeys = "Pointer",
                           .help = "a tap on the map sets a and w there; drag a bob to tilt its "
                                   "rod"},
            .labHelpReadingTitle = "Reading the screen",
            .labHelpReading =
                "The map: cyan where the upright tower is stable, blue where it is not,\n"
                "filled coarse to fine; + is the current a and w, the circles the scenes,\n"
                "yellow the classical band, its estimate for small a and large w.\n"
                "The trace: every rod's angle over the last four seconds, the newest at\n"
                "the right, each rod in its bob's colour, as the numbers in its title.\n"
                "The portrait: one rod's angle across, its angular velocity up, over the\n"
                "same four seconds (p the next rod). A yellow dot at the end of each drive\n"
                "period marks where the rod then is: the stroboscopic section. Its scale\n"
                "is automatic (auto) or, after f, fixed where it stood, to compare runs.\n"
                "largest |mult|: how much a small motion about upright grows or shrinks in\n"
                "one drive period, the largest modulus of the Floquet multipliers of the\n"
                "linearised motion. Below 1 small motions die away: 0.99 is about 1 % less\n"
                "each period; above 1 they grow: 1.17 is about 17 % more each period. With\n"
                "damping a stable tower's multipliers all lie strictly inside the unit\n"
                "circle, the largest strictly below 1.\fJust above the band's upper edge \"upright "
                "unstable\" means a lasting\n"
                "flutter of a few hundredths of a radian, not a fall.\n"
                "\"upright stable\" is a verdict on the upright state, for small motions;\n"
                "the tower's present pose beside it (up, swinging, fallen) says what the\n"
                "tower is doing now: a knocked or dragged tower can hang under a stable\n"
                "verdict, and a large push can fall or dance where small ones die away.\n"
                "Units: rods L cm long and g = 9.81 m/s^2. The model measures lengths in\n"
                "rods and time in units of sqrt(L/g), 0.143 s for rods of 20 cm: a is in\n"
                "rod lengths, w in radians per time unit, c per time unit.\n"
                "Steps: each drive period is n >= 32 equal steps, none over 0.01 time\n"
                "units, so that each yellow dot falls exactly at a period's end.",
            .labHelpWhyTitle = "Why does it stay up?",
            .labHelpWhy =
                "Upside down, gravity turns a leaning rod further over: with a still pivot\n"
                "the upright state is unstable. Scene 1 balances exactly upright; scene 2's\n"
                "tiny push brings the tower down.\n"
                "Shake the pivot up and down, fast and by a little. The rod's small quick\n"
                "wobble keeps in step with the pivot's push, and over each period their\n"
                "effect does not cancel: it turns the rod back towards the line of shaking.\n"
                "For one rod this averaged effect is Kapitza's effective potential: it\n"
                "holds the rod up when a^2 w^2 > 2 g L in physical terms (a the amplitude,\n"
                "w the angular frequency), that is a w > sqrt(2) in the model's units, for\n"
                "small a. At w 70 that is a above 0.0202: N twice for one rod, then Z\n"
                "twice (a 0.02) and it falls; r, then a once (a 0.021), and it stays up.\fA chain "
                "of rods moves in modes, slow and fast, and the vibration must hold\n"
                "the slowest up without shaking the fastest into resonance: the band.\n"
                "Below its lower edge the vibration is too weak and the tower falls: scene\n"
                "3 (a 0.04, w 70), then Z once to a 0.03.\n"
                "Inside the band the tower recovers from pushes (scenes 3, 5 and 6) unless\n"
                "it is pushed too far: scene 7, scene 6's push a tenth larger, falls.\n"
                "Above its upper edge the vibration itself drives a flutter: scene 3, then\n"
                "A three times and a three times (a 0.073), and the tower keeps fluttering\n"
                "by about 0.04 radians; at a 0.08 it goes over.\n"
                "Scene 8 (a 0.06, w 40) is inside the band: its zig-zag start settles into\n"
                "a lasting dance of about 0.16 radians, though small motions die away.\n"
                "Scenes 4 and 9 are 3 and 8 again; here - slows the run down instead.",
            .labHelpPageFormat =
                "page %d of %d: ? or Space the next, PgUp the one before, any other key back",
            .labHelpLastPageFormat = "page %d of %d: PgUp the one before, any other key back",
            .presentationGoOn =
                {.label = "Next",
                 .help = "any key leaves the title, a panel or a closing screen "
                         "and ends a scene"},
            .presentationFaster =
                {.label = "Faster (h)", .help = "during a scene h doubles and k halves its speed"},
            .presentationSlower = {.label = "Slower (k)"},
            .presentationFullScreen = {.label = "Full screen",
                                       .help = "Alt+Enter switches between full screen and a "
                                               "window"},
            .presentationStop = {.label = "Stop", .help = "Ctrl+C or Ctrl+Break stops the program"},
            .presentationQuit = {.help = "Ctrl+Q or closing the window ends it at once"},
            .presentationPause =
                {.label = "Pause",
                 .title = "Hold the picture; any key, a tap or a second click "
                          "goes on",
                 .help = "Pause holds the picture until the next key, which "
                         "goes no further"},
            .presentationSave = {.help = "Ctrl+S saves the picture as a PNG in the pictures "
                                         "folder (in the laboratory also its run and map as CSV)"},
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
            .lastChoice = " or ",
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
            .language = "Language",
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
            .hint = "Ctrl+Q quits, Alt+Enter switches window and full screen, Pause pauses",
            .pageHint = "Alt+Enter switches window and full screen, Pause pauses",
            .paused = "Paused: any key goes on",
            .savedOneFormat = "Saved %s in %s",
            .savedThreeFormat = "Saved %s, %s and %s in %s",
            .cannotSaveFormat = "Cannot save in %s: %s",
            .touchHint = "A tap on the picture goes on; the Pause button pauses",
            .touchPaused = "Paused: a tap goes on",
            .labReducedMotion =
                "Paused because your system asks for reduced motion: press Space or Pause to start",
        },
    .notLanguageFormat = "is not one of the languages %s",
};

}  // namespace pendulums
