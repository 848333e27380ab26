#pragma once

namespace pendulums {

// Every text a user reads, in one language. Where a text goes on the screen (row, column,
// colour) belongs to the screen that shows it; the catalogue keeps only the words. A language is
// one file that defines a Catalogue.
struct Catalogue {
  // The screen model's break prompt, on rows 24 and 25.
  const char* breakLine = "";
  const char* breakReturnLine = "";
};

extern const Catalogue english;

// The catalogue in force.
const Catalogue& words();

}  // namespace pendulums
