/*
 * Gives the renderer tests their temporary folders, a way to run the renderer as a separate
 * program, readers for the PNG and GIF files it writes, and reference rasters to compare them
 * with. The readers take the stored header, palette and timing as well as the pixels, so tests can
 * check the file format itself. The reference rasters come from running the presentation in
 * process on a RecordingHost with scripted keys and keeping what each refresh shows.
 */
#include "tests/cli/render/render_test_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <gif_lib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "hosts/headless/headless_host.h"
#include "presentation/sequencer.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "tests/support/pictures.h"
#include "tests/support/recording_host.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the renderer
// inherits the test's environment.
extern char** environ;

namespace pendulums::test {

namespace {

std::string rendererPath() {
  const char* fromEnvironment = std::getenv("PENDULUMS_RENDER");
  // A variable that is set but empty counts as unset, and the path built into the test is used.
  if (fromEnvironment != nullptr && *fromEnvironment != 0) return fromEnvironment;
  return PENDULUMS_RENDER_PATH;
}

void removeTree(const std::string& path) {
  DIR* dir = opendir(path.c_str());
  if (dir != nullptr) {
    while (dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string child = path + "/" + name;
      // Contents go first because rmdir removes only an empty directory. A symbolic link is not
      // DT_DIR, so the link itself is unlinked and its target is never entered.
      if (e->d_type == DT_DIR) {
        removeTree(child);
      } else {
        unlink(child.c_str());
      }
    }
    closedir(dir);
  }
  rmdir(path.c_str());
}

// Reads a big-endian number, as PNG stores its lengths: bytes 0, 0, 2, 128 give 640. Each byte
// passes through unsigned char because a plain char may be negative from 128 up. The caller makes
// sure that four bytes are there.
std::uint32_t be32(const std::string& s, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(s[at + 3])};
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = "/tmp/pendulums-render-test.XXXXXX";
  // mkdtemp replaces the X's in the string itself, hence the writable copy. If it fails, path_
  // stays empty and the destructor removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (!path_.empty()) removeTree(path_);
}

std::vector<std::string> TempFolder::entries() const {
  std::vector<std::string> names;
  DIR* dir = opendir(path_.c_str());
  // A folder that cannot be opened looks the same as an empty one. The names otherwise come in the
  // directory's own order, unsorted.
  if (dir == nullptr) return names;
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

// A file that cannot be opened gives an empty string and no error. Binary mode keeps the bytes as
// stored.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

RunResult runRenderer(const std::vector<std::string>& args, const std::string& outputDevice) {
  RunResult result;
  // Output goes to files and not pipes, so the program can never block on a full pipe while this
  // function waits for it. The folder vanishes on return, so both files are read before then.
  TempFolder capture;
  const std::string outPath = capture.file("out"), errPath = capture.file("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputDevice.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  } else {
    // The caller's device takes standard output directly, and result.out is then not filled.
    // O_NOCTTY keeps a terminal opened here from becoming the controlling one.
    posix_spawn_file_actions_addopen(&actions, 1, outputDevice.c_str(), O_WRONLY | O_NOCTTY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const std::string program = rendererPath();
  // These pointers reach into program and args, which must stay unchanged until the spawn. The
  // list ends with a null pointer, as posix_spawn requires.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself and does not report it through errno.
  if (spawned != 0) {
    result.err = "cannot start " + program + ": " + std::strerror(spawned);
    return result;
  }
  int status = 0;
  // A signal can interrupt waitpid, which then returns -1, so the wait is repeated.
  while (waitpid(pid, &status, 0) < 0) {
  }
  // A program killed by a signal has no exit code, and result.status keeps its initial value.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (outputDevice.empty()) result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

bool readPng(const std::string& path, PngPicture& picture, std::string& error) {
  const std::string bytes = readFile(path);
  static const char signature[] = "\x89PNG\r\n\x1a\n";
  // 33 bytes are the 8 of the signature and the 25 of the header chunk: length 4, type 4, data 13,
  // checksum 4. The data starts at 16 with width and height, which puts the bit depth at 24 and
  // the colour type at 25.
  if (bytes.size() < 33 || bytes.compare(0, 8, signature) != 0) {
    error = path + ": not a PNG";
    return false;
  }
  // The header and palette chunks as stored, before libpng converts anything.
  picture.bitDepth = static_cast<unsigned char>(bytes[24]);
  picture.colourType = static_cast<unsigned char>(bytes[25]);
  picture.palette.clear();
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    const std::uint32_t length = be32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // The palette is read only if all its bytes are in the file; 16 colours take 48 bytes, three
    // to a colour.
    if (type == "PLTE" && at + 8 + length <= bytes.size()) {
      for (std::uint32_t i = 0; i + 2 < length; i += 3) {
        const std::size_t p = at + 8 + i;
        picture.palette.push_back((std::uint32_t{static_cast<unsigned char>(bytes[p])} << 16) |
                                  (std::uint32_t{static_cast<unsigned char>(bytes[p + 1])} << 8) |
                                  std::uint32_t{static_cast<unsigned char>(bytes[p + 2])});
      }
    }
    // Steps over length, type, data and checksum: the header chunk at 8 has 13 data bytes, so the
    // next chunk is at 33.
    at += 12 + length;
  }

  return readPicture(path, picture.pixels, picture.width, picture.height, error);
}

const GifFrame* GifMovie::at(long long t) const {
  for (const GifFrame& f : frames) {
    // A frame holds its start but not its end, so at a boundary the later frame is found and from
    // the movie's end on there is none.
    if (t >= f.start && t < f.start + f.delay) return &f;
  }
  return nullptr;
}

// Replays the file as a viewer would and keeps the full canvas after each frame. Pass a fresh
// GifMovie: frames are appended to those already there, and loops is set but never cleared.
bool readGif(const std::string& path, GifMovie& movie, std::string& error) {
  movie.version = readFile(path).substr(0, 6);
  int code = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
  if (gif == nullptr) {
    error = path + ": " + GifErrorString(code);
    return false;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    error = path + ": " + GifErrorString(gif->Error);
    DGifCloseFile(gif, &code);
    return false;
  }
  movie.width = gif->SWidth;
  movie.height = gif->SHeight;
  movie.palette.clear();
  if (gif->SColorMap != nullptr) {
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType& c = gif->SColorMap->Colors[i];
      movie.palette.push_back((std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) |
                              c.Blue);
    }
  }
  std::vector<std::uint8_t> canvas(static_cast<std::size_t>(movie.width) * movie.height, 0);
  long long time = 0;
  bool ok = true;
  for (int n = 0; n < gif->ImageCount && ok; ++n) {
    const SavedImage& image = gif->SavedImages[n];
    // giflib keeps the application name and the data after it as two successive blocks, so they
    // are looked at in pairs. Data of 1, 0, 0 is a repeat count of zero, which means looping
    // without end.
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& b = image.ExtensionBlocks[e];
      const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
      if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
          std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
          next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
        movie.loops = true;
      }
    }
    GraphicsControlBlock control{};
    // The replay below paints each frame over the last, row by row, which is right only when
    // frames are left in place and not interlaced; other files are refused.
    if (DGifSavedExtensionToGCB(gif, n, &control) != GIF_OK ||
        control.DisposalMode != DISPOSE_DO_NOT || image.ImageDesc.Interlace) {
      error = path + ": frame " + std::to_string(n) + " has no plain control block";
      ok = false;
      break;
    }
    GifFrame frame;
    frame.left = image.ImageDesc.Left;
    frame.top = image.ImageDesc.Top;
    frame.width = image.ImageDesc.Width;
    frame.height = image.ImageDesc.Height;
    frame.delay = control.DelayTime;
    frame.start = time;
    time += frame.delay;
    // Checked before painting, since the canvas is indexed with no further test.
    if (frame.left < 0 || frame.top < 0 || frame.left + frame.width > movie.width ||
        frame.top + frame.height > movie.height) {
      error = path + ": frame " + std::to_string(n) + " outside the picture";
      ok = false;
      break;
    }
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        canvas[static_cast<std::size_t>(frame.top + y) * movie.width + frame.left + x] =
            image.RasterBits[static_cast<std::size_t>(y) * frame.width + x];
      }
    }
    // A copy, because the canvas goes on to the next frame, whose rectangle may cover only part of
    // it.
    frame.canvas = canvas;
    movie.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &code);
  return ok;
}

