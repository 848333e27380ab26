// The browser side of the demonstration: loads pendulums.wasm, runs its refreshes when its pacer
// says they are due, shows its raster on the canvas and hands it the keys, which the WebAssembly
// translates, and the presses of the controls and of taps on the picture as keys of their own.
// An instance runs the presentation, or the laboratory when the address asks for it
// (page_address.js), which then takes the pointer on the picture and has controls of its own.
// What the program knows, the page asks it (page_facts.js).
import { canvasPointer } from "./canvas_pointer.js";
import { base64, canvasView } from "./canvas_view.js";
import { labControls } from "./lab_controls.js";
import { labFields } from "./lab_fields.js";
import { mapWorkers } from "./map_workers.js";
import { followLab, labHash, labHashOf, labSettingsOf, prepareLab, showAddress, withoutPageChoices } from "./page_address.js";
import { pageControls } from "./page_controls.js";
import { pageFacts, pageGeometry } from "./page_facts.js";
import { LANGUAGE_EVENT, pageLanguage } from "./page_language.js";
import { pagePalette } from "./page_palette.js";
import { pageSpeech, reducedMotion, touchScreen } from "./page_speech.js";
import { pageSaves } from "./page_saves.js";
import { applyPageWords, onPageWords, pageWords, readPageWords } from "./page_words.js";
import { wasiShim } from "./wasi_shim.js";
import { wasmBytes, wasmReachable } from "./wasm_fetch.js";

const canvas = document.getElementById("screen");
const status = document.getElementById("status");
// The program's answers, from the first instance on; the geometry asks the newest.
let facts = null;
const geometry = pageGeometry(() => latest.instance);
let screen = null;  // the canvas's view, once the program has said the raster's size
let palette = null;  // the page's palette, once the program has named them
let language = null;  // the page's language, once the program has named them
let saves = null;  // the save buttons, once the program has said the raster's size
const fields = labFields(() => run);
const controls = pageControls((k) => {
  if (run !== null) handKey(run, k);
}, toggleFullScreen, () => switchTo(labSettingsOf(location.hash) ?? ""));
const labButtons = labControls((k) => {
  if (run !== null) handKey(run, k);
}, toggleFullScreen, () => layOut(),
() => (run !== null && run.lab ? labHashOf(run.instance) : null) ?? location.hash);
const speech = pageSpeech();
const map = mapWorkers();
const pointer = canvasPointer(canvas, (kind, x, y) => {
  if (run !== null && run.lab) {
    run.instance.exports.pendulums_pointer(facts.pointerKinds[kind], x, y);
  }
}, (width, height, x, y) => geometry.rasterPoint(width, height, x, y));

// ---- Statistics, read by the tests and shown nowhere ----------------------------------------

const stats = {
  titleAt: null,      // performance.now() at the first refresh of the title screen
  presents: [],       // performance.now() of the most recent refreshes
  wasmMs: [],         // WebAssembly time of the most recent frames, the canvas's copy included
  callbackMs: [],     // the whole animation-frame callback of the most recent refreshes
  refreshes: 0,
  dropped: 0,         // presses lost because the inbox was full
};
const KEEP = 1200;
function remember(list, value) {
  list.push(value);
  if (list.length > KEEP) list.splice(0, list.length - KEEP);
}

// ---- The WebAssembly run ------------------------------------------------------------------

const ASYNCIFY_NORMAL = 0, ASYNCIFY_UNWINDING = 1, ASYNCIFY_REWINDING = 2;
let module = null;
let run = null;      // the running instance and its state, or null once it has ended
let latest = null;   // the newest instance, running or ended: it reads the keys
let lastKeyAnswer = 0;
let controlsBuilt = false;

