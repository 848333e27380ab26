/*
 * Streams an animation to an output file: open starts the coder, addFrame lays out and adds one
 * picture, and finish ends and commits. After each step drain moves the coded bytes into the file
 * and empties the buffer, so memory does not grow with the recording.
 */
#include "tools/export/gif_writer.h"

#include "screen/palette.h"
#include "tools/export/picture.h"

namespace pendulums {

GifWriter::~GifWriter() {
  discard();
}

bool GifWriter::open(const std::string& path, std::string& error, int scale, PaletteName palette) {
  discard();
  if (scale < 1 || scale > PictureLayout::maxScale) {
    error = "GIF scale must be 1 to " + std::to_string(PictureLayout::maxScale);
    return false;
  }
  layout_ = PictureLayout{true, scale, palette};
  if (path == "-") {
    file_.openStandardOutput();
  } else if (!file_.open(path, error)) {
    return false;
  }
  // Set before the first drain, whose failure path goes through discard and clears it again.
  open_ = true;
  animation_.start(layout_.width(), layout_.height(), paletteRgbFor(palette));
  return drain(error);
}

// Hands what the animation has coded so far to the file.
bool GifWriter::drain(std::string& error) {
  std::vector<std::uint8_t>& bytes = animation_.bytes();
  if (!bytes.empty() && !file_.write(bytes.data(), bytes.size())) {
    error = "cannot write " + file_.path() + ": " + "write failed";
    discard();
    return false;
  }
  bytes.clear();
  return true;
}

bool GifWriter::addFrame(const Raster& raster, int delay, std::string& error) {
  if (!open_) {
    error = "GIF frame added with no file open";
    return false;
  }
  if (delay < 1 || delay > maxDelay) {
    error = "GIF frame delay must be 1 to 65535 centiseconds";
    return false;
  }
  layOut(raster, layout_, next_);
  animation_.add(next_.data(), delay);
  return drain(error);
}

bool GifWriter::finish(std::string& error) {
  if (!open_) {
    error = "GIF finished with no file open";
    return false;
  }
  if (!animation_.finish()) {
    error = "cannot write " + file_.path() + ": no frames";
    discard();
    return false;
  }
  // Ending the animation can leave coded bytes in the buffer, so they must reach the file before
  // the commit renames it.
  if (!drain(error)) return false;
  open_ = false;
  return file_.commit(error);
}

void GifWriter::discard() {
  file_.discard();
  // Bytes left from an abandoned file would otherwise lead the next one.
  animation_.bytes().clear();
  open_ = false;
}

}  // namespace pendulums
