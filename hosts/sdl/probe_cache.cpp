/*
 * Keeps the renderer check's answers in a small text file: a header line, then one line per
 * display with its key, a tab, 0 or 1, a tab and the renderer's name. A reader accepts the file
 * whole or not at all, so one malformed line makes every answer in it count as missing. A writer
 * reads the file again, puts its own entry last and replaces the file, so the order of the lines
 * is their age. Keys and names must be free of tabs and line ends, which oneLine sees to before
 * anything is written.
 */
#include "hosts/sdl/probe_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace pendulums {

namespace {

// Stands at the start of every file written here. A change to the line format needs a change here
// too: parse then refuses the older files, and the next write replaces them.
constexpr std::string_view header = "pendulums renderer check 1\n";
// Enough for every display one person uses; the oldest give way.
constexpr std::size_t mostEntries = 8;
// Larger than any file of ours: anything longer is someone else's.
constexpr std::size_t mostBytes = 16384;

// The environment that chooses which driver the renderer gets.
constexpr const char* driverVariables[] = {
    "SDL_VIDEODRIVER",           "SDL_RENDER_DRIVER",  "SDL_VIDEO_X11_FORCE_EGL",
    "LIBGL_ALWAYS_SOFTWARE",     "GALLIUM_DRIVER",     "MESA_LOADER_DRIVER_OVERRIDE",
    "__GLX_VENDOR_LIBRARY_NAME", "LIBGL_DRIVERS_PATH", "DRI_PRIME"};

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

void addSocket(std::string& key, const std::string& path) {
  struct stat s;
  // Without a socket to look at, the key rests on the display's name and the driver variables
  // alone.
  if (::stat(path.c_str(), &s) != 0) return;
  char text[96];
  std::snprintf(text, sizeof text, " socket %llu:%lld.%09ld",
                static_cast<unsigned long long>(s.st_ino), static_cast<long long>(s.st_mtim.tv_sec),
                s.st_mtim.tv_nsec);
  key += text;
}

// ":1", ":1.0" and "unix:1" listen on /tmp/.X11-unix/X1; a display on another host has no socket
// here.
void addX11Socket(std::string& key, const char* display) {
  std::string_view d(display);
  // Takes four of the five characters and leaves the colon, so "unix:1" becomes ":1" and passes
  // the next test.
  if (d.starts_with("unix:")) d.remove_prefix(4);
  if (!d.starts_with(":")) return;
  d.remove_prefix(1);
  // For ":1.0" the rest is "1.0", the first other character is at 1 and the number is "1". For
  // ":1" nothing is found, and substr with npos takes all that is left.
  const std::size_t digits = d.find_first_not_of("0123456789");
  const std::string_view number = d.substr(0, digits);
  if (number.empty()) return;
  addSocket(key, "/tmp/.X11-unix/X" + std::string(number));
}

void addWaylandSocket(std::string& key, const char* display) {
  // An absolute path is the socket itself; any other name is looked up in XDG_RUNTIME_DIR.
  if (display[0] == '/') {
    addSocket(key, display);
    return;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] != 0) addSocket(key, std::string(runtime) + "/" + display);
}

bool readWhole(const std::string& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  text.clear();
  char buffer[4096];
  bool ok = true;
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Tested after each piece, so an endless or huge file is given up at most one buffer past the
    // limit.
    if (text.size() > mostBytes) {
      ok = false;
      break;
    }
  }
  ::close(fd);
  return ok;
}

struct Entry {
  std::string key;
  ProbeAnswer answer;
};

