// The laboratory's whole picture after a set-up, held against a stored one: each set-up's digest
// is in the table below and its picture in golden/NAME.png beside this file. A set-up that draws
// otherwise writes the actual, expected and difference pictures (see failurePictureFolder).
// After an intended change, PENDULUMS_RECORD_GOLDEN=1 writes the pictures again and names each
// new digest to put in the table (docs/developers.md).
//
// Each set-up is what `pendulums-render --lab --links N --a A --w W --c C --keys KEYS --frames F
// --png FILE` draws: KEY@F presses the key at the poll after refresh F, and the picture is the one
// shown at refresh F.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/digest.h"
#include "tests/support/pictures.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

// What a set-up is there to show, checked on the run so that the table keeps its meaning.
enum class Shows { running, paused, help, mapHalf, mapFull, compare };

struct LabSetup {
  const char* name;
  int links;
  double a, w, c;
  const char* keys;  // KEY@FRAME,...
  int frames;
  Shows shows;
  std::uint64_t digest;
};

const LabSetup setups[] = {
    {"one_link", 1, 0.1, 30, 0.1, "]@20", 60, Shows::running, 0x1e15949c41d75661u},
    {"three_links_first_refresh", 3, 0.04, 70, 0.2, "", 1, Shows::running, 0x1edfa53863bbc1bcu},
    {"three_links_map_half", 3, 0.04, 70, 0.2, "]@20", 72, Shows::mapHalf, 0x16c24fd98e7ca372u},
    {"three_links_map_full", 3, 0.05, 60, 0.2, "+@10,[@40,p@50", 180, Shows::mapFull,
     0x6872c352c8c021dbu},
    {"three_links_paused", 3, 0.04, 70, 0.2, " @30,.@40,.@41", 45, Shows::paused,
     0xafb36f92e2c70af6u},
    {"three_links_help", 3, 0.04, 70, 0.2, "?@5", 10, Shows::help, 0x9b1895d19ce63bedu},
    {"four_links_from_three", 3, 0.03, 110, 0.3, "n@10,-@11", 60, Shows::running,
     0x8f4ad3078ea1a483u},
    {"five_links_map_half", 5, 0.03, 120, 0.2, "", 240, Shows::mapHalf, 0xc18fce47b0105418u},
    {"five_links_map_full", 5, 0.03, 120, 0.2, "[@100,p@110,p@111", 520, Shows::mapFull,
     0xf7bbc9ba657398dbu},
    // The portrait's scale fixed before a knock takes the rod past it; the help's last page.
    {"three_links_scale_fixed", 3, 0.04, 70, 0.2, "f@30,]@40", 90, Shows::running,
     0x0964ba0d42b880f0u},
    {"three_links_help_last", 3, 0.04, 70, 0.2, "?@5, @6,?@7,?@8,?@9", 12, Shows::help,
     0x7db0fffd8fef40abu},
    // The still pivot beside the vibrated one, the second tower chosen and its a raised.
    {"compare_still_beside_vibrated", 3, 0.04, 70, 0.2, "t@1,o@60,A@61", 150, Shows::compare,
     0x5ce633e8d2fd191cu},
};

// gtest names a failing set-up by this rather than by its bytes.
void PrintTo(const LabSetup& s, std::ostream* out) {
  *out << s.name;
}

std::string goldenPath(const LabSetup& s) {
  return std::string(PENDULUMS_LAB_GOLDEN_DIR) + "/" + s.name + ".png";
}

bool recording() {
  const char* record = std::getenv("PENDULUMS_RECORD_GOLDEN");
  return record != nullptr && *record != 0 && std::string(record) != "0";
}

std::string hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llxu", static_cast<unsigned long long>(v));
  return text;
}

// The script: each key at the poll after its refresh, nothing at the others, and Escape at the
// poll after refresh `frames`, so that the last picture drawn is the one shown there.
std::vector<HeadlessHost::Item> script(const LabSetup& s) {
  std::vector<HeadlessHost::Item> items(static_cast<std::size_t>(s.frames - 1),
                                        HeadlessHost::nothing());
  for (const char* k = s.keys; *k != 0;) {
    if (k[1] != '@') {
      ADD_FAILURE() << "not KEY@FRAME: " << s.keys;
      break;
    }
    char* end = nullptr;
    const long frame = std::strtol(k + 2, &end, 10);
    EXPECT_TRUE(frame >= 1 && frame < s.frames) << s.keys;
    if (frame >= 1 && frame < s.frames) {
      items[static_cast<std::size_t>(frame - 1)] = HeadlessHost::press(*k);
    }
    k = *end == ',' ? end + 1 : end;
  }
  return items;
}

