#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pendulums {

// A file that appears whole or not at all, written as it goes: the bytes go to a temporary file
// beside it, commit renames that into place, and anything else removes it. Long recordings are
// streamed this way instead of being held in memory. A file that is replaced keeps its permission
// bits; a new one gets 0666 less the umask. A symbolic link is followed, so the file it names is
// replaced, or made when it is not there yet, and the link stays.
//
// A path that exists and is not a regular file (a device, a FIFO, a terminal) is written in place,
// as a shell's redirection would: nothing there can be replaced, nor taken back. Standard output is
// written the same way.
//
// Once a stop signal has arrived nothing more is written or committed, so that a tool stopped in
// the middle of a long write ends at once and leaves nothing behind.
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

  bool isOpen() const { return fd_ >= 0; }
  // A write has failed: whatever still goes to this file is lost, and commit will say why.
  bool failed() const { return writeErrno_ != 0; }
  const std::string& path() const { return path_; }

 private:
  bool openInPlace(const std::string& path, std::string& error);
  bool openReplacement(const std::string& path, std::string& error);
  void adopt(int fd, const std::string& path);
  bool flush();
  void close();

  std::string path_;
  std::string target_;  // the file the rename replaces: the path, or the file its link names
  std::string temp_;    // empty when written in place
  // Written with write(2) rather than stdio, which would carry on with a write a signal cut short.
  int fd_ = -1;
  std::vector<char> buffer_;
  bool standardOutput_ = false;
  int writeErrno_ = 0;
};

// The same for bytes that are all at hand: the whole file or nothing.
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string& error);

}  // namespace pendulums
