/*
 * Scales the sixteen-colour raster to the window's area in two passes, across and then down,
 * redoing only what a change touches. setArea has makeTaps work out, for each output column and
 * row, which raster lines it mixes, and the reverse tables of which outputs read each raster line.
 * scale turns the changed rectangle into an output rectangle through those tables, then mixes
 * pairs of rows that scaledRow has scaled across. setArea and setPalette must come before scale,
 * which returns an empty rectangle while there is no area.
 */
#include "hosts/shared/software_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pendulums {

namespace {

// Two channels at a time, each in 16 bits of its own: a sum of two weights of 256 never
// carries into the next channel.
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (weight == 0) return a;
  const std::uint32_t keep = 256 - weight;
  // Adding 0x80 to each channel rounds to nearest: 0 and 255 at weight 64 give (255 * 64 + 128) >>
  // 8 = 64. The largest sum, 255 * 256 + 128 = 65408, still fits 16 bits.
  const std::uint32_t evenChannels =
      (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + 0x00800080u) >> 8) & 0x00FF00FFu;
  // These channels were shifted down before the product, so its high bytes already lie in their
  // own places and need no shift back.
  const std::uint32_t oddChannels =
      ((((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight + 0x00800080u)) &
      0xFF00FF00u;
  return evenChannels | oddChannels;
}

}  // namespace

void SoftwareScaler::makeTaps(int outputs, int side, int multiple, std::vector<Tap>& taps,
                              std::vector<int>& firstUse, std::vector<int>& lastUse) {
  taps.assign(static_cast<std::size_t>(std::max(0, outputs)), Tap{});
  firstUse.assign(static_cast<std::size_t>(side), outputs);
  lastUse.assign(static_cast<std::size_t>(side), -1);
  const int enlarged = side * multiple;
  for (int i = 0; i < outputs; ++i) {
    // The filter's sample point in the enlarged picture, in its texels, centres at half-texels.
    const double u = (i + 0.5) * enlarged / outputs - 0.5;
    const double lower = std::floor(u);
    // At or left of the first texel's centre all three stay 0, which clamps to the edge.
    int t0 = 0, t1 = 0, weight = 0;
    if (u > 0) {
      t0 = static_cast<int>(std::min(lower, enlarged - 1.0));
      t1 = std::min(t0 + 1, enlarged - 1);
      weight = static_cast<int>(std::lround((u - lower) * 256));
    }
    Tap tap;
    // Back from enlarged texels to raster ones. With side 4, multiple 3 and 10 outputs, output 2
    // has u = 2.5, so texels 2 and 3 fall in raster columns 0 and 1 at weight 128; output 0 has u
    // = 0.1, and both its texels fall in column 0.
    tap.first = static_cast<std::uint16_t>(t0 / multiple);
    tap.second = static_cast<std::uint16_t>(t1 / multiple);
    // A tap that reads one raster line keeps weight 0 and equal ends, so blend and scale can skip
    // the second. A fraction that rounds up to 256 becomes the second line alone.
    if (tap.first == tap.second || weight == 0) {
      tap.second = tap.first;
    } else if (weight == 256) {
      tap.first = tap.second;
    } else {
      tap.weight = static_cast<std::uint16_t>(weight);
    }
    taps[static_cast<std::size_t>(i)] = tap;
  }
  // Both columns of the taps only grow along the output, so the outputs that read any of the
  // columns a to b lie from firstUse[a] to lastUse[b]: shrunk far, some read none of them.
  int i = 0;
  // A raster line no output reads gets a first use after its last: with 8 columns shrunk to 2
  // outputs the taps are 1, 2 and 5, 6, so column 3 has first use 1 and last use 0.
  for (int s = 0; s < side; ++s) {
    while (i < outputs && taps[static_cast<std::size_t>(i)].second < s) ++i;
    firstUse[static_cast<std::size_t>(s)] = i;
  }
  i = outputs - 1;
  for (int s = side - 1; s >= 0; --s) {
    while (i >= 0 && taps[static_cast<std::size_t>(i)].first > s) --i;
    lastUse[static_cast<std::size_t>(s)] = i;
  }
}

void SoftwareScaler::setArea(int width, int height, int maxSide) {
  auto multiple = [maxSide](int want, int side) {
    // Rounded up, so that the linear step shrinks or keeps the size unless the cap bites: 1000
    // wanted from a side of 320 gives 4.
    const int m = std::max(1, (want + side - 1) / side);
    return std::max(1, std::min(m, maxSide / side));
  };
  width = std::max(0, width);
  height = std::max(0, height);
  makeTaps(width, Raster::width, multiple(width, Raster::width), columns_, firstColumnUse_,
           lastColumnUse_);
  makeTaps(height, Raster::height, multiple(height, Raster::height), rows_, firstRowUse_,
           lastRowUse_);
  for (auto& line : line_) line.assign(static_cast<std::size_t>(width), 0);
  lineRow_ = {-1, -1};
}

const std::uint32_t* SoftwareScaler::scaledRow(const Raster& raster, int row, int x0, int x1) {
  for (std::size_t i = 0; i < 2; ++i) {
    if (lineRow_[i] == row) return line_[i].data();
  }
  // Rows come in order, so the lower of the two held is the one no longer needed.
  const std::size_t slot = lineRow_[0] < lineRow_[1] ? 0 : 1;
  // The row just fetched as a tap's first is the higher one held, so fetching the second leaves
  // its pointer valid. Only x0 to x1 is filled, which is why a held row serves one call of scale.
  lineRow_[slot] = row;
  std::uint32_t* line = line_[slot].data();
  const std::uint8_t* src = raster.pixels.data() + static_cast<std::size_t>(row) * Raster::width;
  for (int x = x0; x < x1; ++x) {
    const Tap& t = columns_[static_cast<std::size_t>(x)];
    line[x] = blend(palette_[src[t.first] & 15], palette_[src[t.second] & 15], t.weight);
  }
  return line;
}

Rect SoftwareScaler::scale(const Raster& raster, const Rect& changed, std::uint32_t* out,
                           int pitch) {
  const int cx0 = std::max(0, changed.x), cy0 = std::max(0, changed.y);
  const int cx1 = std::min(Raster::width, changed.x + changed.w) - 1;
  const int cy1 = std::min(Raster::height, changed.y + changed.h) - 1;
  if (columns_.empty() || rows_.empty() || cx0 > cx1 || cy0 > cy1) return {};
  const int x0 = firstColumnUse_[static_cast<std::size_t>(cx0)];
  const int x1 = lastColumnUse_[static_cast<std::size_t>(cx1)] + 1;
  const int y0 = firstRowUse_[static_cast<std::size_t>(cy0)];
  const int y1 = lastRowUse_[static_cast<std::size_t>(cy1)] + 1;
  if (x0 >= x1 || y0 >= y1) return {};
  // Rows kept from an earlier call may hold old pixels, old colours or another span of columns.
  lineRow_ = {-1, -1};
  for (int y = y0; y < y1; ++y) {
    const Tap& t = rows_[static_cast<std::size_t>(y)];
    const std::uint32_t* a = scaledRow(raster, t.first, x0, x1);
    std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * pitch;
    if (t.weight == 0) {
      std::memcpy(dst + x0, a + x0, static_cast<std::size_t>(x1 - x0) * sizeof *dst);
      continue;
    }
    const std::uint32_t* b = scaledRow(raster, t.second, x0, x1);
    for (int x = x0; x < x1; ++x) dst[x] = blend(a[x], b[x], t.weight);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace pendulums
