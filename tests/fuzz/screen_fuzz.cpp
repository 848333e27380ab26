// The screen's operations in any order with any arguments: single-precision bits of every kind
// for points and radii, any ints for the viewport, text cursor and colours, and a host whose
// pumps bring keys, interrupts and quits. After each operation: only 0..15 in the raster, and
// outside the viewport only setViewport's fill and frame, text and the break prompt change.
// Each line's ends are also given to the clipper alone, which then never keeps a pixel outside.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "hosts/headless/headless_host.h"
#include "screen/line_clip.h"
#include "screen/rounding.h"
#include "screen/screen.h"

namespace pendulums {
namespace {

float anyFloat(FuzzedDataProvider& in) {
  static constexpr float special[] = {
      std::numeric_limits<float>::quiet_NaN(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      3.4e38f,
      -3.4e38f,
      FLT_MAX,
      std::numeric_limits<float>::denorm_min(),
      -std::numeric_limits<float>::denorm_min(),
      FLT_MIN,
      0.0f,
      -0.0f,
      0.5f,
      -0.5f,
      1.5f,
      2.5f,
      1e9f,
      -1e9f,
      65536.0f,
      0.075f,
      0.02f,
  };
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return special[in.ConsumeIntegralInRange<std::size_t>(0, std::size(special) - 1)];
    case 1:
      return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
    case 2:  // world units near the usual window
      return static_cast<float>(in.ConsumeIntegralInRange(-4000, 4000)) / 1000.0f;
    default:  // pixel offsets around the screen
      return static_cast<float>(in.ConsumeIntegralInRange(-700, 700));
  }
}

PointF anyPoint(FuzzedDataProvider& in) {
  const float x = anyFloat(in);
  return PointF{x, anyFloat(in)};
}

int anyColour(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 15) : in.ConsumeIntegral<int>();
}

int anyCoordinate(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 641) : in.ConsumeIntegral<int>();
}

// The rectangles in which a change outside the viewport is allowed for one operation.
struct Allowed {
  int count = 0;
  struct Box {
    int left, top, right, bottom;
  } boxes[4];
  void add(int l, int t, int r, int b) { boxes[count++] = Box{l, t, r, b}; }
  void textRows(int first, int last) {
    if (first > last) return;
    add(0, Screen::cellHeight * (first - 1), Raster::width - 1, Screen::cellHeight * last - 1);
  }
  bool has(int x, int y) const {
    for (int i = 0; i < count; ++i) {
      const Box& b = boxes[i];
      if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
    }
    return false;
  }
};

[[noreturn]] void fail(const char* what, int x, int y) {
  std::fprintf(stderr, "screen fuzz: %s at (%d, %d)\n", what, x, y);
  std::abort();
}

void check(const Raster& before, const Raster& after, const Viewport& vp, const Allowed& allowed) {
  for (int y = 0; y < Raster::height; ++y) {
    // A row that did not change was checked when it last did.
    const std::size_t row = static_cast<std::size_t>(y) * Raster::width;
    if (std::memcmp(&before.pixels[row], &after.pixels[row], Raster::width) == 0) continue;
    for (int x = 0; x < Raster::width; ++x) {
      const std::uint8_t p = after.at(x, y);
      if (p > 15) fail("colour above 15", x, y);
      if (p == before.at(x, y)) continue;
      const bool inside = x >= vp.left && x <= vp.right && y >= vp.top && y <= vp.bottom;
      if (!inside && !allowed.has(x, y)) fail("change outside the viewport", x, y);
    }
  }
}

