#pragma once

namespace pendulums {

// Every text a user reads, in one language. Where a text goes on the screen (row, column,
// colour) belongs to the screen that shows it; the catalogue keeps only the words. A language is
// one file that defines a Catalogue.
struct Catalogue {
  // The screen model's break prompt, on rows 24 and 25.
  const char* breakLine = "";
  const char* breakReturnLine = "";

  // The words of one row of a mode's key table: the page's button and its tip, and the help's
  // keys and text ("" for a row that the row above tells too, its lines apart by '\n'), and the
  // laboratory's one-line key map's part; "" where the row has none.
  struct KeyWords {
    const char* label = "";
    const char* title = "";
    const char* helpKeys = "";
    const char* help = "";
    const char* keyLine = "";
  };
  // Row by row as laboratory/lab_key_table.cpp and presentation/presentation_key_table.cpp list
  // them, with the rest of the laboratory's help screen.
  struct Keys {
    KeyWords labPause, labStep, labFaster, labSlower, labKnockLeft, labKnockRight, labReset,
        labScene, labMoreLinks, labFewerLinks, labAUp, labADown, labAUpLarge, labADownLarge, labWUp,
        labWDown, labWUpLarge, labWDownLarge, labCUp, labCDown, labNextRod, labHelp, labLeave;
    const char* labHelpTitle = "";
    KeyWords labPointer;
    const char* labHelpNotes = "";  // lines apart by '\n'
    KeyWords presentationGoOn, presentationFaster, presentationSlower, presentationFullScreen,
        presentationStop;
  };
  Keys keys;
};

extern const Catalogue english;

// The catalogue in force.
const Catalogue& words();

}  // namespace pendulums
