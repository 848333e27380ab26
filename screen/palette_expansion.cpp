/*
 * Turns colour numbers into opaque 32-bit pixels, row by row. The pixel order and palette arrive
 * as run-time values; dispatch turns them into template arguments once per call, so that the loops
 * over pixels test neither. expandRasterAs goes through expandRowsAs, which holds the rows to the
 * raster, and expand then takes the SSSE3 row loop where the processor has it and the table loop
 * elsewhere. expandRasterPortableAs goes straight to the table loop. Both row loops take their
 * colours from opaque and ignore the upper four bits of a colour number, so they give the same
 * pixels.
 */
#include "screen/palette_expansion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "screen/palette.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PENDULUMS_PRESENT_SSSE3 1
#endif

namespace pendulums {

namespace {

template <PixelOrder order, PaletteName palette>
constexpr std::uint32_t opaque(int colour) {
  // The mask keeps the index inside the 16 entries whatever the upper bits of the number hold.
  const std::uint32_t rgb = paletteRgbFor(palette)[static_cast<std::size_t>(colour & 15)];
  if constexpr (order == PixelOrder::argb) {
    return 0xFF000000u | rgb;
  } else if constexpr (std::endian::native == std::endian::little) {
    // The lowest byte comes first in memory here, so red and blue change places: 0xAA5500 becomes
    // 0xFF0055AA, stored as AA 55 00 FF.
    return 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  } else {
    // The highest byte comes first in memory here, so red is already in front and only alpha has
    // to follow: 0xAA5500 becomes 0xAA5500FF.
    return rgb << 8 | 0xFF;
  }
}

// Every pair of neighbouring colour numbers, indexed by (first | second << 4), as the two pixels
// they become in memory order: one table load and one store give two pixels.
template <PixelOrder order, PaletteName palette>
constexpr std::array<std::uint64_t, 256> makePairs() {
  std::array<std::uint64_t, 256> pairs{};
  for (int i = 0; i < 256; ++i) {
    // The first pixel takes the low half, which only a little-endian store puts first in memory;
    // expandRow uses the table only there.
    pairs[static_cast<std::size_t>(i)] = std::uint64_t{opaque<order, palette>(i & 15)} |
                                         std::uint64_t{opaque<order, palette>(i >> 4)} << 32;
  }
  return pairs;
}
template <PixelOrder order, PaletteName palette>
constexpr std::array<std::uint64_t, 256> pairTable = makePairs<order, palette>();

// The row loops step by 4 or 16 pixels and have no loop for a remainder, so another width would
// make the last step read and write past the row.
static_assert(Raster::width % 16 == 0);

template <PixelOrder order, PaletteName palette>
void expandRow(const std::uint8_t* src, std::uint32_t* row) {
  if constexpr (std::endian::native == std::endian::little) {
    for (int x = 0; x < Raster::width; x += 4) {
      std::uint32_t four;
      std::memcpy(&four, src + x, sizeof four);
      // The bytes 01 04 0F 02 load as 0x020F0401, which gives first = 0x41 (colour 1, then 4) and
      // second = 0x2F (colour 15, then 2).
      const std::size_t first = (four & 0x0F) | ((four >> 4) & 0xF0);
      const std::size_t second = ((four >> 16) & 0x0F) | ((four >> 20) & 0xF0);
      std::memcpy(row + x, &pairTable<order, palette>[first], sizeof(std::uint64_t));
      std::memcpy(row + x + 2, &pairTable<order, palette>[second], sizeof(std::uint64_t));
    }
  } else {
    for (int x = 0; x < Raster::width; ++x) row[x] = opaque<order, palette>(src[x]);
  }
}

#ifdef PENDULUMS_PRESENT_SSSE3
// Sixteen pixels at a time: each colour channel is a 16-entry byte table, looked up for sixteen
// colour numbers by one shuffle, and the channels are interleaved in memory order (B, G, R, A for
// 0xAARRGGBB, R, G, B, A for the canvas).
template <PixelOrder order, PaletteName palette>
__attribute__((target("ssse3"))) void expandRowSsse3(const std::uint8_t* src, std::uint32_t* row) {
  // Only three channels need a table: on this little-endian processor the fourth byte is alpha,
  // 0xFF in both pixel orders.
  alignas(16) std::uint8_t byte0[16], byte1[16], byte2[16];
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t p = opaque<order, palette>(i);
    byte0[i] = static_cast<std::uint8_t>(p);
    byte1[i] = static_cast<std::uint8_t>(p >> 8);
    byte2[i] = static_cast<std::uint8_t>(p >> 16);
  }
  const __m128i c0 = _mm_load_si128(reinterpret_cast<const __m128i*>(byte0));
  const __m128i c1 = _mm_load_si128(reinterpret_cast<const __m128i*>(byte1));
  const __m128i c2 = _mm_load_si128(reinterpret_cast<const __m128i*>(byte2));
  const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i low = _mm_set1_epi8(0x0F);
  for (int x = 0; x < Raster::width; x += 16) {
    // The shuffle writes zero for an index byte whose top bit is set, so the mask is needed to
    // ignore the upper bits as opaque does.
    const __m128i index =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), low);
    const __m128i b0 = _mm_shuffle_epi8(c0, index), b1 = _mm_shuffle_epi8(c1, index),
                  b2 = _mm_shuffle_epi8(c2, index);
    // Two rounds of interleaving: bytes 0 and 1 of each pixel are paired, and byte 2 with alpha,
    // then the 16-bit pairs are joined into whole pixels. The low halves hold pixels 0 to 7 and
    // the high halves 8 to 15, so the four stores below follow the row's order.
    const __m128i lowPairs = _mm_unpacklo_epi8(b0, b1), highPairs = _mm_unpackhi_epi8(b0, b1);
    const __m128i lowAlpha = _mm_unpacklo_epi8(b2, alpha), highAlpha = _mm_unpackhi_epi8(b2, alpha);
    auto* out = reinterpret_cast<__m128i*>(row + x);
    _mm_storeu_si128(out + 0, _mm_unpacklo_epi16(lowPairs, lowAlpha));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(lowPairs, lowAlpha));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(highPairs, highAlpha));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(highPairs, highAlpha));
  }
}
#endif

