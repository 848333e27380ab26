#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/raster.h"

namespace pendulums::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> entries() const;

 private:
  std::string path_;
};

struct RunResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs build/pendulums-render with these arguments, no shell in between; standard output is
// caught in `out`, or goes to the device named (a terminal's), and is then not caught.
RunResult runRenderer(const std::vector<std::string>& args, const std::string& outputDevice = "");

std::string readFile(const std::string& path);

// A PNG read back through libpng as colour numbers (each pixel's colour matched to the palette;
// a colour outside it reads as 255), with its header fields.
struct PngPicture {
  int width = 0, height = 0;
  int bitDepth = 0, colourType = -1;
  std::vector<std::uint32_t> palette;  // the PLTE chunk, 0xRRGGBB
  std::vector<std::uint8_t> pixels;
};
bool readPng(const std::string& path, PngPicture& picture, std::string& error);

// A GIF read back with giflib: every stored frame composed over the ones before it.
struct GifFrame {
  int left = 0, top = 0, width = 0, height = 0;
  int delay = 0;                     // centiseconds
  long long start = 0;               // centiseconds from the beginning
  std::vector<std::uint8_t> canvas;  // 640 x 480 colour numbers after this frame
};
struct GifMovie {
  std::string version;  // "GIF87a" or "GIF89a"
  int width = 0, height = 0;
  std::vector<std::uint32_t> palette;
  bool loops = false;  // NETSCAPE2.0 block with loop count 0
  std::vector<GifFrame> frames;
  // The frame shown at time t (centiseconds), or nullptr past the end.
  const GifFrame* at(long long t) const;
};
bool readGif(const std::string& path, GifMovie& movie, std::string& error);

// The presentation run in this process with a host that presses a key at every poll: refresh i
// (from 0) shows the title for i = 0, panel k for i = 1 + 2k, scene k's first frame for i = 2 + 2k
// and closing screen n for i = 20 + n.
std::vector<Raster> pollsWithKeyEveryTime();

// The rasters at scene k's frames 1 to n, run in this process with no key in scene k.
std::vector<Raster> sceneFrames(int k, int n);

}  // namespace pendulums::test
