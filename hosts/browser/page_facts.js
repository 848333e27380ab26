// What the page asks the program rather than writing it again: the raster's size, the phases,
// the bits of a key's answer, the pointer's kinds, the laboratory's panels, the lines under the
// picture (the hint of the keys, the pause's) and the palettes, which every instance answers
// alike; and the picture's geometry, as the window has it.
const decoder = new TextDecoder();

// The NUL-terminated JSON text the named function hands back, parsed.
function json(exports, name) {
  const bytes = new Uint8Array(exports.memory.buffer, exports[name]());
  return JSON.parse(decoder.decode(bytes.subarray(0, bytes.indexOf(0))));
}

const numbers = (exports, at, count) =>
  Array.from(new Int32Array(exports.memory.buffer, at, count));

export function pageFacts(instance) {
  const exports = instance.exports;
  return {
    width: exports.pendulums_raster_width(),
    height: exports.pendulums_raster_height(),
    upscaleSideLimit: exports.pendulums_upscale_side_limit(),
    phases: json(exports, "pendulums_phases"),
    keyAnswer: json(exports, "pendulums_key_answer_bits"),
    pointerKinds: json(exports, "pendulums_pointer_kinds"),
    labLayout: json(exports, "pendulums_lab_layout"),
    hostLines: json(exports, "pendulums_host_lines"),
    palettes: json(exports, "pendulums_palettes"),
    languages: json(exports, "pendulums_languages"),
  };
}

// instance() gives the instance to ask, whichever is the newest. Sizes and points are in pixels
// of the output.
export function pageGeometry(instance) {
  return {
    // The largest 4:3 area that fits the output, centred.
    letterbox(width, height) {
      const exports = instance().exports;
      const [x, y, w, h] = numbers(exports, exports.pendulums_letterbox(width, height), 4);
      return { x, y, w, h };
    },
    // The raster pixel under point (x, y) of an output, the picture letterboxed in it.
    rasterPoint(width, height, px, py) {
      const exports = instance().exports;
      const [x, y, on] = numbers(exports, exports.pendulums_raster_point(width, height, px, py), 3);
      return { x, y, onPicture: on !== 0 };
    },
    // The raster enlarged by whole pixels for an area, before the compositor's linear step.
    upscale(width, height) {
      const exports = instance().exports;
      const [w, h] = numbers(exports, exports.pendulums_upscale(width, height), 2);
      return { w, h };
    },
  };
}