// lab: the laboratory's settings as the address gives them, or null for the presentation.
function start(lab = null) {
  document.getElementById("ended").hidden = true;
  endedLab = null;
  controls.setMode(lab === null ? "presentation" : "lab");
  controls.setRunning(true);
  labButtons.setRunning(lab !== null);
  pointer.setEnabled(lab !== null);
  const state = {
    lab: lab !== null,
    addressVersion: -1,
    instance: null,
    memory: null,
    asyncifyData: 0,
    asyncifyStackSize: 0,
    keyText: 0,
    keyTextSize: 0,
    started: false,
    phase: "starting",
    phaseIndex: 0,
    imageData: null,
    imageBuffer: null,
    imagePointer: 0,
    hintFrom: null,  // performance.now() of the first refresh, from which the hint stands
    spoken: "",      // the phase and index whose screen the page last spoke
    stillNote: "",   // the laboratory's line while it stays paused for reduced motion
  };
  const imports = {
    pendulums: {
      present(pointer, x, y, w, h) {
        const exports = state.instance.exports;
        if (exports.asyncify_get_state() === ASYNCIFY_REWINDING) {
          exports.asyncify_stop_rewind();
          return;
        }
        draw(state, pointer, x, y, w, h);
        const header = new Uint32Array(state.memory.buffer, state.asyncifyData, 2);
        header[0] = state.asyncifyData + 8;
        header[1] = state.asyncifyData + 8 + state.asyncifyStackSize;
        exports.asyncify_start_unwind(state.asyncifyData);
      },
      handBack() { screen.blank(); },
      phase(phase, index) {
        state.phase = facts.phases[phase] || String(phase);
        state.phaseIndex = index;
        controls.setAnimating(state.phase === "animation");
      },
    },
    wasi_snapshot_preview1: wasiShim(() => state.memory),
  };
  state.instance = new WebAssembly.Instance(module, imports);
  state.memory = state.instance.exports.memory;
  const exports = state.instance.exports;
  exports._initialize();
  state.asyncifyData = exports.pendulums_asyncify_data();
  state.asyncifyStackSize = exports.pendulums_asyncify_stack_size();
  state.keyText = exports.pendulums_key_text();
  state.keyTextSize = exports.pendulums_key_text_size();
  run = latest = state;
  map.attach(module, state.lab ? exports : null);
  if (facts === null) {
    facts = pageFacts(state.instance);
    palette = pagePalette(facts.palettes, (index) => {
      if (latest !== null) latest.instance.exports.pendulums_palette(index);
    });
    palette.fromAddress(location.hash);
    language = pageLanguage(facts.languages, (index) => {
      if (latest !== null) latest.instance.exports.pendulums_language(index);
    });
    language.fromAddress(location.hash);
    screen = canvasView(canvas, facts, geometry);
    screen.blank();
    saves = pageSaves(() => run, () => shownRgba(), facts, (text) => labButtons.say(text),
      () => layOut(), (k) => { if (run !== null) handKey(run, k); });
    applyPageWords(readPageWords(state.instance));
  }
  saves.setMode(state.lab);
  fields.setMode(state.lab);
  palette.setup();
  language.setup();
  if (!controlsBuilt) {
    controls.build(keyRows(state, 0));
    labButtons.build(keyRows(state, 1));
    controlsBuilt = true;
    layOut();
  }
  // Saying lays the page out again, the picture with it.
  const refused = state.lab ? prepareLab(state.instance, lab) : "";
  speech.clear();
  // Less motion asked for: the laboratory starts paused, at t = 0.
  if (state.lab && reducedMotion()) {
    state.instance.exports.pendulums_lab_start_paused();
    state.stillNote = [refused, pageWords.hostLines.labReducedMotion].filter(Boolean).join(" ");
  }
  labButtons.say(state.stillNote || refused);
  state.refused = refused;
  loop();
}

// Another language: the program prints its screens again by itself; the page fills its own
// words again, its buttons' labels and tips and the lines under the picture among them.
document.addEventListener(LANGUAGE_EVENT, () => {
  if (latest !== null) applyPageWords(readPageWords(latest.instance));
});

// From the running presentation to the laboratory with those settings: the running instance is
// dropped, and a fresh one starts. Back from the laboratory, Leave ends it and Start again is the
// presentation.
function switchTo(lab) {
  if (module === null) return;
  showAddress(labHash(lab));
  if (run !== null) saves.ended(run);  // what it recorded is handed over
  run = null;
  start(lab);
}

// The buttons of a mode's key rows (hosts/browser/key_rows_exports.cpp): lab 1 the laboratory's,
// 0 the presentation's.
function keyRows(state, lab) {
  const length = state.instance.exports.pendulums_key_rows(lab);
  const text = new Uint8Array(state.memory.buffer, state.instance.exports.pendulums_key_rows_text(),
    length);
  return JSON.parse(new TextDecoder().decode(text));
}

