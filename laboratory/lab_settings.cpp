#include "laboratory/lab_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "laboratory/decimal_number.h"
#include "laboratory/lab_scene.h"
#include "laboratory/rod_length.h"
#include "words/catalogue.h"
#include "words/quoted.h"

namespace pendulums {

namespace {

// The scene whose vibration the laboratory opens with: the tower held up.
constexpr int defaultScene = 3;

bool refuse(std::string& error, std::string_view name, std::string_view value, const char* why) {
  std::string line;
  line.append(name).append(": ").append(quoted(value)).append(" ").append(why);
  error = line;
  return false;
}

bool readNumber(std::string_view text, double& value) {
  return readDecimalNumber(text, value);
}

// A number from 0 to most; the refusal names the range.
bool readInRange(std::string_view text, double most, double& value, std::string& error,
                 std::string_view name) {
  double v = 0;
  if (readNumber(text, v) && v >= 0 && v <= most) {
    value = v == 0 ? 0 : v;
    return true;
  }
  char why[256];
  std::snprintf(why, sizeof why, words().lab.notInRangeFormat, most);
  return refuse(error, name, text, why);
}

bool readRodLength(std::string_view text, double& value, std::string& error) {
  double v = 0;
  if (readNumber(text, v) && v >= rodCentimetresLeast && v <= rodCentimetresMost) {
    value = v;
    return true;
  }
  char why[256];
  std::snprintf(why, sizeof why, words().lab.notInRangeFromFormat, rodCentimetresLeast,
                rodCentimetresMost);
  return refuse(error, "length", text, why);
}

bool readWhole(std::string_view text, int low, int high, int& value) {
  if (text.empty() || text.size() > 2) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) return false;
  value = v;
  return true;
}

// One to maxLinks numbers apart by commas, as tilt and spin take them.
bool readList(std::string_view text, std::array<double, maxLinks>& list, int& listCount) {
  std::array<double, maxLinks> read{};
  int count = 0;
  for (;;) {
    const std::size_t comma = text.find(',');
    if (count == maxLinks) return false;
    double& v = read[static_cast<std::size_t>(count)];
    if (!readNumber(text.substr(0, comma), v)) return false;
    // -0 reads as 0, as a, w and c do: the address, which leaves out a chain at rest, then
    // starts the same chain again.
    if (v == 0) v = 0;
    ++count;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  list = read;
  listCount = count;
  return true;
}

// "tilt: 2 angles for 3 links; give one per link", or false with nothing said when the list
// fits.
bool listMismatch(int count, int links, const char* format, const char* one, const char* many,
                  std::string& error) {
  if (count == 0 || count == links) return false;
  const Catalogue::Laboratory& w = words().lab;
  char numbers[96], linkCount[96], line[512];
  std::snprintf(numbers, sizeof numbers, count == 1 ? one : many, count);
  std::snprintf(linkCount, sizeof linkCount, links == 1 ? w.oneLinkFormat : w.linksCountFormat,
                links);
  std::snprintf(line, sizeof line, format, numbers, linkCount);
  error = line;
  return true;
}

// A half range of the portrait as the screen writes it, "0.125" or "1/8", a power of two from
// 1/64 to most.
bool readHalfRange(std::string_view text, double most, double& value) {
  double v = 0;
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    if (!readNumber(text, v)) return false;
  } else {
    double over = 0;
    if (text.substr(0, slash) != "1" || !readNumber(text.substr(slash + 1), over)) return false;
    v = 1 / over;
  }
  if (!isPortraitHalfRange(v, most)) return false;
  value = v;
  return true;
}

// "A,W": the portrait's fixed half ranges, the angle's and the angular velocity's.
bool readPortraitScale(std::string_view text, LabPortraitScale& scale) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  LabPortraitScale read;
  read.fixed = true;
  if (!readHalfRange(text.substr(0, comma), LabPortraitScale::angleMost, read.angle) ||
      !readHalfRange(text.substr(comma + 1), LabPortraitScale::angularVelocityMost,
                     read.angularVelocity)) {
    return false;
  }
  scale = read;
  return true;
}

}  // namespace

