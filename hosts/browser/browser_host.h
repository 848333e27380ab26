#pragma once

#include "hosts/browser/page_frame.h"
#include "hosts/browser/page_keys.h"
#include "hosts/browser/page_recorder.h"
#include "screen/host.h"

namespace pendulums {

// The page's host: each refresh goes to the canvas through the present import, which suspends the
// run until the next refresh is due; the keys come from the page's inbox.
class BrowserHost final : public Host {
 public:
  void refresh(const Raster& raster) override;
  HostRequest pumpEvents(KeyQueue& keys) override;
  void handBack() override;

  PageKeys& keys() { return keys_; }
  void usePalette(PaletteName palette) {
    frame_.usePalette(palette);
    palette_ = palette;
  }
  PaletteName palette() const { return palette_; }
  PageRecorder& recorder() { return recorder_; }

 private:
  PageKeys keys_;
  PageFrame frame_;
  PageRecorder recorder_;
  PaletteName palette_ = PaletteName::standard;
};

}  // namespace pendulums
