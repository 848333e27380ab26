#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/raster.h"
#include "services/output_file.h"
#include "tools/export/picture.h"

struct GifFileType;

namespace pendulums {

// An animated, looping GIF89a of rasters stretched to 640 x 480, or scale times that, with the 16
// colours as its global palette. Each frame stores only the rectangle that changed since the frame
// before it; a frame that changes nothing lengthens the one before instead. Frames are held back by
// one, since a frame's delay is only known once the next change arrives. The file is streamed to a
// temporary and appears at finish, or never.
class GifWriter {
 public:
  static constexpr int maxDelay = 65535;  // centiseconds, the field's limit

  GifWriter() = default;
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // scale 1 to PictureLayout::maxScale: each pixel of the stretched picture repeated that many
  // times across and down; the palette's colours are the file's.
  bool open(const std::string& path, std::string& error, int scale = 1,
            PaletteName palette = PaletteName::standard);
  // delay in centiseconds, 1 to maxDelay.
  bool addFrame(const Raster& raster, int delay, std::string& error);
  bool finish(std::string& error);
  // Drops the file; also what happens to one never finished.
  void discard();

 private:
  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
  };

  bool emitPending(std::string& error);
  bool failed(const char* what, std::string& error);

  PictureLayout layout_{true, 1};
  int width_ = 0, height_ = 0;
  OutputFile file_;
  GifFileType* gif_ = nullptr;
  std::vector<std::uint8_t> canvas_;  // the picture as a viewer shows it after the pending frame
  std::vector<std::uint8_t> next_;
  std::vector<std::uint8_t> scratch_;
  bool pending_ = false;
  Rect pendingRect_;
  int pendingDelay_ = 0;
  long long stored_ = 0;
};

}  // namespace pendulums
