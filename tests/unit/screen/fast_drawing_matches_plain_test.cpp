// The fast paths of the drawing and the presentation give exactly the pictures of the plain
// algorithms: a reference flood fill, the palette applied pixel by pixel, and the pictures of the
// plain per-pixel code, pinned by a digest taken before any fast path existed and a code per
// picture, so that a failure names the first picture that differs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "screen/palette.h"
#include "screen/palette_expansion.h"
#include "story/tower.h"
#include "tests/support/digest.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

// A small fixed generator, so that every run sees the same cases.
struct Rng {
  // The state must start at a non-zero value: from zero, the shifts and exclusive ors in next()
  // give zero for ever.
  std::uint64_t s;
  std::uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  // Gives 0 to n - 1. n must be above zero, since the remainder by zero is undefined.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  double uniform(double lo, double hi) {
    // Dropping 11 bits leaves 53, as many as a double holds exactly, and the scale by 2^-53 brings
    // them into the range from 0 up to but not including 1.
    return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
  }
};

// Four-connected fill inside the viewport by a queue of single pixels: slow and plainly right.
void referenceFill(Raster& r, const Viewport& vp, int xs, int ys, std::uint8_t c) {
  // A seed outside the viewport, or one already in the fill colour, changes nothing.
  if (xs < vp.left || xs > vp.right || ys < vp.top || ys > vp.bottom || r.at(xs, ys) == c) return;
  std::deque<std::pair<int, int>> todo{{xs, ys}};
  // A pixel is coloured when it joins the queue, not when it leaves it. The colour thus serves as
  // the visited mark, and no pixel is queued twice.
  r.set(xs, ys, c);
  while (!todo.empty()) {
    // The pair is copied out, so x and y stay valid after the pop.
    auto [x, y] = todo.front();
    todo.pop_front();
    const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
      // The limits are tested before the pixel is read, so that no neighbour outside the viewport
      // is looked up.
      if (nx[i] < vp.left || nx[i] > vp.right || ny[i] < vp.top || ny[i] > vp.bottom) continue;
      // The fill colour is also the only boundary: the fill runs over pixels of every other colour
      // and stops at those that already have c.
      if (r.at(nx[i], ny[i]) == c) continue;
      r.set(nx[i], ny[i], c);
      todo.emplace_back(nx[i], ny[i]);
    }
  }
}

// Random viewports scribbled with lines and circles in a few colours, then filled from random
// seeds: wide and narrow regions, runs cut by the viewport's edges, seeds on the boundary colour.
TEST(FastDrawing, FillMatchesPlainFloodFill) {
  Rng rng{0x9E3779B97F4A7C15ull};
  HeadlessHost host;
  auto screen = std::make_unique<Screen>(host);
  screen->setMode();
  for (int round = 0; round < 300; ++round) {
    const int left = rng.below(600), top = rng.below(320);
    // The right edge lies between left + 1 and the raster's last column, so a viewport is at least
    // two pixels wide; the bottom edge is chosen likewise.
    const int right = left + 1 + rng.below(Raster::width - 1 - left);
    const int bottom = top + 1 + rng.below(Raster::height - 1 - top);
    screen->setViewport(left, top, right, bottom, rng.below(16), rng.below(2) ? rng.below(16) : -1);
    const int w = right - left + 1, h = bottom - top + 1;
    const int shapes = rng.below(40);
    for (int i = 0; i < shapes; ++i) {
      // Shapes and fill share just three colours, so a fill often meets lines of its own colour,
      // which stop it, and lines of others, which it covers.
      const int colour = rng.below(3);
      // Coordinates run from -10 to w + 9, so shapes also start or end up to ten pixels outside
      // the viewport and are cut by its edges.
      auto px = [&] { return static_cast<float>(rng.below(w + 20) - 10); };
      auto py = [&] { return static_cast<float>(rng.below(h + 20) - 10); };
      if (rng.below(2)) {
        screen->drawLine({px(), py()}, {px(), py()}, colour);
      } else {
        screen->drawCircle({px(), py()}, static_cast<float>(rng.below(60)), colour);
      }
    }
    // The copy must be taken after the scribbling and before paint, so that both fills start from
    // the same picture.
    auto expected = std::make_unique<Raster>(screen->raster());
    const int xs = rng.below(w), ys = rng.below(h);
    const auto c = static_cast<std::uint8_t>(rng.below(3));
    // The reference works in raster pixels and paint in viewport pixels, so the viewport's corner
    // is added here: with left at 100, an xs of 5 becomes 105.
    referenceFill(*expected, screen->viewport(), left + xs, top + ys, c);
    screen->paint({static_cast<float>(xs), static_cast<float>(ys)}, c);
    // The whole raster is compared, so a fill that spills outside the viewport fails too. The test
    // stops at the first bad round, as later rounds draw on the same screen.
    ASSERT_TRUE(samePicture(screen->raster(), *expected))
        << "round " << round << ", viewport (" << left << "," << top << ")-(" << right << ","
        << bottom << "), seed (" << xs << "," << ys << ")";
  }
}

