/*
 * Streams output through stdio into a temporary file, or straight to standard output. A non-null
 * file_ marks an output in progress; the first write error is kept in writeErrno_ and blocks
 * further writes. Commit or discard ends the output, and opening another discards the one before.
 */
#include "tools/files/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pendulums {

namespace {

std::string failure(const std::string& path, int code) {
  return "cannot write " + path + ": " + std::strerror(code);
}

}  // namespace

bool OutputFile::open(const std::string& path, std::string& error) {
  discard();
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = failure(path, errno);
    return false;
  }
  // From here the stream owns the descriptor, and fclose closes both; if fdopen fails, the
  // descriptor still has to be closed by hand.
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    error = failure(path, errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  path_ = path;
  temp_ = temp;
  standardOutput_ = false;
  writeErrno_ = 0;
  return true;
}

void OutputFile::openStandardOutput() {
  discard();
  file_ = stdout;
  path_ = "standard output";
  standardOutput_ = true;
  writeErrno_ = 0;
}

bool OutputFile::write(const void* data, std::size_t size) {
  if (file_ == nullptr || writeErrno_ != 0) return false;
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) {
    writeErrno_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

bool OutputFile::commit(std::string& error) {
  if (file_ == nullptr) {
    error = "cannot write " + path_ + ": not open";
    return false;
  }
  if (standardOutput_) {
    const bool ok = writeErrno_ == 0 && std::fflush(file_) == 0;
    if (!ok) error = failure(path_, writeErrno_ != 0 ? writeErrno_ : errno);
    // Lets go of stdout without closing it, as it belongs to the process.
    file_ = nullptr;
    return ok;
  }
  // The first error is the one reported, and each later step runs only while there is none, except
  // fclose, which must always release the stream.
  int code = writeErrno_;
  if (code == 0 && std::fflush(file_) != 0) code = errno;
  // mkstemp creates the file readable by its owner alone, so the mode is widened before the rename
  // makes it visible.
  if (code == 0 && ::fchmod(fileno(file_), 0644) != 0) code = errno;
  if (std::fclose(file_) != 0 && code == 0) code = errno;
  file_ = nullptr;
  if (code == 0 && std::rename(temp_.c_str(), path_.c_str()) != 0) code = errno;
  if (code != 0) {
    ::unlink(temp_.c_str());
    temp_.clear();
    error = failure(path_, code);
    return false;
  }
  temp_.clear();
  return true;
}

void OutputFile::discard() {
  if (file_ == nullptr) return;
  if (standardOutput_) {
    std::fflush(file_);
  } else {
    std::fclose(file_);
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  file_ = nullptr;
}

bool writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string& error) {
  OutputFile file;
  if (!file.open(path, error)) return false;
  // The result can be ignored because commit fails with the remembered error.
  file.write(data, size);
  return file.commit(error);
}

}  // namespace pendulums
