// The names the page reads the program by, asked of it rather than written again in JavaScript:
// the phases, the bits of a key's answer, the pointer's kinds, the laboratory's panels and the
// palettes. Each comes as JSON, which the page parses once.

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "hosts/browser/json_text.h"
#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_keys.h"
#include "hosts/shared/host_notice.h"
#include "laboratory/lab_layout.h"
#include "presentation/run_state.h"
#include "screen/palette.h"
#include "screen/pointer.h"
#include "words/catalogue.h"
#include "words/language.h"

namespace pendulums {
namespace {

// Each answer is written here and read by the page at once.
char text[1024];

const char* phaseName(Phase phase) {
  switch (phase) {
    case Phase::starting:
      return "starting";
    case Phase::title:
      return "title";
    case Phase::panel:
      return "panel";
    case Phase::animation:
      return "animation";
    case Phase::closing:
      return "closing";
    case Phase::ended:
      return "ended";
  }
  return "";
}

void addBox(JsonText& out, const char* name, const lab_layout::Box& b) {
  out.add("\"%s\":{\"left\":%d,\"top\":%d,\"right\":%d,\"bottom\":%d},", name, b.left, b.top,
          b.right, b.bottom);
}

}  // namespace
}  // namespace pendulums

// The phases' names, in the order of the numbers the phase import is given.
PENDULUMS_EXPORT("pendulums_phases") const char* pendulumsPhases() {
  pendulums::JsonText out(pendulums::text);
  out.add("[");
  // Phase::ended is the last.
  for (int i = 0; i <= static_cast<int>(pendulums::Phase::ended); ++i) {
    out.add("%s\"%s\"", i == 0 ? "" : ",", pendulums::phaseName(static_cast<pendulums::Phase>(i)));
  }
  out.add("]");
  return pendulums::text;
}

// The palettes' names, in the order pendulums_palette numbers them, each with its colour 0,
// which the page's surround shows.
PENDULUMS_EXPORT("pendulums_palettes") const char* pendulumsPalettes() {
  pendulums::JsonText out(pendulums::text);
  out.add("[");
  for (std::size_t i = 0; i < pendulums::paletteNames.size(); ++i) {
    const auto name = static_cast<pendulums::PaletteName>(i);
    out.add("%s{\"name\":\"%.*s\",\"border\":\"#%06x\"}", i == 0 ? "" : ",",
            static_cast<int>(pendulums::paletteNames[i].size()), pendulums::paletteNames[i].data(),
            static_cast<unsigned>(pendulums::paletteRgbFor(name)[pendulums::black]));
  }
  out.add("]");
  return pendulums::text;
}

// The languages, in the order pendulums_language numbers them: each one's code and its name in
// itself, as the page's menu shows it.
PENDULUMS_EXPORT("pendulums_languages") const char* pendulumsLanguages() {
  pendulums::JsonText out(pendulums::text);
  out.add("[");
  for (int i = 0; i < pendulums::languageCount; ++i) {
    out.add("%s{\"code\":\"%s\"", i == 0 ? "" : ",", pendulums::codeOf(pendulums::languages[i]));
    out.field("name", pendulums::ownNameOf(pendulums::languages[i]));
    out.raw("}");
  }
  out.add("]");
  return pendulums::text;
}

// The bits of pendulums_key's answer, and where its press's two bytes begin.
PENDULUMS_EXPORT("pendulums_key_answer_bits") const char* pendulumsKeyAnswerBits() {
  namespace k = pendulums::page_key;
  pendulums::JsonText(pendulums::text)
      .add(
          "{\"handled\":%d,\"fullScreen\":%d,\"interrupt\":%d,\"press\":%d,\"dropped\":%d,"
          "\"held\":%d,\"pressShift\":%d}",
          k::handled, k::fullScreen, k::interrupt, k::press, k::dropped, k::held, k::pressShift);
  return pendulums::text;
}

// The kinds pendulums_pointer takes.
PENDULUMS_EXPORT("pendulums_pointer_kinds") const char* pendulumsPointerKinds() {
  using Kind = pendulums::PointerEvent::Kind;
  pendulums::JsonText(pendulums::text)
      .add("{\"press\":%d,\"drag\":%d,\"release\":%d}", static_cast<int>(Kind::press),
           static_cast<int>(Kind::drag), static_cast<int>(Kind::release));
  return pendulums::text;
}

// Where the laboratory's panels lie on the raster, both bounds included, and the map's cells.
PENDULUMS_EXPORT("pendulums_lab_layout") const char* pendulumsLabLayout() {
  namespace l = pendulums::lab_layout;
  pendulums::JsonText out(pendulums::text);
  out.add("{");
  pendulums::addBox(out, "tower", l::tower);
  pendulums::addBox(out, "side", l::side);
  pendulums::addBox(out, "map", l::map);
  pendulums::addBox(out, "portrait", l::portrait);
  pendulums::addBox(out, "angleTrace", l::angleTrace);
  pendulums::addBox(out, "keyBand", l::keyBand);
  pendulums::addBox(out, "help", l::help);
  out.add("\"mapCell\":{\"width\":%d,\"height\":%d}}", l::mapCellWidth, l::mapCellHeight);
  return pendulums::text;
}

// The lines the page shows under the picture (words/catalogue.h): its hint of the keys, for the
// presentation's first seconds, and the pause's, each also as a touch screen says them; and the
// laboratory's when it starts paused for reduced motion.
PENDULUMS_EXPORT("pendulums_host_lines") const char* pendulumsHostLines() {
  pendulums::JsonText out(pendulums::text);
  out.raw("{\"hintSeconds\":");
  out.add("%d", pendulums::hintSeconds);
  out.field("hint", pendulums::words().hostLines.pageHint);
  out.field("paused", pendulums::words().hostLines.paused);
  out.field("touchHint", pendulums::words().hostLines.touchHint);
  out.field("touchPaused", pendulums::words().hostLines.touchPaused);
  out.field("labReducedMotion", pendulums::words().hostLines.labReducedMotion);
  out.raw("}");
  return pendulums::text;
}