template <PixelOrder order, PaletteName palette>
void expand(const Raster& raster, int firstRow, int endRow, std::uint32_t* out, int pitch) {
  const std::uint8_t* src =
      raster.pixels.data() + static_cast<std::ptrdiff_t>(firstRow) * Raster::width;
#ifdef PENDULUMS_PRESENT_SSSE3
  // Asked at run time, because only expandRowSsse3 is compiled for SSSE3 and the program may run
  // on a processor without it.
  const bool ssse3 = __builtin_cpu_supports("ssse3");
#else
  const bool ssse3 = false;
#endif
  for (int y = firstRow; y < endRow; ++y, src += Raster::width) {
    // Counted from row 0 of the raster, not from firstRow. Where pitch exceeds the raster's width,
    // the rest of the output row is left as it was.
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
#ifdef PENDULUMS_PRESENT_SSSE3
    if (ssse3) {
      expandRowSsse3<order, palette>(src, row);
      continue;
    }
#endif
    (void)ssse3;
    expandRow<order, palette>(src, row);
  }
}

template <PixelOrder order, PaletteName palette>
void expandPortable(const Raster& raster, std::uint32_t* out, int pitch) {
  const std::uint8_t* src = raster.pixels.data();
  for (int y = 0; y < Raster::height; ++y, src += Raster::width) {
    expandRow<order, palette>(src, out + static_cast<std::ptrdiff_t>(y) * pitch);
  }
}

// The one instance of the loops for each order and palette, chosen once per call.
template <template <PixelOrder, PaletteName> class Call, class... Args>
void dispatch(PixelOrder order, PaletteName palette, Args&&... args) {
  const bool projector = palette == PaletteName::projector;
  if (order == PixelOrder::argb) {
    if (projector) {
      Call<PixelOrder::argb, PaletteName::projector>::run(args...);
    } else {
      Call<PixelOrder::argb, PaletteName::standard>::run(args...);
    }
  } else if (projector) {
    Call<PixelOrder::rgbaBytes, PaletteName::projector>::run(args...);
  } else {
    Call<PixelOrder::rgbaBytes, PaletteName::standard>::run(args...);
  }
}

// A function template cannot be passed as a template argument, so this struct, like
// ExpandPortable, wraps one for dispatch.
template <PixelOrder order, PaletteName palette>
struct ExpandRows {
  static void run(const Raster& raster, int from, int end, std::uint32_t* out, int pitch) {
    expand<order, palette>(raster, from, end, out, pitch);
  }
};

template <PixelOrder order, PaletteName palette>
struct ExpandPortable {
  static void run(const Raster& raster, std::uint32_t* out, int pitch) {
    expandPortable<order, palette>(raster, out, pitch);
  }
};

}  // namespace

void expandRasterAs(PixelOrder order, const Raster& raster, std::uint32_t* out, int pitch,
                    PaletteName palette) {
  expandRowsAs(order, raster, 0, Raster::height, out, pitch, palette);
}

void expandRowsAs(PixelOrder order, const Raster& raster, int firstRow, int rows,
                  std::uint32_t* out, int pitch, PaletteName palette) {
  const int from = std::clamp(firstRow, 0, Raster::height);
  // The lower bound is from, so end never lies before it: firstRow -5 with 10 rows gives rows 0 to
  // 4, and firstRow 400 gives none.
  const int end = std::clamp(firstRow + std::max(0, rows), from, Raster::height);
  dispatch<ExpandRows>(order, palette, raster, from, end, out, pitch);
}

void expandRasterPortableAs(PixelOrder order, const Raster& raster, std::uint32_t* out, int pitch,
                            PaletteName palette) {
  dispatch<ExpandPortable>(order, palette, raster, out, pitch);
}

}  // namespace pendulums
