#pragma once

#include <string>

#include "words/language.h"

namespace pendulums {

// The language the process's environment chooses: LC_ALL, LC_MESSAGES, LANG and LANGUAGE, read
// as words/language.h's languageOfSettings reads them.
Language languageOfEnvironment();

// Every program's --lang CODE (or --lang=CODE), read before its other options so that their
// errors are in the language chosen. Chooses the language and returns true when it is absent or
// names a known code; returns false with a one-line reason starting "--lang" when its code is
// unknown or missing, or when it is given twice. A program's own parser then passes over it.
bool takeLanguageOption(int argc, const char* const* argv, std::string& error);

// Whether argv[i] is the --lang option, and how many words it takes: 1 for --lang=CODE, 2 for
// --lang CODE (1 when nothing follows); 0 for any other word.
int languageOptionWords(int argc, const char* const* argv, int i);

}  // namespace pendulums
