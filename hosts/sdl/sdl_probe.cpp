#include "hosts/sdl/sdl_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "hosts/sdl/present_path.h"
#include "hosts/sdl/sdl_start.h"

namespace pendulums {

namespace {

// Long enough for a slow driver under a sanitizer; past it the renderer is taken as a card.
constexpr int probeMilliseconds = 20000;

[[noreturn]] void answerAndEnd(int out) {
  char answer = '0';
  std::string error;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (startVideo(error)) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer != nullptr && rendererDrawsOnProcessor(renderer)) answer = '1';
  }
  if (::write(out, &answer, 1) < 0) {
    // The parent then takes the renderer as a card.
  }
  // Nothing of the child's is cleaned up or checked for leaks: the process ends here.
  _exit(0);
}

}  // namespace

bool rendererDrawsOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return false;
  // SDL's own software renderer redraws the whole window at every refresh.
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (SDL_strncmp(info.name, "opengl", 6) != 0 || SDL_GL_GetCurrentContext() == nullptr) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned glRenderer = 0x1F01;
  return drawsOnProcessor(reinterpret_cast<const char*>(getString(glRenderer)));
}

bool probeDrawsOnProcessor() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // The program's own errors are said once, by the program: the child keeps quiet.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    answerAndEnd(fds[1]);
  }
  ::close(fds[1]);
  char answer = '0';
  if (child > 0) {
    pollfd wait{fds[0], POLLIN, 0};
    if (::poll(&wait, 1, probeMilliseconds) != 1 || ::read(fds[0], &answer, 1) != 1) {
      answer = '0';
      ::kill(child, SIGKILL);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(fds[0]);
  return answer == '1';
}

}  // namespace pendulums
