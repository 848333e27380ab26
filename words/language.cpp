/*
 * Turns the environment's locale settings into one of five languages and hands out that language's
 * catalogue. A locale name is cut down to a two-letter code, the code is matched against a table
 * indexed by the Language value, and the row found there gives the code, the own name and the
 * catalogue. Two file-level variables hold the current choice and a count of its changes:
 * chooseLanguage writes both, and words() follows the choice at each call. Choosing from the
 * settings does not itself put a language in force; the result has to be passed to chooseLanguage.
 * The two variables have no synchronisation, so calls that write and read them must not overlap on
 * different threads.
 */
#include "words/language.h"

#include <cstddef>

namespace pendulums {

namespace {

// The pointers own nothing: they lead to string literals and to catalogue objects that last as
// long as the program, so a row can be handed out without copying or freeing.
struct Known {
  const char* code;
  const char* ownName;
  const Catalogue* catalogue;
};

// The rows stand in the order of Language's enumerators, because knownOf uses the enumerator's
// value as the index; swapping two rows would give one language the other's words. A new language
// needs its enumerator, its place in `languages`, the count and a row here together: with the
// count raised and no row added, this still compiles and the last row holds null pointers.
constexpr Known known[languageCount] = {
    {"en", "English", &english},
    {"fr", "Fran\u00e7ais", &french},
    {"de", "Deutsch", &german},
    {"es", "Espa\u00f1ol", &spanish},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", &russian},
};

// The enumerators count from 0, so Language::german is 2 and picks the third row. The index is not
// checked: the argument must be one of the declared enumerators, not a number cast to Language.
const Known& knownOf(Language language) {
  return known[static_cast<std::size_t>(language)];
}

// Constant-initialised, so words() already gives the English catalogue before anything has been
// chosen, even during the start-up of other translation units.
Language inForce = Language::english;
// Only ever goes up, one for each real change; being unsigned it wraps to 0 rather than
// overflowing, so compare it for inequality, not for order.
unsigned changes = 0;

// A variable set to the empty string counts as unset, so LC_ALL="" lets LC_MESSAGES or LANG
// decide. The null test comes first because the second test reads through the pointer.
bool isSet(const char* value) {
  return value != nullptr && *value != 0;
}

// ASCII letters alone, whatever the C locale in force, which std::tolower would depend on: 'F'
// becomes 'f', while digits, punctuation and the bytes of a longer UTF-8 character pass unchanged.
char lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// The pointer is to a string literal, so callers may keep it and need not free it.
const char* codeOf(Language language) {
  return knownOf(language).code;
}

const char* ownNameOf(Language language) {
  return knownOf(language).ownName;
}

// Written out by hand rather than built from the table, so it must be changed along with the
// table's codes and their order.
const char* knownLanguageCodes() {
  return "en, fr, de, es, ru";
}

// The reference is to an object of static storage duration and stays valid after another language
// is chosen.
const Catalogue& catalogueOf(Language language) {
  return *knownOf(language).catalogue;
}

// Tries the languages in turn and compares whole texts, length included, so "fr" matches but "FR",
// "fra" and "" give nullopt. Callers that accept either case lower the letters first, as
// languageOfLocale does.
std::optional<Language> languageOfCode(std::string_view code) {
  for (const Language language : languages) {
    if (code == codeOf(language)) return language;
  }
  return std::nullopt;
}

// Cuts the name at its first separator, lowers the two letters left and looks them up: "FR-ca" is
// cut at 2 to "FR", becomes "fr" and gives French. Whatever follows the separator is ignored, so
// an unknown territory does no harm.
std::optional<Language> languageOfLocale(std::string_view locale) {
  // The language is what comes before the territory, the codeset and the modifier; a tag's
  // subtags follow a '-'. Locale names are written lower case, tags in any case.
  const std::size_t end = locale.find_first_of("_.@-");
  // Without a separator `end` is npos, and substr then takes the whole name, so a plain "de" needs
  // no case of its own.
  const std::string_view language = locale.substr(0, end);
  // Turns away "", "C", "POSIX" and three-letter codes such as "rus", and makes the two indexed
  // reads below valid.
  if (language.size() != 2) return std::nullopt;
  const char code[] = {lowered(language[0]), lowered(language[1])};
  // The array has no terminating zero, so the length must be given; a view made from the bare
  // pointer would read on past the second letter.
  return languageOfCode(std::string_view(code, 2));
}

// Settles the locale first, then tries LANGUAGE's entries, then the locale itself, and falls back
// on English, so there is always an answer. With LANG "de_DE.UTF-8" and LANGUAGE "it:fr_CA:en",
// "it" is not known, "fr_CA" gives French, and neither "en" nor the locale is looked at.
Language languageOfSettings(const char* lcAll, const char* lcMessages, const char* lang,
                            const char* languageList) {
  // The first variable that is set decides even if its language is not known: LC_ALL "it_IT" with
  // LANG "fr_FR" does not fall through to French.
  const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
  // `lang` arrives here untested and may be null, from which a string_view must not be made. The
  // empty name is not C or POSIX, so with no locale set LANGUAGE is still consulted.
  if (!isSet(locale)) locale = "";
  const std::string_view name(locale);
  // Must come before LANGUAGE is read, since these locales overrule it. The dot in "C." takes in
  // "C.UTF-8" without taking in other names that begin with a C.
  if (name == "C" || name.starts_with("C.") || name == "POSIX") return Language::english;
  if (isSet(languageList)) {
    // Each pass takes one entry off the front of the list. An empty entry, as in "it::fr", names
    // no language and is passed over like an unknown one.
    for (std::string_view rest(languageList); !rest.empty();) {
      const std::size_t colon = rest.find(':');
      if (const auto chosen = languageOfLocale(rest.substr(0, colon))) return *chosen;
      // The last entry has no colon after it, so the whole rest is removed and the loop ends.
      // Adding 1 to npos instead would wrap to 0, remove nothing and try the same entry for ever.
      rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
  }
  // Reached when LANGUAGE is unset or names no known language: "pt_BR" gives nullopt here and so
  // English.
  return languageOfLocale(name).value_or(Language::english);
}

// The comparison has to come before the assignment, or no change would ever be seen. Choosing the
// language already in force leaves the count alone: from the start, French, French, English counts
// 2.
void chooseLanguage(Language language) {
  if (language != inForce) ++changes;
  inForce = language;
}

// A caller keeps the value it saw when it printed, and prints again when this one differs. A
// switch away and back also differs, though the words are the same again.
unsigned languageChanges() {
  return changes;
}

Language languageInForce() {
  return inForce;
}

// Looks the catalogue up at each call, so call it again after a change: a reference or text
// pointer kept from before still leads to the former language's words.
const Catalogue& words() {
  return catalogueOf(inForce);
}

}  // namespace pendulums
