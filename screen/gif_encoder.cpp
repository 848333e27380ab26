#include "screen/gif_encoder.h"

#include <algorithm>

namespace pendulums {

namespace {

void put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void putText(std::vector<std::uint8_t>& out, const char* text) {
  while (*text != 0) out.push_back(static_cast<std::uint8_t>(*text++));
}

}  // namespace

void GifEncoder::header(std::vector<std::uint8_t>& out, int width, int height,
                        const std::array<std::uint32_t, 16>& rgb) {
  putText(out, "GIF89a");
  put16(out, width);
  put16(out, height);
  // A global table of 2^4 entries, 4 bits of colour resolution, not sorted.
  out.push_back(0x80 | ((rootBits - 1) << 4) | (rootBits - 1));
  out.push_back(0);  // background colour
  out.push_back(0);  // no aspect ratio
  for (const std::uint32_t colour : rgb) {
    out.push_back(static_cast<std::uint8_t>(colour >> 16));
    out.push_back(static_cast<std::uint8_t>(colour >> 8));
    out.push_back(static_cast<std::uint8_t>(colour));
  }
  // The application block that makes viewers loop for ever (a count of 0).
  out.push_back(0x21);
  out.push_back(0xFF);
  out.push_back(11);
  putText(out, "NETSCAPE2.0");
  out.push_back(3);
  out.push_back(1);
  put16(out, 0);
  out.push_back(0);
}

void GifEncoder::put(std::vector<std::uint8_t>& out, int code) {
  bits_ |= static_cast<std::uint32_t>(code) << bitCount_;
  bitCount_ += codeBits_;
  while (bitCount_ >= 8) {
    block_[static_cast<std::size_t>(++blockSize_)] = static_cast<std::uint8_t>(bits_ & 0xFF);
    bits_ >>= 8;
    bitCount_ -= 8;
    if (blockSize_ == 255) flushBlock(out);
  }
}

void GifEncoder::flushBlock(std::vector<std::uint8_t>& out) {
  if (blockSize_ == 0) return;
  block_[0] = static_cast<std::uint8_t>(blockSize_);
  out.insert(out.end(), block_.begin(), block_.begin() + blockSize_ + 1);
  blockSize_ = 0;
}

void GifEncoder::image(std::vector<std::uint8_t>& out, const std::uint8_t* picture, int stride,
                       int left, int top, int width, int height, int delay) {
  delay = std::clamp(delay, 0, maxDelay);
  // The graphic control block: the image stays for the next to paint over, no transparency.
  out.push_back(0x21);
  out.push_back(0xF9);
  out.push_back(4);
  out.push_back(1 << 2);
  put16(out, delay);
  out.push_back(0);
  out.push_back(0);

  out.push_back(0x2C);
  put16(out, left);
  put16(out, top);
  put16(out, width);
  put16(out, height);
  out.push_back(0);  // no local palette, not interlaced
  out.push_back(rootBits);

  constexpr int clear = 1 << rootBits;
  constexpr int end = clear + 1;
  bits_ = 0;
  bitCount_ = 0;
  blockSize_ = 0;
  codeBits_ = rootBits + 1;
  std::fill(children_.begin(), children_.end(), 0);
  int next = end + 1;
  put(out, clear);

  int prefix = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = picture + static_cast<std::ptrdiff_t>(top + y) * stride + left;
    for (int x = 0; x < width; ++x) {
      const int colour = row[x] & 0x0F;
      if (prefix < 0) {
        prefix = colour;
        continue;
      }
      const std::size_t slot = static_cast<std::size_t>(prefix) * 16 + colour;
      if (children_[slot] != 0) {
        prefix = children_[slot];
        continue;
      }
      put(out, prefix);
      if (next == maxCodes) {
        // The table is full: start it again, as the decoder will on reading the clear code.
        put(out, clear);
        std::fill(children_.begin(), children_.end(), 0);
        codeBits_ = rootBits + 1;
        next = end + 1;
      } else {
        children_[slot] = static_cast<std::uint16_t>(next++);
        // The decoder adds each entry one code later, so it widens its codes one code later too.
        if (next > (1 << codeBits_) && codeBits_ < 12) ++codeBits_;
      }
      prefix = colour;
    }
  }
  if (prefix >= 0) put(out, prefix);
  put(out, end);
  if (bitCount_ > 0) {
    block_[static_cast<std::size_t>(++blockSize_)] = static_cast<std::uint8_t>(bits_ & 0xFF);
    bits_ = 0;
    bitCount_ = 0;
  }
  flushBlock(out);
  out.push_back(0);  // the end of the image's blocks
}

void GifEncoder::trailer(std::vector<std::uint8_t>& out) {
  out.push_back(0x3B);
}

}  // namespace pendulums
