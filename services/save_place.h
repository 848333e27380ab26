#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pendulums {

// What the folder for saves is found from: the environment, as the window reads it.
struct SaveEnvironment {
  std::string picturesDir;  // $XDG_PICTURES_DIR
  std::string configHome;   // $XDG_CONFIG_HOME, where xdg-user-dirs keeps user-dirs.dirs
  std::string home;         // $HOME
};

SaveEnvironment saveEnvironment();

// Where a save from the window goes: the pictures folder the environment or xdg-user-dirs names,
// else ~/Pictures, else the current folder ("."); only a folder that exists counts.
std::string saveFolder(const SaveEnvironment& environment);

// "pendulums-20261225-073000", the local time of the save.
std::string saveStem(const std::tm& local);

// Creates, empty, FOLDER/STEM plus each suffix (".png", ".csv", "-map.csv"), all under one stem
// that none of them had yet: STEM, else STEM-2, STEM-3 and on, so a save never overwrites
// anything. False with a one-line reason naming the folder when they cannot be made.
bool claimSaveNames(const std::string& folder, const std::string& stem,
                    std::span<const std::string_view> suffixes, std::vector<std::string>& paths,
                    std::string& error);

}  // namespace pendulums
