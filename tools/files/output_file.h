#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace pendulums {

// A file that appears whole or not at all, written as it goes: the bytes go to a temporary file
// beside it, commit renames that into place, and anything else removes it. Long recordings are
// streamed this way instead of being held in memory. Standard output can stand in for a file; it
// is written as it goes and cannot be taken back.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile() { discard(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool open(const std::string& path, std::string& error);
  void openStandardOutput();
  // A failed write is remembered and reported by commit.
  bool write(const void* data, std::size_t size);
  bool commit(std::string& error);
  void discard();

  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string temp_;
  std::FILE* file_ = nullptr;
  bool standardOutput_ = false;
  int writeErrno_ = 0;
};

// The same for bytes that are all at hand: the whole file or nothing.
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string& error);

}  // namespace pendulums
