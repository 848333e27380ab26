#pragma once

namespace pendulums {

// How the window shows the raster: through the renderer's textures (the graphics card scales
// it), or scaled on the processor into the window's own pixels, only where it changed.
enum class PresentPath { chosen, accelerated, software };

// PENDULUMS_PRESENT's value: "software" or "accelerated" forces that path; unset, empty or
// anything else leaves the choice to the renderer.
PresentPath presentPathNamed(const char* value);

// Whether an OpenGL renderer string names one that draws on the processor (Mesa's llvmpipe,
// softpipe and swrast, OpenSWR): there the textures cost more than scaling the picture ourselves.
bool drawsOnProcessor(const char* glRenderer);

}  // namespace pendulums
