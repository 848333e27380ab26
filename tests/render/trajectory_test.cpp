// The renderer's trajectories against a plain double-precision model written here from the
// equations and the Runge-Kutta step as documented, term by term in the documented order, and
// started from the scene table's rows as documented. Equality is to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tests/render/render_test_support.h"

namespace pendulums {
namespace {

using test::RunResult;

using Vec = std::array<double, 7>;  // theta1..3, omega1..3, t

// With all masses 1, each ratio is 1/(1+1) = 0.5. The test sets only a and w; both at 0 make gEff
// exactly 1.
struct Params {
  double q1 = 0.5, q3 = 0.5;  // m1/(m2+m3), m3/(m2+m3) with unit masses
  double c = 0.2, a = 0, w = 0;
};

// Builds a 3 x 3 linear system for the angular accelerations and solves it by cofactors. Keep the
// order of the terms: floating-point sums and products round differently when regrouped, and the
// test compares exactly.
Vec derivative(const Vec& s, const Params& p) {
  const double th1 = s[0], th2 = s[1], th3 = s[2];
  const double om1 = s[3], om2 = s[4], om3 = s[5], t = s[6];
  const double w2 = p.w * p.w;
  // With a = 0.04 and w = 70, a * w2 is 196, so gEff swings between about -195 and 197.
  const double gEff = 1 + p.a * w2 * std::cos(p.w * t);
  const double c12 = std::cos(th1 - th2), c23 = std::cos(th2 - th3), c31 = std::cos(th3 - th1);
  const double s12 = std::sin(th1 - th2), s23 = std::sin(th2 - th3), s31 = std::sin(th3 - th1);
  const double m11 = 1 + p.q1, m12 = c12, m13 = p.q3 * c31;
  const double m21 = c12, m22 = 1, m23 = p.q3 * c23;
  const double m31 = c31, m32 = c23, m33 = 1;
  const double om1Sq = om1 * om1, om2Sq = om2 * om2, om3Sq = om3 * om3;
  // s31 is sin(th3 - th1), the reverse of the order in s12, so its term carries a plus where the
  // s12 term has a minus.
  const double r1 = gEff * (1 + p.q1) * std::sin(th1) - om2Sq * s12 + p.q3 * om3Sq * s31;
  const double r2 = gEff * std::sin(th2) + om1Sq * s12 - p.q3 * om3Sq * s23;
  const double r3 = gEff * std::sin(th3) - om1Sq * s31 + om2Sq * s23;
  const double d1 = m22 * m33 - m23 * m32;
  const double d2 = m21 * m33 - m23 * m31;
  const double d3 = m21 * m32 - m22 * m31;
  const double d4 = m12 * m33 - m13 * m32;
  const double d5 = m11 * m33 - m13 * m31;
  const double d6 = m11 * m32 - m12 * m31;
  const double d7 = m12 * m23 - m22 * m13;
  const double d8 = m11 * m23 - m13 * m21;
  const double d9 = m11 * m22 - m21 * m12;
  // Expanded down the first column. With all angles equal it is 1.5 * 0.5 - 1 * 0.5 + 1 * 0 =
  // 0.25.
  const double det = m11 * d1 - m21 * d4 + m31 * d7;
  const double al1 = (r1 * d1 - r2 * d4 + r3 * d7) / det;
  const double al2 = (-r1 * d2 + r2 * d5 - r3 * d8) / det;
  const double al3 = (r1 * d3 - r2 * d6 + r3 * d9) / det;
  // Damping is taken off after the solve, each rod by its own velocity. The final 1 is the
  // derivative of t, so the step advances time like any other component.
  return {om1, om2, om3, al1 - p.c * om1, al2 - p.c * om2, al3 - p.c * om3, 1};
}

// One classical fourth-order Runge-Kutta step. y must stay unchanged until the last line, since
// each stage starts from it.
void step(Vec& y, const Params& p, double dt) {
  Vec stage = y, k1, k2, k3;
  Vec f = derivative(stage, p);
  for (int i = 0; i < 7; ++i) {
    k1[i] = f[i] * dt;
    stage[i] = k1[i] / 2 + y[i];
  }
  f = derivative(stage, p);
  for (int i = 0; i < 7; ++i) {
    k2[i] = f[i] * dt;
    stage[i] = k2[i] / 2 + y[i];
  }
  f = derivative(stage, p);
  for (int i = 0; i < 7; ++i) {
    k3[i] = f[i] * dt;
    // The last stage is evaluated a full step ahead, the two before it half a step.
    stage[i] = y[i] + k3[i];
  }
  f = derivative(stage, p);
  // Weights 1, 2, 2, 1 over 6, with the fourth increment used directly as f[i] * dt. The brackets
  // fix the order of the additions and so the last bit.
  for (int i = 0; i < 7; ++i) y[i] = (((2 * k2[i] + k1[i]) + 2 * k3[i]) + f[i] * dt) / 6 + y[i];
}

struct Row {
  double angles[3], velocities[3];
  double a, w, dt;
};

// The scene table's rows; scene 0 stores no velocities and runs on the zeros of start-up, and
// every scene without angles starts upright.
const Row kRows[10] = {
    {{1.6, 0.1, 1.3}, {0, 0, 0}, 0, 0, 0.01},
    {{0, 0, 0}, {0, 0, 0}, 0, 0, 0.01},
    {{0, 0, 0}, {0.002, -0.004, 0.002}, 0, 70, 0.01},
    {{0, 0, 0}, {1, -2, 1}, 0.04, 70, 0.01},
    {{0, 0, 0}, {1, -2, 1}, 0.04, 70, 0.0007},
    {{0, 0, 0}, {2, -4, 2}, 0.04, 70, 0.01},
    {{0, 0, 0}, {0.2, 0.5, 0.8}, 0.04, 70, 0.01},
    {{0, 0, 0}, {0.22, 0.55, 0.88}, 0.04, 70, 0.01},
    {{0.06, -0.1, 0.04}, {0, 0, 0}, 0.06, 40, 0.01},
    {{0.06, -0.1, 0.04}, {0, 0, 0}, 0.06, 40, 0.0007},
};

// Exact comparison relies on the CSV carrying enough digits for strtod to give back the same
// double. Empty text gives no rows, which the row count check then refuses.
std::vector<std::vector<double>> parseCsv(const std::string& text, std::string& header) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(text);
  std::getline(in, header);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<double> row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(std::strtod(field.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

// frames is what is asked for and framesRun what comes out; they differ only in the row with q@60,
// where 100 are asked for and 60 run.
struct Case {
  int scene;
  int frames;
  std::string keys;  // as given to --keys
  int framesRun;     // where an ending key stops the outputs
};

TEST(Trajectory, MatchesThePlainModelToTheLastBit) {
  const std::vector<Case> cases = {
      {0, 100, "", 100},
      {2, 100, "", 100},
      {3, 100, "", 100},
      {8, 120, "", 120},
      {9, 100, "", 100},
      // Two quick doublings and a halving; then an ending key stops everything at frame 60.
      {5, 100, "h@5,h@6,k@40,q@60", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << " keys " << c.keys);
    std::vector<std::string> args = {"--scene",      std::to_string(c.scene),
                                     "--frames",     std::to_string(c.frames),
                                     "--trajectory", "-"};
    if (!c.keys.empty()) {
      args.push_back("--keys");
      args.push_back(c.keys);
    }
    const RunResult r = test::runRenderer(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string header;
    const auto rows = parseCsv(r.out, header);
    EXPECT_EQ(header, "step,t,theta1,theta2,theta3,omega1,omega2,omega3,drawTime");
    // Three steps a frame and the starting state: 60 frames give 181 rows. It asserts because the
    // loop below takes its length from the rows.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(3 * c.framesRun + 1));

    const Row& row = kRows[c.scene];
    Vec y = {row.angles[0],
             row.angles[1],
             row.angles[2],
             row.velocities[0],
             row.velocities[1],
             row.velocities[2],
             0};
    Params p;
    p.a = row.a;
    p.w = row.w;
    // drawTime sums dt directly, while y[6] gets its time through the Runge-Kutta sum, so the two
    // may round differently and are compared as separate columns.
    double dt = row.dt, drawTime = 0;
    // The key after frame F changes the step from frame F + 1 on.
    std::vector<std::pair<int, char>> keys;
    std::istringstream list(c.keys);
    for (std::string item; std::getline(list, item, ',');) {
      // In "h@40" the key is item[0] and the number starts at index 2, after the @. The q is
      // stored too but changes no step below.
      keys.push_back({std::atoi(item.c_str() + 2), item[0]});
    }
    // Row 0 is the starting state, compared before any step is taken.
    for (std::size_t n = 0; n < rows.size(); ++n) {
      if (n > 0) {
        step(y, p, dt);
        drawTime += dt;
      }
      const std::vector<double> expected = {
          static_cast<double>(n), y[6], y[0], y[1], y[2], y[3], y[4], y[5], drawTime};
      ASSERT_EQ(rows[n].size(), expected.size()) << "step " << n;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        // Stops at the first difference, because each later row builds on the one before.
        ASSERT_EQ(rows[n][i], expected[i]) << "step " << n << " column " << i;
      }
      // Every third step ends a frame, and the change comes after that row's comparison. Step 15
      // ends frame 5, so h@5 doubles dt from step 16: 0.01 becomes 0.02, then 0.04 after frame 6,
      // and k@40 brings it back to 0.02.
      if (n > 0 && n % 3 == 0) {
        const int frame = static_cast<int>(n / 3);
        for (const auto& [at, key] : keys) {
          if (at == frame && key == 'h') dt = dt * 2;
          if (at == frame && key == 'k') dt = dt / 2;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pendulums
