#include "services/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pendulums {

namespace {

int putErrno = 0;  // the first failed write's reason, when putStandardOutput saw it

}  // namespace

void putStandardOutput(const char* text) {
  errno = 0;
  if (std::fputs(text, stdout) < 0 && putErrno == 0) putErrno = errno;
}

bool closeStandardOutput(std::string& error) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int flushErrno = errno;
  const bool clean = std::ferror(stdout) == 0;
  errno = 0;
  const bool closed = std::fclose(stdout) == 0;
  const int closeErrno = errno;
  if (flushed && clean && closed) return true;
  // A standard output that was never open fails only to close, with nothing lost.
  if (flushed && clean && closeErrno == EBADF) return true;
  const int code = !flushed ? flushErrno : !closed ? closeErrno : putErrno;
  error = code != 0 ? std::strerror(code) : "a write failed";
  return false;
}

int exitAfterStandardOutput(const char* program, int status, const char* failureFormat) {
  if (status != 0) return status;
  std::string error;
  if (closeStandardOutput(error)) return status;
  std::fprintf(stderr, failureFormat, program, error.c_str());
  std::fputc('\n', stderr);
  return 1;
}

}  // namespace pendulums
