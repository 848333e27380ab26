#pragma once

#include <cstddef>
#include <string>

namespace pendulums {

// Writes the whole file or nothing: a temporary file in the same folder, then a rename.
bool writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string& error);

}  // namespace pendulums
