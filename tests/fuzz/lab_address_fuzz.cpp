// The page's address of a laboratory on any text: what it refuses it says why in one line; what
// it takes starts a chain whose address, written, reads back to the same chain and is written
// again the same, every number bit for bit.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "laboratory/lab_address.h"
#include "laboratory/lab_settings.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text, const std::string& more) {
  std::fprintf(stderr, "lab address fuzz: %s: '%.*s' %s\n", what, static_cast<int>(text.size()),
               text.data(), more.c_str());
  std::abort();
}

bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pendulums;
  // No longer than the page hands over.
  if (size > 511) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LabSettings settings;
  std::string error;
  if (!parseLabAddress(text, settings, error)) {
    if (error.empty()) fail("refused without a reason", text, error);
    for (const char c : error) {
      if (c == '\n' || c == '\r') fail("refusal not on one line", text, error);
    }
    return 0;
  }
  const LabStart start = resolveLabStart(settings);
  char written[1024];
  const std::size_t length = writeLabAddress(start.params, start.state, written, sizeof written);
  if (length == 0) fail("no room to write", text, "");
  LabSettings again;
  if (!parseLabAddress(std::string_view(written, length), again, error)) {
    fail("its own address refused", text, std::string(written) + ": " + error);
  }
  const LabStart back = resolveLabStart(again);
  const int links = chainLinks(start.params);
  bool same = back.params.links == start.params.links && sameBits(back.params.a, start.params.a) &&
              sameBits(back.params.w, start.params.w) && sameBits(back.params.c, start.params.c) &&
              sameBits(back.state.t(), start.state.t());
  for (int i = 0; i < links; ++i) {
    same = same && sameBits(back.state.theta(i), start.state.theta(i)) &&
           sameBits(back.state.omega(i), start.state.omega(i));
  }
  if (!same) fail("read back to another chain", text, written);
  char rewritten[1024];
  const std::size_t length2 = writeLabAddress(back.params, back.state, rewritten, sizeof rewritten);
  if (length2 != length || std::memcmp(written, rewritten, length) != 0) {
    fail("written again otherwise", text, std::string(written) + " then " + rewritten);
  }
  return 0;
}
