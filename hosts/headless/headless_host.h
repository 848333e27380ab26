#pragma once

#include <cstdint>
#include <vector>

#include "screen/host.h"

namespace pendulums {

// A host with no display: its clock is the count of refreshes, and it never sleeps. Each pump
// takes the next scripted item (a key, a pointer event, nothing, an interrupt or the end); once
// the script is used up every pump presses the idle key, so any run driven by it ends.
class HeadlessHost : public Host {
 public:
  struct Item {
    enum class Kind { key, pointer, nothing, interrupt, quit } kind = Kind::nothing;
    KeyPress key{};
    PointerEvent pointer{};
  };
  static Item press(KeyPress k) { return Item{Item::Kind::key, k, {}}; }
  static Item press(char c) { return press(KeyPress::character(c)); }
  // A pointer event at raster pixel (x, y).
  static Item pointerEvent(PointerEvent::Kind kind, int x, int y) {
    return Item{Item::Kind::pointer, {}, PointerEvent::at(kind, x, y)};
  }
  static Item nothing() { return Item{Item::Kind::nothing, {}, {}}; }
  static Item interrupt() { return Item{Item::Kind::interrupt, {}, {}}; }
  static Item quit() { return Item{Item::Kind::quit, {}, {}}; }

  // Pressed at every pump once the script is used up.
  static constexpr KeyPress idleKey = KeyPress::character(' ');

  HeadlessHost() = default;
  explicit HeadlessHost(std::vector<Item> script) : script_(std::move(script)) {}

  void append(const Item& item) { script_.push_back(item); }

  void refresh(const Raster& raster) override;
  HostRequest pumpEvents(KeyQueue& keys) override;
  void handBack() override { ++handBacks_; }

  std::uint64_t refreshes() const { return refreshes_; }
  int handBacks() const { return handBacks_; }
  bool scriptUsedUp() const { return next_ >= script_.size(); }

 protected:
  // Called at every refresh, before the pump; a recorder can look at the raster here.
  virtual void onRefresh(const Raster&) {}

 private:
  std::vector<Item> script_;
  std::size_t next_ = 0;
  std::uint64_t refreshes_ = 0;
  int handBacks_ = 0;
};

}  // namespace pendulums
