#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "hosts/headless/headless_host.h"

namespace pendulums::test {

// A headless host that also lets a test look at every refresh and at the hand-back, and push
// several presses in one pump (keys pressed faster than anything polls).
class RecordingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;

  std::function<void(const Raster&)> onEachRefresh;
  std::uint64_t refreshesAtHandBack = 0;
  std::uint64_t burstAtRefresh = 0;  // 0: never
  std::vector<KeyPress> burst;

  void handBack() override {
    refreshesAtHandBack = refreshes();
    HeadlessHost::handBack();
  }
  HostRequest pumpEvents(KeyQueue& keys) override {
    if (burstAtRefresh != 0 && refreshes() == burstAtRefresh) {
      for (const KeyPress& k : burst) keys.push(k);
    }
    return HeadlessHost::pumpEvents(keys);
  }

 protected:
  void onRefresh(const Raster& r) override {
    if (onEachRefresh) onEachRefresh(r);
  }
};

}  // namespace pendulums::test
