// Makes the desktop icons from a stretched frame that pendulums-render wrote: a square around the
// tower, cut from the black viewport, shrunk to each size asked for.
// Usage: pendulums-icons FRAME.png OUTPUT_FOLDER SIZE...   (writes OUTPUT_FOLDER/SIZE.png)
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<png_byte> rgb;  // row by row, three bytes a pixel

  const png_byte* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) *
                3];
  }
  bool black(int x, int y) const {
    const png_byte* p = at(x, y);
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
  }
};

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty while right < left

  bool empty() const { return right < left; }
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  void add(int x, int y) {
    if (empty()) {
      left = right = x;
      top = bottom = y;
      return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

bool readPicture(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

bool writeIcon(const std::string& path, int size, const std::vector<png_byte>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) return true;
  std::remove(path.c_str());
  return false;
}

// The viewport is the only black in the frame, so its inside is the box of the black pixels; the
// tower is whatever is drawn inside it.
Box towerBox(const Picture& picture, Box& inside) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.black(x, y)) inside.add(x, y);
  Box tower;
  for (int y = inside.top; y <= inside.bottom; ++y)
    for (int x = inside.left; x <= inside.right; ++x)
      if (!picture.black(x, y)) tower.add(x, y);
  return tower;
}

// A plain average would leave one-pixel rods all but black once shrunk twenty times. Each icon
// pixel takes the mean colour of the drawn pixels under it, at a brightness that grows with their
// share of its block times the shrink factor, so that a rod crossing a block shows at full light.
std::vector<png_byte> shrink(const Picture& picture, const Box& inside, int left, int top, int side,
                             int size) {
  std::vector<png_byte> icon(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 3);
  const double gain = static_cast<double>(side) / size;
  for (int v = 0; v < size; ++v) {
    const int y0 = top + v * side / size, y1 = top + (v + 1) * side / size;
    for (int u = 0; u < size; ++u) {
      const int x0 = left + u * side / size, x1 = left + (u + 1) * side / size;
      double sum[3] = {0, 0, 0};
      int drawn = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          if (!inside.contains(x, y) || picture.black(x, y)) continue;
          const png_byte* p = picture.at(x, y);
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++drawn;
        }
      if (drawn == 0) continue;
      const int area = (y1 - y0) * (x1 - x0);
      const double light = std::min(1.0, gain * drawn / area);
      png_byte* out = &icon[(static_cast<std::size_t>(v) * static_cast<std::size_t>(size) +
                             static_cast<std::size_t>(u)) *
                            3];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<png_byte>(sum[c] / drawn * light + 0.5);
    }
  }
  return icon;
}

// The viewport's frame line round the icon, one pixel wide up to 64 pixels and wider above.
std::vector<png_byte> framed(std::vector<png_byte> icon, int size, const png_byte* colour) {
  const int width = std::max(1, size / 64);
  for (int v = 0; v < size; ++v)
    for (int u = 0; u < size; ++u) {
      if (std::min({u, v, size - 1 - u, size - 1 - v}) >= width) continue;
      png_byte* out = &icon[(static_cast<std::size_t>(v) * static_cast<std::size_t>(size) +
                             static_cast<std::size_t>(u)) *
                            3];
      std::copy(colour, colour + 3, out);
    }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: pendulums-icons FRAME.png OUTPUT_FOLDER SIZE...\n", stderr);
    return 2;
  }
  Picture picture;
  if (!readPicture(argv[1], picture)) {
    std::fprintf(stderr, "pendulums-icons: cannot read %s\n", argv[1]);
    return 1;
  }
  Box inside;
  const Box tower = towerBox(picture, inside);
  if (tower.empty()) {
    std::fprintf(stderr, "pendulums-icons: %s shows no tower in a black viewport\n", argv[1]);
    return 1;
  }
  // A square a little taller than the tower, centred on it, framed as the viewport is; beyond the
  // viewport counts as black.
  const int side = (std::max(tower.right - tower.left, tower.bottom - tower.top) + 1) * 23 / 20;
  const int left = (tower.left + tower.right + 1 - side) / 2;
  const int top = (tower.top + tower.bottom + 1 - side) / 2;
  const png_byte* frame = picture.at(inside.left - 1, inside.top);
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > side) {
      std::fprintf(stderr, "pendulums-icons: size %s is not between 1 and %d\n", argv[i], side);
      return 2;
    }
    const std::string path = std::string(argv[2]) + "/" + argv[i] + ".png";
    if (!writeIcon(path, size,
                   framed(shrink(picture, inside, left, top, side, size), size, frame))) {
      std::fprintf(stderr, "pendulums-icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
