#include "screen/palette_expansion.h"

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

constexpr std::uint32_t opaque(int colour) {
  return 0xFF000000u | kPalette[static_cast<std::size_t>(colour & 15)];
}

// Every pair of neighbouring colour numbers, indexed by (first | second << 4), as the two pixels
// they become in memory order: one table load and one store give two pixels.
constexpr std::array<std::uint64_t, 256> makePairs() {
  std::array<std::uint64_t, 256> pairs{};
  for (int i = 0; i < 256; ++i) {
    pairs[static_cast<std::size_t>(i)] =
        std::uint64_t{opaque(i & 15)} | std::uint64_t{opaque(i >> 4)} << 32;
  }
  return pairs;
}
constexpr std::array<std::uint64_t, 256> kPairs = makePairs();

static_assert(Raster::width % 16 == 0);

void expandRow(const std::uint8_t* src, std::uint32_t* row) {
  if constexpr (std::endian::native == std::endian::little) {
    for (int x = 0; x < Raster::width; x += 4) {
      std::uint32_t four;
      std::memcpy(&four, src + x, sizeof four);
      const std::size_t first = (four & 0x0F) | ((four >> 4) & 0xF0);
      const std::size_t second = ((four >> 16) & 0x0F) | ((four >> 20) & 0xF0);
      std::memcpy(row + x, &kPairs[first], sizeof(std::uint64_t));
      std::memcpy(row + x + 2, &kPairs[second], sizeof(std::uint64_t));
    }
  } else {
    for (int x = 0; x < Raster::width; ++x) row[x] = opaque(src[x]);
  }
}

#ifdef PENDULUMS_PRESENT_SSSE3
// Sixteen pixels at a time: each colour channel is a 16-entry byte table, looked up for sixteen
// colour numbers by one shuffle, and the channels are interleaved into 0xAARRGGBB.
__attribute__((target("ssse3"))) void expandRowSsse3(const std::uint8_t* src, std::uint32_t* row) {
  alignas(16) std::uint8_t blue[16], green[16], red[16];
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t p = opaque(i);
    blue[i] = static_cast<std::uint8_t>(p);
    green[i] = static_cast<std::uint8_t>(p >> 8);
    red[i] = static_cast<std::uint8_t>(p >> 16);
  }
  const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(blue));
  const __m128i g = _mm_load_si128(reinterpret_cast<const __m128i*>(green));
  const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(red));
  const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i low = _mm_set1_epi8(0x0F);
  for (int x = 0; x < Raster::width; x += 16) {
    const __m128i index =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), low);
    const __m128i bb = _mm_shuffle_epi8(b, index), gg = _mm_shuffle_epi8(g, index),
                  rr = _mm_shuffle_epi8(r, index);
    const __m128i bgLow = _mm_unpacklo_epi8(bb, gg), bgHigh = _mm_unpackhi_epi8(bb, gg);
    const __m128i raLow = _mm_unpacklo_epi8(rr, alpha), raHigh = _mm_unpackhi_epi8(rr, alpha);
    auto* out = reinterpret_cast<__m128i*>(row + x);
    _mm_storeu_si128(out + 0, _mm_unpacklo_epi16(bgLow, raLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(bgLow, raLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
  }
}
#endif

}  // namespace

void expandRaster(const Raster& raster, std::uint32_t* out, int pitch) {
  const std::uint8_t* src = raster.pixels.data();
#ifdef PENDULUMS_PRESENT_SSSE3
  const bool ssse3 = __builtin_cpu_supports("ssse3");
#else
  const bool ssse3 = false;
#endif
  for (int y = 0; y < Raster::height; ++y, src += Raster::width) {
    std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
#ifdef PENDULUMS_PRESENT_SSSE3
    if (ssse3) {
      expandRowSsse3(src, row);
      continue;
    }
#endif
    (void)ssse3;
    expandRow(src, row);
  }
}

void expandRasterPortable(const Raster& raster, std::uint32_t* out, int pitch) {
  const std::uint8_t* src = raster.pixels.data();
  for (int y = 0; y < Raster::height; ++y, src += Raster::width) {
    expandRow(src, out + static_cast<std::ptrdiff_t>(y) * pitch);
  }
}

}  // namespace pendulums