// The RGBA bytes of the raster the running instance last presented, or null before it has.
function shownRgba() {
  if (run === null || run.imagePointer === 0) return null;
  return new Uint8ClampedArray(run.memory.buffer, run.imagePointer, facts.width * facts.height * 4);
}

function draw(state, pointer, x, y, w, h) {
  // Views of linear memory go stale when it grows; make them again when it has.
  if (state.imageBuffer !== state.memory.buffer || state.imagePointer !== pointer) {
    const bytes =
      new Uint8ClampedArray(state.memory.buffer, pointer, facts.width * facts.height * 4);
    state.imageData = new ImageData(bytes, facts.width, facts.height);
    state.imageBuffer = state.memory.buffer;
    state.imagePointer = pointer;
  }
  screen.show(state.imageData, x, y, w, h);
  const now = performance.now();
  if (state.phase === "title" && stats.titleAt === null) stats.titleAt = now;
  remember(stats.presents, now);
  ++stats.refreshes;
}

// Runs the program until its next refresh (or its end).
function resume(state) {
  const exports = state.instance.exports;
  const began = performance.now();
  if (state.started) exports.asyncify_start_rewind(state.asyncifyData);
  state.started = true;
  exports.pendulums_run();
  remember(stats.wasmMs, performance.now() - began);
  const suspended = exports.asyncify_get_state() === ASYNCIFY_UNWINDING;
  if (suspended) exports.asyncify_stop_unwind();
  // The page may call in again only once the stack is unwound.
  if (state.lab && run === state) {
    const version = state.addressVersion;
    state.addressVersion = followLab(state.instance, state.addressVersion);
    // The fields follow the settings as the address does, the rod length as the readout shows it.
    if (state.addressVersion !== version) {
      fields.follow(labHashOf(state.instance) ?? "", exports.pendulums_lab_reading(26));
    }
  }
  if (run === state) saves.afterRefresh(state);
  if (run === state && state.lab) map.feed();
  return suspended;
}

// The program's pacer, the window's own, says at which of the display's frames a refresh is due:
// its pace is the same whatever the display's rate, and after a background tab or a stall it
// starts again from now rather than catch up in a burst. The page has one chain of frames, for
// whichever instance is running: a new instance takes it over, however many start between two
// frames, and it ends when none runs.
let looping = false;
function loop() {
  if (looping) return;
  looping = true;
  requestAnimationFrame(frame);
}

function frame() {
  const state = run;
  if (state !== null) tick(state);
  if (run === null) {
    looping = false;
    return;
  }
  requestAnimationFrame(frame);
}

function tick(state) {
  const now = performance.now();
  // Held by Pause: no refresh runs, and the pacer, not asked meanwhile, starts again afterwards
  // rather than catch up.
  const held = state.instance.exports.pendulums_held() !== 0;
  showStatus(state, held, now);
  if (held) return;
  if (!state.instance.exports.pendulums_pace(now)) return;
  let more = false;
  try {
    more = resume(state);
  } catch (error) {
    console.error(error);
  }
  if (more) speak(state, now);
  if (!more) finish(state);
  remember(stats.callbackMs, performance.now() - now);
}

// What a screen reader hears after a refresh: the presentation's screen once it is shown, the
// laboratory's readout. With less motion asked for, each scene holds its first frame as Pause
// does, until a key or a tap.
function speak(state, now) {
  const exports = state.instance.exports;
  if (state.lab) {
    speech.lab(state.instance, now);
    if (state.stillNote !== "" && exports.pendulums_lab_reading(5) === 0) {
      state.stillNote = "";
      labButtons.say(state.refused);
    }
    return;
  }
  const spoken = `${state.phase} ${state.phaseIndex}`;
  if (spoken === state.spoken) return;
  state.spoken = spoken;
  speech.screen(state.instance, facts.phases, state.phase, state.phaseIndex, now);
  if (state.phase === "animation" && reducedMotion()) exports.pendulums_hold();
}

