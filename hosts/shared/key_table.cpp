/*
 * Finds a key by its USB HID usage or by its browser code name, and both ways answer with a
 * pointer into one constant table. A row's kind tells how its byte is to be read: for a control
 * key it is the character itself, elsewhere a scan code, or zero where the row gives none. A usage
 * goes through an array of row numbers, while a name is compared with the rows one after another.
 * Nothing here changes at run time, so the pointers stay valid for the whole program and a lookup
 * needs no setup.
 */
#include "hosts/shared/key_table.h"

#include <array>
#include <cstddef>

namespace pendulums {

namespace {

using K = KeyKind;

// The one table of keys the program knows. Alt with a digit gives the BIOS codes 120 to 131.
constexpr KeyRow keyRows[] = {
    {0x04, "KeyA", K::character, 30},
    {0x05, "KeyB", K::character, 48},
    {0x06, "KeyC", K::character, 46},
    {0x07, "KeyD", K::character, 32},
    {0x08, "KeyE", K::character, 18},
    {0x09, "KeyF", K::character, 33},
    {0x0A, "KeyG", K::character, 34},
    {0x0B, "KeyH", K::character, 35},
    {0x0C, "KeyI", K::character, 23},
    {0x0D, "KeyJ", K::character, 36},
    {0x0E, "KeyK", K::character, 37},
    {0x0F, "KeyL", K::character, 38},
    {0x10, "KeyM", K::character, 50},
    {0x11, "KeyN", K::character, 49},
    {0x12, "KeyO", K::character, 24},
    {0x13, "KeyP", K::character, 25},
    {0x14, "KeyQ", K::character, 16},
    {0x15, "KeyR", K::character, 19},
    {0x16, "KeyS", K::character, 31},
    {0x17, "KeyT", K::character, 20},
    {0x18, "KeyU", K::character, 22},
    {0x19, "KeyV", K::character, 47},
    {0x1A, "KeyW", K::character, 17},
    {0x1B, "KeyX", K::character, 45},
    {0x1C, "KeyY", K::character, 21},
    {0x1D, "KeyZ", K::character, 44},
    {0x1E, "Digit1", K::character, 120},
    {0x1F, "Digit2", K::character, 121},
    {0x20, "Digit3", K::character, 122},
    {0x21, "Digit4", K::character, 123},
    {0x22, "Digit5", K::character, 124},
    {0x23, "Digit6", K::character, 125},
    {0x24, "Digit7", K::character, 126},
    {0x25, "Digit8", K::character, 127},
    {0x26, "Digit9", K::character, 128},
    {0x27, "Digit0", K::character, 129},
    {0x2D, "Minus", K::character, 130},
    {0x2E, "Equal", K::character, 131},
    {0x2F, "BracketLeft", K::character, 26},
    {0x30, "BracketRight", K::character, 27},
    {0x33, "Semicolon", K::character, 39},
    {0x34, "Quote", K::character, 40},
    {0x35, "Backquote", K::character, 41},
    {0x31, "Backslash", K::character, 43},
    {0x32, "Backslash", K::character, 43},  // the ISO key left of Enter; browsers name it so
    {0x36, "Comma", K::character, 51},
    {0x37, "Period", K::character, 52},
    {0x38, "Slash", K::character, 53},
    {0x2C, "Space", K::character, 57},
    {0x64, "IntlBackslash", K::character, 86},
    {0x87, "IntlRo", K::character, 0x73},
    {0x89, "IntlYen", K::character, 0x7D},
    {0x54, "NumpadDivide", K::character, 53},
    {0x55, "NumpadMultiply", K::character, 55},
    {0x56, "NumpadSubtract", K::character, 74},
    {0x57, "NumpadAdd", K::character, 78},

    {0x28, "Enter", K::control, 13},
    {0x58, "NumpadEnter", K::control, 13},
    {0x29, "Escape", K::control, 27},
    {0x2A, "Backspace", K::control, 8},
    {0x2B, "Tab", K::control, 9},

    {0x52, "ArrowUp", K::extended, 72},
    {0x51, "ArrowDown", K::extended, 80},
    {0x50, "ArrowLeft", K::extended, 75},
    {0x4F, "ArrowRight", K::extended, 77},
    {0x4A, "Home", K::extended, 71},
    {0x4D, "End", K::extended, 79},
    {0x4B, "PageUp", K::extended, 73},
    {0x4E, "PageDown", K::extended, 81},
    {0x49, "Insert", K::extended, 82},
    {0x4C, "Delete", K::extended, 83},
    {0x3A, "F1", K::extended, 59},
    {0x3B, "F2", K::extended, 60},
    {0x3C, "F3", K::extended, 61},
    {0x3D, "F4", K::extended, 62},
    {0x3E, "F5", K::extended, 63},
    {0x3F, "F6", K::extended, 64},
    {0x40, "F7", K::extended, 65},
    {0x41, "F8", K::extended, 66},
    {0x42, "F9", K::extended, 67},
    {0x43, "F10", K::extended, 68},
    {0x44, "F11", K::extended, 133},
    {0x45, "F12", K::extended, 134},
    // Keys the BIOS never queued: the byte their make code ends in (after any E0).
    {0x46, "PrintScreen", K::extended, 0x37},
    {0x65, "ContextMenu", K::extended, 0x5D},
    {0x68, "F13", K::extended, 0x64},
    {0x69, "F14", K::extended, 0x65},
    {0x6A, "F15", K::extended, 0x66},
    {0x6B, "F16", K::extended, 0x67},
    {0x6C, "F17", K::extended, 0x68},
    {0x6D, "F18", K::extended, 0x69},
    {0x6E, "F19", K::extended, 0x6A},
    {0x6F, "F20", K::extended, 0x6B},
    {0x70, "F21", K::extended, 0x6C},
    {0x71, "F22", K::extended, 0x6D},
    {0x72, "F23", K::extended, 0x6E},
    {0x73, "F24", K::extended, 0x76},

    {0x5F, "Numpad7", K::keypad, 71},
    {0x60, "Numpad8", K::keypad, 72},
    {0x61, "Numpad9", K::keypad, 73},
    {0x5C, "Numpad4", K::keypad, 75},
    {0x5D, "Numpad5", K::keypad, 76},
    {0x5E, "Numpad6", K::keypad, 77},
    {0x59, "Numpad1", K::keypad, 79},
    {0x5A, "Numpad2", K::keypad, 80},
    {0x5B, "Numpad3", K::keypad, 81},
    {0x62, "Numpad0", K::keypad, 82},
    {0x63, "NumpadDecimal", K::keypad, 83},

    {0x47, "ScrollLock", K::breakLock},
    {usagePause, "Pause", K::breakKey},

    {0xE1, "ShiftLeft", K::modifier},
    {0xE5, "ShiftRight", K::modifier},
    {0xE0, "ControlLeft", K::modifier},
    {0xE4, "ControlRight", K::modifier},
    {0xE2, "AltLeft", K::modifier},
    {0xE6, "AltRight", K::modifier},
    {0xE3, "MetaLeft", K::modifier},
    {0xE7, "MetaRight", K::modifier},
    {0x39, "CapsLock", K::modifier},
    {0x53, "NumLock", K::modifier},
};

// Indexed by usage so that a lookup is one load; built once from the table above.
constexpr int usageCount = 256;
// For lookups by usage the rows may stand in any order, since this array leads to them: place 0x04
// holds 0, the row of KeyA, and place 0x05 holds 1. The lambda runs at compile time, so a row with
// a usage below 0 or above 255 stops the build instead of writing outside the array.
constexpr std::array<std::int16_t, usageCount> rowOf = [] {
  std::array<std::int16_t, usageCount> rows{};
  // Row 0 is a real key, so an empty place needs a value that is no row number. Left at zero,
  // every usage without a row would answer as KeyA.
  rows.fill(-1);
  for (std::size_t i = 0; i < std::size(keyRows); ++i) {
    // Each usage must stand in the table once. A second row with the same usage would be accepted
    // silently: the later one takes the place, and the earlier can then be reached only by its
    // name.
    rows[static_cast<std::size_t>(keyRows[i].usage)] = static_cast<std::int16_t>(i);
  }
  return rows;
}();

}  // namespace

// KeyTranslator asks this at every key-down and treats nullptr as a character key without a scan
// code, so a usage without a row is an ordinary answer and not an error.
const KeyRow* keyRowForUsage(int usage) {
  // Checked before the cast below, which would turn a negative usage into a huge index.
  if (usage < 0 || usage >= usageCount) return nullptr;
  const int row = rowOf[static_cast<std::size_t>(usage)];
  // Usage 0x1E gives the row of Digit1; 0x66 has no row, so its place still holds -1 and the
  // answer is nullptr.
  return row < 0 ? nullptr : &keyRows[row];
}

// Names must match whole and in case: "keya" finds nothing. Backslash stands in two rows, and the
// first match wins, so the name gives usage 0x31 and never 0x32; swapping those rows would change
// the usage a caller gets.
const KeyRow* keyRowForDomCode(std::string_view domCode) {
  if (domCode.empty()) return nullptr;
  for (const KeyRow& row : keyRows) {
    if (row.domCode == domCode) return &row;
  }
  return nullptr;
}

}  // namespace pendulums
