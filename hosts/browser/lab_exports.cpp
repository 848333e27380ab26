// The exports of the laboratory's address: the settings the page's address gives it, and the
// address of those it stands at.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_instance.h"
#include "laboratory/lab_address.h"
#include "words/catalogue.h"

using pendulums::page;

PENDULUMS_EXPORT("pendulums_lab_text") char* pendulumsLabText() {
  return page.labText;
}

PENDULUMS_EXPORT("pendulums_lab_text_size") std::uint32_t pendulumsLabTextSize() {
  return sizeof page.labText;
}

// Chooses the laboratory for pendulums_run, with the settings in the first `length` bytes of the
// lab text ("links=3&a=0.05"...). 0 when they are taken; otherwise the settings are the defaults
// and the lab text holds the one-line message, its length returned.
PENDULUMS_EXPORT("pendulums_lab_prepare") int pendulumsLabPrepare(int length) {
  constexpr int size = sizeof page.labText;
  page.mode.lab = true;
  std::string error;
  pendulums::LabSettings settings;
  if (length < 0 || length >= size) {
    char line[160];
    std::snprintf(line, sizeof line, pendulums::words().programs.addressTooLongFormat, size - 1);
    error = line;
  } else {
    const std::string_view text(page.labText, static_cast<std::size_t>(length));
    if (pendulums::parseLabAddress(text, settings, error)) {
      page.mode.labSettings = settings;
      return 0;
    }
  }
  page.mode.labSettings = pendulums::LabSettings{};
  const std::size_t n = std::min(error.size(), sizeof page.labText - 1);
  error.copy(page.labText, n);
  page.labText[n] = 0;
  return static_cast<int>(n);
}

// Counts the changes of the laboratory's settings, so that the page writes its address only then.
PENDULUMS_EXPORT("pendulums_lab_settings_version") int pendulumsLabSettingsVersion() {
  return page.labFollower.version;
}

// Writes the address of the settings the laboratory last stood at, and of the state its run
// started from, into the lab address; returns its length.
PENDULUMS_EXPORT("pendulums_lab_address") int pendulumsLabAddress() {
  const pendulums::LabFollower& f = page.labFollower;
  return static_cast<int>(pendulums::writeLabAddress(f.params, f.start, page.labAddress,
                                                     sizeof page.labAddress, f.extras));
}

PENDULUMS_EXPORT("pendulums_lab_address_text") char* pendulumsLabAddressText() {
  return page.labAddress;
}
