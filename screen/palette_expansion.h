#pragma once

#include <cstdint>

#include "screen/palette.h"
#include "screen/raster.h"

namespace pendulums {

// How a 32-bit pixel lies in memory.
enum class PixelOrder : std::uint8_t {
  argb,       // 0xAARRGGBB as a native 32-bit value: the desktop window's textures
  rgbaBytes,  // the bytes R, G, B, A in that order: the canvas's ImageData
};

// Expands the colour numbers through the palette into opaque pixels of the given order; `pitch`
// is the output row length in pixels.
void expandRasterAs(PixelOrder order, const Raster& raster, std::uint32_t* out, int pitch,
                    PaletteName palette = PaletteName::standard);

// Only rows firstRow to firstRow + rows - 1 (those within the raster), into the same places of
// `out`, which is the whole raster's top-left pixel.
void expandRowsAs(PixelOrder order, const Raster& raster, int firstRow, int rows,
                  std::uint32_t* out, int pitch, PaletteName palette = PaletteName::standard);

// The same without processor-specific instructions: what expandRasterAs does where they are
// missing, kept callable so that both can be checked.
void expandRasterPortableAs(PixelOrder order, const Raster& raster, std::uint32_t* out, int pitch,
                            PaletteName palette = PaletteName::standard);

// The desktop's order, 0xAARRGGBB.
inline void expandRaster(const Raster& raster, std::uint32_t* out, int pitch,
                         PaletteName palette = PaletteName::standard) {
  expandRasterAs(PixelOrder::argb, raster, out, pitch, palette);
}
inline void expandRasterPortable(const Raster& raster, std::uint32_t* out, int pitch,
                                 PaletteName palette = PaletteName::standard) {
  expandRasterPortableAs(PixelOrder::argb, raster, out, pitch, palette);
}

}  // namespace pendulums