TEST(FastDrawing, PresentAppliesThePaletteToEveryPixel) {
  Rng rng{12345};
  auto raster = std::make_unique<Raster>();
  for (auto& p : raster->pixels) p = static_cast<std::uint8_t>(rng.below(16));
  // A pitch wider than the raster: the pixels past each row's end stay as they were.
  constexpr int pitch = Raster::width + 3;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * Raster::height, 0x12345678u);
  // Both expansions go through the same check, each named in its failure message.
  const struct {
    const char* name;
    void (*expand)(const Raster&, std::uint32_t*, int, PaletteName);
  } ways[] = {{"expandRaster", expandRaster}, {"expandRasterPortable", expandRasterPortable}};
  for (const auto& way : ways) {
    // Wiped before each way, so that the second cannot pass on pixels the first one wrote.
    std::fill(out.begin(), out.end(), 0x12345678u);
    way.expand(*raster, out.data(), pitch, PaletteName::standard);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < Raster::height; ++y) {
      for (int x = 0; x < pitch; ++x) {
        // An expanded pixel has 0xFF in its top byte, while the filler has 0x12 there, so a pixel
        // left unwritten inside the raster can never pass as a right one.
        const std::uint32_t want =
            x < Raster::width ? 0xFF000000u | paletteRgb[raster->at(x, y)] : 0x12345678u;
        const std::uint32_t got = out[static_cast<std::size_t>(y * pitch + x)];
        if (got == want) continue;
        // Every wrong pixel is counted but only the first is described, which keeps a failure to
        // one line.
        if (wrong++ == 0) {
          first = (testing::Message()
                   << "(" << x << "," << y << ") is 0x" << std::hex << got << " not 0x" << want)
                      .GetString();
        }
      }
    }
    EXPECT_EQ(wrong, 0) << way.name << ": first " << first;
  }
}

