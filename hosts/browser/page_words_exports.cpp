// The page's own words for the language in force, which the page fills its texts from at start
// and again whenever it is asked to (page_words.js): the catalogue's page entries by name, and
// each key row's button by its id, so that the buttons made from the key rows change with them.

#include <cstddef>

#include "hosts/browser/json_text.h"
#include "laboratory/lab_key_table.h"
#include "presentation/presentation_key_table.h"
#include "words/catalogue.h"

// The attribute exports the function from the WebAssembly module under the given name, and extern
// "C" keeps C++ mangling off its symbol. As a linkage specification it can stand only at namespace
// scope, so the exports below are defined outside any function or class.
#define PENDULUMS_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace pendulums {
namespace {

// Both exports share this buffer: pendulums_page_words fills it and pendulums_page_words_text
// gives its address. Each fill overwrites the last, so the page has to copy the text out before it
// asks for the words again.
char wordsText[16384];

// Pairs a JSON key with a pointer to a member of Catalogue::Page rather than with a text. The
// table can therefore be constant while the catalogue it is applied to is chosen at each call.
struct PageEntry {
  const char* name;
  const char* Catalogue::Page::*text;
};

// The names page_words.js and index.html's data-words attributes use.
constexpr PageEntry pageEntries[] = {
    {"presentationPicture", &Catalogue::Page::presentationPicture},
    {"labPicture", &Catalogue::Page::labPicture},
    {"controlsName", &Catalogue::Page::controlsName},
    {"laboratory", &Catalogue::Page::laboratory},
    {"laboratoryTip", &Catalogue::Page::laboratoryTip},
    {"projector", &Catalogue::Page::projector},
    {"projectorTip", &Catalogue::Page::projectorTip},
    {"keysHint", &Catalogue::Page::keysHint},
    {"touchKeysHint", &Catalogue::Page::touchKeysHint},
    {"labControlsName", &Catalogue::Page::labControlsName},
    {"sceneListName", &Catalogue::Page::sceneListName},
    {"sceneList", &Catalogue::Page::sceneList},
    {"sceneFormat", &Catalogue::Page::sceneFormat},
    {"copyLink", &Catalogue::Page::copyLink},
    {"fullScreen", &Catalogue::Page::fullScreen},
    {"leaveFullScreen", &Catalogue::Page::leaveFullScreen},
    {"labKeysHint", &Catalogue::Page::labKeysHint},
    {"labTouchKeysHint", &Catalogue::Page::labTouchKeysHint},
    {"valuesAndSaves", &Catalogue::Page::valuesAndSaves},
    {"saves", &Catalogue::Page::saves},
    {"fieldsName", &Catalogue::Page::fieldsName},
    {"linksField", &Catalogue::Page::linksField},
    {"aField", &Catalogue::Page::aField},
    {"wField", &Catalogue::Page::wField},
    {"cField", &Catalogue::Page::cField},
    {"lengthField", &Catalogue::Page::lengthField},
    {"stopField", &Catalogue::Page::stopField},
    {"aUnitFormat", &Catalogue::Page::aUnitFormat},
    {"wUnitFormat", &Catalogue::Page::wUnitFormat},
    {"cUnit", &Catalogue::Page::cUnit},
    {"lengthUnit", &Catalogue::Page::lengthUnit},
    {"noStop", &Catalogue::Page::noStop},
    {"millimetresFormat", &Catalogue::Page::millimetresFormat},
    {"hertzFormat", &Catalogue::Page::hertzFormat},
    {"typeNumber", &Catalogue::Page::typeNumber},
    {"noLaboratory", &Catalogue::Page::noLaboratory},
    {"savesName", &Catalogue::Page::savesName},
    {"language", &Catalogue::Page::language},
    {"savePicture", &Catalogue::Page::savePicture},
    {"savePictureTip", &Catalogue::Page::savePictureTip},
    {"saveData", &Catalogue::Page::saveData},
    {"saveDataTip", &Catalogue::Page::saveDataTip},
    {"saveMap", &Catalogue::Page::saveMap},
    {"saveMapTip", &Catalogue::Page::saveMapTip},
    {"record", &Catalogue::Page::record},
    {"recordTip", &Catalogue::Page::recordTip},
    {"stopRecording", &Catalogue::Page::stopRecording},
    {"presentationEnded", &Catalogue::Page::presentationEnded},
    {"labEnded", &Catalogue::Page::labEnded},
    {"startAgain", &Catalogue::Page::startAgain},
    {"aGroup", &Catalogue::Page::aGroup},
    {"wGroup", &Catalogue::Page::wGroup},
    {"cGroup", &Catalogue::Page::cGroup},
    {"linksGroup", &Catalogue::Page::linksGroup},
    {"lengthGroup", &Catalogue::Page::lengthGroup},
    {"copiedSettingsFormat", &Catalogue::Page::copiedSettingsFormat},
    {"settingsFormat", &Catalogue::Page::settingsFormat},
    {"linkCopiedFormat", &Catalogue::Page::linkCopiedFormat},
    {"linkFormat", &Catalogue::Page::linkFormat},
    {"addressRefusedFormat", &Catalogue::Page::addressRefusedFormat},
    {"demonstrationFormat", &Catalogue::Page::demonstrationFormat},
    {"titleShownFormat", &Catalogue::Page::titleShownFormat},
    {"panelShownFormat", &Catalogue::Page::panelShownFormat},
    {"sceneShownFormat", &Catalogue::Page::sceneShownFormat},
    {"closingShownFormat", &Catalogue::Page::closingShownFormat},
    {"sceneSpokenFormat", &Catalogue::Page::sceneSpokenFormat},
    {"labNameFormat", &Catalogue::Page::labNameFormat},
};

// Appends one button as a member of the JSON object the caller has open. The separator is the
// caller's own variable, taken by reference: it is empty for the first button written and a comma
// from then on, across as many tables as the caller walks.
void addButton(JsonText& out, const KeyButton& button, const char*& between) {
  // A row with a negative place has no entry. Leaving before the separator is touched means that a
  // skipped row, even the first, leaves no stray comma.
  if (button.place < 0) return;
  const Catalogue::KeyWords& words = wordsOf(button);
  out.raw(between);
  between = ",";
  out.string(button.id);
  // The label is written by hand because it opens the object and takes no comma before it; the
  // title after it goes through field, which supplies the comma and the name.
  out.raw(":{\"label\":");
  out.string(words.label);
  out.field("title", words.title);
  out.raw("}");
}

}  // namespace
}  // namespace pendulums

