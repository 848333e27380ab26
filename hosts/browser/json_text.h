#pragma once

#include <cstddef>
#include <string_view>

namespace pendulums {

// JSON written into a fixed buffer that the page reads at once, always ended by a NUL. What does
// not fit is left out, and the page's JSON.parse says so.
class JsonText {
 public:
  template <std::size_t N>
  explicit JsonText(char (&buffer)[N]) : buffer_(buffer), size_(N) {
    buffer_[0] = 0;
  }

  JsonText& raw(std::string_view text);
  // As printf does, for numbers and names that need no escaping.
  __attribute__((format(printf, 2, 3))) JsonText& add(const char* format, ...);
  // "text", escaped.
  JsonText& string(std::string_view text);
  // ,"name":"text"
  JsonText& field(std::string_view name, std::string_view text);
  int length() const { return static_cast<int>(used_); }

 private:
  void put(char c);

  char* buffer_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace pendulums
