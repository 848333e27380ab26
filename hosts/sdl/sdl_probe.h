#pragma once

struct SDL_Renderer;

namespace pendulums {

// Whether the renderer draws on the processor: SDL's own software renderer, or OpenGL that is
// itself software (what a virtual machine or a remote desktop without a graphics card gives).
bool rendererDrawsOnProcessor(SDL_Renderer* renderer);

// The same asked of the renderer this program would get, before SDL starts here: a child
// process opens the display and a renderer, answers and ends, so that the software OpenGL it
// loads (threads and tens of megabytes) is never part of this process. False if it cannot tell.
// The answer is kept in the user's cache for this display, and a later run takes it from there
// (remembered) without a child.
struct RememberedProbe {
  bool drawsOnProcessor = false;
  bool remembered = false;
};
RememberedProbe probeDrawsOnProcessor();

// What a renderer made in this process says, kept in place of a remembered answer it belies.
void rememberRendererDrawsOnProcessor(SDL_Renderer* renderer);

}  // namespace pendulums
