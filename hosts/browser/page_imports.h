#pragma once

#include <cstdint>

// What the page (pendulums.js) gives the WebAssembly to call.
#define PENDULUMS_IMPORT(name) __attribute__((import_module("pendulums"), import_name(name)))

extern "C" {
// Hands the RGBA raster to the canvas, with the rectangle around all that changed since the last
// present (empty for none), and suspends until the next refresh is due.
PENDULUMS_IMPORT("present")
void pendulumsPresent(const std::uint32_t* rgba, int x, int y, int width, int height);
PENDULUMS_IMPORT("handBack") void pendulumsHandBack();
PENDULUMS_IMPORT("phase") void pendulumsPhase(int phase, int index);
}
