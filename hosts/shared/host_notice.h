#pragma once

#include <cstdint>
#include <string_view>

#include "hosts/shared/letterbox.h"

namespace pendulums {

// How long the hint of the hosts' keys stands at the presentation's start: beside the picture,
// and over its bottom edge, where it hides part of the picture.
inline constexpr int hintSeconds = 6;
inline constexpr int hintSecondsOverPicture = 3;

// A few words of the host's own (the start's hint of its keys, the pause's line) in the
// project's 8 x 14 font, never part of the raster: laid out on the output beside or below the
// letterboxed picture where a band has room for them, wrapped at spaces, at the largest whole
// scale that fits; where no band has room, on a strip across the picture's bottom edge, no
// higher than the surround below its frame. An output too small for either shows nothing.
class HostNotice {
 public:
  static constexpr int maxGlyphs = 120;
  static constexpr int maxLines = 6;
  // The black around the text, in font pixels.
  static constexpr int padding = 4;
  // The text block at scale 1 is never wider or taller than this.
  static constexpr int maxTextWidth = 640;
  static constexpr int maxTextHeight = maxLines * 14;

  // Lays the text out for an output of that size. Allocates nothing.
  void layOut(std::string_view utf8, int outputWidth, int outputHeight);

  bool empty() const { return lineCount_ == 0; }
  bool overPicture() const { return overPicture_; }
  int lineCount() const { return lineCount_; }
  int scale() const { return scale_; }
  // The black it stands on, and where its text block begins, in output pixels.
  PixelRect box() const { return box_; }
  int textX() const { return textX_; }
  int textY() const { return textY_; }
  // The text block at scale 1: the longest line's glyphs by the lines' rows.
  int textWidth() const { return textWidth_; }
  int textHeight() const { return lineCount_ * 14; }

  // Draws the text block at `scale` output pixels to a font pixel, each line centred, into
  // `origin` (its top-left) with rows `pitch` pixels apart.
  void draw(int scale, std::uint32_t* origin, int pitch, std::uint32_t ink,
            std::uint32_t paper) const;

 private:
  struct Line {
    int first = 0, count = 0;
  };
  // Wraps into lines of at most `columns` glyphs; false when a word is longer or the lines more
  // than `most`.
  bool wrap(int columns, int most);
  bool fit(const PixelRect& room, int largestScale, int most, int tallest);

  const std::uint8_t* glyphs_[maxGlyphs] = {};  // screen/font.h's, a space's where it breaks
  int glyphCount_ = 0;
  Line lines_[maxLines] = {};
  int lineCount_ = 0;
  int textWidth_ = 0;
  int scale_ = 1;
  bool overPicture_ = false;
  PixelRect box_{};
  int textX_ = 0, textY_ = 0;
};

}  // namespace pendulums
