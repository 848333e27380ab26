// The presentation on the headless host, from the title or from any scene's panel to the end,
// driven by any stream of key presses: characters, extended keys, floods of the speed keys,
// bursts that overrun the queue, interrupts and quits.
// Once the stream is used up every pump presses a key that is not a speed key, so the run has to
// end within a bounded number of polls, hand the display back once, and return from run().

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "presentation/sequencer.h"
#include "screen/screen.h"
#include "story/scene_table.h"

namespace pendulums {
namespace {

// Polls that a run needs beyond its script: the title, ten panels and ten one-frame scenes, the
// closing screens, and the break prompt's pause and key; generous, but a hang goes far past it.
constexpr std::uint64_t pollsBeyondScript = 128;

class FloodHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;

  // Several presses arriving within one pump, as a held key or a paste would bring them.
  struct Burst {
    std::uint64_t atRefresh;
    KeyPress key;
    int count;
  };
  std::vector<Burst> bursts;
  std::size_t nextBurst = 0;
  std::uint64_t limit = 0;

  HostRequest pumpEvents(KeyQueue& keys) override {
    if (refreshes() > limit) {
      std::fprintf(stderr, "presentation fuzz: still running after %llu polls\n",
                   static_cast<unsigned long long>(refreshes()));
      std::abort();
    }
    while (nextBurst < bursts.size() && bursts[nextBurst].atRefresh <= refreshes()) {
      for (int i = 0; i < bursts[nextBurst].count; ++i) keys.push(bursts[nextBurst].key);
      ++nextBurst;
    }
    return HeadlessHost::pumpEvents(keys);
  }
};

}  // namespace
}  // namespace pendulums

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pendulums;
  using Host = FloodHost;
  std::vector<HeadlessHost::Item> script;
  std::vector<Host::Burst> bursts;
  // At most 64 polls of script: a flood of up to 32 presses of a speed key already takes the
  // speed from either limit past the other, and more would only cost time (a scene at 64 times
  // its speed takes 192 steps a poll).
  constexpr std::size_t mostItems = 64;
  if (size == 0) return 0;
  // The first byte says where the run starts: at the title (one input in eleven), or at a
  // scene's panel, from where it goes on to the end as the program does with --scene.
  const int start = data[0] % (sceneCount + 1);

  for (std::size_t i = 1; i < size && script.size() < mostItems; ++i) {
    const std::uint8_t b = data[i];
    const std::uint8_t arg = i + 1 < size ? data[i + 1] : 0;
    const int count = (b & 0x1F) + 1;
    switch (b >> 5) {
      case 0:
      case 1:  // one character, the byte after it
        script.push_back(HeadlessHost::press(static_cast<char>(arg)));
        ++i;
        break;
      case 2:  // a key without a character
        script.push_back(HeadlessHost::press(KeyPress::extended(arg)));
        ++i;
        break;
      case 3:  // a flood of one speed key, one press per pump
      case 4:
        for (int n = 0; n < count; ++n)
          script.push_back(HeadlessHost::press((b >> 5) == 3 ? 'h' : 'k'));
        break;
      case 5:  // polls with nothing pressed
        for (int n = 0; n < count; ++n) script.push_back(HeadlessHost::nothing());
        break;
      case 6:  // a burst of presses in one pump, past the queue's capacity
        bursts.push_back(
            Host::Burst{script.size(), KeyPress::character(static_cast<char>(arg)), 8 * count});
        ++i;
        break;
      default:
        script.push_back((b & 1) ? HeadlessHost::interrupt() : HeadlessHost::quit());
        break;
    }
  }

  std::uint64_t presses = script.size();
  for (const Host::Burst& burst : bursts) {
    presses += static_cast<std::uint64_t>(std::min<int>(burst.count, KeyQueue::capacity));
  }
  auto host = std::make_unique<Host>(std::move(script));
  host->bursts = std::move(bursts);
  // Every item costs one poll, and every queued press at most one more.
  host->limit = presses + pollsBeyondScript;
  auto screen = std::make_unique<Screen>(*host);
  auto sequencer = std::make_unique<Sequencer>(*screen);
  if (start < sceneCount) sequencer->startAtScene(start);
  sequencer->run();
  if (host->handBacks() != 1 || !screen->ended()) {
    std::fprintf(stderr, "presentation fuzz: run() returned with %d hand-backs, ended %d\n",
                 host->handBacks(), screen->ended() ? 1 : 0);
    std::abort();
  }
  return 0;
}
