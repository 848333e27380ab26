#pragma once

namespace pendulums {

// The processors this process may run on: its CPU affinity (taskset, a container's cpuset), not
// the machine's count; at least 1.
int usableCores();

}  // namespace pendulums
