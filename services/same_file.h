#pragma once

#include <string>

namespace pendulums {

// Whether two output paths would write the same file: the same file once links are followed
// (hard links too), or, where it does not exist yet, the same name in the same folder. "-", the
// standard output, is the same only as "-".
bool nameSameFile(const std::string& a, const std::string& b);

}  // namespace pendulums