// Writes {"texts":{NAME:TEXT,...},"buttons":{ID:{"label":...,"title":...},...},"hostLines":
// {...}} into the page words text and returns its length in bytes: the host lines are those of
// pendulums_host_lines, which the status line under the picture shows.
PENDULUMS_EXPORT("pendulums_page_words") int pendulumsPageWords() {
  using namespace pendulums;
  // The catalogue is looked up afresh at each call and not kept, so a call after a change of
  // language gives the new texts.
  const Catalogue::Page& page = words().page;
  JsonText out(wordsText);
  out.raw("{\"texts\":{");
  const char* between = "";
  for (const PageEntry& entry : pageEntries) {
    out.raw(between);
    between = ",";
    out.string(entry.name);
    out.raw(":");
    // The member access entry.text binds tighter than .*, so this reads the pointer from the entry
    // first and then applies it to page.
    out.string(page.*entry.text);
  }
  out.raw("},\"buttons\":{");
  // The buttons are a new object, so the separator starts empty again; left as a comma from the
  // texts, it would give {,"id" and the page could not parse the result.
  between = "";
  // Both loops fill the same object and carry one separator on, so the presentation's first button
  // gets its comma if a laboratory button came before it. Ids have to differ between the two
  // tables: of a repeated name JSON.parse keeps only the last.
  for (const LabKeyRow& row : labKeyRows()) addButton(out, row.button, between);
  for (const PresentationKeyRow& row : presentationKeyRows()) addButton(out, row.button, between);
  const Catalogue::HostLines& lines = words().hostLines;
  // Closes the buttons and opens the host lines, whose first member is again written by hand to go
  // without a comma.
  out.raw("},\"hostLines\":{\"hint\":");
  out.string(lines.pageHint);
  out.field("paused", lines.paused);
  out.field("touchHint", lines.touchHint);
  out.field("touchPaused", lines.touchPaused);
  out.field("labReducedMotion", lines.labReducedMotion);
  // Two braces: one for the host lines, one for the whole object.
  out.raw("}}");
  return out.length();
}

// Gives the text of the last pendulums_page_words call, which has to come first: until then the
// buffer is zeroed static storage and reads as an empty string.
PENDULUMS_EXPORT("pendulums_page_words_text") const char* pendulumsPageWordsText() {
  return pendulums::wordsText;
}
