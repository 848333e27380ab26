#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pendulums {

// The bytes of a looping GIF89a with a global palette of 16 colours, appended to a buffer piece
// by piece so that a recording can be streamed out as it goes: the header, then each image (a
// rectangle of colour numbers with its delay), then the trailer. Images are LZW-coded with a
// 4-bit root; the code table starts again when it is full.
class GifEncoder {
 public:
  static constexpr int maxDelay = 65535;  // centiseconds, the field's limit

  // rgb: the 16 colours as 0xRRGGBB.
  void header(std::vector<std::uint8_t>& out, int width, int height,
              const std::array<std::uint32_t, 16>& rgb);
  // The rectangle (left, top, width, height) of `picture`, whose rows are `stride` colour numbers
  // long, shown for `delay` centiseconds and left in place under the next one. Only each number's
  // low four bits are stored.
  void image(std::vector<std::uint8_t>& out, const std::uint8_t* picture, int stride, int left,
             int top, int width, int height, int delay);
  void trailer(std::vector<std::uint8_t>& out);

 private:
  static constexpr int rootBits = 4;
  static constexpr int maxCodes = 4096;

  void put(std::vector<std::uint8_t>& out, int code);
  void flushBlock(std::vector<std::uint8_t>& out);

  // children_[code * 16 + colour]: the code of that string followed by that colour, 0 for none
  // (no string's code is 0 once the roots are in place, since a root never has a parent).
  std::vector<std::uint16_t> children_ = std::vector<std::uint16_t>(maxCodes * 16, 0);
  std::uint32_t bits_ = 0;
  int bitCount_ = 0;
  int codeBits_ = rootBits + 1;
  std::array<std::uint8_t, 256> block_{};  // the count byte, then up to 255 data bytes
  int blockSize_ = 0;
};

}  // namespace pendulums
