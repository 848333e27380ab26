#include "services/same_file.h"

#include <sys/stat.h>

#include <cstdlib>

namespace pendulums {

namespace {

// The path with its folder resolved, for a file that does not exist yet; the path itself where the
// folder cannot be resolved, which then cannot be written either.
std::string canonicalName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char* resolved = ::realpath(folder.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string whole = resolved;
  std::free(resolved);
  return whole + "/" + name;
}

}  // namespace

bool nameSameFile(const std::string& a, const std::string& b) {
  if (a == "-" || b == "-") return a == b;
  struct stat sa {
  }, sb{};
  const bool aExists = ::stat(a.c_str(), &sa) == 0;
  const bool bExists = ::stat(b.c_str(), &sb) == 0;
  if (aExists && bExists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (aExists != bExists) return false;
  return canonicalName(a) == canonicalName(b);
}

}  // namespace pendulums
