// The pointer on the picture, for the laboratory: a mouse's main button, a pen or a finger, as
// press, drag and release at a raster pixel. The canvas is mapped as the window's letterbox maps
// its area: the largest 4:3 part of it, centred.
import { HEIGHT, WIDTH } from "./canvas_view.js";

// The kinds of pendulums_pointer.
const POINTER_PRESS = 1;
const POINTER_DRAG = 2;
const POINTER_RELEASE = 3;

// The raster pixel under a point of the page, and whether it lies on the picture.
export function rasterPoint(rect, clientX, clientY) {
  let w = rect.width, h = rect.height;
  if (w * 3 > h * 4) w = (h * 4) / 3; else h = (w * 3) / 4;
  const left = rect.left + (rect.width - w) / 2, top = rect.top + (rect.height - h) / 2;
  const clamp = (v, most) => Math.min(most, Math.max(0, v));
  const x = Math.floor(((clientX - left) * WIDTH) / w);
  const y = Math.floor(((clientY - top) * HEIGHT) / h);
  return {
    x: clamp(x, WIDTH - 1),
    y: clamp(y, HEIGHT - 1),
    onPicture: w > 0 && h > 0 && x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT,
  };
}

// send(kind, x, y) hands an event to the program; nothing is sent until setEnabled(true).
export function canvasPointer(canvas, send) {
  let enabled = false;
  let held = null;  // the pointer that pressed, until it is released

  const at = (event) => rasterPoint(canvas.getBoundingClientRect(), event.clientX, event.clientY);
  canvas.addEventListener("pointerdown", (event) => {
    if (!enabled || held !== null || event.button !== 0) return;
    const p = at(event);
    if (!p.onPicture) return;
    held = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    event.preventDefault();
    send(POINTER_PRESS, p.x, p.y);
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerId !== held) return;
    const p = at(event);
    send(POINTER_DRAG, p.x, p.y);
  });
  const release = (event) => {
    if (event.pointerId !== held) return;
    held = null;
    const p = at(event);
    send(POINTER_RELEASE, p.x, p.y);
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
