// The exports pendulums.js runs the program through: the run, its pace, the keys and the pointer.
//
// The core's loop blocks in Screen::pollKey; after wasm-opt --asyncify the one import that
// suspends, pendulums.present, unwinds the stack back to JavaScript, which resumes it at the next
// refresh that is due. The page hands each keydown to pendulums_key and each pointer event to
// pendulums_pointer while the program is suspended, and they wait until the next pump; nothing
// else here runs concurrently.

#include "hosts/browser/page_exports.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "hosts/browser/page_instance.h"
#include "screen/palette.h"
#include "screen/pointer.h"
#include "words/language.h"

using pendulums::page;

PENDULUMS_EXPORT("pendulums_asyncify_data") pendulums::AsyncifyData* pendulumsAsyncifyData() {
  return &page.asyncify;
}

PENDULUMS_EXPORT("pendulums_asyncify_stack_size") std::uint32_t pendulumsAsyncifyStackSize() {
  return sizeof page.asyncify.stack;
}

// The presentation, or the laboratory once pendulums_lab_prepare has chosen it; returns when it
// has ended. Called once per instance.
PENDULUMS_EXPORT("pendulums_run") void pendulumsRun() {
  page.host.keys().allowPause(!page.mode.lab);
  pendulums::runMode(page.screen, page.mode, &page.reporter, &page.labFollower);
  page.reporter.live = nullptr;
  page.labFollower.live = nullptr;
  page.labFollower.laboratory = nullptr;
  page.labFollower.liveCompare = nullptr;
  page.runEnded = true;
}

// Whether a refresh is due at `now` (performance.now(), in milliseconds); when it is, the page
// runs one at once, and the pacer counts it as shown.
PENDULUMS_EXPORT("pendulums_pace") int pendulumsPace(double now) {
  const double ticks = now * 1000;
  if (!(ticks >= 0) || ticks >= 0x1p63) return 0;
  return page.pacer.due(static_cast<std::uint64_t>(std::floor(ticks))) ? 1 : 0;
}

// Whether Pause holds the picture: the page then runs no refresh until a key lets go.
PENDULUMS_EXPORT("pendulums_held") int pendulumsHeld() {
  return page.host.keys().held() && !page.runEnded ? 1 : 0;
}

PENDULUMS_EXPORT("pendulums_key_text") char* pendulumsKeyText() {
  return page.keyText;
}

PENDULUMS_EXPORT("pendulums_key_text_size") std::uint32_t pendulumsKeyTextSize() {
  return sizeof page.keyText;
}

// One keydown: its code and key are the first codeLength and the next keyLength bytes of the key
// text. Returns the answer of page_keys.h: whether the page keeps the event, whether it switches
// full screen, and what the key meant.
PENDULUMS_EXPORT("pendulums_key")
int pendulumsKey(int codeLength, int keyLength, int ctrl, int alt, int altGraph, int meta,
                 int repeat, int composing) {
  constexpr int size = sizeof page.keyText;
  if (codeLength < 0 || keyLength < 0 || codeLength > size || keyLength > size - codeLength) {
    return 0;
  }
  pendulums::PageKeyDown event;
  event.code = std::string_view(page.keyText, static_cast<std::size_t>(codeLength));
  event.key = std::string_view(page.keyText + codeLength, static_cast<std::size_t>(keyLength));
  event.ctrl = ctrl != 0;
  event.alt = alt != 0;
  event.altGraph = altGraph != 0;
  event.meta = meta != 0;
  event.repeat = repeat != 0;
  event.composing = composing != 0;
  return page.host.keys().keyDown(event, !page.runEnded);
}

// A press, a drag or a release of the pointer (the kinds of pendulums_pointer_kinds) at raster
// pixel (x, y).
PENDULUMS_EXPORT("pendulums_pointer") void pendulumsPointer(int kind, int x, int y) {
  using Kind = pendulums::PointerEvent::Kind;
  if (kind < static_cast<int>(Kind::press) || kind > static_cast<int>(Kind::release) ||
      page.runEnded) {
    return;
  }
  page.host.pointer().push(pendulums::PointerEvent::at(static_cast<Kind>(kind), x, y));
}

// Shows the colour numbers in palette `which` (PaletteName's order, pendulums_palettes' names)
// from the next refresh on, drawn whole; 0 for a palette there is not, which changes nothing.
// The language, numbered as pendulums_languages lists them: the screens print their words again
// in it at the next refresh, and what the page asks of the catalogue afterwards is in it too.
PENDULUMS_EXPORT("pendulums_language") int pendulumsLanguage(int which) {
  if (which < 0 || which >= pendulums::languageCount) return 0;
  pendulums::chooseLanguage(pendulums::languages[which]);
  return 1;
}

PENDULUMS_EXPORT("pendulums_palette") int pendulumsPalette(int which) {
  if (which < 0 || which >= static_cast<int>(pendulums::paletteNames.size())) return 0;
  page.host.usePalette(static_cast<pendulums::PaletteName>(which));
  return 1;
}
