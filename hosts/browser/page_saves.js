// What the page saves, by the buttons under its controls: the picture as a PNG (the raster
// stretched to 4:3 at twice its size, 1280 x 960, in the palette shown), a recording of the
// screen as a GIF coded by the WebAssembly, and in the laboratory its run's and its map's
// numbers as CSV. Each arrives as a download named for the local time it was asked for.

import { onPageWords, pageWords } from "./page_words.js";

// The local time as YYYYMMDD-HHMMSS.
export function fileStamp(date) {
  const two = (n) => String(n).padStart(2, "0");
  return `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
    `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
}

function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

const PICTURE_WIDTH = 1280;
const PICTURE_HEIGHT = 960;

// The raster's RGBA (width x height) as the stretched picture's: row y shows the raster's row
// floor(floor(y / 2) * height / 480), each pixel twice across, as the renderer's --scale 2 does.
export function stretchedPicture(rgba, width, height) {
  const from = new Uint32Array(rgba.buffer, rgba.byteOffset, width * height);
  const out = new Uint32Array(PICTURE_WIDTH * PICTURE_HEIGHT);
  for (let y = 0; y < PICTURE_HEIGHT; ++y) {
    const row = Math.floor((Math.floor(y / 2) * height) / 480) * width;
    const at = y * PICTURE_WIDTH;
    for (let x = 0; x < PICTURE_WIDTH; ++x) out[at + x] = from[row + (x >> 1)];
  }
  return new Uint8ClampedArray(out.buffer);
}

// run() is the running instance's state or null; rgba() the raster's RGBA bytes as last shown,
// or null; size the raster's { width, height }; say(text) the laboratory's message line.
// layOut() fits the picture again when the values and saves fold or unfold; press(k) hands the
// running instance a key, as the controls do.
export function pageSaves(run, rgba, size, say, layOut, press) {
  const group = document.getElementById("saves");
  const extras = document.getElementById("extras");
  // A small screen keeps its height for the picture until they are asked for.
  if (window.innerWidth <= 600 || window.innerHeight <= 600) extras.open = false;
  extras.addEventListener("toggle", () => layOut());
  const picture = document.getElementById("save-picture");
  const data = document.getElementById("save-data");
  const map = document.getElementById("save-map");
  const record = document.getElementById("save-record");
  const decoder = new TextDecoder();

  const bytesOf = (state, at, length) =>
    new Uint8Array(state.memory.buffer, at, length).slice();

  function savePicture() {
    const bytes = rgba();
    if (bytes === null) return;
    const canvas = document.createElement("canvas");
    canvas.width = PICTURE_WIDTH;
    canvas.height = PICTURE_HEIGHT;
    const context = canvas.getContext("2d", { alpha: false });
    const stretched = stretchedPicture(bytes, size.width, size.height);
    context.putImageData(new ImageData(stretched, PICTURE_WIDTH, PICTURE_HEIGHT), 0, 0);
    const name = `pendulums-${fileStamp(new Date())}.png`;
    canvas.toBlob((blob) => { if (blob !== null) download(blob, name); }, "image/png");
  }

  // kind "run" or "map": the laboratory's CSV as the program writes it.
  function saveCsv(kind) {
    const state = run();
    if (state === null || !state.lab) return;
    const exports = state.instance.exports;
    const length = kind === "run" ? exports.pendulums_lab_run_csv() : exports.pendulums_lab_map_csv();
    if (length <= 0) return;
    const text = decoder.decode(bytesOf(state, exports.pendulums_lab_csv_text(), length));
    const suffix = kind === "run" ? "" : "-map";
    download(new Blob([text], { type: "text/csv" }), `pendulums-${fileStamp(new Date())}${suffix}.csv`);
  }

  function showRecording(on) {
    record.textContent = on ? pageWords.texts.stopRecording : pageWords.texts.record;
    record.setAttribute("aria-pressed", String(on));
  }

  // Hands the finished recording over as a download and lets the program drop it.
  function takeRecording(state, length) {
    const exports = state.instance.exports;
    if (length > 0) {
      const gif = bytesOf(state, exports.pendulums_record_bytes(), length);
      download(new Blob([gif], { type: "image/gif" }), `pendulums-${fileStamp(new Date())}.gif`);
    }
    exports.pendulums_record_clear();
    showRecording(false);
  }

  function toggleRecording() {
    const state = run();
    if (state === null) return;
    // In the laboratory Record is its record key, which the program follows (and shows in the key
    // band) at the next refresh.
    if (state.lab) {
      press({ code: "KeyG", key: "g" });
      return;
    }
    const exports = state.instance.exports;
    if (exports.pendulums_record_state() === 1) {
      takeRecording(state, exports.pendulums_record_stop());
    } else if (exports.pendulums_record_start() === 1) {
      showRecording(true);
      if (say) say("");
    }
  }

  // As the other controls: a click or a tap leaves no focus behind, a key press keeps it.
  function onClick(button, act) {
    button.addEventListener("click", (event) => {
      if (event.detail > 0) button.blur();
      act();
    });
  }
  onClick(picture, savePicture);
  onClick(data, () => saveCsv("run"));
  onClick(map, () => saveCsv("map"));
  onClick(record, toggleRecording);

  let shownLab = false;
  function showSummary() {
    extras.querySelector("summary").textContent =
      shownLab ? pageWords.texts.valuesAndSaves : pageWords.texts.saves;
  }
  onPageWords(() => {
    showSummary();
    showRecording(record.getAttribute("aria-pressed") === "true");
  });

  return {
    // The laboratory's buttons show only there.
    setMode(lab) {
      data.hidden = !lab;
      map.hidden = !lab;
      group.hidden = false;
      shownLab = lab;
      showSummary();
    },
    // After each refresh: the button follows the recording, and one that stopped from within is
    // handed over.
    afterRefresh(state) {
      const exports = state.instance.exports;
      const now = exports.pendulums_record_state();
      if (now === 2) takeRecording(state, exports.pendulums_record_stop());
      else if ((now === 1) !== (record.getAttribute("aria-pressed") === "true")) showRecording(now === 1);
    },
    // The run has ended: what it recorded is handed over.
    ended(state) {
      const exports = state.instance.exports;
      const now = exports.pendulums_record_state();
      if (now !== 0) takeRecording(state, exports.pendulums_record_stop());
      else showRecording(false);
    },
  };
}
