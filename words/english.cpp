#include "words/catalogue.h"

namespace pendulums {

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

            .vibrationFormat = "a %s  w %s",
            .linksFormat = "c %s  N %d",
            .speedFormat = "speed %d",
            .slowSpeedFormat = "speed 1/%d",
            .timeFormat = "t %s",
            .paused = "paused",
            .running = "running",
            .stable = "upright stable",
            .unstable = "upright unstable",
            .largestMultiplierFormat = "largest |mult| %s",
            .largestMultiplierInfinite = "largest |mult| inf",
            .largestMultiplierNone = "largest |mult| -",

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
            .legendStable = "stable",
            .legendUnstable = "unstable",
            .legendClassical = "classical",
            .legendScenes = "o scenes",
            .legendNow = "+ now",

            .portraitTitleFormat = "rod %d phase",
            .portraitScaleFormat = "angle +-%g  speed +-%g",
            .traceScaleFormat = "angle +-%g",

            .settingsName = "laboratory",
            .notLinkCount = "is not a whole number from 1 to 5",
            .notInRangeFormat = "is not a number from 0 to %g",
            .notTilt = "is not a list of one to five numbers, T1,T2,...",
            .notScene = "is not a scene number from 0 to 9",
            .notSetting = "is not a setting (links, a, w, c, tilt, spin, scene)",
            .notPair = "is not name=value",
            .tiltMismatchFormat = "tilt: %s for %s; give one per link",
            .oneAngleFormat = "%d angle",
            .anglesFormat = "%d angles",
            .oneLinkFormat = "%d link",
            .linksCountFormat = "%d links",
            .notSpin = "is not a list of one to five numbers, W1,W2,...",
            .spinMismatchFormat = "spin: %s for %s; give one per link",
            .oneSpeedFormat = "%d speed",
            .speedsFormat = "%d speeds",
            .lostFormat = "lost at t %s; reset",
            .lostNoticeFormat =
                "at t = %.2f the motion left what the integrator can follow; the tower was set up "
                "again",
            .lostAgainNoticeFormat = "the motion was lost %d times in all, the last at t = %.2f",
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
                        .help = "while paused: one refresh's steps (0.03 time units at speed 1)",
                        .keyLine = ". step"},
            .labFaster = {.label = "Faster",
                          .helpKeys = "+ -",
                          .help = "faster, slower: speed 1/16 to 16, by the steps per refresh",
                          .keyLine = "+- speed"},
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
                         .help = "scene K's a, w, c, angles and speeds",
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
                        .help = "this help; any key goes back",
                        .keyLine = "? help"},
            .labLeave = {.label = "Leave", .helpKeys = "Esc", .help = "leave"},
            .labHelpTitle = "The laboratory: its keys",
            .labPointer = {.helpKeys = "Pointer",
                           .help = "a tap on the map sets a and w there; drag a bob to tilt its "
                                   "rod"},
            .labHelpNotes =
                "The map: cyan where the upright tower is stable, blue where it is not,\n"
                "filled coarse to fine; + is the current a and w, the circles the scenes,\n"
                "yellow the classical band. The portrait: angle across, angular velocity\n"
                "up, a yellow dot each period. Each period is n >= 32 steps, none over 0.01.",
            .presentationGoOn = {.label = "Next",
                                 .help = "any key leaves the title, a panel or a closing screen "
                                         "and ends a scene"},
            .presentationFaster = {.label = "Faster (h)",
                                   .help = "during a scene h doubles and k halves its speed"},
            .presentationSlower = {.label = "Slower (k)"},
            .presentationFullScreen = {.label = "Full screen",
                                       .help = "Alt+Enter switches between full screen and a "
                                               "window"},
            .presentationStop = {.label = "Stop", .help = "Ctrl+C or Ctrl+Break stops the program"},
        },
};

// The one language so far; another is one more file, chosen here.
const Catalogue& words() {
  return english;
}

}  // namespace pendulums
