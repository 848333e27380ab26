/*
 * Runs the pendulums-render program as a child process and checks its exit status, its one-line
 * messages and the bytes of the PNG, GIF and CSV outputs. The argument and output tests feed
 * tables of command lines to test::runRenderer and then look at what is left in a TempFolder. The
 * picture tests read the files back through readPng and readGif and compare colour numbers with
 * rasters produced in this process, passed through layOut so that both sides have the same layout.
 * Statuses fall into groups: 0 for success, 1 for an output that cannot be opened, 2 for a refused
 * command line, and 128 plus the signal number for a stopped run.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "hosts/headless/headless_host.h"
#include "pendulums/version.h"
#include "presentation/sequencer.h"
#include "screen/palette.h"
#include "tests/cli/render/render_test_support.h"
#include "tests/support/pictures.h"
#include "tools/export/picture.h"

// Handed to posix_spawn in the stop-signal test, so that the child gets this process's
// environment.
extern char** environ;

namespace pendulums {
namespace {

using test::GifMovie;
using test::PngPicture;
using test::RunResult;
using test::TempFolder;

// True for text with exactly one newline, standing at the end. The empty check comes first because
// back() must not be called on an empty string. "a\n" passes; "a" and "a\nb\n" do not.
bool oneLine(const std::string& s) {
  return !s.empty() && s.back() == '\n' && std::count(s.begin(), s.end(), '\n') == 1;
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. After a failed
// read it still returns whatever pixels there are, so the caller's comparison goes on.
std::vector<std::uint8_t> pngPixels(const std::string& path) {
  PngPicture png;
  std::string error;
  EXPECT_TRUE(test::readPng(path, png, error)) << error;
  return png.pixels;
}

// The layout expected of a PNG written without --stretch or --scale.
std::vector<std::uint8_t> exact(const Raster& r) {
  return layOut(r, PictureLayout{false, 1});
}
// The layout expected with --stretch, and of every GIF at scale 1. It gives the 640 x 480 colour
// numbers that GifFrame::canvas also holds.
std::vector<std::uint8_t> stretched(const Raster& r) {
  return layOut(r, PictureLayout{true, 1});
}

// Output names go to the test's folder, so that anything written would be seen: a word with a
// dot in it, or the value of --option=value with one.
std::vector<std::string> inFolder(const std::vector<std::string>& words, const TempFolder& folder) {
  std::vector<std::string> args;
  for (const std::string& a : words) {
    // Only words beginning with "--" are split, at their first '='. The key list "h@3,=@9"
    // standing alone therefore stays whole, and "--keys=h@3,=@9" gives the value "h@3,=@9".
    const std::size_t equals = a.starts_with("--") ? a.find('=') : std::string::npos;
    const std::string value = equals == std::string::npos ? a : a.substr(equals + 1);
    // The dot is what marks a file name, so "panel-10", "-" and the empty value of "--png=" pass
    // through unchanged. A new case whose other values contain a dot would have them turned into
    // paths.
    const bool isFile = value.find('.') != std::string::npos || value == "a";
    if (!isFile) {
      args.push_back(a);
    } else if (equals == std::string::npos) {
      args.push_back(folder.file(a));
    } else {
      // The option and its '=' are kept and only the value is moved: "--png=x.png" becomes
      // "--png=", the folder, then "/x.png".
      args.push_back(a.substr(0, equals + 1) + folder.file(value));
    }
  }
  return args;
}

// Each row pairs a command line with text that its message must contain, usually the option at
// fault. The check is a substring search, so the rest of the wording may change freely.
TEST(RendererArguments, BadArgumentGivesOneLineNamingItAndStatus2) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  // Where several options are present, the row fixes which one is blamed: a scene without --frames
  // or without an output names --scene, while a repeated or conflicting output names the later
  // option. The key lists cover a malformed key, two keys on frame 2, and a key at frame 6 of a
  // 5-frame run. The value "3\nx" shows that a newline inside an argument must not break the
  // message into two lines.
  const std::vector<Case> cases = {
      {{}, "no mode"},
      {{"--bogus"}, "--bogus"},
      {{"--bogus=3"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"--png"}, "--png"},
      {{"--screen", "panel-10", "--png", "x.png"}, "--screen"},
      {{"--screen=panel-10", "--png=x.png"}, "--screen"},
      {{"--screen", "title"}, "--screen"},
      {{"--screen", "title", "--png", "a.png", "--gif", "b.gif"}, "--gif"},
      {{"--scene", "10", "--frames", "5", "--png", "x.png"}, "--scene"},
      {{"--scene", "3", "--png", "x.png"}, "--scene"},
      {{"--scene", "3", "--frames", "5"}, "--scene"},
      {{"--scene", "3", "--frames", "0", "--png", "x.png"}, "--frames"},
      {{"--scene", "3", "--frames", "12x", "--png", "x.png"}, "--frames"},
      {{"--scene", "3", "--frames=", "--png", "x.png"}, "--frames"},
      {{"--scene", "3", "--frames", "5", "--keys", "hh@3", "--png", "x.png"}, "--keys"},
      {{"--scene", "3", "--frames", "5", "--keys", "h@2,k@2", "--png", "x.png"}, "--keys"},
      {{"--scene", "3", "--frames", "5", "--keys", "x@6", "--png", "x.png"}, "--keys"},
      {{"--scene", "3", "--frames", "5", "--gif", "g.gif", "--stretch"}, "--stretch"},
      {{"--scene", "3", "--frames", "5", "--png", "-", "--trajectory", "-"}, "--trajectory"},
      {{"--scene", "3", "--frames", "5", "--gif", "-", "--png=-"}, "--png"},
      {{"--scene", "3", "--frames", "5", "--png", "x.png", "--png", "y.png"}, "--png"},
      {{"--scene", "3", "--scene=4", "--frames", "5", "--png", "x.png"}, "--scene"},
      {{"--presentation"}, "--presentation"},
      {{"--presentation", "--scene", "2", "--gif", "g.gif"}, "--presentation"},
      {{"--presentation", "--gif", "g.gif", "--keys", "h@1"}, "--keys"},
      {{"--scene", "3\nx", "--frames", "5", "--png", "x.png"}, "--scene"},
      // Each output's name ends in what is written there, in either case.
      {{"--scene", "3", "--frames", "5", "--png", "x.jpg"}, "--png"},
      {{"--scene=3", "--frames=5", "--png=x.gif"}, "--png"},
      {{"--scene", "3", "--frames", "5", "--gif", "x.png"}, "--gif"},
      {{"--scene=3", "--frames=5", "--gif=x.GIF.png"}, "--gif"},
      {{"--scene", "3", "--frames", "5", "--trajectory", "x.png"}, "--trajectory"},
      {{"--scene=3", "--frames=5", "--trajectory=x.csv.txt"}, "--trajectory"},
      {{"--scene", "3", "--frames", "5", "--png", "a.csv"}, "--png"},
      {{"--scene", "3", "--frames", "5", "--png", ".png"}, "--png"},
      {{"--scene", "3", "--frames", "5", "--png="}, "--png"},
      {{"--screen", "title", "--png", "x.png\n"}, "--png"},
      // Nothing stands after an option that takes no value, nor anywhere else.
      {{"--help", "extra"}, "extra"},
      {{"-h", "extra"}, "extra"},
      {{"--screen", "title", "--png", "x.png", "--stretch", "extra"}, "extra"},
      {{"--screen", "title", "--stretch=yes", "--png", "x.png"}, "--stretch"},
      {{"--presentation=1", "--gif", "g.gif"}, "--presentation"},
      {{"--scene", "3", "extra", "--frames", "5", "--png", "x.png"}, "extra"},
      {{"--screen", "title", "--png", "x.png", ""}, "''"},
      // --scale N: 1 to 8, and only for a picture.
      {{"--screen", "title", "--png", "x.png", "--scale", "9"}, "--scale"},
      {{"--screen", "title", "--png", "x.png", "--scale=0"}, "--scale"},
      {{"--screen", "title", "--png", "x.png", "--scale", "2x"}, "--scale"},
      {{"--screen", "title", "--png", "x.png", "--scale"}, "--scale"},
      {{"--scene", "3", "--frames", "5", "--trajectory", "t.csv", "--scale", "2"}, "--scale"},
      {{"--scene", "3", "--frames", "5", "--trajectory=-", "--scale=2"}, "--scale"},
      // --palette NAME: one of the palettes, and only for a picture.
      {{"--screen", "title", "--png", "x.png", "--palette", "bright"}, "standard or projector"},
      {{"--screen", "title", "--png", "x.png", "--palette="}, "--palette"},
      {{"--scene", "3", "--frames", "5", "--trajectory=-", "--palette=projector"}, "--palette"},
  };
  // One folder serves all the rows, so a single look at the end shows whether any refused command
  // wrote something.
  TempFolder folder;
  for (const Case& c : cases) {
    const RunResult r = test::runRenderer(inFolder(c.args, folder));
    SCOPED_TRACE(testing::Message() << "stderr: " << r.err);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(oneLine(r.err));
    EXPECT_NE(r.err.find(c.named), std::string::npos);
    // Standard output must stay empty too, since some rows name "-" as an output and no part of it
    // may have been sent.
    EXPECT_EQ(r.out, "");
  }
  EXPECT_TRUE(folder.entries().empty());

  // Help is given even though the command before it is incomplete: --scene 3 without --frames or
  // an output would otherwise end with status 2.
  for (const char* help : {"--help", "-h"}) {
    const RunResult r = test::runRenderer({"--scene", "3", help});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--presentation"), std::string::npos);
    EXPECT_NE(r.out.find("--scale N"), std::string::npos);
    EXPECT_EQ(r.err, "");
  }
  const RunResult version = test::runRenderer({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("pendulums-render ") + versionText + "\n");
  EXPECT_EQ(version.err, "");
}

// --option=value is --option value, whatever the option; an extension's case does not matter;
// --scale 1 is --stretch, and --stretch beside --scale changes nothing.
TEST(RendererArguments, EachSpellingWritesTheSameFiles) {
  struct Case {
    std::vector<std::string> spaced, other;
  };
  // Each row is run twice in separate folders, and the files must agree byte for byte. The last
  // row also shows that a GIF without any scale option is the same as one at --scale 1.
  const Case cases[] = {
      {{"--screen", "panel-2", "--png", "a.png"}, {"--screen=panel-2", "--png=a.PNG"}},
      {{"--scene", "3", "--frames", "30", "--keys", "h@3,=@9", "--png", "a.png", "--gif", "a.gif",
        "--trajectory", "a.csv"},
       {"--scene=3", "--frames=30", "--keys=h@3,=@9", "--png=a.Png", "--gif=a.GIF",
        "--trajectory=a.CSV"}},
      {{"--scene", "5", "--frames", "10", "--png", "a.png", "--stretch"},
       {"--scene", "5", "--frames", "10", "--png", "a.png", "--scale", "1"}},
      {{"--scene", "5", "--frames", "10", "--png", "a.png", "--scale", "2"},
       {"--scene", "5", "--frames", "10", "--png", "a.png", "--scale=2", "--stretch"}},
      {{"--presentation", "--frames", "2", "--gif", "a.gif", "--scale", "1"},
       {"--presentation", "--frames=2", "--gif=a.gif"}},
  };
  for (const Case& c : cases) {
    TempFolder first, second;
    const RunResult a = test::runRenderer(inFolder(c.spaced, first));
    const RunResult b = test::runRenderer(inFolder(c.other, second));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    std::vector<std::string> names = first.entries(), others = second.entries();
    ASSERT_EQ(names.size(), others.size());
    // Folder entries come in no promised order, and the names differ in case between the two runs.
    // Sorting pairs them by position: a.csv, a.gif, a.png against a.CSV, a.GIF, a.Png. This works
    // while each run's names keep one order in their own spelling.
    std::sort(names.begin(), names.end());
    std::sort(others.begin(), others.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i] + " against " + others[i]);
      const std::string bytes = test::readFile(first.file(names[i]));
      // Two empty files would compare equal, so emptiness is checked separately.
      EXPECT_FALSE(bytes.empty());
      // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
      EXPECT_TRUE(bytes == test::readFile(second.file(others[i])));
    }
  }
  const RunResult out = test::runRenderer({"--scene=3", "--frames=2", "--trajectory=-"});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(out.out.starts_with("step,t,theta1,")) << out.out;
}

TEST(RendererOutputs, OutputInAMissingFolderFailsBeforeRunningAndLeavesNothing) {
  TempFolder folder;
  // Only the parent folder is absent; the extension is added in each row, so the name itself is
  // acceptable and the failure comes from the folder.
  const std::string missing = folder.file("missing/out");
  // The last two rows pair a good output with a bad one, once with the GIF good and once with the
  // PNG. The good file must not be left behind when the other cannot be made.
  const std::vector<std::vector<std::string>> cases = {
      {"--screen", "title", "--png", missing + ".png"},
      {"--scene", "3", "--frames", "5", "--trajectory", missing + ".csv"},
      {"--scene", "3", "--frames", "5", "--gif", folder.file("g.gif"), "--png", missing + ".png"},
      {"--scene", "3", "--frames", "5", "--png", folder.file("p.png"), "--gif", missing + ".gif"},
  };
  for (const auto& args : cases) {
    const RunResult r = test::runRenderer(args);
    SCOPED_TRACE(testing::Message() << "stderr: " << r.err);
    // Status 1 sets this apart from a bad command line, which gives 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(oneLine(r.err));
    EXPECT_NE(r.err.find(missing), std::string::npos);
  }
  EXPECT_TRUE(folder.entries().empty());
}

// Two outputs that are one file under two names (a symbolic or a hard link; other spellings of one
// name already differ in their extensions) are refused before any work: one would silently
// overwrite the other.
TEST(RendererOutputs, TwoOutputsNamingOneFileAreRefused) {
  TempFolder folder;
  // The file is given contents in a block of its own, so that the stream is closed and the text is
  // on disk before the renderer starts. The links below need the file's name and contents in
  // place.
  const std::string png = folder.file("a.png");
  { std::ofstream{png} << "kept"; }
  // The link's target is relative and is resolved from the link's own folder, not from the working
  // directory, so "a.png" is enough.
  ASSERT_EQ(::symlink("a.png", folder.file("link.gif").c_str()), 0);
  // A hard link has no target text to follow; both names refer to one inode, so comparing resolved
  // paths would not reveal that they are the same file.
  ASSERT_EQ(::link(png.c_str(), folder.file("hard.csv").c_str()), 0);
  const std::vector<std::vector<std::string>> cases = {
      {"--scene", "3", "--frames", "5", "--png", png, "--gif", folder.file("link.gif")},
      {"--scene", "3", "--frames", "5", "--png", png, "--trajectory", folder.file("hard.csv")},
  };
  for (const auto& args : cases) {
    const RunResult r = test::runRenderer(args);
    SCOPED_TRACE(testing::Message() << "stderr: " << r.err);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(oneLine(r.err));
    EXPECT_NE(r.err.find("name the same file"), std::string::npos);
  }
  // The earlier contents must survive, which shows that the refusal came before the PNG was opened
  // for writing or replaced.
  EXPECT_EQ(test::readFile(png), "kept");
}

// Pipes and names without an extension: a shell's >(...), /dev/stdout, a FIFO, "-".
TEST(RendererOutputs, NamesWithoutAnExtensionDevicesAndStandardOutputAreWritten) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.file("fifo").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    std::string file;  // where the bytes land; "" for standard output
    std::string starts;
  };
  // The hex escape ends before 'P', which is not a hex digit, so the string is the byte 0x89
  // followed by "PNG": four characters, the length compared for the FIFO below.
  const std::string png = "\x89PNG", gif = "GIF89a";
  // The name "title.v2" has a dot but is accepted, unlike "x.jpg" in the argument test. In the
  // last row two outputs are written at once, and only the CSV goes to standard output.
  const std::vector<Case> cases = {
      {{"--screen", "title", "--png", folder.file("picture")}, folder.file("picture"), png},
      {{"--screen", "title", "--png", folder.file("title.v2")}, folder.file("title.v2"), png},
      {{"--screen", "title", "--png", "-"}, "", png},
      {{"--screen", "title", "--png", "/dev/stdout"}, "", png},
      {{"--scene", "3", "--frames", "7", "--gif", "-"}, "", gif},
      {{"--scene", "3", "--frames", "7", "--gif", folder.file("clip")}, folder.file("clip"), gif},
      {{"--scene", "3", "--frames", "7", "--trajectory", "-", "--png", folder.file("end")},
       "",
       "step,t,"},
  };
  for (const Case& c : cases) {
    const RunResult r = test::runRenderer(c.args);
    SCOPED_TRACE(testing::Message() << c.args.back() << " stderr: " << r.err);
    EXPECT_EQ(r.status, 0);
    const std::string bytes = c.file.empty() ? r.out : test::readFile(c.file);
    // Taking substr from position 0 is valid even for output shorter than the expected start; the
    // comparison then simply fails.
    EXPECT_EQ(bytes.substr(0, c.starts.size()), c.starts);
  }
  // A FIFO is written in place, for whatever reads it.
  std::string fromFifo;
  // Opening a FIFO waits for the other end, and runRenderer does not return until the child has
  // ended. The reader therefore needs its own thread, started before the renderer.
  std::thread reader([&] { fromFifo = test::readFile(folder.file("fifo")); });
  const RunResult r = test::runRenderer({"--screen", "title", "--png", folder.file("fifo")});
  // The read finishes when the writer closes its end. Joining first is what allows fromFifo to be
  // read here without a data race.
  reader.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fromFifo.substr(0, 4), png);
  // Compares with the file written by the first row of the table above, so that row must stay and
  // must have run before this.
  EXPECT_EQ(fromFifo, test::readFile(folder.file("picture")));
}

// A picture's bytes would garble a terminal: refused there in one line; the CSV is text.
TEST(RendererOutputs, PictureToATerminalIsRefused) {
  // Opens the controlling side of a new pseudo-terminal. O_NOCTTY keeps it from becoming this
  // process's own terminal, and grantpt and unlockpt must both succeed before the other side can
  // be opened by name.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  // ptsname returns a pointer to storage that a later call may overwrite, so the name is copied at
  // once.
  const std::string device = ptsname(terminal);
  for (const char* option : {"--png", "--gif"}) {
    const RunResult r = test::runRenderer({"--scene", "3", "--frames", "3", option, "-"}, device);
    EXPECT_EQ(r.status, 2) << option;
    EXPECT_TRUE(oneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("terminal"), std::string::npos) << r.err;
  }
  // Nothing here reads the terminal's controlling side, so the CSV has to fit in the terminal's
  // buffer; three frames keep it short.
  const RunResult csv =
      test::runRenderer({"--scene", "3", "--frames", "3", "--trajectory", "-"}, device);
  EXPECT_EQ(csv.status, 0) << csv.err;
  // Closed only after the last run, because the device is usable by the child only while this side
  // is open.
  close(terminal);
}

TEST(RendererArguments, FramesAboveTenMillionAreRefusedNamingTheLimit) {
  const RunResult r =
      test::runRenderer({"--scene", "3", "--frames", "10000001", "--trajectory", "-"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(oneLine(r.err));
  // The value given is 10000001, one above the limit, and does not itself contain "10000000".
  // Merely echoing the argument would not pass.
  EXPECT_NE(r.err.find("10000000"), std::string::npos);
  EXPECT_EQ(r.out, "");
}

// A run far longer than the test, stopped part way: each stop signal ends it with 128 + the
// signal, one line, and neither the GIF nor its temporary left behind.
TEST(RendererOutputs, StopSignalEndsTheRunAndLeavesNothing) {
  // The environment variable takes precedence over the path built in, and an empty value counts as
  // unset. The program is spawned here directly because runRenderer returns only a finished
  // result, while this test needs the process id during the run.
  const char* fromEnvironment = std::getenv("PENDULUMS_RENDER");
  const std::string program =
      fromEnvironment != nullptr && *fromEnvironment != 0 ? fromEnvironment : PENDULUMS_RENDER_PATH;
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(testing::Message() << "signal " << signal);
    // The captured messages go to a second folder, so that the first can be required to be empty
    // at the end.
    TempFolder folder, capture;
    const std::string gif = folder.file("p.gif"), errPath = capture.file("err");
    std::vector<std::string> args = {program,    "--presentation", "--frames",
                                     "10000000", "--gif",          gif};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not be changed or destroyed before the
    // spawn. The null pointer added next marks the end of the list.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 2 is redirected; the child keeps this process's standard output.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // posix_spawn reports failure through its return value, an error number, and not through
    // errno. The value is kept so that the file actions are released before the assertion can
    // leave the test.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << program;
    usleep(500000);  // well into the first scene
    kill(pid, signal);
    int status = 0;
    // Tries again when waitpid is interrupted, so that status is filled in before it is examined.
    while (waitpid(pid, &status, 0) < 0) {
    }
    // A process ended by the signal's default action would not count as exited. The program has to
    // catch the signal, clean up and exit by itself.
    ASSERT_TRUE(WIFEXITED(status)) << "killed instead of stopping";
    // With the usual numbers this is 129 for SIGHUP, 130 for SIGINT and 143 for SIGTERM.
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    const std::string err = test::readFile(errPath);
    EXPECT_TRUE(oneLine(err)) << err;
    EXPECT_TRUE(folder.entries().empty());
  }
}

// Each screen as the program shows it while it waits: the same rasters that an in-process run
// with a key at every poll shows at those polls.
TEST(RendererScreens, EveryScreenIsTheRasterAtTheFirstPollOfItsWait) {
  const std::vector<Raster> polls = test::pollsWithKeyEveryTime();
  // One title, ten pairs of panel and scene frame, and three closing screens: 1 + 20 + 3 = 24. The
  // fixed indices below depend on this count.
  ASSERT_EQ(polls.size(), 24u);
  std::vector<std::pair<std::string, std::size_t>> screens = {
      {"title", 0}, {"closing-1", 21}, {"closing-2", 22}, {"closing-3", 23}};
  // Panels fall on the odd polls, from panel-0 at 1 to panel-9 at 19. The even polls from 2 to 20
  // are the scenes' first frames and are not screens that can be asked for by name.
  for (int k = 0; k < 10; ++k) screens.push_back({"panel-" + std::to_string(k), 1 + 2 * k});
  TempFolder folder;
  for (const auto& [name, poll] : screens) {
    SCOPED_TRACE(name);
    const std::string path = folder.file(name + ".png");
    const RunResult r = test::runRenderer({"--screen", name, "--png", path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(pngPixels(path) == exact(polls[poll]));
  }
  EXPECT_EQ(folder.entries().size(), screens.size());  // no temporary files left beside them
}

// This screen comes before the first poll, so pollsWithKeyEveryTime cannot supply it and the
// expected raster is drawn by hand.
TEST(RendererScreens, StartupIsThePreparedScreenBeforeTheTitle) {
  TempFolder folder;
  const std::string path = folder.file("s.png");
  const RunResult r = test::runRenderer({"--screen", "startup", "--png", path, "--stretch"});
  ASSERT_EQ(r.status, 0) << r.err;
  Raster expected;
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x) {
      // Both limits are inclusive. The frame is the ring one pixel wide around this area: (50, 12)
      // is inside with colour 0, (49, 11) is frame with colour 14, and (48, 11) is background with
      // colour 9.
      const bool inside = x >= 50 && x <= 570 && y >= 12 && y <= 312;
      const bool frame = !inside && x >= 49 && x <= 571 && y >= 11 && y <= 313;
      expected.set(x, y, inside ? 0 : frame ? 14 : 9);
    }
  }
  EXPECT_TRUE(pngPixels(path) == stretched(expected));
}

TEST(RendererScenes, PngIsTheRasterAfterTheLastFrameOrTheEndingKey) {
  TempFolder folder;
  // One run without keys serves every row, since a shorter run of the same scene must show the
  // same rasters up to its end.
  const std::vector<Raster> frames = test::sceneFrames(3, 40);
  ASSERT_EQ(frames.size(), 40u);
  struct Case {
    std::vector<std::string> extra;
    std::size_t frame;
    bool stretch;
  };
  // The row with "x@17" asks for 40 frames but expects the raster of frame 17, because that key
  // ends the scene there.
  const Case cases[] = {
      {{"--frames", "40"}, 40, false},
      {{"--frames", "40", "--stretch"}, 40, true},
      {{"--frames", "40", "--keys", "x@17"}, 17, false},
      {{"--frames", "1"}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " stretch " << c.stretch);
    // Every row writes to the same path, so each run also has to replace the picture left by the
    // one before.
    const std::string path = folder.file("p.png");
    std::vector<std::string> args = {"--scene", "3", "--png", path};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const RunResult r = test::runRenderer(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Frames are numbered from 1 and the vector from 0: frame 17 is element 16.
    const Raster& raster = frames[c.frame - 1];
    EXPECT_TRUE(pngPixels(path) == (c.stretch ? stretched(raster) : exact(raster)));
  }
}

// Frames 1..N at 2 cs each with every sixth left out: kept frame j (from 0) starts at 2j cs.
TEST(RendererGif, SceneGifShowsEachKeptFrameStretchedAtItsTime) {
  TempFolder folder;
  const int n = 40;
  const std::vector<Raster> frames = test::sceneFrames(8, n);
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(n));
  const std::string path = folder.file("s.gif");
  const RunResult r = test::runRenderer({"--scene", "8", "--frames", "40", "--gif", path});
  ASSERT_EQ(r.status, 0) << r.err;
  GifMovie movie;
  std::string error;
  ASSERT_TRUE(test::readGif(path, movie, error)) << error;
  EXPECT_TRUE(movie.loops);
  EXPECT_EQ(movie.version, "GIF89a");
  long long t = 0;
  for (int f = 1; f <= n; ++f) {
    // A left-out frame does not advance t, so five kept frames of 2 cs stand for six. Frame 5 is
    // looked up at 8 cs and frame 7 at 10 cs.
    if (f % 6 == 0) continue;
    // Looked up by time and not by position in the file, so the test does not depend on how many
    // stored frames cover a span.
    const test::GifFrame* shown = movie.at(t);
    ASSERT_NE(shown, nullptr) << "frame " << f;
    EXPECT_TRUE(shown->canvas == stretched(frames[static_cast<std::size_t>(f - 1)]))
        << "frame " << f;
    t += 2;
  }
  // Of 40 frames, 6 are left out and 34 kept, so t ends at 68 cs, and the GIF must show nothing
  // from then on.
  EXPECT_EQ(movie.at(t), nullptr);
  EXPECT_EQ(t, 2 * (n - n / 6));
}

// Each pixel of a 640 x 480 picture as a 2 x 2 block.
std::vector<std::uint8_t> doubled(const std::vector<std::uint8_t>& picture) {
  std::vector<std::uint8_t> out(picture.size() * 4);
  // A picture of another size comes back as zeros, four times as long, instead of being read out
  // of bounds by the loops below.
  if (picture.size() != 640u * 480u) return out;
  for (std::size_t y = 0; y < 960; ++y) {
    // Integer division sends two columns and two rows to one source pixel: output (3, 5) reads (1,
    // 2), which is element 2 * 640 + 1 = 1281.
    for (std::size_t x = 0; x < 1280; ++x) out[y * 1280 + x] = picture[(y / 2) * 640 + x / 2];
  }
  return out;
}

// The PNG and the GIF in each palette's colours, the colour numbers the same whichever: a PNG
// differs only in its palette chunk, a GIF's frames only in their colour table.
TEST(RendererPalette, EachNameWritesItsColoursOverTheSameColourNumbers) {
  TempFolder folder;
  // Writes one PNG and one GIF under the given name, with the palette options put at the end of
  // both command lines.
  auto run = [&](const std::string& name, std::vector<std::string> palette) {
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"--screen", "panel-3", "--png", folder.file(name + ".png")},
          std::vector<std::string>{"--scene", "2", "--frames", "30", "--gif",
                                   folder.file(name + ".gif")}}) {
      std::vector<std::string> args = mode;
      args.insert(args.end(), palette.begin(), palette.end());
      const RunResult r = test::runRenderer(args);
      EXPECT_EQ(r.status, 0) << r.err;
    }
  };
  run("default", {});
  run("standard", {"--palette", "standard"});
  run("projector", {"--palette=projector"});
  // The file without its palette chunk (length, name, 16 colours and check).
  auto withoutPalette = [&](const std::string& name) {
    std::string bytes = test::readFile(folder.file(name));
    const std::size_t at = bytes.find("PLTE");
    // The chunk's length field stands in the four bytes before its name, so the erasure starts at
    // at - 4. It removes 4 + 4 + 48 + 4 = 60 bytes, the 48 being 16 colours of 3 bytes. The
    // checksum has to go too, as it covers the colours.
    if (at == std::string::npos || at < 4) return std::string();
    return bytes.erase(at - 4, 4 + 4 + 48 + 4);
  };
  EXPECT_EQ(test::readFile(folder.file("default.png")),
            test::readFile(folder.file("standard.png")));
  EXPECT_EQ(test::readFile(folder.file("default.gif")),
            test::readFile(folder.file("standard.gif")));
  EXPECT_EQ(withoutPalette("projector.png"), withoutPalette("standard.png"));
  // A missing palette chunk gives an empty string for either file, and two empty strings would
  // pass the comparison above.
  EXPECT_FALSE(withoutPalette("projector.png").empty());
  for (const PaletteName palette : {PaletteName::standard, PaletteName::projector}) {
    // The palette's own name is also the file name, so it must match the names given to run above.
    const std::string name(paletteNameOf(palette));
    SCOPED_TRACE(name);
    const std::vector<std::uint32_t> colours(paletteRgbFor(palette).begin(),
                                             paletteRgbFor(palette).end());
    PngPicture png;
    GifMovie gif, standardGif;
    std::string error;
    ASSERT_TRUE(test::readPng(folder.file(name + ".png"), png, error)) << error;
    EXPECT_EQ(png.palette, colours);
    ASSERT_TRUE(test::readGif(folder.file(name + ".gif"), gif, error)) << error;
    ASSERT_TRUE(test::readGif(folder.file("standard.gif"), standardGif, error)) << error;
    EXPECT_EQ(gif.palette, colours);
    ASSERT_EQ(gif.frames.size(), standardGif.frames.size());
    for (std::size_t f = 0; f < gif.frames.size(); ++f) {
      // The canvases hold colour numbers, not colours, so they must agree even though the two
      // colour tables differ.
      EXPECT_TRUE(gif.frames[f].canvas == standardGif.frames[f].canvas) << "frame " << f;
    }
  }
}

TEST(RendererScale, ScaleTwoDoublesEveryPixelOfTheStretchedPngAndGif) {
  TempFolder folder;
  // An empty value means that the option stands alone, as --stretch does; an empty word passed on
  // would be refused as an extra argument.
  auto run = [&](const std::string& name, const std::string& option, const std::string& value) {
    std::vector<std::string> args = {"--scene",  "8",
                                     "--frames", "40",
                                     "--keys",   "h@20",
                                     "--png",    folder.file(name + ".png"),
                                     "--gif",    folder.file(name + ".gif"),
                                     option};
    if (!value.empty()) args.push_back(value);
    const RunResult r = test::runRenderer(args);
    EXPECT_EQ(r.status, 0) << r.err;
  };
  run("plain", "--stretch", "");
  run("twice", "--scale", "2");

  PngPicture plain, twice;
  std::string error;
  ASSERT_TRUE(test::readPng(folder.file("plain.png"), plain, error)) << error;
  ASSERT_TRUE(test::readPng(folder.file("twice.png"), twice, error)) << error;
  EXPECT_EQ(plain.width, 640);
  ASSERT_EQ(plain.height, 480);
  EXPECT_EQ(twice.width, 1280);
  ASSERT_EQ(twice.height, 960);
  // The doubled picture is a temporary that lasts until the end of this full expression, so the
  // view of it is valid only within the call.
  EXPECT_TRUE(test::samePicture(test::view(twice.pixels, 1280, 960),
                                test::view(doubled(plain.pixels), 1280, 960)));

  GifMovie plainGif, twiceGif;
  ASSERT_TRUE(test::readGif(folder.file("plain.gif"), plainGif, error)) << error;
  ASSERT_TRUE(test::readGif(folder.file("twice.gif"), twiceGif, error)) << error;
  EXPECT_EQ(plainGif.width, 640);
  EXPECT_EQ(twiceGif.width, 1280);
  EXPECT_EQ(twiceGif.height, 960);
  EXPECT_TRUE(twiceGif.loops);
  // Must hold before the loop, which uses one index for both lists of frames.
  ASSERT_EQ(twiceGif.frames.size(), plainGif.frames.size());
  EXPECT_GT(plainGif.frames.size(), 1u);
  for (std::size_t i = 0; i < plainGif.frames.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "GIF frame " << i);
    // Scaling may change only the pixels; each frame keeps its start and its duration.
    EXPECT_EQ(twiceGif.frames[i].start, plainGif.frames[i].start);
    EXPECT_EQ(twiceGif.frames[i].delay, plainGif.frames[i].delay);
    EXPECT_TRUE(twiceGif.frames[i].canvas == doubled(plainGif.frames[i].canvas));
  }
}

// The whole run with nothing pressed early: title, panels and closing screens held 240 polls,
// each scene the given frames; every poll a candidate frame.
TEST(RendererGif, PresentationHoldsEachScreenAndMatchesTheRunPollByPoll) {
  TempFolder folder;
  const std::string path = folder.file("p.gif");
  const RunResult r = test::runRenderer({"--presentation", "--frames", "3", "--gif", path});
  ASSERT_EQ(r.status, 0) << r.err;
  GifMovie movie;
  std::string error;
  ASSERT_TRUE(test::readGif(path, movie, error)) << error;

  std::vector<HeadlessHost::Item> script;
  // Adds one item per poll: polls - 1 of nothing, then a space that ends the wait on the last.
  // hold(3) is nothing, nothing, space, which gives a scene the three frames asked for with
  // --frames 3.
  auto hold = [&](int polls) {
    for (int i = 1; i < polls; ++i) script.push_back(HeadlessHost::nothing());
    script.push_back(HeadlessHost::press(' '));
  };
  // The order below is the order of the presentation: title, then panel and scene ten times, then
  // the closing screens. An item too many or too few would shift every later comparison.
  hold(240);
  for (int k = 0; k < 10; ++k) {
    hold(240);
    hold(3);
  }
  for (int n = 1; n <= 3; ++n) hold(240);

  // Compares each poll's raster with the frame the GIF shows at that poll's time.
  class Checker : public HeadlessHost {
   public:
    // Holds the movie by reference, so the movie must outlive the checker.
    Checker(std::vector<Item> s, const GifMovie& m) : HeadlessHost(std::move(s)), movie_(m) {}
    // These are only counted during the run, so that a mismatch over thousands of polls gives one
    // failed check at the end and not one for each poll.
    long long polls = 0, kept = 0, wrong = 0, missing = 0;

   protected:
    void onRefresh(const Raster& raster) override {
      // Counts the poll before testing it, so the first is number 1 and polls 6, 12 and so on are
      // skipped without advancing kept.
      if (++polls % 6 == 0) return;
      // kept is used before it is increased: the first poll looks at 0 cs, the next at 2 cs.
      const test::GifFrame* shown = movie_.at(2 * kept++);
      if (shown == nullptr) {
        ++missing;
      } else if (shown->canvas != stretched(raster)) {
        ++wrong;
      }
    }

   private:
    const GifMovie& movie_;
  };
  // Taken before the script is moved into the checker, since its size cannot be relied on
  // afterwards.
  const std::size_t scriptPolls = script.size();
  Checker checker(std::move(script), movie);
  Screen screen(checker);
  Sequencer sequencer(screen);
  sequencer.run();
  // Checked first, because a run that stopped early would leave the remaining frames uncompared.
  ASSERT_TRUE(checker.scriptUsedUp());
  EXPECT_EQ(checker.polls, static_cast<long long>(scriptPolls));
  // 3360 + 30 = 3390 polls, of which 565 are left out and 2825 kept, so the movie must end at 5650
  // cs.
  EXPECT_EQ(checker.polls, 14 * 240 + 10 * 3);
  EXPECT_EQ(checker.missing, 0);
  EXPECT_EQ(checker.wrong, 0);
  EXPECT_EQ(movie.at(2 * checker.kept), nullptr);  // and nothing after the last poll
}

}  // namespace
}  // namespace pendulums
