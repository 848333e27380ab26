#include <cstdio>
#include <memory>
#include <string>

#include "hosts/sdl/sdl_host.h"
#include "presentation/sequencer.h"
#include "screen/screen.h"

int main() {
  auto host = std::make_unique<pendulums::SdlHost>();
  std::string error;
  if (!host->open(error)) {
    std::fprintf(stderr, "pendulums: cannot open the display: %s\n", error.c_str());
    return 1;
  }
  auto screen = std::make_unique<pendulums::Screen>(*host);
  auto sequencer = std::make_unique<pendulums::Sequencer>(*screen);
  sequencer->run();
  return 0;
}
