// The canvas's byte order, which the page's raster comes in; both ways of expanding must give it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "screen/palette.h"
#include "screen/palette_expansion.h"

namespace pendulums {
namespace {

// In each palette's colours: the projector's as much as the standard's.
TEST(CanvasPixels, EveryPixelIsItsColourAsRedGreenBlueOpaque) {
  auto raster = std::make_unique<Raster>();
  // Every colour beside every other, and stray high bits that only the low four must decide.
  for (std::size_t i = 0; i < raster->pixels.size(); ++i) {
    raster->pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 16) % 16 | (i % 3 == 0 ? 0x30 : 0));
  }
  constexpr int pitch = Raster::width + 5;
  const struct {
    const char* name;
    void (*expand)(PixelOrder, const Raster&, std::uint32_t*, int, PaletteName);
  } ways[] = {{"expandRasterAs", expandRasterAs},
              {"expandRasterPortableAs", expandRasterPortableAs}};
  for (const auto& way : ways) {
    for (const PaletteName palette : {PaletteName::standard, PaletteName::projector}) {
      std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * Raster::height, 0x12345678u);
      way.expand(PixelOrder::rgbaBytes, *raster, out.data(), pitch, palette);
      int wrong = 0;
      for (int y = 0; y < Raster::height; ++y) {
        for (int x = 0; x < pitch; ++x) {
          std::uint8_t bytes[4];
          std::memcpy(bytes, &out[static_cast<std::size_t>(y * pitch + x)], 4);
          if (x >= Raster::width) {
            wrong += out[static_cast<std::size_t>(y * pitch + x)] != 0x12345678u;
            continue;
          }
          const std::uint32_t rgb = paletteRgbFor(palette)[raster->at(x, y) & 15];
          const std::uint8_t want[4] = {static_cast<std::uint8_t>(rgb >> 16),
                                        static_cast<std::uint8_t>(rgb >> 8),
                                        static_cast<std::uint8_t>(rgb), 0xFF};
          wrong += std::memcmp(bytes, want, 4) != 0;
        }
      }
      EXPECT_EQ(0, wrong) << way.name << " " << paletteNameOf(palette);
    }
  }
}

// The page expands only the rows that changed: those rows as the whole expansion has them, and not
// a pixel outside them, however far the range reaches past the raster.
TEST(CanvasPixels, RowsAloneAreTheWholeExpansionsRowsAndNothingElse) {
  auto raster = std::make_unique<Raster>();
  for (std::size_t i = 0; i < raster->pixels.size(); ++i) {
    raster->pixels[i] = static_cast<std::uint8_t>(i % 13);
  }
  const std::size_t size = raster->pixels.size();
  std::vector<std::uint32_t> whole(size);
  expandRasterAs(PixelOrder::rgbaBytes, *raster, whole.data(), Raster::width);
  const struct {
    int first, rows, from, end;  // asked, and the rows that must be written
  } cases[] = {{0, 1, 0, 1},        {14, 13, 14, 27},
               {336, 14, 336, 350}, {349, 5, 349, 350},
               {-3, 5, 0, 2},       {-20, 4, 0, 0},
               {350, 3, 0, 0},      {10, 0, 0, 0},
               {10, -4, 0, 0},      {0, Raster::height, 0, 350}};
  for (const auto& c : cases) {
    std::vector<std::uint32_t> out(size, 0x12345678u);
    expandRowsAs(PixelOrder::rgbaBytes, *raster, c.first, c.rows, out.data(), Raster::width);
    int wrong = 0;
    for (int y = 0; y < Raster::height; ++y) {
      for (int x = 0; x < Raster::width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * Raster::width + x);
        const std::uint32_t want = y >= c.from && y < c.end ? whole[at] : 0x12345678u;
        wrong += out[at] != want;
      }
    }
    EXPECT_EQ(0, wrong) << "rows " << c.first << " + " << c.rows;
  }
}

}  // namespace
}  // namespace pendulums