// The line under the picture: the hint of the keys for the presentation's first seconds, from
// its first refresh on, and the pause's while Pause holds.
function showStatus(state, held, now) {
  if (state.hintFrom === null && state.started) state.hintFrom = now;
  const hint = !state.lab && state.hintFrom !== null &&
    now - state.hintFrom < facts.hostLines.hintSeconds * 1000;
  const touch = touchScreen();
  const lines = pageWords.hostLines;
  const line = held ? (touch ? lines.touchPaused : lines.paused)
    : hint ? (touch ? lines.touchHint : lines.hint) : "";
  if (status.textContent !== line) status.textContent = line;
  controls.setHeld(held);
}

function finish(state) {
  if (run !== state) return;
  saves.ended(state);
  run = null;
  map.attach(module, null);
  status.textContent = "";
  speech.showReadout(false);
  controls.setHeld(false);
  screen.blank();
  controls.setRunning(false);
  labButtons.setRunning(false);
  pointer.setEnabled(false);
  endedLab = state.lab;
  sayEnded();
  speech.announce(document.getElementById("message").textContent);
  // "Start again" is not focused: the Space that ended the presentation, pressed once too often,
  // must not start it again at once.
  document.getElementById("ended").hidden = false;
}

// The line that says which run has ended, in the words in force; endedLab is null while one runs.
let endedLab = null;
function sayEnded() {
  if (endedLab === null) return;
  document.getElementById("message").textContent =
    endedLab ? pageWords.texts.labEnded : pageWords.texts.presentationEnded;
}
onPageWords(sayEnded);

// ---- Keys: the WebAssembly decides what each keydown means ----------------------------------

const encoder = new TextEncoder();

// Hands a keydown's code, key and flags to pendulums_key and returns its answer.
function tellKey(state, k) {
  const text = new Uint8Array(state.memory.buffer, state.keyText, state.keyTextSize);
  const code = encoder.encodeInto(k.code || "", text.subarray(0, state.keyTextSize / 2));
  const key = encoder.encodeInto(k.key || "", text.subarray(code.written));
  return state.instance.exports.pendulums_key(code.written, key.written, !!k.ctrl, !!k.alt,
    !!k.altGraph, !!k.meta, !!k.repeat, !!k.composing);
}

function handKey(state, k) {
  const answer = tellKey(state, k);
  if (answer & facts.keyAnswer.dropped) ++stats.dropped;
  if (answer & facts.keyAnswer.fullScreen) toggleFullScreen();
  return answer;
}

function toggleFullScreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (document.documentElement.requestFullscreen) {
    document.documentElement.requestFullscreen().catch(() => {});
  }
}

window.addEventListener("keydown", (event) => {
  if (latest === null) return;  // still loading
  if (controls.ownsKey(event)) {
    lastKeyAnswer = 0;
    return;
  }
  const answer = handKey(latest, {
    code: event.code, key: event.key, ctrl: event.ctrlKey, alt: event.altKey,
    altGraph: event.getModifierState ? event.getModifierState("AltGraph") : false,
    meta: event.metaKey, repeat: event.repeat, composing: event.isComposing,
  });
  lastKeyAnswer = answer;
  if (answer & facts.keyAnswer.handled) event.preventDefault();
});

// The picture takes what the window leaves above the controls. In the laboratory, where it
// would be narrower than its readout can be read at, the readout comes under it as text too.
// On a page as narrow as a phone's the laboratory's picture has the whole width however many
// controls it has, and the page scrolls to them (page.css); the presentation's few fit beside.
const READOUT_UNDER_WIDTH = 600, PHONE_WIDTH = 600;
function layOut() {
  if (screen === null) return;
  const lab = run !== null && run.lab;
  const room = () => {
    const height = window.innerHeight - controls.heightBelow();
    const width = window.innerWidth;
    return [width, lab && width <= PHONE_WIDTH ? Math.max(height, width * 0.75) : height];
  };
  speech.showReadout(false);
  if (lab) {
    const [width, height] = room();
    const fit = geometry.letterbox(Math.floor(width), Math.floor(height));
    speech.showReadout(fit.w < READOUT_UNDER_WIDTH);
  }
  screen.layOut(...room());
}
window.addEventListener("resize", layOut);

document.getElementById("again").addEventListener("click", () => {
  if (module === null) {
    location.reload();  // the load failed: try it again from the start
  } else if (run === null) {
    showAddress("");
    start();
  }
});

// The laboratory from the end of either: with the settings it was left at, or its defaults.
document.getElementById("lab").addEventListener("click", () => {
  if (module === null || run !== null) return;
  const settings = labSettingsOf(location.hash) ?? "";
  showAddress(labHash(settings));
  start(settings);
});

