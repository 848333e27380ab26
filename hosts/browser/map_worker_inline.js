// The one-file page's map worker: map_worker.js inside the page as base64, put there when the
// page is made, started from a blob, since a page opened from disk may load no file.
const BASE64 = "@PENDULUMS_MAP_WORKER_BASE64@";

export function mapWorkerUrl() {
  return URL.createObjectURL(new Blob([atob(BASE64)], { type: "text/javascript" }));
}
