// Which catalogue a code, a locale name or the environment's settings choose, and that the choice
// is what words() then gives.

#include "words/language.h"

#include <gtest/gtest.h>

#include <optional>

namespace pendulums::test {
namespace {

TEST(Language, LocaleNamesAndTagsNameTheirLanguage) {
  struct Case {
    const char* locale;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {"fr", Language::french},
      {"fr_CA", Language::french},
      {"fr_CA.UTF-8", Language::french},
      {"de_DE@euro", Language::german},
      {"fr-CA", Language::french},
      {"FR-ca", Language::french},
      {"es_MX.utf8", Language::spanish},
      {"ru_RU.KOI8-R", Language::russian},
      {"en_GB", Language::english},
      {"C", std::nullopt},
      {"POSIX", std::nullopt},
      {"", std::nullopt},
      {"it_IT", std::nullopt},
      {"fra", std::nullopt},
      {"f", std::nullopt},
      {"_FR", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Language, CodesAreTheLowerCaseTwoLetterOnes) {
  for (const Language language : languages) {
    EXPECT_EQ(languageOfCode(codeOf(language)), language) << codeOf(language);
  }
  EXPECT_EQ(languageOfCode("FR"), std::nullopt);
  EXPECT_EQ(languageOfCode("fr_FR"), std::nullopt);
  EXPECT_EQ(languageOfCode(""), std::nullopt);
  EXPECT_STREQ(knownLanguageCodes(), "en, fr, de, es, ru");
}

TEST(Language, TheEnvironmentChoosesAsTheSystemsMessagesDo) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* languageList;
    Language language;
  };
  const char* unset = nullptr;
  const Case cases[] = {
      {unset, unset, unset, unset, Language::english},
      {unset, unset, "de_DE.UTF-8", unset, Language::german},
      {unset, "es_ES.UTF-8", "de_DE.UTF-8", unset, Language::spanish},
      {"ru_RU.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", unset, Language::russian},
      // An empty variable counts as unset.
      {"", "", "fr_FR.UTF-8", "", Language::french},
      // LANGUAGE comes before the locale, entry by entry, the first known winning.
      {unset, unset, "de_DE.UTF-8", "fr", Language::french},
      {unset, unset, "de_DE.UTF-8", "it:pt_BR:es", Language::spanish},
      {unset, unset, "de_DE.UTF-8", "it_IT:", Language::german},
      {unset, unset, "de_DE.UTF-8", "::ru", Language::russian},
      {unset, unset, "de_DE.UTF-8", "en_US:fr", Language::english},
      // A C or POSIX locale means English whatever LANGUAGE says.
      {unset, unset, "C", "fr", Language::english},
      {"POSIX", unset, "de_DE.UTF-8", "fr:de", Language::english},
      {"C.UTF-8", unset, unset, "ru", Language::english},
      // No locale at all is not C: LANGUAGE still counts.
      {unset, unset, unset, "es", Language::spanish},
      // A language the program lacks is English.
      {unset, unset, "it_IT.UTF-8", unset, Language::english},
      {unset, unset, "ja_JP.UTF-8", "ko:zh", Language::english},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(languageOfSettings(c.lcAll, c.lcMessages, c.lang, c.languageList), c.language)
        << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
        << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)")
        << " LANGUAGE=" << (c.languageList ? c.languageList : "(unset)");
  }
}

TEST(Language, WordsAreTheChosenCatalogues) {
  EXPECT_EQ(languageInForce(), Language::english);
  EXPECT_EQ(&words(), &english);
  for (const Language language : languages) {
    chooseLanguage(language);
    EXPECT_EQ(&words(), &catalogueOf(language)) << codeOf(language);
  }
  chooseLanguage(Language::english);
  EXPECT_NE(&catalogueOf(Language::french), &english);
  EXPECT_STREQ(catalogueOf(Language::french).title.by, "par");
}

}  // namespace
}  // namespace pendulums::test
