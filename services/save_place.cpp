/*
 * Finds a folder for a save and claims file names in it. saveEnvironment copies the variables into
 * a struct, so saveFolder depends on that struct and the disk alone. saveStem turns a time into a
 * stem, and claimSaveNames tries that stem in the folder, leaving empty files behind that hold the
 * names.
 */
#include "services/save_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace pendulums {

namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool isFolder(const std::string& path) {
  struct stat s {};
  return !path.empty() && stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs: "$HOME/..." or an absolute path.
std::string userDirsPictures(const SaveEnvironment& e) {
  const std::string config = !e.configHome.empty() ? e.configHome : e.home + "/.config";
  std::ifstream file(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(file, line)) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // Drops the five characters of $HOME: with home /home/user, $HOME/Pictures becomes
    // /home/user/Pictures.
    if (value.starts_with("$HOME")) return e.home + value.substr(5);
    if (value.starts_with("/")) return value;
  }
  return "";
}

}  // namespace

SaveEnvironment saveEnvironment() {
  return SaveEnvironment{environmentValue("XDG_PICTURES_DIR"), environmentValue("XDG_CONFIG_HOME"),
                         environmentValue("HOME")};
}

std::string saveFolder(const SaveEnvironment& e) {
  if (isFolder(e.picturesDir)) return e.picturesDir;
  if (!e.home.empty()) {
    const std::string named = userDirsPictures(e);
    if (isFolder(named)) return named;
    if (isFolder(e.home + "/Pictures")) return e.home + "/Pictures";
  }
  return ".";
}

std::string saveStem(const std::tm& t) {
  char text[48];
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 202612.
  std::snprintf(text, sizeof text, "pendulums-%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

bool claimSaveNames(const std::string& folder, const std::string& stem,
                    std::span<const std::string_view> suffixes, std::vector<std::string>& paths,
                    std::string& error) {
  constexpr int mostTries = 1000;
  for (int n = 1; n <= mostTries; ++n) {
    const std::string base = folder + "/" + (n == 1 ? stem : stem + "-" + std::to_string(n));
    paths.clear();
    bool taken = false;
    for (std::string_view suffix : suffixes) {
      std::string path = base + std::string(suffix);
      // O_EXCL makes the test and the creation one step, so two processes saving in the same
      // second cannot both take a name.
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0) {
        // Kept before the unlink calls, which may change errno.
        const int why = errno;
        // One taken name gives up the whole stem: if STEM.png was made but STEM.csv exists,
        // STEM.png is removed and both are tried as STEM-2.
        for (const std::string& made : paths) unlink(made.c_str());
        paths.clear();
        if (why == EEXIST) {
          taken = true;
          break;
        }
        error = "cannot save in " + folder + ": " + std::strerror(why);
        return false;
      }
      close(fd);
      paths.push_back(std::move(path));
    }
    if (!taken) return true;
  }
  error = "cannot save in " + folder + ": every name for " + stem + " is taken";
  return false;
}

}  // namespace pendulums