bool setLabValue(LabSettings& settings, std::string_view name, std::string_view value,
                 std::string& error) {
  const Catalogue::Laboratory& w = words().lab;
  if (name == "links") {
    if (!readWhole(value, 1, maxLinks, settings.links)) {
      return refuse(error, name, value, w.notLinkCount);
    }
    settings.linksGiven = true;
  } else if (name == "a") {
    if (!readInRange(value, aMost, settings.a, error, name)) return false;
    settings.aGiven = true;
  } else if (name == "w") {
    if (!readInRange(value, wMost, settings.w, error, name)) return false;
    settings.wGiven = true;
  } else if (name == "c") {
    if (!readInRange(value, cMost, settings.c, error, name)) return false;
    settings.cGiven = true;
  } else if (name == "tilt") {
    if (!readList(value, settings.tilt, settings.tiltCount)) {
      return refuse(error, name, value, w.notTilt);
    }
  } else if (name == "spin") {
    if (!readList(value, settings.spin, settings.spinCount)) {
      return refuse(error, name, value, w.notSpin);
    }
  } else if (name == "scene") {
    if (!readWhole(value, 0, 9, settings.scene)) {
      return refuse(error, name, value, w.notScene);
    }
  } else if (name == "length") {
    if (!readRodLength(value, settings.rodCentimetres, error)) return false;
  } else if (name == "scale" || name == "portrait") {
    // The address's name and the command line's, where --scale is the renderer's picture size.
    if (!readPortraitScale(value, settings.portraitScale)) {
      return refuse(error, name, value, w.notPortraitScale);
    }
  } else if (name == "compare") {
    int on = 0;
    if (!readWhole(value, 0, 1, on)) return refuse(error, name, value, w.notCompare);
    settings.compare = on == 1;
  } else if (name == "a2") {
    if (!readInRange(value, aMost, settings.a2, error, name)) return false;
    settings.a2Given = true;
  } else if (name == "stop" || name == "stop-at") {
    // The address's name and the command lines'.
    if (!readInRange(value, stopAtMost, settings.stopAt, error, name)) return false;
  } else if (name == "w2") {
    if (!readInRange(value, wMost, settings.w2, error, name)) return false;
    settings.w2Given = true;
  } else {
    return refuse(error, w.settingsName, name, w.notSetting);
  }
  return true;
}

bool checkLabSettings(const LabSettings& settings, std::string& error) {
  const Catalogue::Laboratory& w = words().lab;
  if (listMismatch(settings.tiltCount, settings.links, w.tiltMismatchFormat, w.oneAngleFormat,
                   w.anglesFormat, error)) {
    return false;
  }
  return !listMismatch(settings.spinCount, settings.links, w.spinMismatchFormat,
                       w.oneAngularVelocityFormat, w.angularVelocitiesFormat, error);
}

bool parseLabAddress(std::string_view text, LabSettings& settings, std::string& error) {
  // The names taken so far; setLabValue refuses any but its seven.
  std::array<std::string_view, 7> taken{};
  std::size_t takenCount = 0;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
      return refuse(error, words().lab.settingsName, pair, words().lab.notPair);
    }
    const std::string_view name = pair.substr(0, equals);
    for (std::size_t k = 0; k < takenCount; ++k) {
      if (taken[k] == name) {
        error = std::string(name).append(": ").append(words().lab.givenTwice);
        return false;
      }
    }
    if (!setLabValue(settings, name, pair.substr(equals + 1), error)) return false;
    if (takenCount < taken.size()) taken[takenCount++] = name;
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return checkLabSettings(settings, error);
}

LabStart resolveLabStart(const LabSettings& settings) {
  LabStart start;
  start.params.links = settings.links;
  start.portraitScale = settings.portraitScale;
  start.tilt.fill(0);
  const int n = chainLinks(start.params);
  for (int i = 0; i < n; ++i) start.tilt[static_cast<std::size_t>(i)] = defaultTilt;
  if (settings.tiltCount == n) start.tilt = settings.tilt;

  loadLabScene(settings.scene >= 0 ? settings.scene : defaultScene, start.params, start.state);
  if (settings.scene < 0 || settings.tiltCount != 0) {
    // No scene given: at rest from the tilt; a tilt given over a scene replaces its angles.
    if (settings.scene < 0) start.state = ChainState{};
    for (int i = 0; i < n; ++i) start.state.theta(i) = start.tilt[static_cast<std::size_t>(i)];
  }
  // A spin given, over a scene or not, sets the angular velocities the run starts with.
  if (settings.spinCount == n) {
    for (int i = 0; i < n; ++i) start.state.omega(i) = settings.spin[static_cast<std::size_t>(i)];
  }
  if (settings.aGiven) start.params.a = settings.a;
  if (settings.wGiven) start.params.w = settings.w;
  if (settings.cGiven) start.params.c = settings.c;
  start.units.rodCentimetres = settings.rodCentimetres;
  if (settings.scene >= 0) {
    // The scene's line only while the start is the scene's own.
    LabStart scene;
    scene.params = start.params;
    loadLabScene(settings.scene, scene.params, scene.state);
    const bool same = scene.params.a == start.params.a && scene.params.w == start.params.w &&
                      scene.params.c == start.params.c && scene.state.v == start.state.v;
    start.scene = same ? settings.scene : -1;
  }
  start.compare = settings.compare;
  start.stopAt = settings.stopAt;
  start.mapFilled = settings.mapFilled;
  start.paused = settings.paused;
  start.a2 = settings.a2Given ? settings.a2 : 0;
  start.w2 = settings.w2Given ? settings.w2 : start.params.w;
  start.w2Own = settings.w2Given;
  return start;
}

}  // namespace pendulums