// The entries of a file of ours, oldest first; false for anything else, or a file cut short.
bool parse(const std::string& text, std::vector<Entry>& entries) {
  entries.clear();
  // The header test comes first and proves the text is not empty, which back() needs. The line end
  // required at the close means that every find('\n') below succeeds.
  if (!std::string_view(text).starts_with(header) || text.back() != '\n') return false;
  std::size_t at = header.size();
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    const std::size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos) return false;
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    // Exactly one character may stand between the tabs: in "k\t1\tMesa" they are at 1 and 3. A
    // missing second tab is npos and fails here too.
    if (tab2 != tab1 + 2) return false;
    const char answer = line[tab1 + 1];
    if (answer != '0' && answer != '1') return false;
    Entry e;
    e.key = std::string(line.substr(0, tab1));
    e.answer.drawsOnProcessor = answer == '1';
    e.answer.renderer = std::string(line.substr(tab2 + 1));
    entries.push_back(std::move(e));
  }
  return true;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part of the text, and the loop goes on from there. Zero counts as
    // failure, or the loop might never end.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Each missing folder of the file's path, as far as it can.
bool makeFolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = file.substr(0, slash);
  struct stat s;
  if (::stat(folder.c_str(), &s) == 0) return S_ISDIR(s.st_mode);
  // Climbs to the nearest folder that exists, then makes the missing ones on the way back down.
  if (!makeFolderOf(folder)) return false;
  // EEXIST is no failure: another process may have made the folder since the stat above.
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

std::string probeCacheKey() {
  std::string key;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == 0) continue;
    if (!key.empty()) key += ' ';
    key += name;
    key += '=';
    key += value;
    if (name[0] == 'D') {
      addX11Socket(key, value);
    } else {
      addWaylandSocket(key, value);
    }
  }
  for (const char* name : driverVariables) {
    const char* value = std::getenv(name);
    // Unlike the display names above, a variable set to nothing is recorded, so the key differs
    // from that of an unset one.
    if (value == nullptr) continue;
    key += ' ';
    key += name;
    key += '=';
    key += value;
  }
  return oneLine(key);
}

std::string probeCacheFile(const char* xdgCacheHome, const char* home) {
  if (xdgCacheHome != nullptr && xdgCacheHome[0] == '/') {
    return std::string(xdgCacheHome) + "/pendulums/renderer-check";
  }
  if (home != nullptr && home[0] == '/')
    return std::string(home) + "/.cache/pendulums/renderer-check";
  return "";
}

std::optional<ProbeAnswer> readProbeCache(const std::string& file, const std::string& key) {
  std::string text;
  std::vector<Entry> entries;
  if (file.empty() || !readWhole(file, text) || !parse(text, entries)) return std::nullopt;
  for (const Entry& e : entries) {
    // The key is compared as given, so it must already be in the one-line form that probeCacheKey
    // returns.
    if (e.key == key) return e.answer;
  }
  return std::nullopt;
}

bool writeProbeCache(const std::string& file, const std::string& key, const ProbeAnswer& answer) {
  if (file.empty()) return false;
  const std::string ourKey = oneLine(key);
  std::string text;
  std::vector<Entry> entries;
  // A file that is not ours, or is cut short, is replaced.
  if (!readWhole(file, text) || !parse(text, entries)) entries.clear();
  // Dropping the old entry before adding the new one keeps one line per key and makes this display
  // the most recent.
  std::erase_if(entries, [&](const Entry& e) { return e.key == ourKey; });
  if (entries.size() >= mostEntries) {
    // Leaves room for the entry to come: of 8 entries the oldest goes, 7 stay, and the new one
    // makes 8 again.
    entries.erase(entries.begin(), entries.end() - (mostEntries - 1));
  }
  entries.push_back(Entry{ourKey, ProbeAnswer{answer.drawsOnProcessor, oneLine(answer.renderer)}});
  text = header;
  for (const Entry& e : entries) {
    text += e.key;
    text += e.answer.drawsOnProcessor ? "\t1\t" : "\t0\t";
    text += e.answer.renderer;
    text += '\n';
  }
  if (!makeFolderOf(file)) return false;
  // Written beside it under a name of this process's own, then put in its place in one step:
  // a reader sees the old file or the new one, never half of one.
  const std::string temporary = file + ".new" + std::to_string(::getpid());
  // Being in the same folder keeps the rename within one file system. O_TRUNC empties a leftover
  // from an earlier process with the same number.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = writeAll(fd, text);
  // Closed whether or not the write succeeded, and its result counts, since some file systems
  // report a failed write only here.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace pendulums