namespace {

// Runs the whole presentation on this host and keeps the first `limit` rasters it shows.
std::vector<Raster> shownRasters(RecordingHost& host, std::size_t limit) {
  std::vector<Raster> shown;
  // Set before the run so that the first refresh is caught. It refers to the local list and stays
  // on the host afterwards, so the host must not refresh again once this function has returned.
  host.onEachRefresh = [&](const Raster& raster) {
    if (shown.size() < limit) shown.push_back(raster);
  };
  Screen screen(host);
  Sequencer sequencer(screen);
  sequencer.run();
  return shown;
}

}  // namespace

std::vector<Raster> pollsWithKeyEveryTime() {
  RecordingHost host;  // with no script every poll presses the idle key
  // With a key at every poll each scene shows one frame: the title, ten panels with ten frames,
  // and three closing screens make 24.
  return shownRasters(host, 24);
}

std::vector<Raster> sceneFrames(int k, int n) {
  std::vector<HeadlessHost::Item> script;
  script.push_back(HeadlessHost::press(' '));  // the title
  for (int j = 0; j < k; ++j) {
    script.push_back(HeadlessHost::press(' '));  // panel j
    script.push_back(HeadlessHost::press(' '));  // scene j, after its first frame
  }
  script.push_back(HeadlessHost::press(' '));  // panel k
  // The key on the panel already brings up the first frame, so n - 1 quiet polls bring the rest
  // before the quit.
  for (int f = 1; f < n; ++f) script.push_back(HeadlessHost::nothing());
  script.push_back(HeadlessHost::quit());
  RecordingHost host(script);
  const std::vector<Raster> shown = shownRasters(host, script.size());
  // The title is raster 0 and each earlier scene adds two, its panel and one frame. For k = 2 and
  // n = 3 the script has 9 items, and rasters 6, 7 and 8 are returned.
  const std::size_t first = static_cast<std::size_t>(2 + 2 * k);
  // A run that ended early gives an empty list, never a shorter one.
  if (shown.size() < first + static_cast<std::size_t>(n)) return {};
  return std::vector<Raster>(shown.begin() + static_cast<std::ptrdiff_t>(first),
                             shown.begin() + static_cast<std::ptrdiff_t>(first + n));
}

}  // namespace pendulums::test