LabSettings settingsOf(const LabSetup& s) {
  LabSettings settings;
  settings.links = s.links;
  settings.linksGiven = true;
  settings.a = s.a;
  settings.aGiven = true;
  settings.w = s.w;
  settings.wGiven = true;
  settings.c = s.c;
  settings.cGiven = true;
  return settings;
}

void expectShows(const LabSetup& s, const Laboratory& lab) {
  const int cells = LabMap::rows * LabMap::columns;
  switch (s.shows) {
    case Shows::running:
      EXPECT_FALSE(lab.state().paused);
      EXPECT_FALSE(lab.state().helpShown);
      break;
    case Shows::paused:
      EXPECT_TRUE(lab.state().paused);
      break;
    case Shows::help:
      EXPECT_TRUE(lab.state().helpShown);
      break;
    case Shows::mapHalf:
      EXPECT_GE(lab.map().found(), cells * 3 / 10) << "of " << cells;
      EXPECT_LE(lab.map().found(), cells * 7 / 10) << "of " << cells;
      break;
    case Shows::mapFull:
      EXPECT_TRUE(lab.map().complete());
      break;
    case Shows::compare:
      EXPECT_TRUE(lab.compare().on);
      break;
  }
}

class LabGolden : public testing::TestWithParam<LabSetup> {};

TEST_P(LabGolden, DrawsTheStoredPicture) {
  const LabSetup& s = GetParam();
  LabRun run(settingsOf(s), script(s));
  run.run();
  ASSERT_EQ(run.host.refreshes(), static_cast<std::uint64_t>(s.frames));
  expectShows(s, *run.lab);
  const Raster& actual = run.screen.raster();
  const std::uint64_t digest = digestOf(actual);
  std::string error;

  if (recording()) {
    ASSERT_TRUE(writePicture(goldenPath(s), view(actual), error)) << error;
    if (digest != s.digest) {
      ADD_FAILURE() << "recorded " << goldenPath(s) << "; put its digest " << hex(digest)
                    << " in the table for " << s.name;
    }
    return;
  }
  if (digest == s.digest) return;

  std::vector<std::uint8_t> expected;
  int width = 0, height = 0;
  if (!readPicture(goldenPath(s), expected, width, height, error)) {
    ADD_FAILURE() << "digest " << hex(digest) << ", not " << hex(s.digest)
                  << "; no stored picture to compare (" << error << ")\n"
                  << writeFailurePictures({{"actual", view(actual)}});
    return;
  }
  const auto same = samePicture(view(actual), view(expected, width, height));
  EXPECT_TRUE(same) << "digest " << hex(digest) << ", not " << hex(s.digest);
  if (same) {
    const std::vector<std::uint8_t> diff =
        differencePicture(view(actual), view(expected, width, height));
    ADD_FAILURE() << "the stored picture is the one drawn, but the table's digest is not its: put "
                  << hex(digest) << " in the table for " << s.name << "\n"
                  << writeFailurePictures({{"actual", view(actual)},
                                           {"expected", view(expected, width, height)},
                                           {"diff", view(diff, width, height)}});
  }
}

// The stored pictures are the table's: neither was changed without the other.
TEST(LabGoldenFiles, HoldTheTablesDigests) {
  if (!canReadPictures()) GTEST_SKIP() << "no libpng to read the stored pictures";
  if (recording()) GTEST_SKIP() << "recording";
  for (const LabSetup& s : setups) {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    std::string error;
    if (!readPicture(goldenPath(s), pixels, width, height, error)) {
      ADD_FAILURE() << error;
      continue;
    }
    ASSERT_EQ(width, Raster::width);
    ASSERT_EQ(height, Raster::height);
    Raster stored;
    for (std::size_t i = 0; i < pixels.size(); ++i) stored.pixels[i] = pixels[i];
    EXPECT_EQ(hex(digestOf(stored)), hex(s.digest)) << goldenPath(s);
  }
}

INSTANTIATE_TEST_SUITE_P(Setups, LabGolden, testing::ValuesIn(setups),
                         [](const testing::TestParamInfo<LabSetup>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pendulums::test
