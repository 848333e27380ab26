// The modes' key tables for the page, which builds its buttons from them: each row with a button
// as JSON, with the keydown that the button hands the program as a key would.

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "hosts/browser/json_text.h"
#include "laboratory/lab_key_table.h"
#include "presentation/presentation_key_table.h"

#define PENDULUMS_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace pendulums {
namespace {

char rowsText[8192];

// The keydown a character's key gives on a US keyboard, as KeyboardEvent's code and key.
struct KeyDown {
  char code[16] = {};
  char key[8] = {};
};

const char* codeOfSign(char c) {
  switch (c) {
    case ' ':
      return "Space";
    case '.':
      return "Period";
    case '-':
      return "Minus";
    case '+':
    case '=':
      return "Equal";
    case '[':
      return "BracketLeft";
    case ']':
      return "BracketRight";
    case '?':
    case '/':
      return "Slash";
    case '\x1b':
      return "Escape";
    default:
      return "";
  }
}

KeyDown keyDownOf(char c) {
  KeyDown k;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    std::snprintf(k.code, sizeof k.code, "Key%c", c >= 'a' ? c - 'a' + 'A' : c);
  } else if (c >= '0' && c <= '9') {
    std::snprintf(k.code, sizeof k.code, "Digit%c", c);
  } else {
    std::snprintf(k.code, sizeof k.code, "%s", codeOfSign(c));
  }
  // Escape's key is its name; every other key here types its character.
  if (c == '\x1b') {
    std::snprintf(k.key, sizeof k.key, "Escape");
  } else {
    k.key[0] = c;
  }
  return k;
}

void buttonFields(JsonText& out, const KeyButton& button) {
  const Catalogue::KeyWords& words = wordsOf(button);
  out.add("{\"place\":%d", button.place);
  out.field("id", button.id);
  out.field("label", words.label);
  out.field("title", words.title);
  out.field("shortcuts", button.keys);
}

// A laboratory button hands the program its row's first character.
int writeLabRows() {
  JsonText out(rowsText);
  out.raw("[");
  const char* between = "";
  for (const LabKeyRow& row : labKeyRows()) {
    if (row.button.place < 0) continue;
    out.raw(between);
    between = ",";
    buttonFields(out, row.button);
    const KeyDown k = keyDownOf(row.characters[0]);
    out.field("code", k.code);
    out.field("key", k.key);
    out.raw("}");
  }
  out.raw("]");
  return out.length();
}

const char* actionName(PresentationAction action) {
  switch (action) {
    case PresentationAction::none:
      break;
    case PresentationAction::goOn:
      return "goOn";
    case PresentationAction::faster:
      return "faster";
    case PresentationAction::slower:
      return "slower";
    case PresentationAction::fullScreen:
      return "fullScreen";
    case PresentationAction::stop:
      return "stop";
    case PresentationAction::quit:
      return "quit";
    case PresentationAction::pause:
      return "pause";
  }
  return "none";
}

// Next hands over Space, the key a user presses all along; Stop the host's Ctrl+C, Pause the
// Pause key; Full screen is the page's own to switch, and hands over nothing.
int writePresentationRows() {
  JsonText out(rowsText);
  out.raw("[");
  const char* between = "";
  for (const PresentationKeyRow& row : presentationKeyRows()) {
    if (row.button.place < 0) continue;
    out.raw(between);
    between = ",";
    buttonFields(out, row.button);
    out.field("action", actionName(row.action));
    out.raw(row.duringAnimation ? ",\"duringAnimation\":true" : ",\"duringAnimation\":false");
    if (row.action == PresentationAction::goOn) {
      out.raw(",\"press\":{\"code\":\"Space\",\"key\":\" \"}");
    } else if (row.action == PresentationAction::stop) {
      out.raw(",\"press\":{\"code\":\"KeyC\",\"key\":\"c\",\"ctrl\":true}");
    } else if (row.action == PresentationAction::pause) {
      out.raw(",\"press\":{\"code\":\"Pause\",\"key\":\"Pause\"}");
    } else if (row.character != 0) {
      const KeyDown k = keyDownOf(row.character);
      out.raw(",\"press\":{\"code\":");
      out.string(k.code);
      out.raw(",\"key\":");
      out.string(k.key);
      out.raw("}");
    } else {
      out.raw(",\"press\":null");
    }
    out.raw("}");
  }
  out.raw("]");
  return out.length();
}

}  // namespace
}  // namespace pendulums

// Writes the buttons of the laboratory's key rows (lab 1) or the presentation's (lab 0) into the
// key rows text, as a JSON array in the order of the rows, and returns its length in bytes.
PENDULUMS_EXPORT("pendulums_key_rows") int pendulumsKeyRows(int lab) {
  return lab != 0 ? pendulums::writeLabRows() : pendulums::writePresentationRows();
}

PENDULUMS_EXPORT("pendulums_key_rows_text") const char* pendulumsKeyRowsText() {
  return pendulums::rowsText;
}
