/*
 * Expands palette indices to opaque 32-bit pixels through a 16-entry table.
 */
#include "display/present.h"

#include "display/palette.h"

namespace pendulums {

void expandRaster(const Raster& raster, std::uint32_t* out, int pitch) {
  std::uint32_t lookup[16];
  for (int i = 0; i < 16; ++i) lookup[i] = 0xFF000000u | kPalette[static_cast<std::size_t>(i)];
  const std::uint8_t* src = raster.pixels.data();
  for (int y = 0; y < Raster::height; ++y) {
    // pitch counts pixels, not bytes.
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
    // The mask keeps lookups in range: 18 reads entry 2.
    for (int x = 0; x < Raster::width; ++x) row[x] = lookup[*src++ & 15];
  }
}

}  // namespace pendulums
