// Every catalogue holds every text it is asked for, and each format entry takes exactly the
// arguments its screen passes: a language that dropped a text or reordered a conversion fails
// here, not on the screen. The English formats also give the words the screens always showed.

#include "words/catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "screen/font.h"
#include "screen/utf8.h"

namespace pendulums::test {
namespace {

// Every language the program knows; a new one is added here too.
const Catalogue* const catalogues[] = {&english, &french, &german, &spanish, &russian};

// One entry: how to read it and, for a printf format, its conversions in order (one letter
// each); nullptr for a text shown as it is; and whether the screen draws it, or a terminal or
// the page shows it, which have every character.
struct Entry {
  // The member's path spelled out by the macros with #path, such as "lab.timeFormat"; the
  // assertions print it, so a failure names the text to mend.
  const char* name;
  // A captureless lambda converted to a plain function pointer, which lets the table be constexpr
  // and lets one entry read the same member from each language's catalogue.
  const char* (*read)(const Catalogue&);
  // The letters are the bare conversions, without flags, width or precision: "ssd" means two
  // strings and then an int. The test turns nullptr into "", so a plain text must hold no
  // conversion at all.
  const char* conversions;
  // Chooses the character check: drawable() when true, readable() when false. TEXT and FORMAT
  // leave the default; the two ELSEWHERE macros pass false.
  bool onScreen = true;
};

// The path is used twice, once as the name and once as the member access inside the lambda, so the
// two cannot drift apart. It may go through nested structs and array elements, as in
// lab.sceneShows[3].
#define TEXT(path)                                            \
  Entry {                                                     \
#path, [](const Catalogue& c) { return c.path; }, nullptr \
  }
// The letters must follow the order in which the arguments are passed to printf, since it takes
// them by position; a translation has to word its sentence around that order.
#define FORMAT(path, conversions)                                 \
  Entry {                                                         \
#path, [](const Catalogue& c) { return c.path; }, conversions \
  }

// For texts that may hold characters the font lacks, or line breaks; they are still held to be
// valid UTF-8 and free of other controls.
#define TEXT_ELSEWHERE(path)                                         \
  Entry {                                                            \
#path, [](const Catalogue& c) { return c.path; }, nullptr, false \
  }
// Conversions are checked just as strictly as for FORMAT; the difference lies in the characters
// allowed.
#define FORMAT_ELSEWHERE(path, conversions)                              \
  Entry {                                                                \
#path, [](const Catalogue& c) { return c.path; }, conversions, false \
  }

// List each member once, in whatever order: the size check below compares how many pointers there
// are, not which ones. Panels and keys stay out of the list because that check adds their sizes
// separately. A new text therefore needs a line here, with its conversion letters if it is a
// format, and a new format argument needs its letter added at the same position.
constexpr Entry entries[] = {
    TEXT(breakLine),
    TEXT(breakReturnLine),
    TEXT(title.starsAbove),
    TEXT(title.name),
    TEXT(title.starsBelow),
    TEXT(title.by),
    TEXT(title.author),
    TEXT(title.chapter),
    TEXT(title.work),
    TEXT(bookClosing.designed),
    TEXT(bookClosing.illustrates),
    TEXT(bookClosing.starsAbove),
    TEXT(bookClosing.name),
    TEXT(bookClosing.starsBelow),
    TEXT(bookClosing.by),
    TEXT(bookClosing.authorYear),
    TEXT(moreClosing.account),
    TEXT(moreClosing.foundIn),
    TEXT(moreClosing.book),
    TEXT(moreClosing.byAuthorYear),
    TEXT(closingNotice),
    TEXT(lab.title),
    FORMAT(lab.amplitudeFormat, "ss"),
    FORMAT(lab.driveFormat, "ss"),
    FORMAT(lab.dampingFormat, "ssd"),
    FORMAT(lab.timeFormat, "ss"),
    FORMAT(lab.paceFormat, "ds"),
    FORMAT(lab.slowPaceFormat, "ds"),
    TEXT(lab.paused),
    FORMAT(lab.pausedAtFormat, "s"),
    TEXT(lab.running),
    TEXT(lab.stable),
    TEXT(lab.unstable),
    FORMAT(lab.largestMultiplierFormat, "s"),
    TEXT(lab.largestMultiplierInfinite),
    TEXT(lab.largestMultiplierNone),
    TEXT(lab.towerUp),
    TEXT(lab.towerSwinging),
    TEXT(lab.towerFallen),
    FORMAT(lab.mapTitleOneLinkFormat, "dg"),
    FORMAT(lab.mapTitleFormat, "dg"),
    FORMAT(lab.mapFoundFormat, "d"),
    TEXT(lab.aHigh),
    TEXT(lab.aName),
    TEXT(lab.aMiddle),
    TEXT(lab.aZero),
    TEXT(lab.wZero),
    TEXT(lab.w40),
    TEXT(lab.w80AndName),
    TEXT(lab.w120),
    TEXT(lab.w160),
    TEXT(lab.millimetresName),
    TEXT(lab.hertzName),
    TEXT(lab.legendStable),
    TEXT(lab.legendUnstable),
    TEXT(lab.legendClassical),
    TEXT(lab.legendScenes),
    TEXT(lab.legendNow),
    FORMAT(lab.portraitTitleFormat, "d"),
    FORMAT(lab.portraitAcrossFormat, "s"),
    FORMAT(lab.portraitUpFormat, "ss"),
    TEXT(lab.portraitAutomatic),
    TEXT(lab.portraitFixed),
    TEXT(lab.traceTitle),
    FORMAT(lab.traceScaleFormat, "sd"),
    TEXT(lab.settingsName),
    TEXT(lab.notLinkCount),
    FORMAT(lab.notInRangeFormat, "g"),
    FORMAT(lab.notInRangeFromFormat, "gg"),
    TEXT(lab.notTilt),
    TEXT(lab.notScene),
    TEXT(lab.notSetting),
    TEXT(lab.notPair),
    FORMAT(lab.tiltMismatchFormat, "ss"),
    FORMAT(lab.oneAngleFormat, "d"),
    FORMAT(lab.anglesFormat, "d"),
    FORMAT(lab.oneLinkFormat, "d"),
    FORMAT(lab.linksCountFormat, "d"),
    TEXT(lab.notSpin),
    FORMAT(lab.spinMismatchFormat, "ss"),
    FORMAT(lab.oneAngularVelocityFormat, "d"),
    FORMAT(lab.angularVelocitiesFormat, "d"),
    TEXT(lab.notPortraitScale),
    TEXT(lab.givenTwice),
    FORMAT(lab.lostFormat, "s"),
    FORMAT(lab.lostNoticeFormat, "f"),
    FORMAT(lab.lostAgainNoticeFormat, "df"),
    FORMAT(lab.runCsvCommentFormat, "dgggff"),
    FORMAT(lab.recordingFormat, "f"),
    FORMAT(lab.towerTitleOneLinkFormat, "d"),
    FORMAT(lab.towerTitleFormat, "d"),
    FORMAT(lab.sceneLineFormat, "dggg"),
    TEXT(lab.sceneShows[0]),
    TEXT(lab.sceneShows[1]),
    TEXT(lab.sceneShows[2]),
    TEXT(lab.sceneShows[3]),
    TEXT(lab.sceneShows[4]),
    TEXT(lab.sceneShows[5]),
    TEXT(lab.sceneShows[6]),
    TEXT(lab.sceneShows[7]),
    TEXT(lab.sceneShows[8]),
    TEXT(lab.sceneShows[9]),
    TEXT(lab.sceneOtherLinks),
    FORMAT(lab.firstTowerTitleFormat, "ss"),
    FORMAT(lab.secondTowerTitleFormat, "ss"),
    FORMAT(lab.towerStableFormat, "s"),
    FORMAT(lab.towerUnstableFormat, "s"),
    TEXT(lab.modulusInfinite),
    TEXT(lab.modulusNone),
    TEXT(lab.poseUp),
    TEXT(lab.poseSwinging),
    TEXT(lab.poseFallen),
    TEXT(lab.notCompare),
    // The hosts' own lines.
    TEXT(hostLines.hint),
    TEXT(hostLines.pageHint),
    TEXT(hostLines.paused),
    FORMAT(hostLines.savedOneFormat, "ss"),
    FORMAT(hostLines.savedThreeFormat, "ssss"),
    FORMAT(hostLines.cannotSaveFormat, "ss"),
    TEXT(hostLines.touchHint),
    TEXT(hostLines.touchPaused),
    TEXT(hostLines.labReducedMotion),
    FORMAT(notLanguageFormat, "s"),
    // The page's own words.
    TEXT_ELSEWHERE(page.presentationPicture),
    TEXT_ELSEWHERE(page.labPicture),
    TEXT_ELSEWHERE(page.controlsName),
    TEXT_ELSEWHERE(page.laboratory),
    TEXT_ELSEWHERE(page.laboratoryTip),
    TEXT_ELSEWHERE(page.projector),
    TEXT_ELSEWHERE(page.projectorTip),
    TEXT_ELSEWHERE(page.keysHint),
    TEXT_ELSEWHERE(page.touchKeysHint),
    TEXT_ELSEWHERE(page.labControlsName),
    TEXT_ELSEWHERE(page.sceneListName),
    TEXT_ELSEWHERE(page.sceneList),
    FORMAT_ELSEWHERE(page.sceneFormat, "d"),
    TEXT_ELSEWHERE(page.copyLink),
    TEXT_ELSEWHERE(page.fullScreen),
    TEXT_ELSEWHERE(page.leaveFullScreen),
    TEXT_ELSEWHERE(page.labKeysHint),
    TEXT_ELSEWHERE(page.labTouchKeysHint),
    TEXT_ELSEWHERE(page.valuesAndSaves),
    TEXT_ELSEWHERE(page.saves),
    TEXT_ELSEWHERE(page.fieldsName),
    TEXT_ELSEWHERE(page.linksField),
    TEXT_ELSEWHERE(page.aField),
    TEXT_ELSEWHERE(page.wField),
    TEXT_ELSEWHERE(page.cField),
    TEXT_ELSEWHERE(page.lengthField),
    TEXT_ELSEWHERE(page.stopField),
    FORMAT_ELSEWHERE(page.aUnitFormat, "s"),
    FORMAT_ELSEWHERE(page.wUnitFormat, "s"),
    TEXT_ELSEWHERE(page.cUnit),
    TEXT_ELSEWHERE(page.lengthUnit),
    TEXT_ELSEWHERE(page.noStop),
    FORMAT_ELSEWHERE(page.millimetresFormat, "s"),
    FORMAT_ELSEWHERE(page.hertzFormat, "s"),
    TEXT_ELSEWHERE(page.typeNumber),
    TEXT_ELSEWHERE(page.noLaboratory),
    TEXT_ELSEWHERE(page.savesName),
    TEXT_ELSEWHERE(page.language),
    TEXT_ELSEWHERE(page.savePicture),
    TEXT_ELSEWHERE(page.savePictureTip),
    TEXT_ELSEWHERE(page.saveData),
    TEXT_ELSEWHERE(page.saveDataTip),
    TEXT_ELSEWHERE(page.saveMap),
    TEXT_ELSEWHERE(page.saveMapTip),
    TEXT_ELSEWHERE(page.record),
    TEXT_ELSEWHERE(page.recordTip),
    TEXT_ELSEWHERE(page.stopRecording),
    TEXT_ELSEWHERE(page.presentationEnded),
    TEXT_ELSEWHERE(page.labEnded),
    TEXT_ELSEWHERE(page.startAgain),
    TEXT_ELSEWHERE(page.aGroup),
    TEXT_ELSEWHERE(page.wGroup),
    TEXT_ELSEWHERE(page.cGroup),
    TEXT_ELSEWHERE(page.linksGroup),
    TEXT_ELSEWHERE(page.lengthGroup),
    FORMAT_ELSEWHERE(page.copiedSettingsFormat, "s"),
    FORMAT_ELSEWHERE(page.settingsFormat, "s"),
    FORMAT_ELSEWHERE(page.linkCopiedFormat, "s"),
    FORMAT_ELSEWHERE(page.linkFormat, "s"),
    FORMAT_ELSEWHERE(page.addressRefusedFormat, "s"),
    FORMAT_ELSEWHERE(page.demonstrationFormat, "s"),
    FORMAT_ELSEWHERE(page.titleShownFormat, "s"),
    FORMAT_ELSEWHERE(page.panelShownFormat, "d"),
    FORMAT_ELSEWHERE(page.sceneShownFormat, "d"),
    FORMAT_ELSEWHERE(page.closingShownFormat, "d"),
    FORMAT_ELSEWHERE(page.sceneSpokenFormat, "d"),
    FORMAT_ELSEWHERE(page.labNameFormat, "ss"),
    // The programs' words, shown on a terminal rather than the screen.
    TEXT_ELSEWHERE(programs.usage),
    TEXT_ELSEWHERE(programs.stabilityUsage),
    TEXT_ELSEWHERE(programs.about),
    TEXT_ELSEWHERE(programs.sceneOption),
    TEXT_ELSEWHERE(programs.windowOption),
    TEXT_ELSEWHERE(programs.paletteOption),
    TEXT_ELSEWHERE(programs.versionOption),
    TEXT_ELSEWHERE(programs.helpOption),
    TEXT_ELSEWHERE(programs.labAbout),
    TEXT_ELSEWHERE(programs.linksOption),
    TEXT_ELSEWHERE(programs.aOption),
    TEXT_ELSEWHERE(programs.wOption),
    TEXT_ELSEWHERE(programs.cOption),
    TEXT_ELSEWHERE(programs.tiltOption),
    TEXT_ELSEWHERE(programs.spinOption),
    TEXT_ELSEWHERE(programs.lengthOption),
    TEXT_ELSEWHERE(programs.portraitOption),
    TEXT_ELSEWHERE(programs.compareOption),
    TEXT_ELSEWHERE(programs.a2Option),
    TEXT_ELSEWHERE(programs.w2Option),
    TEXT_ELSEWHERE(programs.stopAtOption),
    TEXT_ELSEWHERE(programs.langOption),
    TEXT_ELSEWHERE(programs.renderLangOption),
    TEXT_ELSEWHERE(programs.stabilityLangOption),
    TEXT_ELSEWHERE(programs.keysParagraph),
    TEXT_ELSEWHERE(programs.keysEnd),
    TEXT_ELSEWHERE(programs.labQuit),
    TEXT_ELSEWHERE(programs.exitStatus),
    FORMAT_ELSEWHERE(programs.usageErrorFormat, "s"),
    TEXT_ELSEWHERE(programs.needsValue),
    FORMAT_ELSEWHERE(programs.paletteNeedsNameFormat, "s"),
    FORMAT_ELSEWHERE(programs.paletteTakesFormat, "ss"),
    TEXT_ELSEWHERE(programs.lastChoice),
    TEXT_ELSEWHERE(programs.sceneNeedsNumber),
    FORMAT_ELSEWHERE(programs.sceneTakesFormat, "s"),
    FORMAT_ELSEWHERE(programs.unknownOptionFormat, "s"),
    FORMAT_ELSEWHERE(programs.unexpectedArgumentFormat, "s"),
    FORMAT_ELSEWHERE(programs.onlyForLabFormat, "s"),
    TEXT_ELSEWHERE(programs.renderAbout),
    TEXT_ELSEWHERE(programs.renderScreen),
    TEXT_ELSEWHERE(programs.renderScene),
    TEXT_ELSEWHERE(programs.renderKeysOption),
    TEXT_ELSEWHERE(programs.renderPngOption),
    TEXT_ELSEWHERE(programs.renderTrajectoryOption),
    TEXT_ELSEWHERE(programs.renderGifOption),
    TEXT_ELSEWHERE(programs.renderPresentation),
    TEXT_ELSEWHERE(programs.renderLab),
    TEXT_ELSEWHERE(programs.renderStretchOption),
    TEXT_ELSEWHERE(programs.renderScaleOption),
    TEXT_ELSEWHERE(programs.renderPaletteOption),
    TEXT_ELSEWHERE(programs.toolVersionOption),
    TEXT_ELSEWHERE(programs.toolHelpOption),
    TEXT_ELSEWHERE(programs.renderEnd),
    TEXT_ELSEWHERE(programs.stabilityLinksOption),
    TEXT_ELSEWHERE(programs.stabilityAOption),
    TEXT_ELSEWHERE(programs.stabilityWOption),
    TEXT_ELSEWHERE(programs.stabilityGridOption),
    TEXT_ELSEWHERE(programs.stabilityCOption),
    TEXT_ELSEWHERE(programs.stabilityPngOption),
    TEXT_ELSEWHERE(programs.stabilityScaleOption),
    TEXT_ELSEWHERE(programs.stabilityCsvOption),
    TEXT_ELSEWHERE(programs.stabilityEnd),
    TEXT_ELSEWHERE(programs.unknownToolOption),
    TEXT_ELSEWHERE(programs.unexpectedToolArgument),
    FORMAT_ELSEWHERE(programs.unexpectedAfterFlagFormat, "s"),
    TEXT_ELSEWHERE(programs.takesNoValue),
    TEXT_ELSEWHERE(programs.needsFileName),
    TEXT_ELSEWHERE(programs.notToStandardOutput),
    FORMAT_ELSEWHERE(programs.holdsControlFormat, "s"),
    FORMAT_ELSEWHERE(programs.notEndingInFormat, "ss"),
    FORMAT_ELSEWHERE(programs.notWholeFormat, "sd"),
    TEXT_ELSEWHERE(programs.standardOutputTaken),
    FORMAT_ELSEWHERE(programs.notScreenFormat, "s"),
    FORMAT_ELSEWHERE(programs.notSceneFormat, "s"),
    FORMAT_ELSEWHERE(programs.notPaletteFormat, "ss"),
    TEXT_ELSEWHERE(programs.expectedKeyAtFrame),
    TEXT_ELSEWHERE(programs.keyNotPrintable),
    TEXT_ELSEWHERE(programs.expectedSingleKey),
    FORMAT_ELSEWHERE(programs.frameMustBeFormat, "d"),
    FORMAT_ELSEWHERE(programs.twoKeysAtFormat, "d"),
    FORMAT_ELSEWHERE(programs.frameAfterLastFormat, "dd"),
    TEXT_ELSEWHERE(programs.onlyWithSceneOrPresentation),
    TEXT_ELSEWHERE(programs.onlyWithScene),
    TEXT_ELSEWHERE(programs.onlyWithScreenOrScene),
    TEXT_ELSEWHERE(programs.onlyWithLab),
    TEXT_ELSEWHERE(programs.onlyWithPng),
    TEXT_ELSEWHERE(programs.onlyWithPngOrGif),
    TEXT_ELSEWHERE(programs.needsPng),
    TEXT_ELSEWHERE(programs.needsGif),
    TEXT_ELSEWHERE(programs.needsFrames),
    TEXT_ELSEWHERE(programs.needsOutput),
    TEXT_ELSEWHERE(programs.notWithScreenOrPresentation),
    TEXT_ELSEWHERE(programs.noMode),
    TEXT_ELSEWHERE(programs.giveMode),
    TEXT_ELSEWHERE(programs.onlyOneMode),
    FORMAT_ELSEWHERE(programs.sameFileFormat, "ss"),
    TEXT_ELSEWHERE(programs.terminalOutput),
    FORMAT_ELSEWHERE(programs.notRangeFormat, "sd"),
    FORMAT_ELSEWHERE(programs.notGridFormat, "sd"),
    FORMAT_ELSEWHERE(programs.gridTooLargeFormat, "sd"),
    FORMAT_ELSEWHERE(programs.notDampingFormat, "sd"),
    TEXT_ELSEWHERE(programs.stopped),
    FORMAT_ELSEWHERE(programs.standardOutputFailedFormat, "ss"),
    FORMAT_ELSEWHERE(programs.noDisplayFormat, "s"),
    FORMAT_ELSEWHERE(programs.addressTooLongFormat, "d"),
    TEXT_ELSEWHERE(programs.summaryModes),
    FORMAT_ELSEWHERE(programs.summaryBandFormat, "ff"),
    FORMAT_ELSEWHERE(programs.summaryGridOneThreadFormat, "ddgggggfdf"),
    FORMAT_ELSEWHERE(programs.summaryGridFormat, "ddgggggfdf"),
    FORMAT_ELSEWHERE(programs.summaryStableFormat, "df"),
    FORMAT_ELSEWHERE(programs.summarySceneFormat, "dgggfs"),
    TEXT_ELSEWHERE(programs.summaryStable),
    TEXT_ELSEWHERE(programs.summaryUnstable),
    FORMAT_ELSEWHERE(programs.summaryIntervalFormat, "ffff"),
};

#undef TEXT
#undef FORMAT
#undef TEXT_ELSEWHERE
#undef FORMAT_ELSEWHERE

// Every member is a text; an entry added to the catalogue and not to the list above stops this
// file from compiling. The keys' words, some rightly empty, are held to the key tables by the
// tables' own tests.
static_assert(sizeof(Catalogue) ==
              (std::size(entries) + Catalogue::panelCount * Catalogue::panelLinesMost) *
                      sizeof(const char*) +
                  sizeof(Catalogue::Keys));

// The conversion letters of a printf format in order, "%%" left out; "?" for a '%' that ends
// the format or is followed by anything but flags, a width, a precision and a letter.
std::string conversionsOf(const char* format) {
  // Gathers one letter for each conversion that takes an argument, so its length is the number of
  // arguments the format expects.
  std::string letters;
  // Each pass leaves p on the last character it has dealt with, and the loop's own step moves
  // beyond it. For that reason no branch may leave p on the terminating null and go on.
  for (const char* p = format; *p != 0; ++p) {
    if (*p != '%') continue;
    ++p;
    // p now stands on the second '%', so the loop steps past the pair. Without this, the second
    // sign could be taken for the start of a new conversion: in "%3d%%" the result is "d", with
    // nothing added for the pair.
    if (*p == '%') continue;
    while (*p != 0 && std::string_view("-+ #0123456789.").find(*p) != std::string_view::npos) ++p;
    // Returning at once matters for "100%": p is already on the terminating null, and another step
    // would read past the string. Length modifiers and '*' are refused as well, so "%ld" and "%*d"
    // both give "?". Letters found earlier are kept in front, so "%d %n" gives "d?".
    if (*p == 0 || std::string_view("dfgs").find(*p) == std::string_view::npos)
      return letters + "?";
    // Flags, width and precision are dropped, so a translation may use "%.3g" where another has
    // "%.4g" and still match.
    letters += *p;
  }
  return letters;
}

// Whether the screen draws every character of a text: UTF-8 throughout, and nothing the font
// lacks or among the controls.
bool drawable(const char* text) {
  // nextCodePoint takes what it reads off the front of rest, which is what brings the loop to its
  // end.
  for (std::string_view rest(text); !rest.empty();) {
    // One glyphless character condemns the whole text. Bytes that are not UTF-8 end here too, as
    // the "\xE9t\xE9" case below shows.
    if (!hasGlyph(nextCodePoint(rest))) return false;
  }
  // An empty text arrives here with nothing tested and counts as drawable, so the tests that need
  // words check for emptiness themselves.
  return true;
}

// Whether a terminal or the page shows a text as it is: UTF-8 throughout, and no control but
// the line breaks between its lines.
bool readable(const char* text) {
  for (std::string_view rest(text); !rest.empty();) {
    const std::uint32_t c = nextCodePoint(rest);
    // notACodePoint stands for bytes that do not decode. Of the codes below 0x20 the line break
    // alone passes, for texts of several lines, so a tab is refused; 0x7F is the delete control,
    // which lies outside that range and needs its own test.
    if (c == notACodePoint || (c < 0x20 && c != '\n') || c == 0x7F) return false;
  }
  // As with drawable(), an empty text passes, and the caller has to rule it out.
  return true;
}

// Runs the whole list against each catalogue. Apart from a null text, failures do not stop the
// run, so one run shows the faulty entries of several languages together.
TEST(Catalogue, EveryEntryHasItsTextAndItsConversions) {
  for (const Catalogue* c : catalogues) {
    for (const Entry& e : entries) {
      const char* text = e.read(*c);
      // A member left out of an aggregate's initializer becomes a null pointer, which is how a
      // forgotten translation shows up. The assertion ends the test here because the checks after
      // it read through the pointer.
      ASSERT_NE(text, nullptr) << e.name;
      // Needed on its own: "" has no conversions and no bad characters, so for a plain text the
      // two checks below would accept it.
      EXPECT_STRNE(text, "") << e.name;
      // The left side is a std::string, so this compares contents, not pointers. With "ssd"
      // expected, a translation that puts the number first gives "dss" and fails, where printf
      // would have read an int as a string pointer. The text is printed on failure so that the
      // offending conversion can be seen.
      EXPECT_EQ(conversionsOf(text), e.conversions != nullptr ? e.conversions : "")
          << e.name << ": " << text;
      EXPECT_TRUE(e.onScreen ? drawable(text) : readable(text)) << e.name << ": " << text;
    }
  }
}

// The help's page lines are formats among the keys' words, which the key tables' tests hold.
TEST(Catalogue, TheHelpsPageFormatsKeepTheirConversions) {
  // These two formats are counted within sizeof(Catalogue::Keys), not among the entries, so the
  // loop over the list never reaches them.
  for (const Catalogue* c : catalogues) {
    // Both page lines take two ints. Their order cannot be told from the letters: a translation
    // that swapped the two numbers' meaning would still read "dd".
    EXPECT_EQ(conversionsOf(c->keys.labHelpPageFormat), "dd") << c->keys.labHelpPageFormat;
    EXPECT_EQ(conversionsOf(c->keys.labHelpLastPageFormat), "dd") << c->keys.labHelpLastPageFormat;
    // The help is drawn with the screen's font, so the stricter of the two character checks
    // applies.
    EXPECT_TRUE(drawable(c->keys.labHelpPageFormat));
    EXPECT_TRUE(drawable(c->keys.labHelpLastPageFormat));
  }
}

// A panel is a fixed array of line pointers whose unused tail is null. The rule kept here is that
// the lines form one unbroken run from the first slot, so that the first null marks the end.
TEST(Catalogue, EveryPanelHasLinesUpToItsFirstAbsentOne) {
  for (const Catalogue* c : catalogues) {
    for (int k = 0; k < Catalogue::panelCount; ++k) {
      const Catalogue::Panel& panel = c->panels[k];
      // The loop below would accept a panel of nothing but nulls, since it checks just the lines
      // that are present; this is what requires at least one.
      ASSERT_NE(panel.lines[0], nullptr) << "panel " << k;
      // Starts afresh for each panel and, once set by a null, stays set for the rest of its slots.
      bool ended = false;
      // Goes through the whole array and does not stop at the first null, because a stray line can
      // be found only beyond it.
      for (const char* line : panel.lines) {
        if (line == nullptr) {
          ended = true;
        } else {
          // For slots holding A, null, B, the null sets ended and B then fails; A alone followed
          // by nulls passes.
          EXPECT_FALSE(ended) << "panel " << k << ": a line after an absent one: " << line;
          // A blank line is not a way to leave a slot unused: an unused slot is null.
          EXPECT_STRNE(line, "") << "panel " << k;
          // Panel lines take no arguments. A single percent sign fails as well, since
          // conversionsOf gives "?" for it, or a letter if one of d, f, g or s follows.
          EXPECT_EQ(conversionsOf(line), "") << "panel " << k << ": " << line;
          EXPECT_TRUE(drawable(line)) << "panel " << k << ": " << line;
        }
      }
    }
  }
}

// Tests the helper itself, so that a drawable() which accepted everything could not make the
// catalogue tests pass unnoticed.
TEST(Catalogue, DrawableTextsAreThoseOfTheFont) {
  // One sample from each group the languages and pictures call on: accented Latin letters, Greek,
  // box drawing, a symbol, the French ligature and quotation mark, and Cyrillic.
  EXPECT_TRUE(drawable("caf\u00E9 \u03B1 \u2500\u2550 \u263A \u00C0\u0152\u00AB \u0416\u044F"));
  EXPECT_FALSE(drawable("\u20AC"));  // the euro sign came after the fonts' Latin-1
  // The escape is a tab followed by "here"; a control character has no place in a drawn line.
  EXPECT_FALSE(drawable("tab\there"));
  // In UTF-8 the byte E9 opens a sequence of three, and 't' cannot continue it, so decoding fails
  // at the first character.
  EXPECT_FALSE(drawable("\xE9t\xE9"));  // Latin-1 bytes, not UTF-8
}

// Pins down the parser that the catalogue tests rely on, including the refusals that are marked by
// "?".
TEST(Catalogue, ConversionsAreReadAsPrintfReadsThem) {
  // The precision is skipped and the words between conversions are ignored, leaving one letter for
  // each argument.
  EXPECT_EQ(conversionsOf("a %.4g  w %.4g"), "gg");
  // The width 3 is skipped, and the doubled sign adds no letter because it takes no argument.
  EXPECT_EQ(conversionsOf("%3d%%"), "d");
  EXPECT_EQ(conversionsOf("100%"), "?");
  // "%n" writes through a pointer instead of printing, so it is not among the letters accepted.
  EXPECT_EQ(conversionsOf("%n"), "?");
  // Uses all five flags, then a width and a precision, to show that the skipping loop passes over
  // the lot before it reaches the f.
  EXPECT_EQ(conversionsOf("%-+ #08.3f %s"), "fs");
}

// The laboratory's lines as it always printed them, from the English formats.
TEST(Catalogue, EnglishFormatsGiveTheLaboratorysLines) {
  const Catalogue::Laboratory& w = english.lab;
  // One buffer serves all the cases. snprintf cuts a longer result to 79 bytes and a null, so a
  // line that outgrew the buffer would differ from its expected text, not overrun. Arrows and the
  // plus-minus sign take more than one byte each.
  char line[80];
  // Captures the buffer by reference and so compares whatever the latest snprintf wrote; call it
  // straight after each one. A failure is reported at this line, and the expected text tells which
  // case it was.
  auto is = [&line](const char* expected) { EXPECT_STREQ(line, expected); };
  // Quantities whose digits must stay as given arrive as ready-made strings: "8.00" keeps its
  // zeros, which %g would drop.
  std::snprintf(line, sizeof line, w.amplitudeFormat, "0.04", "8.00");
  is("a 0.04 = 8.00 mm");
  // Matches the "ssd" in the list above: two strings and then an int, in that order.
  std::snprintf(line, sizeof line, w.dampingFormat, "0.2", "1.40", 3);
  is("c 0.2 = 1.40/s  N 3");
  // The int is the divisor; the "1/" in front of it belongs to the format, so 4 gives "1/4".
  std::snprintf(line, sizeof line, w.slowPaceFormat, 4, "20");
  is("pace 1/4  L 20 cm");
  // Both bounds are doubles, and %g prints 1.0 as "1" and 500.0 as "500", without trailing zeros.
  std::snprintf(line, sizeof line, w.notInRangeFromFormat, 1.0, 500.0);
  is("is not a number from 1 to 500");
  std::snprintf(line, sizeof line, w.largestMultiplierFormat, "0.9911");
  is("largest |mult| 0.9911");
  std::snprintf(line, sizeof line, w.lostFormat, "12.52");
  is("lost at t 12.52; reset");
  // The lower bound 0 is written in the format itself, so the upper one is the sole argument.
  std::snprintf(line, sizeof line, w.notInRangeFormat, 1000.0);
  is("is not a number from 0 to 1000");
  // The singular has its own format yet still takes the count, so both forms can be given the same
  // arguments, an int and a double.
  std::snprintf(line, sizeof line, w.mapTitleOneLinkFormat, 1, 0.2);
  is("upright stability, 1 link, c 0.2");
  std::snprintf(line, sizeof line, w.mapTitleFormat, 3, 0.25);
  is("upright stability, 3 links, c 0.25");
  // The sign after the number has to be written "%%" in the format. The leading spaces are part of
  // the expected line.
  std::snprintf(line, sizeof line, w.mapFoundFormat, 7);
  is("  7%");
  std::snprintf(line, sizeof line, w.portraitTitleFormat, 2);
  is("rod 2 phase");
  std::snprintf(line, sizeof line, w.portraitAcrossFormat, "1/16");
  is("\u2192angle \u00b11/16");
  // The last argument is itself a catalogue text, so this also holds the English word for a fixed
  // scale.
  std::snprintf(line, sizeof line, w.portraitUpFormat, "64", w.portraitFixed);
  is("\u2191ang. vel. \u00b164, fixed");
  // The two fours come from different arguments, first a string after the plus-minus sign and then
  // an int before the "s", as "sd" in the list requires.
  std::snprintf(line, sizeof line, w.traceScaleFormat, "4", 4);
  is("\u2191\u00b14 \u21924 s");
}

}  // namespace
}  // namespace pendulums::test
