/*
 * Appends JSON to the caller's buffer; all text goes through put or add, which both advance used_.
 */
#include "hosts/browser/json_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace pendulums {

void JsonText::put(char c) {
  // Keeps the last byte for the NUL.
  if (used_ + 1 >= size_) return;
  buffer_[used_++] = c;
  buffer_[used_] = 0;
}

JsonText& JsonText::raw(std::string_view text) {
  for (const char c : text) put(c);
  return *this;
}

JsonText& JsonText::add(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer_ + used_, size_ - used_, format, args);
  va_end(args);
  // vsnprintf returns the length it wanted, not what fitted: with size_ 8, used_ 5 and n 6, used_
  // becomes 7, not 11.
  if (n > 0) used_ = std::min(size_ - 1, used_ + static_cast<std::size_t>(n));
  return *this;
}

JsonText& JsonText::string(std::string_view text) {
  put('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') put('\\');
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20) {
      add("\\u%04x", static_cast<unsigned>(c));
    } else {
      put(c);
    }
  }
  put('"');
  return *this;
}

JsonText& JsonText::field(std::string_view name, std::string_view text) {
  raw(",");
  string(name);
  raw(":");
  return string(text);
}

}  // namespace pendulums