// A 16-bit code of each picture made below, four hex digits each: the frame, then the loose
// primitives, of every iteration. Taken from the same pictures as the digest.
constexpr const char* pictureCodes =
    "69e069e069acfb92fa114812c8d05609d44ea3994d18eb61878807dd6d86acc3c55aa6b78a4c95db22dfeaf3a7ebd7"
    "0f"
    "08fe30cce7cd5b11c3d1f79c7ed3ff47ad778682abab27e5ac7ca6b7374f561bfa0dcb80f2415cfbf75cb7daff92fb"
    "6c"
    "83d40c22b888ba6bad40ec5c194530cc0b68217b870cd8e62fd1521838bb4ec29a580839ddcc6656c178122b584458"
    "44"
    "f3d42226ae103511841805a88513fc2c0ea6f008705e6bb32707cf83c2f228724a06e8916383c8c1bd576c464e0348"
    "12"
    "80ca68b8313302d79cee00e778a466ed2dec3f9e6a9be23942008cf71219d6c6f47f4bfbd60d481222fe3708519339"
    "15"
    "e2769adb01fe37134bf0ce2906e74beb6d4bf085ac65e9d79c94fc2cfefe053ced126468f3508b2bb5cf30ccc0a2a7"
    "a9"
    "2e41d54ab974ef35927f035b1070a9fed3c44812a4bf30cc73bd4c7bea101732b3dc265aeb584eafdddc1d17d1bb27"
    "31"
    "0377be28e80046893d3a3a1e14301430e76be239c999a9fe3bfc96117ec9a51c4307d143a12cd09b879175b86580c8"
    "c8"
    "eb45eb459b6e85c0838a8abc604f2d1794aada9e2c03d54a71e78d5a57a58028f4220922018f30cc849c849cd7a2d1"
    "43"
    "2b66d0ccea32a6b713851385d933d93318ff7a6f9aadaa0af65057df7736773606070607f9b6d09becefa6b7bb0f8a"
    "bc"
    "733ee9dfdc4426272ab514a70949277bd4103761f9d30b6cb215faca35f511be1612387da314391503d74812f7b86a"
    "34"
    "7604fba32f9a2f9a94358ec6c1825b115ffb30cce0e8e0e842c0a6b7847d0252273342d5ba4fcee824acd54a29a029"
    "a0"
    "356b2de23c643c649b50dc7e36b1865bdfb77fe435343915f3aca6b71defd5ea7e3ee141db717d2834de809e2ebe0e"
    "58"
    "afc7c8dc01ea1b593bd43bd4ca77dea16b4c6b4ceae43915e38fcbd0a70fa70f175b9f1b317b03f1c5f1663e930e93"
    "0e"
    "3d332dad89a6742203780378e0a306e8160c160c44fa44fa5579557965ea1eeb871ae239e649db3a9e139e135d3adc"
    "af"
    "d8515b117fe8a343fd293c8beed38864334cdb81523fe239d468b21d42ad42ad0e27c8dc850ed99755a8b628ba7e30"
    "cc"
    "76cde4f9effda6b70cd742ddfa4ab1c37752086b27917c6c9b4082f8f55462ed75d530ccd2b65b1174535797e7467c"
    "f5"
    "c87b30f0ef82dc71e9f927e5a6464812d32fa6b7d4a827e51f037fc24187fc2c9bf811390cf8fdb818c8b4168d177b"
    "f1"
    "94960c35e8330dea488c2713b3444af91caf5946c2848487e74a94959bf4eaecdc1816b60a744edce789e78955b3b5"
    "9b"
    "bbf8ae1855ef8c0cdbeeb887195b195bcc5fd39587b6b4308b2130cc48f1aa852ff62ff6067fd7beb67aae0250794f"
    "ac"
    "8bfd5ff8ae80bbff443ad09bff59805d25d4d089787f2e864ffd8abca3493ae97aa45b1139733c5a7104633ba7e921"
    "ae"
    "bf03bf03e1fde1fd9b9430cc6c333915371e7a9105b5fc2c32682437e8b9bd8fdde779160833697079158abc2ce0ba"
    "ee"
    "f417f4178680d6753d383d38e1687d0505b3e239a280391568c7f1ef54e324b06f82d54a3929ac7cd6ed0506f4adad"
    "fc"
    "0f33db9ae1c8e1c8dd79a947cf17cd9c1c33c8de3527fc2ce138e138d41ad41afcc784eb7c7f7c7f24ae8abceed976"
    "bb"
    "34e5549125252525a2ff23f03279677019165221d672d51638343834da7da662afbdbab6d009b2678b3753ee454ad5"
    "4a"
    "148d541972c24b5569792da6d8bd15293bac3bac096a3249078e27e5364036408e76c8dcf37abf5369bf5bd472f627"
    "e5"
    "e6a8ec4eafad3915e87efc2cdcdda6b759e2db52dd23d21cd26bd153384be6659552e239b21b2ee18ea25367472859"
    "17"
    "156a77800f2a71ffe7d18866500527e5634b86a6d1a6d1a685b44bc1bb47eebfff3eff3e57dc4fd120a227e51d4ed9"
    "41"
    "49137d0fdfb690a913bd27e5116b116b53d02f4400ae48d8854b5aac45858abc44b38abce810d09b955be597cce831"
    "71"
    "f50a81b489f6fc2ccdda7edbb2ae506974ec74ec8c15a23097fb8d08722ca18a1d648d976fac9520007c0eefb31d30"
    "cc"
    "7ddcaeec56d056d02b2cc445e804c8dc25e327e51379fc2c42968abc27050db32cade239e2dc179f5a8d4e6a8ccd79"
    "a8"
    "d7c067cec76855a239fee47d56fc7769ce274f8886559ba7c2b3920073967396df5c2af2992ccc76ef1dd9afd8ba30"
    "cc"
    "eff257e016da2f8a1649164947e847e8dcf8e3df172d8539881d92740b8b54eec4f8a6b77c967c96fc61fc61efbbe2"
    "39"
    "2d692d69ee7cad9a2e687b8394cb9771";

// Folds the digest's four 16-bit words together by exclusive or: 0x0001000200040008 would give
// 0x000f. Different pictures can share a code, so the codes serve to locate a difference and the
// full digest in the test below to detect one.
std::uint16_t pictureCode(const Raster& r) {
  std::uint64_t h = digestOf(r);
  h ^= h >> 32;
  return static_cast<std::uint16_t>(h ^ (h >> 16));
}

