// What the picture says, as text for the page's screen readers and for its readout under the
// picture: the lines of the presentation's text screen being shown and the laboratory's readout,
// the same words the screen draws. And the hold on a scene's first frame, for a page that asks
// for less motion.

#include <cctype>
#include <cstdint>
#include <string_view>

#include "hosts/browser/json_text.h"
#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_instance.h"
#include "laboratory/lab_view.h"
#include "presentation/text_screens.h"
#include "screen/utf8.h"

using pendulums::page;

namespace pendulums {
namespace {

// Each answer is written here and read by the page at once: a panel's eight lines of up to 80
// characters, escaped, fit.
char spoken[2048];

// A row of stars says nothing aloud; a letter or a digit does, in any of the font's alphabets
// (Latin with its accents, Greek, Cyrillic), signs and arrows apart.
bool saysSomething(const char* text) {
  for (std::string_view rest(text); !rest.empty();) {
    const std::uint32_t c = nextCodePoint(rest);
    if (c < 0x80 && std::isalnum(static_cast<unsigned char>(c))) return true;
    if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return true;
    if (c >= 0x370 && c <= 0x52F) return true;
  }
  return false;
}

}  // namespace
}  // namespace pendulums

// The lines of the text screen of a phase (pendulums_phases' numbers) and its index, as a JSON
// array: the title, panel 0 to 9, closing screen 1 to 3; [] for any other.
PENDULUMS_EXPORT("pendulums_screen_text") const char* pendulumsScreenText(int phase, int index) {
  using pendulums::Phase;
  pendulums::TextScreen lines;
  if (phase == static_cast<int>(Phase::title)) {
    lines = pendulums::titleScreen();
  } else if (phase == static_cast<int>(Phase::panel)) {
    lines = pendulums::panel(index);
  } else if (phase == static_cast<int>(Phase::closing)) {
    lines = pendulums::closingScreen(index);
  }
  pendulums::JsonText out(pendulums::spoken);
  out.raw("[");
  const char* between = "";
  for (const pendulums::TextLine& line : lines) {
    if (!pendulums::saysSomething(line.text)) continue;
    out.raw(between);
    between = ",";
    out.string(line.text);
  }
  out.raw("]");
  return pendulums::spoken;
}

// The laboratory's readout as its panel shows it now, a JSON array of its lines from the top;
// [] while no laboratory runs.
PENDULUMS_EXPORT("pendulums_lab_readout") const char* pendulumsLabReadout() {
  pendulums::JsonText out(pendulums::spoken);
  out.raw("[");
  if (const pendulums::LabState* lab = page.labFollower.live; lab != nullptr) {
    pendulums::LabReadoutLine lines[pendulums::labReadoutLines];
    pendulums::formatLabReadout(*lab, lines);
    for (int i = 0; i < pendulums::labReadoutLines; ++i) {
      if (i > 0) out.raw(",");
      out.string(lines[i].text);
    }
  }
  out.raw("]");
  return pendulums::spoken;
}

// Starts the laboratory pendulums_lab_prepare chose paused, at t = 0, for a page that asks for
// less motion; its pause key starts it.
PENDULUMS_EXPORT("pendulums_lab_start_paused") void pendulumsLabStartPaused() {
  page.mode.labSettings.paused = true;
}

// Holds the presentation's picture as Pause does, until the next key; nothing in the laboratory,
// where Pause holds nothing. Returns whether it holds.
PENDULUMS_EXPORT("pendulums_hold") int pendulumsHold() {
  if (page.runEnded) return 0;
  page.host.keys().hold();
  return page.host.keys().held() ? 1 : 0;
}
