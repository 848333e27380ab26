#pragma once

#include <memory>
#include <string>

#include "screen/raster.h"
#include "services/output_file.h"
#include "tools/export/gif_writer.h"
#include "tools/render/render_args.h"

namespace pendulums {

// The renderer's pictures: the PNG of one raster and the GIF of many. Both files are opened
// before the run, so that a path that cannot be written fails before any work is done.
class RenderRecorder {
 public:
  explicit RenderRecorder(const RenderArgs& args) : args_(args) {}

  bool open(std::string& error);
  // Frame n of the recording; 60 polls a second are shown as 50 GIF frames of 2 cs.
  void addFrame(const Raster& raster, long long frame);
  void capture(const Raster& raster);
  // The pictures appear. Call only once the requested picture has been captured.
  bool finish(std::string& error);

  // A GIF frame that could not be written; the run stops there.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const RenderArgs& args_;
  OutputFile png_;
  GifWriter gif_;
  std::unique_ptr<Raster> picture_;
  std::string error_;
};

}  // namespace pendulums
