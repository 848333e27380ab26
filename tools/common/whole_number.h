#pragma once

#include <charconv>
#include <string_view>

namespace pendulums {

// Decimal digits only, no sign or spaces, and within low..high; anything else leaves value as it
// was and gives false.
template <class Int>
bool parseWholeNumber(std::string_view text, Int low, Int high, Int& value) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  Int v{};
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (code != std::errc{} || end != text.data() + text.size() || v < low || v > high) return false;
  value = v;
  return true;
}

}  // namespace pendulums
