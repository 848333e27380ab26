#include "hosts/sdl/sdl_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/sdl/present_path.h"
#include "hosts/sdl/probe_cache.h"
#include "hosts/sdl/sdl_start.h"

namespace pendulums {

namespace {

// Long enough for a slow driver under a sanitizer; past it the renderer is taken as a card.
constexpr int probeMilliseconds = 20000;
// The answer and as much of the renderer's name as is worth keeping.
constexpr std::size_t probeAnswerBytes = 256;

// OpenGL's name for the renderer in use; empty for another renderer or none.
const char* openGlRendererName() {
  if (SDL_GL_GetCurrentContext() == nullptr) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return "";
  constexpr unsigned glRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(glRenderer));
  return name != nullptr ? name : "";
}

// The answer, '0' or '1', then the renderer's name, cut to what the parent reads.
[[noreturn]] void answerAndEnd(int out) {
  char answer[probeAnswerBytes] = {'0'};
  std::string error;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::size_t length = 1;
  if (startVideo(error)) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer != nullptr && rendererDrawsOnProcessor(renderer)) answer[0] = '1';
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
      // SDL's name for a renderer that is not OpenGL's.
      const char* name = openGlRendererName();
      if (name[0] == 0 && info.name != nullptr) name = info.name;
      length += std::min(std::strlen(name), sizeof answer - 1);
      std::memcpy(answer + 1, name, length - 1);
    }
  }
  if (::write(out, answer, length) < 0) {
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
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  const char* name = openGlRendererName();
  return name[0] != 0 && drawsOnProcessor(name);
}

namespace {

ProbeAnswer probeInChild() {
  ProbeAnswer result;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // The program's own errors are said once, by the program: the child keeps quiet.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    answerAndEnd(fds[1]);
  }
  ::close(fds[1]);
  char answer[probeAnswerBytes];
  std::size_t got = 0;
  if (child > 0) {
    // Until the child ends and the pipe closes, or the time is up.
    bool ended = false;
    while (!ended && got < sizeof answer) {
      pollfd wait{fds[0], POLLIN, 0};
      const int ready = ::poll(&wait, 1, probeMilliseconds);
      if (ready < 0 && errno == EINTR) continue;
      if (ready != 1) break;
      const ssize_t n = ::read(fds[0], answer + got, sizeof answer - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ended = n == 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    if (!ended && got < sizeof answer) {
      got = 0;
      ::kill(child, SIGKILL);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(fds[0]);
  if (got > 0) {
    result.drawsOnProcessor = answer[0] == '1';
    result.renderer.assign(answer + 1, got - 1);
  }
  return result;
}

std::string cacheFile() {
  return probeCacheFile(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
}

}  // namespace

RememberedProbe probeDrawsOnProcessor() {
  const std::string file = cacheFile();
  const std::string key = probeCacheKey();
  if (const std::optional<ProbeAnswer> kept = readProbeCache(file, key)) {
    return RememberedProbe{kept->drawsOnProcessor, true};
  }
  const ProbeAnswer asked = probeInChild();
  // No renderer's name: the child could not open the display or make a renderer, which says
  // nothing worth keeping.
  if (!asked.renderer.empty()) writeProbeCache(file, key, asked);
  return RememberedProbe{asked.drawsOnProcessor, false};
}

void rememberRendererDrawsOnProcessor(SDL_Renderer* renderer) {
  writeProbeCache(cacheFile(), probeCacheKey(),
                  ProbeAnswer{rendererDrawsOnProcessor(renderer), openGlRendererName()});
}

}  // namespace pendulums
