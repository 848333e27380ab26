/*
 * Puts a scene's table row on a chain; a k outside the table leaves both arguments untouched.
 */
#include "laboratory/lab_scene.h"

#include <algorithm>

#include "story/scene_table.h"

namespace pendulums {

void loadLabScene(int k, ChainParams& params, ChainState& state) {
  if (k < 0 || k >= sceneCount) return;
  const Scene& row = sceneTable[static_cast<std::size_t>(k)];
  state = ChainState{};
  // params.links has to be set before the call: with 2 links the third slot is not read.
  const int rods = std::min(chainLinks(params), 3);
  for (int i = 0; i < rods; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    if (row.angles) state.theta(i) = (*row.angles)[slot];
    if (row.velocities) state.omega(i) = (*row.velocities)[slot];
  }
  params.a = row.a;
  params.w = row.w;
  params.c = row.c;
}

}  // namespace pendulums
