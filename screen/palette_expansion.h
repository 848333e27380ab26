#pragma once

#include <cstdint>

#include "screen/raster.h"

namespace pendulums {

// Expands the colour numbers through the palette into 0xAARRGGBB pixels, opaque; `pitch` is the
// output row length in pixels.
void expandRaster(const Raster& raster, std::uint32_t* out, int pitch);

// The same without processor-specific instructions: what expandRaster does where they are
// missing, kept callable so that both can be checked.
void expandRasterPortable(const Raster& raster, std::uint32_t* out, int pitch);

}  // namespace pendulums
