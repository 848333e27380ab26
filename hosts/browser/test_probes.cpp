// What only the page's tests call: the running state, the raster and the laboratory's readings.

#include <cstdint>

#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_instance.h"
#include "laboratory/lab_compare.h"
#include "laboratory/lab_help.h"

using pendulums::page;

// One component of the running state (0 to 6: the three angles, the three angular velocities,
// the time); 0 when nothing runs or i is out of range.
PENDULUMS_EXPORT("pendulums_state") double pendulumsState(int i) {
  const pendulums::RunState* run = page.reporter.live;
  if (run == nullptr || i < 0 || i >= pendulums::PendulumState::size) return 0;
  return run->state[i];
}

// The colour numbers of the raster last presented, row by row.
PENDULUMS_EXPORT("pendulums_raster") const std::uint8_t* pendulumsRaster() {
  return page.screen.raster().pixels.data();
}

// What the laboratory shows: 0 a, 1 w, 2 c, 3 links, 4 t, 5 paused, 6 the speed's level, 7 the
// help shown, 8 the steps, 9 the rod the pointer holds (-1 none), 10 to 14 the angles, 15 to 19
// the angular velocities, 20 the portrait's rod, 21 the help's page (0 the first), 22 the help's
// pages, 23 the portrait's scale fixed, 24 and 25 its half ranges shown when fixed, 26 the rod
// length in centimetres, 27 the map's cells shown, 31 the compare view on, 32 its chosen tower,
// 33 and 34 its second tower's a and w, 35 to 39 that tower's angles; 0 when no laboratory runs.
PENDULUMS_EXPORT("pendulums_lab_reading") double pendulumsLabReading(int i) {
  const pendulums::LabState* lab = page.labFollower.live;
  if (lab == nullptr || i < 0) return 0;
  const pendulums::ChainState& s = lab->state;
  switch (i) {
    case 0:
      return lab->params.a;
    case 1:
      return lab->params.w;
    case 2:
      return lab->params.c;
    case 3:
      return pendulums::chainLinks(lab->params);
    case 4:
      return s.t();
    case 5:
      return lab->paused ? 1 : 0;
    case 6:
      return lab->speedLevel;
    case 7:
      return lab->helpShown ? 1 : 0;
    case 8:
      return static_cast<double>(lab->steps);
    case 9:
      return lab->draggedRod;
    default:
      break;
  }
  if (i < 10 + pendulums::maxLinks) return s.theta(i - 10);
  if (i < 10 + 2 * pendulums::maxLinks) return s.omega(i - 10 - pendulums::maxLinks);
  switch (i) {
    case 20:
      return lab->portraitRod;
    case 21:
      return lab->helpPage;
    case 22:
      return pendulums::labHelpPageCount();
    case 23:
      return lab->portraitScale.fixed ? 1 : 0;
    case 24:
      return lab->portraitScale.angle;
    case 25:
      return lab->portraitScale.angularVelocity;
    case 26:
      return lab->units.rodCentimetres;
    case 27:
      return page.labFollower.laboratory ? page.labFollower.laboratory->map().found() : 0;
    default:
      break;
  }
  const pendulums::LabCompare* compare = page.labFollower.liveCompare;
  if (compare == nullptr) return 0;
  switch (i) {
    case 31:
      return compare->on ? 1 : 0;
    case 32:
      return compare->chosen;
    case 33:
      return compare->second.params.a;
    case 34:
      return compare->second.params.w;
    default:
      break;
  }
  return i >= 35 && i < 35 + pendulums::maxLinks ? compare->second.state.theta(i - 35) : 0;
}
