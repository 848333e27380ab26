#pragma once

#include <optional>
#include <string_view>

#include "words/catalogue.h"

namespace pendulums {

// The languages the program speaks, in the order the page's menu and the known codes list them.
enum class Language { english, french, german, spanish, russian };
inline constexpr int languageCount = 5;
inline constexpr Language languages[languageCount] = {
    Language::english, Language::french, Language::german, Language::spanish, Language::russian};

// The two-letter code ("fr"), and the name in the language itself ("Français").
const char* codeOf(Language language);
const char* ownNameOf(Language language);

// The known codes as a list for a message: "en, fr, de, es, ru".
const char* knownLanguageCodes();

const Catalogue& catalogueOf(Language language);

// The language of a code exactly as codeOf writes it, lower case.
std::optional<Language> languageOfCode(std::string_view code);

// The language a locale name or a language tag names: "fr", "fr_CA", "fr_CA.UTF-8", "de_DE@euro"
// and "fr-CA" all name French. None for "C", "POSIX", "" or a language the program lacks.
std::optional<Language> languageOfLocale(std::string_view locale);

// The language the environment's settings choose, the way the system's message catalogues are
// chosen: the locale is the first set of LC_ALL, LC_MESSAGES and LANG; where it is C or POSIX
// the messages are English whatever LANGUAGE says; otherwise the first known entry of LANGUAGE's
// colon-separated list, then the locale itself, then English. Each argument is the variable's
// value, nullptr where it is unset.
Language languageOfSettings(const char* lcAll, const char* lcMessages, const char* lang,
                            const char* languageList);

// The catalogue words() gives from now on; English until a language is chosen.
void chooseLanguage(Language language);
Language languageInForce();

// How many times the language in force has changed: a screen that printed its words compares it
// to print them again in the new one.
unsigned languageChanges();

}  // namespace pendulums
