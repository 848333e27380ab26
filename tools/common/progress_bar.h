#pragma once

namespace pendulums {

// One line of standard error, "NAME [####....]  42%", redrawn only when its percentage moves and
// erased at finish; silent unless standard error is a terminal, so logs and tests never see it.
class ProgressBar {
 public:
  ProgressBar(const char* name, long long total);
  ~ProgressBar() { finish(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void update(long long done);
  void finish();
  // Erases the bar so that a line of its own can be written; the next update draws it again.
  void makeRoom();
  // Whether it draws at all.
  bool shown() const { return shown_; }

 private:
  const char* name_;
  long long total_;
  bool shown_;
  int percent_ = -1;
};

}  // namespace pendulums
