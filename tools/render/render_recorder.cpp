#include "tools/render/render_recorder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/export/picture.h"

namespace pendulums {

namespace {

constexpr int gifDelay = 2;   // centiseconds: the shortest delay browsers honour
constexpr int dropEvery = 6;  // 60 polls a second shown as 50 frames of 2 cs

// --scale asks for the stretched picture at that scale; without it the PNG is as --stretch says.
PictureLayout pngLayout(const RenderArgs& args) {
  return args.scale != 0 ? PictureLayout{true, args.scale, args.palette}
                         : PictureLayout{args.stretch, 1, args.palette};
}

}  // namespace

bool RenderRecorder::open(std::string& error) {
  if (args_.png == "-") {
    png_.openStandardOutput();
  } else if (!args_.png.empty() && !png_.open(args_.png, error)) {
    return false;
  }
  if (!args_.gif.empty() && !gif_.open(args_.gif, error, std::max(args_.scale, 1), args_.palette))
    return false;
  return true;
}

void RenderRecorder::addFrame(const Raster& raster, long long frame) {
  if (args_.gif.empty() || frame % dropEvery == 0) return;
  std::string error;
  if (!gif_.addFrame(raster, gifDelay, error)) error_ = error;
}

void RenderRecorder::capture(const Raster& raster) {
  if (!args_.png.empty()) picture_ = std::make_unique<Raster>(raster);
}

bool RenderRecorder::finish(std::string& error) {
  if (png_.isOpen()) {
    std::vector<std::uint8_t> bytes;
    if (!encodePng(*picture_, pngLayout(args_), bytes, error)) return false;
    png_.write(bytes.data(), bytes.size());
    if (!png_.commit(error)) return false;
  }
  return args_.gif.empty() || gif_.finish(error);
}

}  // namespace pendulums
