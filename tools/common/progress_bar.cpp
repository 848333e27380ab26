/*
 * Draws a progress line by overwriting itself with carriage returns. The constructor decides once
 * whether anything is drawn; update, makeRoom and finish then share the last drawn percentage,
 * where -1 means no bar is on the line.
 */
#include "tools/common/progress_bar.h"

#include <unistd.h>

#include <cstdio>

namespace pendulums {

namespace {

constexpr int glyphWidth = 40;

}  // namespace

// A total of zero or less turns drawing off, so update never divides by zero.
ProgressBar::ProgressBar(const char* name, long long total)
    : name_(name), total_(total), shown_(total > 0 && isatty(STDERR_FILENO) != 0) {}

void ProgressBar::update(long long done) {
  if (!shown_) return;
  const int percent = static_cast<int>(done >= total_ ? 100 : done * 100 / total_);
  if (percent == percent_) return;
  percent_ = percent;
  char bar[glyphWidth + 1];
  // Integer division rounds down: 42% gives 42 * 40 / 100 = 16 marks.
  for (int i = 0; i < glyphWidth; ++i) bar[i] = i < percent * glyphWidth / 100 ? '#' : '.';
  bar[glyphWidth] = 0;
  std::fprintf(stderr, "\r%s [%s] %3d%%", name_, bar, percent);
  std::fflush(stderr);
}

void ProgressBar::makeRoom() {
  if (shown_ && percent_ >= 0) {
    std::fputs("\r\033[K", stderr);
    percent_ = -1;
  }
}

void ProgressBar::finish() {
  if (shown_ && percent_ >= 0) {
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
  }
  // Later updates draw nothing, and the destructor's own call finds nothing to erase.
  shown_ = false;
}

}  // namespace pendulums
