#include "screen/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "screen/font.h"
#include "screen/rounding.h"

namespace pendulums {

namespace {

bool validColour(int colour) {
  return colour >= 0 && colour <= 15;
}

// Beyond these, a pixel coordinate or a radius can only describe something wholly off the raster
// (or a walk too long to make), so the primitive draws nothing rather than convert it.
constexpr double kCoordinateLimit = 1e9;
constexpr double kRadiusLimit = 65536;

// The circle's vertical offsets, compressed so that it looks round on the 4:3 display.
long long aspect(long long v) {
  return (187 * v + 128) / 256;
}

// A fill's runs are a few pixels long: word stores in line cost less than a call of memset.
// Stores that overlap cover every length without a loop over single pixels. n is at least 1.
void fillShort(std::uint8_t* p, int n, std::uint8_t c) {
  const std::uint64_t word = 0x0101010101010101ull * c;
  if (n >= 8) {
    for (int i = 0; i + 8 < n; i += 8) std::memcpy(p + i, &word, 8);
    std::memcpy(p + n - 8, &word, 8);
  } else if (n >= 4) {
    std::memcpy(p, &word, 4);
    std::memcpy(p + n - 4, &word, 4);
  } else {
    p[0] = c;
    p[n / 2] = c;
    p[n - 1] = c;
  }
}

}  // namespace

Screen::Screen(Host& host) : host_(host) {
  // One fill run per stretch of a row between boundary pixels: at most half a row each.
  spans_.reserve(static_cast<std::size_t>(Raster::height) * (Raster::width / 2 + 1));
}

bool Screen::live() {
  if (ended_) return false;
  if (interruptPending_) answerInterrupt();
  return !ended_;
}

void Screen::pump() {
  switch (host_.pumpEvents(keys_)) {
    case HostRequest::quit:
      endRun();
      break;
    case HostRequest::interrupt:
      interruptPending_ = true;
      break;
    case HostRequest::none:
      break;
  }
}

void Screen::endRun() {
  if (ended_) return;
  ended_ = true;
  host_.handBack();
}

void Screen::answerInterrupt() {
  interruptPending_ = false;
  keys_.clear();
  if (modeOn_) {
    static const char* const lines[] = {"*Break*", "Hit any key to return to system"};
    // The last two rows lie wholly on the surround, below the frame, where nothing covers them.
    int row = textRows - 1;
    for (const char* line : lines) {
      for (int column = 1; *line != 0 && column <= textColumns; ++line, ++column) {
        textColour_ = 15;
        putGlyph(row, column, static_cast<unsigned char>(*line));
      }
      ++row;
    }
  }
  for (int i = 0; i < breakPauseRefreshes && !ended_; ++i) {
    host_.refresh(raster_);
    pump();
  }
  keys_.clear();
  while (!ended_) {
    host_.refresh(raster_);
    pump();
    // A second interrupt answers the prompt as a key would.
    if (interruptPending_ || !keys_.empty()) break;
  }
  interruptPending_ = false;
  keys_.clear();
  endRun();
}

void Screen::setMode() {
  if (!live()) return;
  raster_.pixels.fill(0);
  viewport_ = Viewport{};
  window_ = WorldWindow{};
  cursorRow_ = 1;
  cursorColumn_ = 1;
  textColour_ = 15;
  modeOn_ = true;
}

void Screen::fillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = &raster_.pixels[static_cast<std::size_t>(y * Raster::width)];
    std::fill(row + left, row + right + 1, colour);
  }
}

void Screen::clearViewport() {
  if (!live() || !modeOn_) return;
  fillRect(viewport_.left, viewport_.top, viewport_.right, viewport_.bottom, 0);
}

void Screen::setViewport(int left, int top, int right, int bottom, int fillColour,
                         int frameColour) {
  if (!live() || !modeOn_) return;
  if (left < 0 || top < 0 || right >= Raster::width || bottom >= Raster::height || left >= right ||
      top >= bottom) {
    return;
  }
  viewport_ = Viewport{left, top, right, bottom, true};
  if (validColour(fillColour))
    fillRect(left, top, right, bottom, static_cast<std::uint8_t>(fillColour));
  if (validColour(frameColour)) {
    auto colour = static_cast<std::uint8_t>(frameColour);
    int x0 = std::max(left - 1, 0), x1 = std::min(right + 1, Raster::width - 1);
    int y0 = std::max(top - 1, 0), y1 = std::min(bottom + 1, Raster::height - 1);
    for (int x = x0; x <= x1; ++x) {
      if (top - 1 >= 0) raster_.set(x, top - 1, colour);
      if (bottom + 1 < Raster::height) raster_.set(x, bottom + 1, colour);
    }
    for (int y = y0; y <= y1; ++y) {
      if (left - 1 >= 0) raster_.set(left - 1, y, colour);
      if (right + 1 < Raster::width) raster_.set(right + 1, y, colour);
    }
  }
  if (window_.set) {
    window_.scaleX = (right - left) / (window_.x2 - window_.x1);
    window_.scaleY = (bottom - top) / (window_.y2 - window_.y1);
  }
}

