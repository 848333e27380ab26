#include "services/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "services/stop_signals.h"

namespace pendulums {

namespace {

std::string failure(const std::string& path, int code) {
  return "cannot write " + path + ": " + std::strerror(code);
}

std::string stopped(const std::string& path) {
  return "cannot write " + path + ": stopped by a signal";
}

// The folder part of a path, with its slash, or nothing for a name in the working folder.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file the path names once symbolic links are followed. A link to a file not made yet leads
// to where it will be, each link's text read from the folder of that link, so that the file is
// made there and the links stay; a loop of links, or one too long to read, is replaced itself.
std::string followLinks(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  if (char* resolved = ::realpath(path.c_str(), nullptr); resolved != nullptr) {
    std::string target = resolved;
    std::free(resolved);
    return target;
  }
  std::string at = path;
  // As many links as the system itself follows in one path.
  for (int hops = 0; hops < 40; ++hops) {
    if (::lstat(at.c_str(), &link) != 0) return at;  // not there yet: the file to make
    if (!S_ISLNK(link.st_mode)) return path;         // there, yet realpath failed
    char text[PATH_MAX];
    const ssize_t length = ::readlink(at.c_str(), text, sizeof text);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof text) return path;
    const std::string to(text, static_cast<std::size_t>(length));
    at = to.front() == '/' ? to : folderOf(at) + to;
  }
  return path;
}

// A short name, whatever the output's: an output name near the folder's limit must still leave
// room for its temporary. The process and the clock make clashes rare; O_EXCL makes them safe.
int createTemporary(const std::string& folder, std::string& temp) {
  static unsigned counter = 0;
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz234567";
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  unsigned long long seed = static_cast<unsigned long long>(now.tv_nsec) ^
                            (static_cast<unsigned long long>(getpid()) << 32);
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long long bits = seed + 0x9E3779B97F4A7C15ull * ++counter;
    char name[8];
    for (char& c : name) {
      c = digits[bits % 32];
      bits /= 32;
    }
    temp = folder + "pendulums-" + std::string(name, sizeof name) + ".tmp";
    // 0666: the umask then gives a new file the permissions any other new file would get.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

constexpr std::size_t bufferSize = 1 << 16;

}  // namespace

bool OutputFile::open(const std::string& path, std::string& error) {
  discard();
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    return openInPlace(path, error);
  }
  return openReplacement(path, error);
}

bool OutputFile::openInPlace(const std::string& path, std::string& error) {
  // A FIFO with no reader waits here; a stop signal interrupts the wait.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno == EINTR && stopSignal() != 0 ? stopped(path) : failure(path, errno);
    return false;
  }
  temp_.clear();
  target_ = path;
  adopt(fd, path);
  return true;
}

bool OutputFile::openReplacement(const std::string& path, std::string& error) {
  const std::string target = followLinks(path);
  std::string temp;
  const int fd = createTemporary(folderOf(target), temp);
  if (fd < 0) {
    error = failure(path, errno);
    return false;
  }
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    // As root the owner too is kept where it can be; the permissions are kept for everyone. The
    // owner goes first: a change of owner clears set-user-ID bits.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      // Not ours to give away: the file becomes ours, with its old permissions.
    }
    if (::fchmod(fd, existing.st_mode & 07777) != 0) {
      error = failure(path, errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
  }
  temp_ = temp;
  target_ = target;
  adopt(fd, path);
  return true;
}

void OutputFile::adopt(int fd, const std::string& path) {
  fd_ = fd;
  path_ = path;
  buffer_.clear();
  buffer_.reserve(bufferSize);
  writeErrno_ = 0;
}

void OutputFile::openStandardOutput() {
  discard();
  // Whatever stdio holds for standard output goes first.
  std::fflush(stdout);
  target_.clear();
  temp_.clear();
  standardOutput_ = true;
  adopt(STDOUT_FILENO, "standard output");
}

bool OutputFile::write(const void* data, std::size_t size) {
  if (fd_ < 0 || writeErrno_ != 0) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const std::size_t room = bufferSize - buffer_.size();
    const std::size_t n = size < room ? size : room;
    buffer_.insert(buffer_.end(), bytes, bytes + n);
    bytes += n;
    size -= n;
    if (buffer_.size() == bufferSize && !flush()) return false;
  }
  return true;
}

// A write cut short by a stop signal is not taken up again: the run is over.
bool OutputFile::flush() {
  std::size_t done = 0;
  while (done < buffer_.size() && writeErrno_ == 0) {
    if (stopSignal() != 0) {
      writeErrno_ = EINTR;
      break;
    }
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      writeErrno_ = n == 0 ? EIO : errno;
    }
  }
  buffer_.clear();
  return writeErrno_ == 0;
}

void OutputFile::close() {
  if (!standardOutput_) ::close(fd_);
  fd_ = -1;
  standardOutput_ = false;
  buffer_.clear();
}

bool OutputFile::commit(std::string& error) {
  if (fd_ < 0) {
    error = "cannot write " + path_ + ": not open";
    return false;
  }
  flush();
  int code = writeErrno_;
  if (!standardOutput_ && ::close(fd_) != 0 && code == 0) code = errno;
  standardOutput_ = false;
  fd_ = -1;
  if (code == 0 && stopSignal() != 0) code = EINTR;
  if (code == 0 && !temp_.empty() && std::rename(temp_.c_str(), target_.c_str()) != 0) {
    code = errno;
  }
  if (code != 0 && !temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (code == EINTR && stopSignal() != 0) {
    error = stopped(path_);
  } else if (code != 0) {
    error = failure(path_, code);
  }
  return code == 0;
}

void OutputFile::discard() {
  if (fd_ < 0) return;
  // What standard output was given stays given: only the rest is dropped.
  close();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string& error) {
  OutputFile file;
  if (!file.open(path, error)) return false;
  file.write(data, size);
  return file.commit(error);
}

}  // namespace pendulums