// Picture n has the four characters from 4 * n, so picture 3 reads characters 12 to 15. The caller
// must first make sure that the string reaches that far.
std::uint16_t pinnedCode(std::size_t picture) {
  return static_cast<std::uint16_t>(
      std::stoul(std::string(pictureCodes + 4 * picture, 4), nullptr, 16));
}

// Frames of every kind (upright, folded, far off the viewport, diverged) and loose primitives,
// digested after each call. The digest was taken from the plain per-pixel code. The first
// picture whose code differs is written with the one it was drawn on.
TEST(FastDrawing, PicturesAreThoseOfThePlainCode) {
  Rng rng{2024};
  auto p = std::make_unique<Prepared>();
  Screen& screen = p->screen;
  std::uint64_t h = digestStart;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(Raster::width) * Raster::height);
  // Holds the picture as it was before the latest call, so that a failure can show what the call
  // was drawn on.
  auto before = std::make_unique<Raster>(screen.raster());
  std::size_t picture = 0;
  bool reported = false;
  std::string codes;
  auto check = [&](int iteration, const std::string& call) {
    // Four hex digits and the closing zero.
    char code[5];
    std::snprintf(code, sizeof code, "%04x", pictureCode(screen.raster()));
    codes += code;
    // True when the string has all four digits for this picture. A picture past its end is
    // reported as a difference instead of being looked up.
    const bool pinned = 4 * (picture + 1) <= std::strlen(pictureCodes);
    // Only the first difference is reported, because later calls draw on the same screen and may
    // differ merely as a result. The codes are still gathered to the end.
    if (!reported && (!pinned || pinnedCode(picture) != pictureCode(screen.raster()))) {
      ADD_FAILURE() << "picture " << picture << " (iteration " << iteration << ", " << call
                    << ") is the first that is not the plain code's\n"
                    << writeFailurePictures(
                           {{"actual", view(screen.raster())}, {"drawn-on", view(*before)}});
      reported = true;
    }
    *before = screen.raster();
    ++picture;
  };
  for (int i = 0; i < 400; ++i) {
    PendulumState s;
    // Every tenth frame takes its angles from -200 to 200, many turns round; the others stay
    // within 3.5, a little more than half a turn either way.
    const double spread = i % 10 == 0 ? 200.0 : 3.5;
    for (int k = 0; k < 3; ++k) s[k] = rng.uniform(-spread, spread);
    ModelParams m;
    m.y0 = rng.below(2) ? 0.0 : 3.0;
    m.a = rng.uniform(0, 0.5);
    m.w = rng.uniform(0, 100);
    const double t = rng.uniform(0, 50);
    drawFrame(screen, s, t, m, {12, 9, 14});
    // The digest so far is passed back in, so the final value depends on every picture and on
    // their order.
    h = digestOf(screen.raster(), h);
    check(i, (testing::Message() << "drawFrame of theta " << s[0] << ", " << s[1] << ", " << s[2]
                                 << " at t " << t << " with a " << m.a << ", w " << m.w << ", y0 "
                                 << m.y0)
                 .GetString());
    const auto point = [&] {
      // Braces evaluate their values from left to right, so x is always drawn from the generator
      // before y.
      return PointF{static_cast<float>(rng.uniform(-4, 4)), static_cast<float>(rng.uniform(-2, 6))};
    };
    screen.drawLine(point(), point(), rng.below(16));
    screen.drawCircle(point(), static_cast<float>(rng.uniform(0, 1.5)), rng.below(16));
    screen.paint(point(), rng.below(16));
    h = digestOf(screen.raster(), h);
    check(i, "a line, a circle and a fill");
    // Iterations 0, 50 and so on up to 350 also fold in the expanded pixels. The picture codes do
    // not cover these, so a wrong digest with no picture reported can come from the expansion.
    if (i % 50 == 0) {
      expandRaster(screen.raster(), out.data(), Raster::width);
      for (std::uint32_t v : out) h = digestFold(h, v);
    }
  }
  EXPECT_TRUE(surroundIntact(screen.raster()));
  // One value stands for all 800 pictures and the eight expansions. Any change to the generator's
  // seed, to the ranges above or to the order of the calls changes it, and the codes with it.
  EXPECT_EQ(h, 17010355624814909644u);
  // Printed as one unbroken run of digits in the order pinnedCode reads them, and reached even
  // when the checks above have failed, since none of them stops the test.
  if (std::getenv("PENDULUMS_PRINT_PICTURE_CODES") != nullptr) std::printf("%s\n", codes.c_str());
}

}  // namespace
}  // namespace pendulums::test