void Screen::setWorldWindow(float x1, float y1, float x2, float y2) {
  if (!live()) return;
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) ||
      !(x1 < x2) || !(y1 < y2)) {
    return;
  }
  window_.x1 = x1;
  window_.y1 = y1;
  window_.x2 = x2;
  window_.y2 = y2;
  window_.scaleX = (viewport_.right - viewport_.left) / (window_.x2 - window_.x1);
  window_.scaleY = (viewport_.bottom - viewport_.top) / (window_.y2 - window_.y1);
  window_.set = true;
}

bool Screen::toPixel(PointF p, double& px, double& py) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  if (window_.set) {
    px = viewport_.left + roundHalfEven((static_cast<double>(p.x) - window_.x1) * window_.scaleX);
    py = viewport_.top + roundHalfEven((window_.y2 - static_cast<double>(p.y)) * window_.scaleY);
  } else {
    px = viewport_.left + roundHalfEven(p.x);
    py = viewport_.top + roundHalfEven(p.y);
  }
  return std::isfinite(px) && std::isfinite(py);
}

void Screen::plot(long long x, long long y, std::uint8_t colour) {
  if (x < viewport_.left || x > viewport_.right || y < viewport_.top || y > viewport_.bottom)
    return;
  raster_.set(static_cast<int>(x), static_cast<int>(y), colour);
}

void Screen::drawLine(PointF from, PointF to, int colour) {
  if (!live() || !modeOn_ || !validColour(colour)) return;
  double x0, y0, x1, y1;
  if (!toPixel(from, x0, y0) || !toPixel(to, x1, y1)) return;

  // Liang-Barsky: keep the part of the segment inside the viewport, in floating point, so that
  // nothing out of range is ever converted to an integer.
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - viewport_.left, viewport_.right - x0, y0 - viewport_.top,
                       viewport_.bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return;
      t1 = std::min(t1, t);
    }
  }
  auto clampX = [&](double v) {
    return static_cast<long long>(
        std::clamp(roundHalfEven(v), double(viewport_.left), double(viewport_.right)));
  };
  auto clampY = [&](double v) {
    return static_cast<long long>(
        std::clamp(roundHalfEven(v), double(viewport_.top), double(viewport_.bottom)));
  };
  long long ax = clampX(t0 == 0.0 ? x0 : x0 + t0 * dx), ay = clampY(t0 == 0.0 ? y0 : y0 + t0 * dy);
  long long bx = clampX(t1 == 1.0 ? x1 : x0 + t1 * dx), by = clampY(t1 == 1.0 ? y1 : y0 + t1 * dy);

  // Bresenham: one pixel on every column (every row when steep), both ends lit. Both ends are
  // inside the viewport, so every pixel between them is too and is written without a check.
  const auto c = static_cast<std::uint8_t>(colour);
  const long long sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  const long long ddx = bx > ax ? bx - ax : ax - bx, ddy = by > ay ? by - ay : ay - by;
  const std::ptrdiff_t stepY = sy * Raster::width;
  std::uint8_t* pixel = &raster_.pixels[static_cast<std::size_t>(ay * Raster::width + ax)];
  long long err = ddx - ddy;
  for (;;) {
    *pixel = c;
    if (ax == bx && ay == by) break;
    long long e2 = 2 * err;
    if (e2 > -ddy) {
      err -= ddy;
      ax += sx;
      pixel += sx;
    }
    if (e2 < ddx) {
      err += ddx;
      ay += sy;
      pixel += stepY;
    }
  }
}

void Screen::drawCircle(PointF centre, float radius, int colour) {
  if (!live() || !modeOn_ || !validColour(colour)) return;
  double cx, cy;
  if (!toPixel(centre, cx, cy) || !std::isfinite(radius)) return;
  double r = roundHalfEven(window_.set ? static_cast<double>(radius) * window_.scaleX : radius);
  if (!(r >= 0.0) || r > kRadiusLimit || std::fabs(cx) > kCoordinateLimit ||
      std::fabs(cy) > kCoordinateLimit) {
    return;
  }
  const auto xc = static_cast<long long>(cx), yc = static_cast<long long>(cy);
  long long y = static_cast<long long>(r), x = 0, d = 1 - y;
  if (xc + y < viewport_.left || xc - y > viewport_.right || yc + aspect(y) < viewport_.top ||
      yc - aspect(y) > viewport_.bottom) {
    return;
  }
  const auto c = static_cast<std::uint8_t>(colour);
  auto walk = [&](auto put) {
    for (;;) {
      const long long ay = aspect(y), ax = aspect(x);
      put(xc + x, yc + ay);
      put(xc - x, yc + ay);
      put(xc + x, yc - ay);
      put(xc - x, yc - ay);
      put(xc + y, yc + ax);
      put(xc - y, yc + ax);
      put(xc + y, yc - ax);
      put(xc - y, yc - ax);
      if (x >= y) break;
      if (d >= 0) {
        d = d - 2 * y + 2;
        --y;
      }
      d += 2 * x + 3;
      ++x;
    }
  };
  // Every offset of the walk is at most y across and aspect(y) down, so a circle whose box is
  // inside the viewport needs no clipping: the usual case of a bob.
  if (xc - y >= viewport_.left && xc + y <= viewport_.right && yc - aspect(y) >= viewport_.top &&
      yc + aspect(y) <= viewport_.bottom) {
    std::uint8_t* centrePixel = &raster_.pixels[static_cast<std::size_t>(yc * Raster::width + xc)];
    walk([&](long long px, long long py) {
      centrePixel[(py - yc) * Raster::width + (px - xc)] = c;
    });
  } else {
    walk([&](long long px, long long py) { plot(px, py, c); });
  }
}

