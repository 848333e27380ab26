// The canvas: the raster exactly as the program made it, enlarged by whole pixels into the
// canvas's own pixels, which the page's compositor then scales smoothly to the largest 4:3 area
// that fits in the room the page gives it. Smooth scaling on the main thread cost more than
// everything else a refresh does, and a low-end phone could not keep up with it. The area and
// the whole multiples, capped as the window's are, are the program's answers (page_facts.js).

// The fewest device pixels that make a whole number of 64ths of a CSS pixel; 1 where that takes
// more than a few.
function layoutStep(dpr) {
  for (let step = 1; step <= 8; ++step) {
    const units = (step * 64) / dpr;
    if (Math.abs(units - Math.round(units)) < 1e-6) return step;
  }
  return 1;
}

// Bytes as base64, for the tests; in pieces, as a call takes only so many arguments.
export function base64(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

// size: the raster's { width, height }; geometry: pageGeometry's letterbox and upscale.
export function canvasView(canvas, size, geometry) {
  const WIDTH = size.width, HEIGHT = size.height;
  const view = canvas.getContext("2d", { alpha: false });
  // The raster exactly as the program made it; the tests read it back from here.
  const source = document.createElement("canvas");
  source.width = WIDTH;
  source.height = HEIGHT;
  const sourceContext = source.getContext("2d", { alpha: false, willReadFrequently: true });
  let across = 1, down = 1;  // canvas pixels per raster pixel

  // Rectangles of the raster, in raster pixels, copied enlarged onto the canvas.
  function enlarge(x, y, w, h) {
    view.drawImage(source, x, y, w, h, x * across, y * down, w * across, h * down);
  }

  return {
    // width and height in CSS pixels: the room for the picture.
    layOut(width, height) {
      const dpr = window.devicePixelRatio || 1;
      // Whole device pixels, so that no edge of the picture is a half-covered, blurred row, and
      // so many of them that the page's layout, which counts in 64ths of its own pixels, can
      // place them exactly: 3 at 3 device pixels to each of its own, 5 at 1.25.
      const step = layoutStep(dpr);
      const inSteps = (v) => Math.max(step, Math.floor(v / step) * step);
      const roomWidth = inSteps(width * dpr), roomHeight = inSteps(height * dpr);
      const fit = geometry.letterbox(roomWidth / step, roomHeight / step);
      const deviceWidth = fit.w * step, deviceHeight = fit.h * step;
      canvas.style.width = `${deviceWidth / dpr}px`;
      canvas.style.height = `${deviceHeight / dpr}px`;
      // Centring can leave the picture between device pixels; nudge it onto them.
      canvas.style.left = canvas.style.top = "0";
      const at = canvas.getBoundingClientRect();
      const nudge = (v) => `${(Math.round((v * dpr) / step) * step - v * dpr) / dpr}px`;
      canvas.style.left = nudge(at.left);
      canvas.style.top = nudge(at.top);
      const enlarged = geometry.upscale(deviceWidth, deviceHeight);
      across = enlarged.w / WIDTH;
      down = enlarged.h / HEIGHT;
      if (canvas.width !== WIDTH * across || canvas.height !== HEIGHT * down) {
        canvas.width = WIDTH * across;
        canvas.height = HEIGHT * down;
        view.imageSmoothingEnabled = false;  // a new size resets the context
      }
      enlarge(0, 0, WIDTH, HEIGHT);
    },

    // imageData: the whole raster; x, y, w, h: the rectangle of it that differs from the last
    // raster shown, the only part copied.
    show(imageData, x, y, w, h) {
      if (w <= 0 || h <= 0) return;
      sourceContext.putImageData(imageData, 0, 0, x, y, w, h);
      enlarge(x, y, w, h);
    },

    blank() {
      // The surround's colour, the palette's colour 0 (page_palette.js).
      const surround = getComputedStyle(document.documentElement).getPropertyValue("--surround");
      sourceContext.fillStyle = surround.trim() || "#000";
      sourceContext.fillRect(0, 0, WIDTH, HEIGHT);
      enlarge(0, 0, WIDTH, HEIGHT);
    },

    // The last raster shown, as base64 RGBA.
    rasterBase64() {
      return base64(sourceContext.getImageData(0, 0, WIDTH, HEIGHT).data);
    },
  };
}