// An address of another laboratory typed or pasted into this page starts it afresh; so does going
// back from one to the presentation.
window.addEventListener("hashchange", () => {
  if (palette !== null) palette.fromAddress(location.hash);
  if (language !== null) language.fromAddress(location.hash);
  const lab = labSettingsOf(location.hash);
  if (module === null || (lab === null && (run === null || !run.lab))) return;
  // Only the palette or the language changed: the laboratory goes on.
  if (run !== null && run.lab && lab !== null &&
      withoutPageChoices(labHashOf(run.instance) ?? "") === withoutPageChoices(location.hash)) return;
  if (run !== null) saves.ended(run);  // the running instance is dropped, its recording handed over
  run = null;
  start(lab);
});

// ---- Hooks for the tests ------------------------------------------------------------------

window.pendulums = {
  phase: () => (run ? { phase: run.phase, index: run.phaseIndex } : { phase: "ended", index: 0 }),
  ended: () => run === null,
  // Whether Pause holds the picture, and the line under it.
  held: () => (run ? run.instance.exports.pendulums_held() !== 0 : false),
  status: () => status.textContent,
  // What the live region says now, for a screen reader.
  said: () => speech.said(),
  stats: () => ({
    ...stats, presents: stats.presents.slice(), wasmMs: stats.wasmMs.slice(),
    callbackMs: stats.callbackMs.slice(),
  }),
  // pendulums_key's answer to the last keydown (hosts/browser/page_keys.h), 0 for none.
  lastKeyAnswer: () => lastKeyAnswer,
  raster: () => (screen ? screen.rasterBase64() : ""),
  // The colour numbers the program last presented, as base64, to hold the canvas against.
  programRaster: () => {
    if (run === null) return "";
    const bytes = new Uint8Array(run.memory.buffer, run.instance.exports.pendulums_raster(),
      facts.width * facts.height);
    return base64(bytes);
  },
  state: (i) => (run ? run.instance.exports.pendulums_state(i) : 0),
  // "presentation", "lab" or "ended".
  mode: () => (run ? (run.lab ? "lab" : "presentation") : "ended"),
  // The palette's name the page shows in.
  palette: () => (palette ? palette.name() : "standard"),
  // The code of the language the page shows in.
  language: () => (language ? language.code() : "en"),
  // The laboratory's readings of pendulums_lab_reading: 0 a, 1 w, 2 c, 3 links, 4 t, 5 paused...
  lab: (i) => (run && run.lab ? run.instance.exports.pendulums_lab_reading(i) : 0),
  // The program's answers the page reads by (page_facts.js): the raster's size, the phases, the
  // bits of pendulums_key's answer, the pointer's kinds, the laboratory's panels; null until the
  // first instance starts.
  facts: () => facts,
  // How many workers find the laboratory's map (0: its refreshes do), and the map as its CSV.
  mapWorkers: () => map.working(),
  mapCsv: () => {
    if (run === null || !run.lab) return "";
    const exports = run.instance.exports;
    const length = exports.pendulums_lab_map_csv();
    return new TextDecoder().decode(
      new Uint8Array(run.memory.buffer, exports.pendulums_lab_csv_text(), length));
  },
  // The page's words as the newest instance gives them (page_words.js), and the fill of every
  // text from such words, which a change of language calls again.
  pageWords: () => (latest ? readPageWords(latest.instance) : null),
  applyPageWords,
};

// ---- Start --------------------------------------------------------------------------------

// Where the WebAssembly cannot be reached, page_fallback.js has said how to serve the page.
if (wasmReachable()) load();

function load() {
  wasmBytes()
    .then((bytes) => WebAssembly.compile(bytes))
    .then((compiled) => {
      module = compiled;
      start(labSettingsOf(location.hash));
    })
    .catch((error) => {
      console.error(error);
      // "Try again" loads the page afresh rather than starting what did not start.
      module = null;
      run = null;
      controls.setRunning(false);
      document.getElementById("message").textContent =
        `The demonstration could not start: ${error.message}`;
      document.getElementById("again").textContent = "Try again";
      document.getElementById("lab").hidden = true;
      document.getElementById("ended").hidden = false;
    });
}