void Screen::paint(PointF seed, int colour) {
  if (!live() || !modeOn_ || !validColour(colour)) return;
  double sx, sy;
  if (!toPixel(seed, sx, sy)) return;
  if (sx < viewport_.left || sx > viewport_.right || sy < viewport_.top || sy > viewport_.bottom) {
    return;
  }
  const auto c = static_cast<std::uint8_t>(colour);
  const int xs = static_cast<int>(sx), ys = static_cast<int>(sy);
  if (raster_.at(xs, ys) == c) return;

  // Each run is widened to its full extent and coloured as soon as it is found, so no run is
  // found twice and the work list never holds more runs than the viewport can contain. A run
  // remembers the run it was found from: that stretch of the row it came from is already
  // coloured and is not looked at again.
  auto claimRun = [&](int x, int y, int dir, int parentLeft, int parentRight) {
    std::uint8_t* row = &raster_.pixels[static_cast<std::size_t>(y * Raster::width)];
    int l = x, r = x;
    while (l > viewport_.left && row[l - 1] != c) --l;
    while (r < viewport_.right && row[r + 1] != c) ++r;
    fillShort(row + l, r - l + 1, c);
    spans_.push_back(Span{static_cast<std::int16_t>(y), static_cast<std::int16_t>(l),
                          static_cast<std::int16_t>(r), static_cast<std::int16_t>(dir),
                          static_cast<std::int16_t>(parentLeft),
                          static_cast<std::int16_t>(parentRight)});
    return r;
  };
  // Claims every run of row ny that touches columns from..to.
  auto scan = [&](const Span& span, int ny, int from, int to) {
    const std::uint8_t* row = &raster_.pixels[static_cast<std::size_t>(ny * Raster::width)];
    for (int x = from; x <= to; ++x) {
      if (row[x] != c) x = claimRun(x, ny, ny - span.y, span.left, span.right);
    }
  };
  spans_.clear();
  claimRun(xs, ys, 0, 0, -1);
  while (!spans_.empty()) {
    const Span span = spans_.back();
    spans_.pop_back();
    for (int ny = span.y - 1; ny <= span.y + 1; ny += 2) {
      if (ny < viewport_.top || ny > viewport_.bottom) continue;
      if (span.dir != 0 && ny == span.y - span.dir) {
        scan(span, ny, span.left, std::min<int>(span.right, span.parentLeft - 1));
        scan(span, ny, std::max<int>(span.left, span.parentRight + 1), span.right);
      } else {
        scan(span, ny, span.left, span.right);
      }
    }
  }
}

void Screen::setTextColor(int colour) {
  if (!live() || !validColour(colour)) return;
  textColour_ = colour;
}

void Screen::locate(int row, int column) {
  if (!live()) return;
  cursorRow_ = std::clamp(row, 1, textRows);
  cursorColumn_ = std::clamp(column, 1, textColumns);
}

void Screen::putGlyph(int row, int column, unsigned char ch) {
  if (row < 1 || row > textRows || column < 1 || column > textColumns) return;
  if (ch < kFontFirst || ch > kFontLast) return;
  const std::uint8_t* glyph = kFontGlyphs[ch - kFontFirst];
  const int x0 = cellWidth * (column - 1), y0 = cellHeight * (row - 1);
  const auto colour = static_cast<std::uint8_t>(textColour_);
  for (int dy = 0; dy < cellHeight; ++dy) {
    for (int dx = 0; dx < cellWidth; ++dx) {
      if (glyph[dy] & (0x80u >> dx)) raster_.set(x0 + dx, y0 + dy, colour);
    }
  }
}

void Screen::printLine(const char* text) {
  if (!live() || !modeOn_ || text == nullptr) return;
  for (const char* p = text; *p != 0; ++p) {
    if (cursorColumn_ > textColumns) {
      cursorColumn_ = 1;
      ++cursorRow_;
    }
    putGlyph(cursorRow_, cursorColumn_, static_cast<unsigned char>(*p));
    ++cursorColumn_;
  }
  cursorColumn_ = 1;
  // Past the last row nothing is drawn and nothing scrolls; the cursor stops one row below.
  cursorRow_ = std::min(cursorRow_ + 1, textRows + 1);
}

KeyPress Screen::pollKey() {
  if (!live()) return endKey();
  host_.refresh(raster_);
  pump();
  if (!live()) return endKey();
  return keys_.pop();
}

void Screen::shutdown() {
  if (!live()) return;
  endRun();
}

}  // namespace pendulums
