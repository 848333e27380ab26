#include "tools/export/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "tools/export/palette_colours.h"
#include "tools/export/picture.h"

namespace pendulums {

namespace {

int writeToFile(GifFileType* gif, const GifByteType* data, int size) {
  auto* file = static_cast<OutputFile*>(gif->UserData);
  return size > 0 && file->write(data, static_cast<std::size_t>(size)) ? size : 0;
}

const char* reason(int code) {
  const char* text = GifErrorString(code);
  return text != nullptr ? text : "unknown error";
}

}  // namespace

GifWriter::~GifWriter() {
  discard();
}

bool GifWriter::failed(const char* what, std::string& error) {
  const int code = gif_ != nullptr ? gif_->Error : 0;
  error = std::string("cannot write ") + file_.path() + ": " + what;
  if (code != 0) error += std::string(" (") + reason(code) + ")";
  discard();
  return false;
}

bool GifWriter::open(const std::string& path, std::string& error, int scale, PaletteName palette) {
  discard();
  if (scale < 1 || scale > PictureLayout::maxScale) {
    error = "GIF scale must be 1 to " + std::to_string(PictureLayout::maxScale);
    return false;
  }
  layout_ = PictureLayout{true, scale, palette};
  width_ = layout_.width();
  height_ = layout_.height();
  if (path == "-") {
    file_.openStandardOutput();
  } else if (!file_.open(path, error)) {
    return false;
  }
  int code = 0;
  gif_ = EGifOpen(&file_, writeToFile, &code);
  if (gif_ == nullptr) {
    error = "cannot write " + path + ": " + reason(code);
    file_.discard();
    return false;
  }
  // Delays and the loop block need the 89a format.
  EGifSetGifVersion(gif_, true);

  const std::array<GifColorType, 16> colours = paletteColours<GifColorType>(palette);
  ColorMapObject* map = GifMakeMapObject(16, colours.data());
  if (map == nullptr) return failed("no memory for the palette", error);
  const int described = EGifPutScreenDesc(gif_, width_, height_, 4, 0, map);
  GifFreeMapObject(map);  // the screen description keeps its own copy
  if (described != GIF_OK) return failed("screen description", error);

  // NETSCAPE2.0 application block: loop for ever (count 0).
  static const GifByteType loopExtensionId[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                                'P', 'E', '2', '.', '0'};
  static const GifByteType loopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif_, sizeof loopExtensionId, loopExtensionId) != GIF_OK ||
      EGifPutExtensionBlock(gif_, sizeof loopForever, loopForever) != GIF_OK ||
      EGifPutExtensionTrailer(gif_) != GIF_OK) {
    return failed("loop block", error);
  }

  const std::size_t size = static_cast<std::size_t>(width_) * height_;
  canvas_.assign(size, 0);
  next_.assign(size, 0);
  scratch_.assign(static_cast<std::size_t>(width_), 0);
  pending_ = false;
  stored_ = 0;
  return true;
}

bool GifWriter::addFrame(const Raster& raster, int delay, std::string& error) {
  if (gif_ == nullptr) {
    error = "GIF frame added with no file open";
    return false;
  }
  if (delay < 1 || delay > maxDelay) {
    error = "GIF frame delay must be 1 to 65535 centiseconds";
    return false;
  }
  layOut(raster, layout_, next_);

  if (!pending_ && stored_ == 0) {
    canvas_.swap(next_);
    pending_ = true;
    pendingRect_ = Rect{0, 0, width_, height_};
    pendingDelay_ = delay;
    return true;
  }

  // The rectangle around every pixel that differs from what the viewer shows now.
  int top = height_, bottom = -1, left = width_, right = -1;
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* a = &next_[static_cast<std::size_t>(y) * width_];
    const std::uint8_t* b = &canvas_[static_cast<std::size_t>(y) * width_];
    if (std::memcmp(a, b, width_) == 0) continue;
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = width_ - 1;
    while (a[last] == b[last]) --last;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }

  if (bottom < 0) {
    if (pendingDelay_ <= maxDelay - delay) {
      pendingDelay_ += delay;
      return true;
    }
    // The merged delay would overflow its field: start a frame that repaints one unchanged pixel.
    if (!emitPending(error)) return false;
    pending_ = true;
    pendingRect_ = Rect{0, 0, 1, 1};
    pendingDelay_ = delay;
    return true;
  }

  if (!emitPending(error)) return false;
  canvas_.swap(next_);
  pending_ = true;
  pendingRect_ = Rect{left, top, right - left + 1, bottom - top + 1};
  pendingDelay_ = delay;
  return true;
}

bool GifWriter::emitPending(std::string& error) {
  if (!pending_) return true;
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;  // later frames paint over this one
  control.UserInputFlag = false;
  control.DelayTime = pendingDelay_;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
      GIF_OK) {
    return failed("frame delay", error);
  }
  const Rect& r = pendingRect_;
  if (EGifPutImageDesc(gif_, r.left, r.top, r.width, r.height, false, nullptr) != GIF_OK) {
    return failed("frame description", error);
  }
  for (int y = r.top; y < r.top + r.height; ++y) {
    // EGifPutLine masks the pixels it is given in place, so it gets a copy.
    std::memcpy(scratch_.data(), &canvas_[static_cast<std::size_t>(y) * width_ + r.left],
                static_cast<std::size_t>(r.width));
    if (EGifPutLine(gif_, scratch_.data(), r.width) != GIF_OK) return failed("frame pixels", error);
  }
  pending_ = false;
  ++stored_;
  return true;
}

bool GifWriter::finish(std::string& error) {
  if (gif_ == nullptr) {
    error = "GIF finished with no file open";
    return false;
  }
  if (!pending_ && stored_ == 0) {
    error = "cannot write " + file_.path() + ": no frames";
    discard();
    return false;
  }
  if (!emitPending(error)) return false;
  int code = 0;
  const int closed = EGifCloseFile(gif_, &code);
  gif_ = nullptr;
  if (closed != GIF_OK) {
    error = "cannot write " + file_.path() + ": " + reason(code);
    file_.discard();
    return false;
  }
  return file_.commit(error);
}

void GifWriter::discard() {
  if (gif_ != nullptr) {
    int code = 0;
    EGifCloseFile(gif_, &code);
    gif_ = nullptr;
  }
  file_.discard();
  pending_ = false;
}

}  // namespace pendulums
