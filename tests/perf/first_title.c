/* Runs a program and says how many milliseconds after its exec the title screen stood on the X
 * screen: the surround's light blue, the viewport's yellow frame and the title's yellow row, read
 * back as tests/e2e/lib.sh reads them (the raster's 640 x 350 pixels in the screen's largest 4:3
 * area), polled every half millisecond. Its output: the milliseconds, then the program's pid,
 * which is left running. Exit status 1 when the title has not come within 30 s.
 * Usage: first_title PROGRAM [ARGS...]   (DISPLAY names the screen) */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int near(unsigned long pixel, unsigned long want) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = (int)((pixel >> shift) & 0xff), b = (int)((want >> shift) & 0xff);
    if (abs(a - b) > 24) return 0;
  }
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first_title PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) {
    fprintf(stderr, "first_title: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(d);
  const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
  int aw = sw, ah = (sw * 3 + 2) / 4;
  if (sw * 3 > sh * 4) {
    ah = sh;
    aw = (sh * 4 + 1) / 3;
  }
  const int ax = (sw - aw) / 2, ay = (sh - ah) / 2;
#define SX(x) (ax + (2 * (x) + 1) * aw / 1280)
#define SY(y) (ay + (2 * (y) + 1) * ah / 700)
  const double t0 = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  if (child < 0) return 2;
  /* The title's row of text: raster rows 70 to 83, columns 72 to 431. */
  const int bx = SX(72), by = SY(70), bw = SX(431) - bx + 1, bh = SY(83) - by + 1;
  while (now_ms() - t0 < 30000) {
    if (waitpid(child, NULL, WNOHANG) == child) {
      fprintf(stderr, "first_title: the program ended\n");
      return 1;
    }
    XImage* corner = XGetImage(d, root, SX(0), SY(0), 1, 1, AllPlanes, ZPixmap);
    XImage* frame = XGetImage(d, root, SX(49), SY(11), 1, 1, AllPlanes, ZPixmap);
    int shown = corner && frame && near(XGetPixel(corner, 0, 0), 0x5555ff) &&
                near(XGetPixel(frame, 0, 0), 0xffff55);
    if (corner) XDestroyImage(corner);
    if (frame) XDestroyImage(frame);
    if (shown) {
      XImage* band = XGetImage(d, root, bx, by, (unsigned)bw, (unsigned)bh, AllPlanes, ZPixmap);
      shown = 0;
      for (int y = 0; band && y < bh && !shown; ++y)
        for (int x = 0; x < bw && !shown; ++x) shown = near(XGetPixel(band, x, y), 0xffff55);
      if (band) XDestroyImage(band);
    }
    if (shown) {
      printf("%.0f\n", now_ms() - t0);
      int status = 0;
      kill(child, SIGTERM);
      if (waitpid(child, &status, 0) != child) return 1;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    const struct timespec pause = {0, 500000};
    nanosleep(&pause, NULL);
  }
  fprintf(stderr, "first_title: no title within 30 s\n");
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  return 1;
}
