// The renderer's trajectories, pinned to the last bit. For each scene, started as the presentation
// starts it, the test holds a code for each of its first steps (one byte per field) and digests
// of its first hundred frames ten at a time, all taken from the code as it stood when they were
// written: any change to an operation of the derivative or of the Runge-Kutta step, to a scene's
// row, or to how the numbers are written shows here. A failure names the first step and the
// fields that differ (or the ten frames holding it), and prints the scene's row as it would be
// pinned now, to paste if the change was meant.
//
// The physics itself is checked against what is known independently (a worked example, the
// order of convergence, the pivot's period) in the unit tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "story/scene_table.h"
#include "tests/cli/render/render_test_support.h"
#include "tests/support/digest.h"

namespace pendulums {
namespace {

using test::RunResult;

constexpr int pinnedFrames = 100;
constexpr int pinnedSteps = 12;

// The CSV's columns after the step number.
constexpr const char* fieldNames[8] = {"t",      "theta1", "theta2", "theta3",
                                       "omega1", "omega2", "omega3", "drawTime"};

using Row = std::vector<double>;  // step, then the eight fields

std::vector<Row> parseCsv(const std::string& text, std::string& header) {
  std::vector<Row> rows;
  std::istringstream in(text);
  std::getline(in, header);
  std::string line;
  while (std::getline(in, line)) {
    Row row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(std::strtod(field.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

// One byte per field, byte i the fold of field i's digest, so that a differing byte names the
// field that differs.
std::uint64_t stepCode(const Row& row) {
  std::uint64_t code = 0;
  for (int i = 0; i < 8; ++i) {
    std::uint64_t h = test::digestOf(row[static_cast<std::size_t>(i) + 1], test::digestStart);
    h ^= h >> 32;
    h ^= h >> 16;
    h ^= h >> 8;
    code |= (h & 0xFF) << (8 * i);
  }
  return code;
}

// Every field of rows 0 to `last`.
std::uint64_t runDigest(const std::vector<Row>& rows, std::size_t last) {
  std::uint64_t h = test::digestStart;
  for (std::size_t n = 0; n <= last && n < rows.size(); ++n) {
    for (double v : rows[n]) h = test::digestOf(v, h);
  }
  return h;
}
std::uint64_t runDigest(const std::vector<Row>& rows) {
  return runDigest(rows, rows.size() - 1);
}

constexpr int stretch = 10;  // frames
constexpr int stretches = pinnedFrames / stretch;

struct Pinned {
  std::uint64_t steps[pinnedSteps + 1];  // steps 0 to pinnedSteps, one byte per field
  std::uint64_t upTo[stretches];         // rows 0 to the end of frame 10, 20, ... 100
};

const Pinned pinnedScenes[sceneCount] = {
    // scene 0
    {{0x6b6b6b6b464abd6bu, 0x25701d5c56b99325u, 0x187ec17a1abe6f18u, 0x221e4befc40aed22u,
      0xb43493cfa5f39fb4u, 0x9629d12ab0cdd496u, 0xdad5de28b2fef7dau, 0x2d583ed34722632du,
      0x75b6eec939e16675u, 0x03b3c6956523ae03u, 0xd91a6c438265a1d9u, 0x960e09683c78bb96u,
      0xf29d7dd4113584f2u},
     {0x14cd56166d15032fu, 0x461eb88ec21a66fau, 0x53182f0799b58562u, 0xd4f1645eb47b7e0bu,
      0xbd7df4bbdc12e2e6u, 0x63083af36c131025u, 0x7dd0f3dc855c9764u, 0xd01c01f523b293deu,
      0xe5987ec3b28fc62bu, 0x3822981f6dc1414fu}},
    // scene 1
    {{0x6b6b6b6b6b6b6b6bu, 0x256b6b6b6b6b6b25u, 0x186b6b6b6b6b6b18u, 0x226b6b6b6b6b6b22u,
      0xb46b6b6b6b6b6bb4u, 0x966b6b6b6b6b6b96u, 0xda6b6b6b6b6b6bdau, 0x2d6b6b6b6b6b6b2du,
      0x756b6b6b6b6b6b75u, 0x036b6b6b6b6b6b03u, 0xd96b6b6b6b6b6bd9u, 0x966b6b6b6b6b6b96u,
      0xf26b6b6b6b6b6bf2u},
     {0x35b2da7c7baf4ec3u, 0x725d245d758291deu, 0xa72fdc0db2638e12u, 0x8e5139b579473bceu,
      0x01f913e4d4b0ffb2u, 0xd6bf05a7f0d7b672u, 0x505db3458fd468c2u, 0x5366fd849d253122u,
      0xf3211d13fcb0017cu, 0xd7948f8f740e6b22u}},
    // scene 2
    {{0x6bb52eb56b6b6b6bu, 0x25cb473a9eb21425u, 0x18157b5cebd71418u, 0x2288488a825a0e22u,
      0xb419b856239e3fb4u, 0x9677a4ffd4773396u, 0xda3a4a67c64c08dau, 0x2da581ad98edcf2du,
      0x7500875951455c75u, 0x0347cbeea5ba8603u, 0xd9d5793decba60d9u, 0x964be542f60fc196u,
      0xf2106a5f6ae98df2u},
     {0x9068f1ed22876decu, 0x5b1b587bd4c047acu, 0xbd6295fafd12bf07u, 0x5d7c8ef5cff946fbu,
      0x57a8027c05825871u, 0x5afed8ccb56e7370u, 0xa66e9051e12f6486u, 0x5d2c13c13d81dc83u,
      0x2efb9a7428c884bdu, 0xbcea95a23918c821u}},
    // scene 3
    {{0x6b761c766b6b6b6bu, 0x251a8d1d78cf8525u, 0x1868c8fc4233e118u, 0x22b19cf9afefe622u,
      0xb4f67c734ee9a7b4u, 0x96d7a001e255ae96u, 0xdabe4c7470804fdau, 0x2dce7c7f4032272du,
      0x754e02118d945375u, 0x039a319acc36bc03u, 0xd912449bd1af89d9u, 0x9620261572c76d96u,
      0xf2f5a1b130e29ef2u},
     {0x7421003badf855b8u, 0x94831dc9c52ad7aeu, 0xab8c1b5f177f6420u, 0x83678d5d31ce6bb5u,
      0x5ccb3213feaddd99u, 0xab8e50a4dd5c141fu, 0xc57bf56620bdbbecu, 0xa2e8f1a7c0eb04a1u,
      0x0ff791eba3e3a638u, 0x96b53a5be87914b7u}},
    // scene 4
    {{0x6b761c766b6b6b6bu, 0xb88b5ba79e4037b8u, 0x9f73e1d2d373309fu, 0xd2658ca4995603d2u,
      0x6071e7cf66352d60u, 0x41f9cfdda29f6741u, 0xd7b467a058ba87d7u, 0xedbd1d74191d7dedu,
      0x2825efcd3b560428u, 0xe748de1d5ba175e7u, 0x26370039f1b02226u, 0x95d38e81967fd995u,
      0x13cbcfaa6df2d313u},
     {0xc5edc28d8b8d0f2fu, 0xd539fabfa6a44666u, 0xe0b5978d606d3753u, 0xffb04073376f1551u,
      0xce8ed0b8d329615eu, 0x9c8d55703098c6f2u, 0x20cc155f99df791eu, 0x7e8335f738e428e1u,
      0x4e91bcb215448b5du, 0x74571dd93bdca773u}},
    // scene 5
    {{0x6b7b9e7b6b6b6b6bu, 0x25fe06fafecd3f25u, 0x1801d7b3e1607a18u, 0x2297cd3931748822u,
      0xb425ffb9524f3ab4u, 0x9637e909feff3c96u, 0xdac08b638c923fdau, 0x2de1043fdbc78d2du,
      0x75aa7dfdf523c575u, 0x03cd2f7d70cf9503u, 0xd98c86ffa60a11d9u, 0x968a3daa8ccb6296u,
      0xf2634e36d66377f2u},
     {0x7c73b774e695d508u, 0xd957740926ec92a0u, 0xc79a6d758b4edf53u, 0x7fb6c0eeaacbb2acu,
      0xd69d4c4176d46ce5u, 0x164fbd1c2aab8226u, 0x0466f47e600e4938u, 0xe30316d6ee2d3c9eu,
      0x46db0eaaee091896u, 0xd0a5813cd6949f03u}},
    // scene 6
    {{0x6b4e798b6b6b6b6bu, 0x2586bf4230cc5525u, 0x1863ce08d0f8c018u, 0x221a3a21a4301522u,
      0xb4bf67d12c3a0ab4u, 0x969e84fe417ca196u, 0xda6b4fae8e3c60dau, 0x2d5c4127165e4c2du,
      0x75da25de90f6e375u, 0x0365fa1028bc1903u, 0xd9fec185742fd5d9u, 0x96e57d51ba1d4096u,
      0xf261c8919ef654f2u},
     {0xf311e65888d930b8u, 0x6648356596fb23adu, 0x59ea08d61700d0ccu, 0x41c13eaf23fe0c3au,
      0x2d6f32fa946dc670u, 0x60c72458affffc50u, 0x201b35edb46cae50u, 0xb2e28381e2720c70u,
      0x29a4754099b44f40u, 0xb8d4c87c6296ebd7u}},
    // scene 7
    {{0x6ba44ea66b6b6b6bu, 0x253cd6e2ed7cdf25u, 0x18fbe0406a5a2d18u, 0x22e4b175962a4f22u,
      0xb49b23121badb4b4u, 0x966a5cd6b7200896u, 0xda056d762ee9a9dau, 0x2d74cece5f0ca52du,
      0x75bc4109a0640475u, 0x033cb28f45b41403u, 0xd929be9e98edefd9u, 0x96e7a7b988715d96u,
      0xf2a9bfee61da9cf2u},
     {0x923dd316ee356a08u, 0xeb4f30e0b3545f92u, 0x3e04896b7777e19fu, 0xb9493305a0c6a460u,
      0x3ce59eecaaf97ae5u, 0xe5a568c45049f1e6u, 0xe4a2d4a9fe6531f1u, 0x280d4f85b6eedcfbu,
      0xb21c327a9033e587u, 0x1ab35c1388320a6bu}},
    // scene 8
    {{0x6b6b6b6bb4b1716bu, 0x252c22ecd0fbfe25u, 0x1828bb46754e9c18u, 0x2220b9d38bd32a22u,
      0xb40f325dcdad82b4u, 0x96b532de9e06da96u, 0xdab79c259c14f2dau, 0x2dd675046e8ea52du,
      0x758b8323c003cf75u, 0x031c5c687b05ee03u, 0xd9474b70466480d9u, 0x963319bc936df996u,
      0xf26658c3304e20f2u},
     {0x69675c4867b14314u, 0x0652db978880dd3du, 0x19c981f98172ce68u, 0x27d0cc40f5199724u,
      0x83cf28c76a5b8b98u, 0x51930e0c1e568fd7u, 0x3571fbd36ad4e7fcu, 0x55b849fac6894788u,
      0x83a3b885e4a5d7a9u, 0x67cf7ef414c6c7d9u}},
    // scene 9
    {{0x6b6b6b6bb4b1716bu, 0xb8e1cef5f6a16ab8u, 0x9fc89dd5249d8e9fu, 0xd22839401804f2d2u,
      0x604fb37726a8bd60u, 0x41191ce7561a7941u, 0xd7ba7ee2986ba1d7u, 0xed7b0f8daa946aedu,
      0x285867109b088128u, 0xe79b7721cc1eace7u, 0x26a1fa5893f15626u, 0x95157f0584d59895u,
      0x1381b01ecfaf7b13u},
     {0x7cc042913cf6c19du, 0xb85e0976db118ae0u, 0x7114f6e4cd78a26au, 0xdba5de8e06f9f835u,
      0xf156f404714d8188u, 0xf7066e0a27b59c08u, 0xd749fd4d5c4e97cdu, 0xa6b0c837f9bf9b44u,
      0x6f36f75b89fc8cc9u, 0xa069f1981d7cc817u}},
};

// The digest of scene 5 with two quick doublings and a halving, ended at frame 60.
constexpr const char* scriptKeys = "h@5,h@6,k@40,q@60";
constexpr std::uint64_t keysRun = 0xa80ee4fd7c4d1a92u;

std::string hexFloat(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

std::string pinnedRow(const std::vector<Row>& rows) {
  std::ostringstream s;
  auto hex = [&s](std::uint64_t v) {
    s << "0x" << std::hex << std::setw(16) << std::setfill('0') << v << "u";
  };
  s << "{{";
  for (int n = 0; n <= pinnedSteps; ++n) {
    if (n > 0) s << ", ";
    hex(stepCode(rows[static_cast<std::size_t>(n)]));
  }
  s << "}, {";
  for (int j = 0; j < stretches; ++j) {
    if (j > 0) s << ", ";
    hex(runDigest(rows, static_cast<std::size_t>(3 * stretch * (j + 1))));
  }
  s << "}},";
  return s.str();
}

std::vector<Row> trajectory(int scene, int frames, const std::string& keys) {
  std::vector<std::string> args = {
      "--scene", std::to_string(scene), "--frames", std::to_string(frames), "--trajectory", "-"};
  if (!keys.empty()) {
    args.push_back("--keys");
    args.push_back(keys);
  }
  const RunResult r = test::runRenderer(args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::string header;
  std::vector<Row> rows = parseCsv(r.out, header);
  EXPECT_EQ(header, "step,t,theta1,theta2,theta3,omega1,omega2,omega3,drawTime");
  for (std::size_t n = 0; n < rows.size(); ++n) {
    if (rows[n].size() != 9 || rows[n][0] != static_cast<double>(n)) {
      ADD_FAILURE() << "scene " << scene << ": row " << n << " is not step " << n
                    << " with 8 fields";
      return {};
    }
  }
  return rows;
}

// Step 0 is the scene's row on top of the resets: what the row does not store is zero.
TEST(Trajectory, EachSceneStartsFromItsRow) {
  for (int k = 0; k < sceneCount; ++k) {
    const std::vector<Row> rows = trajectory(k, 1, "");
    ASSERT_EQ(rows.size(), 4u) << "scene " << k;
    const Scene& row = sceneTable[static_cast<std::size_t>(k)];
    const Triple angles = row.angles.value_or(Triple{}),
                 velocities = row.velocities.value_or(Triple{});
    const double expected[8] = {
        0, angles[0], angles[1], angles[2], velocities[0], velocities[1], velocities[2], 0};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(rows[0][static_cast<std::size_t>(i) + 1], expected[i])
          << "scene " << k << ", step 0, " << fieldNames[i];
    }
    // Time and the drawing clock both advance by the row's step.
    EXPECT_EQ(rows[1][8], row.dt) << "scene " << k;
    EXPECT_EQ(rows[1][1], row.dt) << "scene " << k;
  }
}

TEST(Trajectory, EveryStepIsThePinnedOne) {
  for (int k = 0; k < sceneCount; ++k) {
    const std::vector<Row> rows = trajectory(k, pinnedFrames, "");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(3 * pinnedFrames + 1)) << "scene " << k;
    const Pinned& pin = pinnedScenes[k];
    bool reported = false;
    for (int n = 0; n <= pinnedSteps && !reported; ++n) {
      const Row& row = rows[static_cast<std::size_t>(n)];
      const std::uint64_t code = stepCode(row);
      if (code == pin.steps[n]) continue;
      std::ostringstream fields;
      for (int i = 0; i < 8; ++i) {
        if ((((code ^ pin.steps[n]) >> (8 * i)) & 0xFF) == 0) continue;
        const double v = row[static_cast<std::size_t>(i) + 1];
        fields << "\n  " << fieldNames[i] << " differs: got " << hexFloat(v) << " ("
               << testing::PrintToString(v) << ")";
      }
      ADD_FAILURE() << "scene " << k << ", step " << n
                    << (n == 0 ? " (the start)" : " (frame " + std::to_string((n + 2) / 3) + ")")
                    << " is the first that is not the pinned one:" << fields.str()
                    << "\nthe row as it would be pinned now:\n"
                    << pinnedRow(rows);
      reported = true;
    }
    for (int j = 0; j < stretches && !reported; ++j) {
      if (runDigest(rows, static_cast<std::size_t>(3 * stretch * (j + 1))) == pin.upTo[j]) {
        continue;
      }
      // Steps 0 to pinnedSteps are pinned one by one, the rest ten frames at a time.
      const int firstFrame = std::max(stretch * j + 1, pinnedSteps / 3 + 1);
      ADD_FAILURE() << "scene " << k << ": the first step that is not the pinned one is in frames "
                    << firstFrame << " to " << stretch * (j + 1)
                    << "\nthe row as it would be pinned now:\n"
                    << pinnedRow(rows);
      reported = true;
    }
  }
}

// A key after frame F changes the step from frame F + 1 on, the ending key stops everything at
// its frame, and until the first key the run is the one without keys.
// Scene 5 runs at the longest step already, so "h" makes each frame take more steps of that same
// length: twice as many after one press, four times after two, and "k" halves them again.
TEST(Trajectory, SpeedKeysChangeTheStepFromTheNextFrame) {
  const std::vector<Row> plain = trajectory(5, 10, "");
  const std::vector<Row> rows = trajectory(5, pinnedFrames, scriptKeys);
  auto stepsIn = [](int frame) { return frame <= 5 ? 3 : frame == 6 ? 6 : frame <= 40 ? 12 : 6; };
  std::size_t expectedRows = 1;
  for (int frame = 1; frame <= 60; ++frame)
    expectedRows += static_cast<std::size_t>(stepsIn(frame));
  ASSERT_EQ(rows.size(), expectedRows);
  ASSERT_EQ(plain.size(), 31u);
  for (std::size_t n = 0; n <= 15; ++n) EXPECT_EQ(rows[n], plain[n]) << "step " << n;

  const double dt = sceneTable[5].dt;
  for (std::size_t n = 1; n < rows.size(); ++n) {
    EXPECT_EQ(rows[n][8], rows[n - 1][8] + dt) << "drawTime at step " << n;
    EXPECT_NEAR(rows[n][1], rows[n][8], 1e-12) << "t at step " << n;
  }
  EXPECT_EQ(runDigest(rows), keysRun)
      << "the run with keys is not the pinned one; now 0x" << std::hex << std::setw(16)
      << std::setfill('0') << runDigest(rows) << "u";
}

}  // namespace
}  // namespace pendulums
