// The exports of what the page saves: the recording of the screen as a GIF. The page starts and
// stops it; once stopped, or full at its bound, the page takes its bytes and clears it.

#include <cstdint>

#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_instance.h"

using pendulums::page;

// Starts a recording in the palette the page shows, from the next refresh on; 1 when it has.
PENDULUMS_EXPORT("pendulums_record_start") int pendulumsRecordStart() {
  if (page.runEnded) return 0;
  page.host.recorder().start(page.host.palette());
  return 1;
}

// Ends it: the GIF's length in bytes, 0 when it has no frame (and then it is gone).
PENDULUMS_EXPORT("pendulums_record_stop") int pendulumsRecordStop() {
  pendulums::PageRecorder& r = page.host.recorder();
  if (r.recording() && !r.stop()) return 0;
  return static_cast<int>(r.bytes().size());
}

// 0 nothing recorded, 1 recording, 2 stopped from within (at its bound, or by the laboratory's
// record key), waiting for the page to take it.
PENDULUMS_EXPORT("pendulums_record_state") int pendulumsRecordState() {
  pendulums::PageRecorder& r = page.host.recorder();
  return r.recording() ? 1 : r.ready() ? 2 : 0;
}

PENDULUMS_EXPORT("pendulums_record_bytes") const std::uint8_t* pendulumsRecordBytes() {
  return page.host.recorder().bytes().data();
}

// Lets go of the recording once the page has its bytes.
PENDULUMS_EXPORT("pendulums_record_clear") void pendulumsRecordClear() {
  page.host.recorder().clear();
}
