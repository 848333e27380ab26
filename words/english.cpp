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

            .vibrationFormat = "a %.4g  w %.4g",
            .linksFormat = "c %.3g  N %d",
            .speedFormat = "speed %d",
            .slowSpeedFormat = "speed 1/%d",
            .timeFormat = "t %.2f",
            .paused = "paused",
            .running = "running",
            .stable = "upright stable",
            .unstable = "upright unstable",
            .largestMultiplierFormat = "largest |mult| %.4f",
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
            .notNonNegative = "is not a finite number of 0 or more",
            .notFinite = "is not a finite number",
            .notTilt = "is not a list of one to five numbers, T1,T2,...",
            .notScene = "is not a scene number from 0 to 9",
            .notSetting = "is not a setting (links, a, w, c, tilt, scene)",
            .notPair = "is not name=value",
            .tiltMismatchFormat = "tilt: %s for %s; give one per link",
            .oneAngleFormat = "%d angle",
            .anglesFormat = "%d angles",
            .oneLinkFormat = "%d link",
            .linksCountFormat = "%d links",
        },
};

// The one language so far; another is one more file, chosen here.
const Catalogue& words() {
  return english;
}

}  // namespace pendulums
