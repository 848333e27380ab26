/*
 * Turns a raster of colour numbers into a scaled picture and that picture into PNG bytes. layOut
 * expands rows and columns to one byte per pixel; encodePng packs these two to a byte and runs
 * libpng, which appends its output to a vector through callbacks. writePng hands the finished
 * bytes to the file writer, so an encoding failure never touches the destination.
 */
#include "tools/export/picture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "services/output_file.h"
#include "tools/export/palette_colours.h"

namespace pendulums {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// The vector needs no flushing, but a null callback would make libpng use its default, which
// expects a stdio stream.
void flushNothing(png_structp) {}

// libpng reports a failure through this and then jumps back to the setjmp below.
void recordError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  // Keeps the first message, the one nearest the cause, if more follow.
  if (error->empty()) *error = message;
}

void ignoreWarning(png_structp, png_const_charp) {}

// Kept apart so that nothing with a destructor lives between setjmp and libpng's long jump.
bool encodeRows(png_structp png, png_infop info, int width, int height, const png_color* palette,
                png_bytepp rows, std::vector<std::uint8_t>* out) {
  // Must run before the libpng calls below: an error in one of them returns here with a nonzero
  // value, and the function then gives false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendBytes, flushNothing);
  png_set_compression_level(png, 9);
  // The header comes first because it fixes the depth of 4 bits and the palette type; the palette
  // must be set before png_write_info writes it out.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

}  // namespace

void layOut(const Raster& raster, const PictureLayout& layout, std::vector<std::uint8_t>& picture) {
  if (layout.scale < 1 || layout.scale > PictureLayout::maxScale) {
    picture.clear();
    return;
  }
  const std::size_t width = static_cast<std::size_t>(layout.width());
  const int height = layout.height();
  // Reuses the buffer's storage when successive pictures have the same size.
  picture.resize(width * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = picture.data() + width * static_cast<std::size_t>(y);
    // Stretched at scale 1, y = 0 and y = 1 both give row 0 (350 / 480 rounds down), while y = 2
    // gives 700 / 480 = 1.
    const int row = layout.sourceRow(y);
    // Repeated rows are copies of the one above.
    if (y > 0 && layout.sourceRow(y - 1) == row) {
      std::memcpy(out, out - width, width);
      continue;
    }
    const std::uint8_t* src = &raster.pixels[static_cast<std::size_t>(row) * Raster::width];
    if (layout.scale == 1) {
      std::memcpy(out, src, width);
      continue;
    }
    for (int x = 0; x < Raster::width; ++x) {
      // Each source pixel fills scale bytes; at scale 3, colours 5, 7 become 5, 5, 5, 7, 7, 7.
      std::memset(out, src[x], static_cast<std::size_t>(layout.scale));
      out += layout.scale;
    }
  }
}

std::vector<std::uint8_t> layOut(const Raster& raster, const PictureLayout& layout) {
  std::vector<std::uint8_t> picture;
  layOut(raster, layout, picture);
  return picture;
}

bool encodePng(const Raster& raster, const PictureLayout& layout, std::vector<std::uint8_t>& bytes,
               std::string& error) {
  if (layout.scale < 1 || layout.scale > PictureLayout::maxScale) {
    error = "picture scale must be 1 to " + std::to_string(PictureLayout::maxScale);
    return false;
  }
  const int width = layout.width();
  const int height = layout.height();
  const std::vector<std::uint8_t> picture = layOut(raster, layout);

  // Two pixels to a byte, the left one in the high nibble.
  const std::size_t stride = static_cast<std::size_t>(width + 1) / 2;
  // Starts at zero because the pixels are put in with OR.
  std::vector<std::uint8_t> packed(stride * height, 0);
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = packed.data() + stride * y;
    const std::uint8_t* src = picture.data() + static_cast<std::size_t>(width) * y;
    for (int x = 0; x < width; ++x) {
      // Keeps the colour to four bits so that it cannot spill into its neighbour's nibble.
      const std::uint8_t c = src[x] & 0x0F;
      // Colours 5 and 12 side by side become 0x5C.
      row[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(c << 4) : c;
    }
    // The pointers lead into packed, which must neither move nor be resized until encoding ends.
    rows[static_cast<std::size_t>(y)] = row;
  }

  const std::array<png_color, 16> palette = paletteColours<png_color>(layout.palette);

  std::string pngError;
  // libpng keeps the address of pngError for recordError, so the string must outlive the write
  // struct.
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, recordError, ignoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    error = "cannot start the PNG encoder";
    return false;
  }
  bytes.clear();
  bytes.reserve(packed.size() / 4 + 1024);
  const bool ok = encodeRows(png, info, width, height, palette.data(), rows.data(), &bytes);
  // Reached on success and failure alike, since encodeRows turns libpng's jump into an ordinary
  // return.
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    error = "PNG encoder: " + (pngError.empty() ? std::string("failed") : pngError);
    // A failure midway leaves part of a PNG here; callers get an empty vector instead.
    bytes.clear();
  }
  return ok;
}

bool writePng(const std::string& path, const Raster& raster, const PictureLayout& layout,
              std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!encodePng(raster, layout, bytes, error)) return false;
  return writeFileAtomically(path, bytes.data(), bytes.size(), error);
}

}  // namespace pendulums
