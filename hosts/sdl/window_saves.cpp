/*
 * Writes the window's raster to disk, as a PNG or as a running GIF, and words each outcome as one
 * line cut to the room it has. Both ways claim new names, stemmed from the local time, before
 * writing, and remove the claimed files if a write fails. A save is one call, which adds two CSV
 * files when a laboratory is attached. A recording is driven by followRecording at each refresh:
 * it compares this object's own flag with the laboratory's and starts, feeds or ends the GIF to
 * match.
 */
#include "hosts/sdl/window_saves.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "laboratory/lab_angle_trace.h"
#include "laboratory/lab_run_record.h"
#include "laboratory/lab_view.h"
#include "screen/utf8.h"
#include "services/output_file.h"
#include "services/save_place.h"
#include "tools/export/picture.h"
#include "words/catalogue.h"

namespace pendulums {

namespace {

// The format filled with the folder, cut from its start until the line fits its room in
// characters; the rest of the line is never cut, so a name stays whole.
template <typename Fill>
std::string fitted(const std::string& folder, int room, Fill fill) {
  std::string line = fill(folder);
  const int over = cellsOf(line) - room;
  if (over <= 0) return line;
  const int folderCells = cellsOf(folder);
  const int keep = over + 3 < folderCells ? folderCells - over - 3 : 0;
  std::string_view kept(folder);
  kept.remove_prefix(bytesOfCells(kept, folderCells - keep));
  return fill("..." + std::string(kept));
}

std::string formatted(const char* format, const char* a, const char* b, const char* c = "",
                      const char* d = "") {
  // The first call only measures. The second may write size() + 1 bytes, as the last is the
  // string's own terminator. Arguments the format does not use are ignored, and a failed measure
  // gives empty text.
  const int n = std::snprintf(nullptr, 0, format, a, b, c, d);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, a, b, c, d);
  return text;
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string savedLine(const std::string& folder, const std::string& firstName,
                      const std::string* otherEndings, int others, int room) {
  const Catalogue::HostLines& w = words().hostLines;
  return fitted(folder, room, [&](const std::string& shown) {
    // With fewer than two others the endings are not read, so the pointer may be null, as it is
    // for a recording.
    if (others < 2) return formatted(w.savedOneFormat, firstName.c_str(), shown.c_str());
    return formatted(w.savedThreeFormat, firstName.c_str(), otherEndings[0].c_str(),
                     otherEndings[1].c_str(), shown.c_str());
  });
}

std::string cannotSaveLine(const std::string& folder, const std::string& why, int room) {
  return fitted(folder, room, [&](const std::string& shown) {
    return formatted(words().hostLines.cannotSaveFormat, shown.c_str(), why.c_str());
  });
}

namespace {

// The folder as the line names it: the current folder by its full name.
std::string shownFolder(const std::string& folder) {
  // realpath allocates the name, so it is freed once copied; a path it cannot resolve is shown as
  // it was given.
  char* full = realpath(folder.c_str(), nullptr);
  if (full == nullptr) return folder;
  std::string name = full;
  std::free(full);
  return name;
}

}  // namespace

std::string WindowSaves::save(const Raster& raster, int room) {
  const std::string place = saveFolder(saveEnvironment());
  const std::string folder = shownFolder(place);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  static constexpr std::array<std::string_view, 3> suffixes = {".png", ".csv", "-map.csv"};
  const int files = laboratory_ != nullptr ? 3 : 1;
  std::vector<std::string> paths;
  std::string error;
  std::string line;
  if (!claimSaveNames(place, saveStem(local),
                      std::span<const std::string_view>(suffixes.data(), files), paths, error)) {
    // "cannot save in FOLDER: WHY" as the claim words it.
    const std::string prefix = "cannot save in " + place + ": ";
    // The prefix is built from the folder as the claim was given it, not from its full name, and
    // is taken off because cannotSaveLine says the same words again.
    const std::string why = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
    line = cannotSaveLine(folder, why, room);
  } else {
    PictureLayout layout;
    layout.stretch = true;
    layout.scale = pictureScale;
    layout.palette = palette_;
    // Each file is tried only if the one before it was written, so error holds the reason of the
    // first failure.
    bool ok = writePng(paths[0], raster, layout, error);
    if (ok && laboratory_ != nullptr) {
      std::string csv;
      writeLabRunCsv(laboratory_->runRecord(), csv);
      ok = writeFileAtomically(paths[1], csv.data(), csv.size(), error);
      if (ok) {
        writeLabMapCsv(laboratory_->map(), csv);
        ok = writeFileAtomically(paths[2], csv.data(), csv.size(), error);
      }
    }
    if (ok) {
      const std::string first = nameOf(paths[0]);
      // From "S.png" the stem is "S", and "S-map.csv" then gives the ending "-map.csv". This
      // relies on the paths coming in the order of the suffixes.
      const std::string stem = first.substr(0, first.size() - suffixes[0].size());
      std::string endings[2];
      for (int i = 1; i < files; ++i) {
        endings[i - 1] = nameOf(paths[static_cast<std::size_t>(i)]).substr(stem.size());
      }
      line = savedLine(folder, first, endings, files - 1, room);
    } else {
      for (const std::string& path : paths) unlink(path.c_str());
      line = cannotSaveLine(folder, error, room);
    }
  }
  if (laboratory_ != nullptr) laboratory_->showNotice(line);
  return line;
}

void WindowSaves::startRecording() {
  const std::string place = saveFolder(saveEnvironment());
  gifFolder_ = shownFolder(place);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  static constexpr std::string_view suffix[] = {".gif"};
  std::vector<std::string> paths;
  std::string error;
  if (!claimSaveNames(place, saveStem(local), suffix, paths, error)) {
    const std::string prefix = "cannot save in " + place + ": ";
    const std::string why = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
    // The laboratory has to stop as well: while it still says it is recording, the next refresh
    // would try to start again.
    laboratory_->endRecording();
    laboratory_->showNotice(cannotSaveLine(gifFolder_, why, labKeyBandWidth));
    return;
  }
  gifPath_ = paths[0];
  if (!gif_.open(gifPath_, error, 1, palette_)) {
    unlink(gifPath_.c_str());
    laboratory_->endRecording();
    laboratory_->showNotice(cannotSaveLine(gifFolder_, error, labKeyBandWidth));
    return;
  }
  recording_ = true;
  recorded_ = 0;
}

void WindowSaves::followRecording(const Raster& raster) {
  if (laboratory_ == nullptr) return;
  if (!recording_ && laboratory_->recording()) startRecording();
  if (!recording_) return;
  if (!laboratory_->recording()) {
    endRecording();
    return;
  }
  ++recorded_;
  constexpr int gifDelay = 2, dropEvery = 6;
  std::string error;
  // Refreshes 6, 12 and so on are left out, since five frames of 2 cs fill the tenth of a second
  // that six refreshes take. They still count in recorded_, so the time shown keeps to the clock.
  if (recorded_ % dropEvery != 0 && !gif_.addFrame(raster, gifDelay, error)) {
    gif_.discard();
    unlink(gifPath_.c_str());
    recording_ = false;
    laboratory_->endRecording();
    laboratory_->showNotice(cannotSaveLine(gifFolder_, error, labKeyBandWidth));
    return;
  }
  if (recorded_ >= mostRecordedRefreshes) {
    // The laboratory stops first, so that the next refresh does not find it recording and begin
    // another file.
    laboratory_->endRecording();
    endRecording();
    return;
  }
  laboratory_->showRecording(static_cast<double>(recorded_) / labRefreshesPerSecond);
}

void WindowSaves::endRecording() {
  // Without a recording this does nothing, so it can be called whenever the window closes. With
  // the laboratory already forgotten the file is still finished, only without a notice.
  if (!recording_) return;
  recording_ = false;
  std::string error;
  std::string line;
  if (gif_.finish(error)) {
    const std::string* none = nullptr;
    line = savedLine(gifFolder_, nameOf(gifPath_), none, 0, labKeyBandWidth);
  } else {
    gif_.discard();
    unlink(gifPath_.c_str());
    line = cannotSaveLine(gifFolder_, error, labKeyBandWidth);
  }
  if (laboratory_ != nullptr) laboratory_->showNotice(line);
}

}  // namespace pendulums
