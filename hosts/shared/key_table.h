#pragma once

#include <cstdint>
#include <string_view>

namespace pendulums {

// What a key gives by itself.
enum class KeyKind : std::uint8_t {
  character,  // its character comes as text; with Alt, 0 and `pcCode`
  control,    // no text comes: `pcCode` is the character itself
  extended,   // no character: 0 and `pcCode`
  keypad,     // a character with Num Lock on, else 0 and `pcCode`
  breakKey,   // Pause: the break with Ctrl, alone a key without a code
  breakLock,  // Scroll Lock: the break with Ctrl, alone a lock that gives nothing
  modifier,   // Shift, Ctrl, Alt, the system keys, Caps Lock, Num Lock: nothing
};

// One key. Keys are named by their USB HID usage on the keyboard page: SDL's scancodes are those
// numbers, and the browser's KeyboardEvent.code names the same keys.
struct KeyRow {
  int usage;
  std::string_view domCode;
  KeyKind kind;
  std::uint8_t pcCode = 0;  // the classic PC scan code, or the character of a control key
};

// The second byte for a key that has neither a character nor a PC scan code: no PC key sends it,
// and it is neither of the speed keys, so it is just "a key".
inline constexpr std::uint8_t noScanCode = 0xFF;

inline constexpr int usageA = 0x04;  // A to Z follow in order
inline constexpr int usageZ = 0x1D;
inline constexpr int usagePause = 0x48;

// Whether the key is on the numeric keypad, where a host may name even the keys that type by
// the key rather than by their character.
constexpr bool onKeypad(int usage) {
  return (usage >= 0x54 && usage <= 0x63) || usage == 0x67 || usage == 0x85 || usage == 0x86 ||
         (usage >= 0xB0 && usage <= 0xDD);
}

// The row of a key, or nullptr for a key the program has no row for.
const KeyRow* keyRowForUsage(int usage);
const KeyRow* keyRowForDomCode(std::string_view domCode);

}  // namespace pendulums
