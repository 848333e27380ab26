#pragma once

#include <array>

#include "hosts/headless/headless_host.h"
#include "screen/screen.h"
#include "sim/derivative.h"
#include "sim/rk4.h"
#include "story/scene_table.h"
#include "story/tower.h"
#include "story/world_window.h"

namespace pendulums {

// Two refreshes in a row of scene 3, the pendulum pushed a little off upright, as the window
// gets them: the frame, three steps, the next frame.
struct TwoRefreshes {
  HeadlessHost host;
  Screen screen{host};
  Raster first, second;
  TwoRefreshes() {
    prepareScreen(screen);
    const Scene& scene = sceneTable[3];
    ModelParams p;
    deriveMassRatios(p);
    PendulumState s;
    double dt = 0;
    applyScene(scene, s, p, dt);
    s[PendulumState::theta1] = 0.12;
    s[PendulumState::theta2] = -0.21;
    s[PendulumState::theta3] = 0.17;
    const std::array<int, 3> bobs{12, 9, 14};
    Rk4Work work;
    double t = 0;
    drawFrame(screen, s, t, p, bobs);
    first = screen.raster();
    for (int i = 0; i < 3; ++i) {
      rk4Step(s, work, p, scene.dt);
      t += scene.dt;
    }
    drawFrame(screen, work.stageState, t, p, bobs);
    second = screen.raster();
  }
};

}  // namespace pendulums
