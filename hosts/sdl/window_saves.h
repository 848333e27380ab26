#pragma once

#include <string>

#include "laboratory/laboratory.h"
#include "screen/palette.h"
#include "screen/raster.h"
#include "tools/export/gif_writer.h"

namespace pendulums {

// What Ctrl+S saves from the window: the picture on the screen as a PNG at 4:3 and twice its size
// in the palette in use, and in the laboratory the run so far and the map's cells as CSV, all
// under one new name in the pictures folder (services/save_place.h). Nothing is left behind when
// any of them cannot be written.
class WindowSaves : public LabObserver {
 public:
  // The picture's scale: 1280 x 960.
  static constexpr int pictureScale = 2;

  void usePalette(PaletteName palette) { palette_ = palette; }
  void labAttached(Laboratory& laboratory) override { laboratory_ = &laboratory; }
  void forgetLaboratory() { laboratory_ = nullptr; }

  // Saves and returns the line that says what was saved where, or why nothing could be, within
  // `room` characters. The laboratory is told the line itself, in its key band.
  std::string save(const Raster& raster, int room);
  bool inLaboratory() const { return laboratory_ != nullptr; }

  // The laboratory's recording, each refresh shown: started and stopped as its record key says,
  // as the renderer keeps frames (every sixth of 60 a second left out, 2 cs each) at 640 x 480,
  // and saved as pendulums-STAMP.gif when it stops, after mostRecordedRefreshes by itself.
  static constexpr int mostRecordedRefreshes = 2 * 60 * 60;
  void followRecording(const Raster& raster);
  // Saves a recording still going, as the window closes.
  void endRecording();

 private:
  void startRecording();
  PaletteName palette_ = PaletteName::standard;
  Laboratory* laboratory_ = nullptr;
  GifWriter gif_;
  bool recording_ = false;
  std::string gifPath_, gifFolder_;
  long long recorded_ = 0;  // refreshes
};

// "Saved NAME in FOLDER" for one file, "Saved NAME, .csv and -map.csv in FOLDER" for three (the
// others' endings after the first's stem), the folder's start cut to "..." where the line would
// not fit in `room` characters.
std::string savedLine(const std::string& folder, const std::string& firstName,
                      const std::string* otherEndings, int others, int room);
// "Cannot save in FOLDER: WHY", cut the same way.
std::string cannotSaveLine(const std::string& folder, const std::string& why, int room);

}  // namespace pendulums
