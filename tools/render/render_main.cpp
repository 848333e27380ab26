// The headless renderer: the program's own sequencer, runner and screen, or its laboratory, driven
// by a scripted host that records what the window would show. Usage: pendulums-render --help
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "hosts/shared/language_choice.h"
#include "hosts/shared/run_mode.h"
#include "pendulums/version.h"
#include "screen/screen.h"
#include "services/same_file.h"
#include "services/standard_output.h"
#include "services/stop_signals.h"
#include "tools/common/report.h"
#include "tools/render/render_args.h"
#include "tools/render/render_host.h"
#include "words/catalogue.h"
#include "words/formatted.h"

namespace pendulums {

namespace {

int runRender(const RenderArgs& args) {
  // Caught before any file is opened: opening a FIFO may wait for its reader.
  catchStopSignals();
  auto host = std::make_unique<RenderHost>(args);
  std::string error;
  if (!host->openOutputs(error)) return reportFailure("pendulums-render", error);
  auto screen = std::make_unique<Screen>(*host);
  host->attach(*screen);
  RunMode mode;
  mode.lab = args.mode == RenderArgs::Mode::lab;
  mode.labSettings = args.lab;
  runMode(*screen, mode, host.get(), host.get());
  return host->finish();
}

}  // namespace

}  // namespace pendulums

int main(int argc, char** argv) {
  pendulums::chooseLanguage(pendulums::languageOfEnvironment());
  const pendulums::RenderArgs args = pendulums::parseRenderArgs(argc, argv);
  if (!args.ok()) {
    std::fprintf(stderr, "pendulums-render: %s\n", args.error.c_str());
    return 2;
  }
  if (args.mode == pendulums::RenderArgs::Mode::help) {
    std::fputs(pendulums::renderUsage(), stdout);
    return pendulums::exitAfterStandardOutput(
        "pendulums-render", 0, pendulums::words().programs.standardOutputFailedFormat);
  }
  if (args.mode == pendulums::RenderArgs::Mode::version) {
    std::printf("pendulums-render %s\n", pendulums::versionText);
    return pendulums::exitAfterStandardOutput(
        "pendulums-render", 0, pendulums::words().programs.standardOutputFailedFormat);
  }
  // Found before any work: one output would silently overwrite the other.
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--png", &args.png}, {"--gif", &args.gif}, {"--trajectory", &args.trajectory}};
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      if (outputs[i].second->empty() || outputs[j].second->empty()) continue;
      if (pendulums::nameSameFile(*outputs[i].second, *outputs[j].second)) {
        std::fprintf(stderr, "pendulums-render: %s\n",
                     pendulums::formatted(pendulums::words().programs.sameFileFormat,
                                          outputs[i].first, outputs[j].first)
                         .c_str());
        return 2;
      }
    }
  }
  // A picture's bytes would only garble a terminal; a CSV is text and may go there.
  for (std::size_t i = 0; i < 2; ++i) {
    if (*outputs[i].second == "-" && isatty(STDOUT_FILENO) != 0) {
      std::fprintf(stderr, "pendulums-render: %s: %s\n", outputs[i].first,
                   pendulums::words().programs.terminalOutput);
      return 2;
    }
  }
  return pendulums::exitAfterStandardOutput("pendulums-render", pendulums::runRender(args),
                                            pendulums::words().programs.standardOutputFailedFormat);
}
