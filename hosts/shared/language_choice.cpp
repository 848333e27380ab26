/*
 * Settles the language from the environment or from the --lang option. takeLanguageOption walks
 * the arguments with languageOptionWords and chooses a language only once the whole line is read
 * and the code is known, so a refusal leaves the language as it was and is worded in it.
 */
#include "hosts/shared/language_choice.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "words/quoted.h"

namespace pendulums {

namespace {

constexpr std::string_view option = "--lang";

std::string notLanguage(std::string_view code) {
  // A longer reason is cut at 159 characters, not written past the end.
  char why[160];
  std::snprintf(why, sizeof why, words().notLanguageFormat, knownLanguageCodes());
  // "--lang: 'xx' is not ...", the option and then the reason, as every refusal reads.
  return std::string(option).append(": ").append(quoted(code)).append(" ").append(why);
}

}  // namespace

Language languageOfEnvironment() {
  return languageOfSettings(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                            std::getenv("LANGUAGE"));
}

int languageOptionWords(int argc, const char* const* argv, int i) {
  if (i <= 0 || i >= argc || argv[i] == nullptr) return 0;
  const std::string_view word = argv[i];
  if (word == option) return i + 1 < argc && argv[i + 1] != nullptr ? 2 : 1;
  // The = must follow directly: --lang=xx counts, --language does not.
  return word.starts_with(option) && word.size() > option.size() && word[option.size()] == '=' ? 1
                                                                                               : 0;
}

bool takeLanguageOption(int argc, const char* const* argv, std::string& error) {
  std::optional<std::string_view> code;
  for (int i = 1; i < argc; ++i) {
    const int taken = languageOptionWords(argc, argv, i);
    if (taken == 0) continue;
    if (code.has_value()) {
      error = std::string(option).append(": ").append(words().lab.givenTwice);
      return false;
    }
    const std::string_view word = argv[i];
    // With --lang= or a last --lang the code is empty, yet it counts as given and is looked up
    // below.
    code = word.size() > option.size() ? word.substr(option.size() + 1)
           : taken == 2                ? std::string_view(argv[i + 1])
                                       : std::string_view();
    // Steps over a separate code word, so that it is not itself read as an option.
    i += taken - 1;
  }
  if (!code.has_value()) return true;
  const std::optional<Language> language = languageOfCode(*code);
  if (!language.has_value()) {
    error = notLanguage(*code);
    return false;
  }
  chooseLanguage(*language);
  return true;
}

}  // namespace pendulums
