// A saved laboratory run against the renderer's trajectory of the same run: each saved row is the
// renderer's row of that step, to the character.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "laboratory/lab_run_record.h"
#include "laboratory/laboratory.h"
#include "screen/screen.h"
#include "tests/cli/render/render_test_support.h"

namespace pendulums {
namespace {

// The laboratory runs in process from scripted keys and the renderer runs as a program with the
// same start values and keys. Rows are then paired by their step column and compared as text, so
// even a different rounding of one number fails.
TEST(LabRunCsv, EachRowIsTheRenderersTrajectoryRowOfItsStep) {
  // Keys that change the run on the way: a faster pace, a knock, a higher w.
  const std::string keys = "__+__]___W____";
  std::vector<HeadlessHost::Item> items;
  for (const char c : keys) {
    items.push_back(c == '_' ? HeadlessHost::nothing() : HeadlessHost::press(c));
  }
  // Escape ends the run and takes a poll of its own, so the 14 characters of keys give 15 items.
  items.push_back(HeadlessHost::press('\x1b'));
  HeadlessHost host(items);
  Screen screen(host);
  LabSettings settings;
  std::string error;
  ASSERT_TRUE(parseLabAddress("links=2&a=0.1&w=40&c=0.2", settings, error)) << error;
  auto lab = std::make_unique<Laboratory>(screen, resolveLabStart(settings));
  lab->run();
  std::string saved;
  writeLabRunCsv(lab->runRecord(), saved);

  test::TempFolder folder;
  std::string keyArgs;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '_') continue;
    if (!keyArgs.empty()) keyArgs += ',';
    // The index counts from 0 but the frame from 1: '+' at index 2, ']' at 5 and 'W' at 9 become
    // "+@3,]@6,W@10".
    keyArgs += std::string(1, keys[i]) + "@" + std::to_string(i + 1);
  }
  const test::RunResult r = test::runRenderer(
      {"--lab", "--links", "2", "--a", "0.1", "--w", "40", "--c", "0.2", "--frames",
       std::to_string(keys.size() + 1), "--keys", keyArgs, "--trajectory", folder.file("t.csv")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream rendered(test::readFile(folder.file("t.csv")));
  std::string header;
  std::getline(rendered, header);
  // Keyed by the first column, so a rendered step that the saved run lacks is passed over, while a
  // saved step that the renderer lacks fails below.
  std::map<std::string, std::string> byStep;
  for (std::string line; std::getline(rendered, line);) {
    byStep[line.substr(0, line.find(','))] = line;
  }

  std::istringstream in(saved);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line.rfind("# pendulums laboratory run: 2 links", 0), 0u) << line;
  std::getline(in, line);
  EXPECT_EQ(line, header);
  int rows = 0;
  for (; std::getline(in, line); ++rows) {
    const auto found = byStep.find(line.substr(0, line.find(',')));
    ASSERT_NE(found, byStep.end()) << line;
    EXPECT_EQ(line, found->second);
  }
  // Without this count a saved file with no rows would pass the loop unnoticed; 14 keys and the
  // escape make 15.
  EXPECT_EQ(rows, static_cast<int>(keys.size()) + 1);
}

}  // namespace
}  // namespace pendulums
