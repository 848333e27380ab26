// The canvas: the raster exactly as the program made it, enlarged by whole pixels and then
// smoothly to the largest 4:3 area that fits in the room the page gives it.
export const WIDTH = 640;
export const HEIGHT = 350;

export function canvasView(canvas) {
  const view = canvas.getContext("2d", { alpha: false });
  // The raster exactly as the program made it; the tests read it back from here.
  const source = document.createElement("canvas");
  source.width = WIDTH;
  source.height = HEIGHT;
  const sourceContext = source.getContext("2d", { alpha: false, willReadFrequently: true });
  // Whole-pixel enlargement first, so that every raster pixel covers the same number of
  // device pixels before the final smooth scaling to the 4:3 area.
  const upscaled = document.createElement("canvas");
  const upscaledContext = upscaled.getContext("2d", { alpha: false });

  function showSource() {
    upscaledContext.drawImage(source, 0, 0, upscaled.width, upscaled.height);
    view.drawImage(upscaled, 0, 0, canvas.width, canvas.height);
  }

  return {
    // width and height in CSS pixels: the room for the picture.
    layOut(width, height) {
      const dpr = window.devicePixelRatio || 1;
      const cssWidth = Math.max(1, Math.min(width, (height * 4) / 3));
      const cssHeight = (cssWidth * 3) / 4;
      canvas.style.width = `${cssWidth}px`;
      canvas.style.height = `${cssHeight}px`;
      canvas.width = Math.max(1, Math.round(cssWidth * dpr));
      canvas.height = Math.max(1, Math.round(cssHeight * dpr));
      upscaled.width = WIDTH * Math.max(1, Math.ceil(canvas.width / WIDTH));
      upscaled.height = HEIGHT * Math.max(1, Math.ceil(canvas.height / HEIGHT));
      upscaledContext.imageSmoothingEnabled = false;
      view.imageSmoothingEnabled = true;
      view.imageSmoothingQuality = "high";
      showSource();
    },

    show(imageData) {
      sourceContext.putImageData(imageData, 0, 0);
      showSource();
    },

    blank() {
      sourceContext.fillStyle = "#000";
      sourceContext.fillRect(0, 0, WIDTH, HEIGHT);
      showSource();
    },

    // The last raster shown, as base64 RGBA.
    rasterBase64() {
      const bytes = sourceContext.getImageData(0, 0, WIDTH, HEIGHT).data;
      let text = "";
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },
  };
}
