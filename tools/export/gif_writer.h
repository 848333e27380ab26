#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/gif_animation.h"
#include "screen/raster.h"
#include "services/output_file.h"
#include "tools/export/picture.h"

namespace pendulums {

// An animated, looping GIF89a of rasters stretched to 640 x 480, or scale times that, with the 16
// colours as its global palette. Each frame stores only the rectangle that changed since the frame
// before it; a frame that changes nothing lengthens the one before instead. Frames are held back by
// one, since a frame's delay is only known once the next change arrives. The file is streamed to a
// temporary and appears at finish, or never. The bytes are those of screen/gif_animation.h.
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
  bool drain(std::string& error);

  PictureLayout layout_{true, 1};
  OutputFile file_;
  GifAnimation animation_;
  bool open_ = false;
  std::vector<std::uint8_t> next_;
};

}  // namespace pendulums
