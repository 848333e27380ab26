// A language chosen while a screen shows: the presentation's text screen waiting for its key is
// printed again in it, and the laboratory prints its title and key line again, while each goes on
// as it was. The page chooses so from its menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "laboratory/lab_settings.h"
#include "laboratory/laboratory.h"
#include "presentation/run_state.h"
#include "presentation/text_screens.h"
#include "screen/screen.h"
#include "screen/text_rooms.h"
#include "tests/support/pictures.h"
#include "words/language.h"

namespace pendulums::test {
namespace {

// A headless host that chooses a language at one refresh and keeps the raster of each.
class SwitchingHost : public HeadlessHost {
 public:
  SwitchingHost(std::vector<Item> script, std::uint64_t at, Language language)
      : HeadlessHost(std::move(script)), at_(at), language_(language) {}
  std::vector<Raster> seen;

 protected:
  void onRefresh(const Raster& raster) override {
    seen.push_back(raster);
    if (refreshes() + 1 == at_) chooseLanguage(language_);
  }

 private:
  std::uint64_t at_;
  Language language_;
};

std::vector<HeadlessHost::Item> waits(int refreshes, char key) {
  std::vector<HeadlessHost::Item> items(static_cast<std::size_t>(refreshes),
                                        HeadlessHost::nothing());
  items.push_back(HeadlessHost::press(key));
  return items;
}

TEST(LanguageSwitch, AWaitingTextScreenIsPrintedAgainInTheNewLanguage) {
  SwitchingHost host(waits(6, 'x'), 3, Language::french);
  Screen screen(host);
  RunState run;
  screen.setMode();
  showTitleScreen(screen, run);
  chooseLanguage(Language::english);
  ASSERT_GE(host.seen.size(), 6u);
  const Raster& english = host.seen[1];
  const Raster& french = host.seen.back();
  EXPECT_NE(english.pixels, french.pixels) << "the title was not printed again";

  // What it shows then is the French title as printed from the start.
  HeadlessHost direct;
  Screen fresh(direct);
  fresh.setMode();
  chooseLanguage(Language::french);
  printScreen(fresh, titleScreen());
  chooseLanguage(Language::english);
  EXPECT_TRUE(samePicture(fresh.raster(), french));
}

// Counts the laboratory's title as it is printed.
void countTitle(void* count, const char*, int, const TextRoom& room) {
  if (std::string(room.what) == "title") ++*static_cast<int*>(count);
}

TEST(LanguageSwitch, TheLaboratoryPrintsItsBackgroundAgainInTheNewLanguage) {
  int titles = 0;
  listenToTextRooms(&countTitle, &titles);
  {
    SwitchingHost host(waits(6, '\x1b'), 4, Language::german);
    Screen screen(host);
    Laboratory lab(screen, resolveLabStart(LabSettings{}), nullptr);
    lab.run();
  }
  listenToTextRooms(nullptr, nullptr);
  chooseLanguage(Language::english);
  EXPECT_EQ(titles, 2) << "once at the start, once in German";
}

}  // namespace
}  // namespace pendulums::test
