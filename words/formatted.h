#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace pendulums {

// A catalogue's ...Format entry with its conversions filled, for a one-line message.
__attribute__((format(printf, 1, 2))) inline std::string formatted(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(out.data(), out.size() + 1, format, again);
  va_end(again);
  return out;
}

}  // namespace pendulums
