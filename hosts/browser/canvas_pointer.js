// The pointer on the picture, for the laboratory: a mouse's main button, a pen or a finger, as
// press, drag and release at a raster pixel. The canvas is mapped as the window's letterbox maps
// its area, by the program (page_facts.js): the largest 4:3 part of it, centred, in device pixels.

// send(kind, x, y) hands an event to the program, kind "press", "drag" or "release"; nothing is
// sent until setEnabled(true). rasterPoint(width, height, x, y) is pageGeometry's.
export function canvasPointer(canvas, send, rasterPoint) {
  let enabled = false;
  let held = null;  // the pointer that pressed, until it is released

  const at = (event) => {
    const rect = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    return rasterPoint(Math.round(rect.width * dpr), Math.round(rect.height * dpr),
      (event.clientX - rect.left) * dpr, (event.clientY - rect.top) * dpr);
  };
  canvas.addEventListener("pointerdown", (event) => {
    if (!enabled || held !== null || event.button !== 0) return;
    const p = at(event);
    if (!p.onPicture) return;
    held = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    event.preventDefault();
    send("press", p.x, p.y);
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerId !== held) return;
    const p = at(event);
    send("drag", p.x, p.y);
  });
  const release = (event) => {
    if (event.pointerId !== held) return;
    held = null;
    const p = at(event);
    send("release", p.x, p.y);
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);

  return {
    setEnabled(value) {
      enabled = value;
      held = null;
    },
  };
}
