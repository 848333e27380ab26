#include "words/catalogue.h"

namespace pendulums {

const Catalogue english = {
    .breakLine = "*Break*",
    .breakReturnLine = "Hit any key to return to system",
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
                        .help = "while paused: one refresh's steps (three at speed 1)",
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
                "The map: green where the upright tower is stable, blue where it is not,\n"
                "filled coarse to fine; + is the current a and w, the circles the scenes,\n"
                "yellow the classical band. The portrait: angle across, angular velocity\n"
                "up, a yellow dot once per period of the pivot.",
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

const Catalogue& words() {
  return english;
}

}  // namespace pendulums