// The clipper alone, given the line's ends as pixel coordinates, as they are and with either axis
// blown up to the edge of the double range: what it keeps lies inside the viewport, and an end that
// was inside is kept where it rounds to.
void checkClip(PointF from, PointF to, const Viewport& vp) {
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
      !std::isfinite(to.y)) {
    return;
  }
  auto inside = [&](double x, double y) {
    return x >= vp.left && x <= vp.right && y >= vp.top && y <= vp.bottom;
  };
  for (int blowUp = 0; blowUp < 4; ++blowUp) {
    const double sx = blowUp & 1 ? 5e269 : 1.0, sy = blowUp & 2 ? 5e269 : 1.0;
    const double x0 = from.x * sx, y0 = from.y * sy, x1 = to.x * sx, y1 = to.y * sy;
    const std::optional<PixelSegment> kept = clipToViewport(x0, y0, x1, y1, vp);
    const bool ends[2] = {inside(x0, y0), inside(x1, y1)};
    if (!kept) {
      if (ends[0] || ends[1]) fail("clip dropped a segment with an end inside", 0, 0);
      continue;
    }
    if (!inside(double(kept->x0), double(kept->y0)) || !inside(double(kept->x1), double(kept->y1)))
      fail("clip kept an end outside the viewport", static_cast<int>(kept->x0),
           static_cast<int>(kept->y0));
    if (ends[0] && (kept->x0 != roundHalfEven(x0) || kept->y0 != roundHalfEven(y0)))
      fail("clip moved the first end", static_cast<int>(kept->x0), static_cast<int>(kept->y0));
    if (ends[1] && (kept->x1 != roundHalfEven(x1) || kept->y1 != roundHalfEven(y1)))
      fail("clip moved the second end", static_cast<int>(kept->x1), static_cast<int>(kept->y1));
  }
}

}  // namespace
}  // namespace pendulums

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pendulums;
  FuzzedDataProvider in(data, size);
  HeadlessHost host;
  auto screen = std::make_unique<Screen>(host);
  auto before = std::make_unique<Raster>();
  if (in.ConsumeBool()) screen->setMode();

  for (int ops = 0; ops < 200 && in.remaining_bytes() > 0; ++ops) {
    *before = screen->raster();
    const Viewport vp = screen->viewport();
    const int rowBefore = screen->cursorRow();
    const bool endedBefore = screen->ended();
    Allowed allowed;
    bool setModeCalled = false;

    switch (in.ConsumeIntegralInRange(0, 13)) {
      case 0:
      case 1: {
        const PointF from = anyPoint(in), to = anyPoint(in);
        screen->drawLine(from, to, anyColour(in));
        checkClip(from, to, screen->viewport());
        break;
      }
      case 2: {
        const PointF centre = anyPoint(in);
        const float radius = anyFloat(in);
        screen->drawCircle(centre, radius, anyColour(in));
        break;
      }
      case 3: {
        const PointF seed = anyPoint(in);
        screen->paint(seed, anyColour(in));
        break;
      }
      case 4:
        screen->clearViewport();
        break;
      case 5: {
        const int l = anyCoordinate(in), t = anyCoordinate(in), r = anyCoordinate(in),
                  b = anyCoordinate(in);
        const int fill = anyColour(in), frame = anyColour(in);
        screen->setViewport(l, t, r, b, fill, frame);
        const Viewport& now = screen->viewport();
        allowed.add(now.left - 1, now.top - 1, now.right + 1, now.bottom + 1);
        break;
      }
      case 6: {
        const float x1 = anyFloat(in), y1 = anyFloat(in), x2 = anyFloat(in), y2 = anyFloat(in);
        screen->setWorldWindow(x1, y1, x2, y2);
        break;
      }
      case 7: {
        const std::string text = in.ConsumeRandomLengthString(200);
        screen->printLine(text.c_str());
        allowed.textRows(rowBefore, std::min(screen->cursorRow() - 1, Screen::textRows));
        break;
      }
      case 8: {
        const int row = in.ConsumeIntegral<int>();
        screen->locate(row, in.ConsumeIntegral<int>());
        break;
      }
      case 9:
        screen->setTextColor(in.ConsumeIntegral<int>());
        break;
      case 10:
        screen->pollKey();
        break;
      case 11: {  // what the next pump brings
        const int kind = in.ConsumeIntegralInRange(0, 9);
        if (kind < 5) {
          host.append(HeadlessHost::press(static_cast<char>(in.ConsumeIntegral<std::uint8_t>())));
        } else if (kind < 7) {
          host.append(HeadlessHost::press(KeyPress::extended(in.ConsumeIntegral<std::uint8_t>())));
        } else if (kind == 7) {
          host.append(HeadlessHost::interrupt());
        } else if (kind == 8) {
          host.append(HeadlessHost::quit());
        } else {
          host.append(HeadlessHost::nothing());
        }
        break;
      }
      case 12:
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
          screen->setMode();
          setModeCalled = true;
        }
        break;
      default:
        if (in.ConsumeIntegralInRange(0, 15) == 0) screen->shutdown();
        break;
    }
    // An interrupt taken during the operation prints the break prompt's two lines, the last two
    // rows of the screen.
    if (!endedBefore && screen->ended()) allowed.textRows(Screen::textRows - 1, Screen::textRows);
    if (setModeCalled) continue;
    check(*before, screen->raster(), vp, allowed);

    const Viewport& now = screen->viewport();
    if (now.left < 0 || now.top < 0 || now.right >= Raster::width || now.bottom >= Raster::height ||
        now.left >= now.right || now.top >= now.bottom) {
      fail("viewport off the screen", now.left, now.top);
    }
  }
  return 0;
}
