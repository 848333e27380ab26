/*
 * Carries one run from the arguments to the exit status. The language is chosen first, before any
 * text is taken from words(). Help, version and a bad argument end the run before a host exists;
 * otherwise the host is set up, opened and handed to the Screen that the chosen mode runs on. A
 * bad argument gives 2 and a display that cannot be opened gives 1.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "hosts/sdl/sdl_host.h"
#include "hosts/shared/command_line.h"
#include "hosts/shared/language_choice.h"
#include "hosts/shared/run_mode.h"
#include "pendulums/version.h"
#include "screen/screen.h"
#include "services/standard_output.h"
#include "services/usable_cores.h"
#include "words/catalogue.h"

int main(int argc, char** argv) {
  pendulums::chooseLanguage(pendulums::languageOfEnvironment());
  const pendulums::CommandLine line = pendulums::parseCommandLine(argc, argv);
  switch (line.action) {
    case pendulums::CommandLine::Action::help:
      pendulums::putStandardOutput(pendulums::usageText().c_str());
      return pendulums::exitAfterStandardOutput(
          "pendulums", 0, pendulums::words().programs.standardOutputFailedFormat);
    case pendulums::CommandLine::Action::version:
      std::printf("pendulums %s\n", pendulums::versionText);
      return pendulums::exitAfterStandardOutput(
          "pendulums", 0, pendulums::words().programs.standardOutputFailedFormat);
    case pendulums::CommandLine::Action::usageError:
      std::fprintf(stderr, "%s\n", line.error.c_str());
      return 2;
    case pendulums::CommandLine::Action::run:
      break;
  }

  auto host = std::make_unique<pendulums::SdlHost>();
  // These choices come before open(), which creates the window and already needs to know its form.
  if (line.window) host->startInWindow();
  if (!line.mode.lab) host->presentationShortcuts();
  host->usePalette(line.palette);
  std::string error;
  // A failed open() has already handed the display back, so only the message is left to do.
  if (!host->open(error)) {
    std::fprintf(stderr, "pendulums: ");
    std::fprintf(stderr, pendulums::words().programs.noDisplayFormat, error.c_str());
    std::fputc('\n', stderr);
    return 1;
  }
  // One core stays with the animation. After the window opens: its probe forks, which wants no
  // other threads about.
  if (line.mode.lab) host->findMapOnThreads(std::max(1, pendulums::usableCores() - 1));
  // Declared after the host it refers to, so it is destroyed first.
  auto screen = std::make_unique<pendulums::Screen>(*host);
  pendulums::runMode(*screen, line.mode, nullptr, host->labObserver());
  return pendulums::exitAfterStandardOutput("pendulums", 0,
                                            pendulums::words().programs.standardOutputFailedFormat);
}
