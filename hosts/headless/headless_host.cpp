/*
 * Runs the program from a script instead of a keyboard and a display: each pump delivers at most
 * one item, and each refresh is counted, then handed to onRefresh.
 */
#include "hosts/headless/headless_host.h"

namespace pendulums {

void HeadlessHost::refresh(const Raster& raster) {
  ++refreshes_;
  onRefresh(raster);
}

HostRequest HeadlessHost::pumpEvents(KeyQueue& keys) {
  // Past the script's end every pump pushes idleKey, so the program still gets keys.
  if (next_ >= script_.size()) {
    keys.push(idleKey);
    return HostRequest::none;
  }
  const Item& item = script_[next_++];
  switch (item.kind) {
    case Item::Kind::key:
      keys.push(item.key);
      return HostRequest::none;
    case Item::Kind::pointer:
      pointer().push(item.pointer);
      return HostRequest::none;
    case Item::Kind::nothing:
      return HostRequest::none;
    case Item::Kind::interrupt:
      return HostRequest::interrupt;
    case Item::Kind::quit:
      return HostRequest::quit;
  }
  return HostRequest::none;
}

}  // namespace pendulums
