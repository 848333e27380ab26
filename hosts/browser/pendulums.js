// The browser side of the demonstration: loads pendulums.wasm, paces it at 60 refreshes a second,
// shows its raster on the canvas and hands it the keys.
"use strict";

(() => {
  const WIDTH = 640;
  const HEIGHT = 350;
  const FRAME_MS = 1000 / 60;
  // The phases of the run, in the order of sim/run_state.h.
  const PHASES = ["starting", "title", "panel", "animation", "closing", "ended"];

  // ---- Keys ---------------------------------------------------------------------------------
  // As the desktop reads them: a character as typed, or 0 followed by the PC scan code.

  // Keys that give a control character whatever the modifiers.
  const CONTROL_KEYS = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };
  const SCAN_CODES = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
    Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    F11: 133, F12: 134,
  };
  // With Alt, a key that types a character gives 0 and its PC code, by physical position.
  const ALT_CODES = {
    KeyQ: 16, KeyW: 17, KeyE: 18, KeyR: 19, KeyT: 20, KeyY: 21, KeyU: 22, KeyI: 23, KeyO: 24,
    KeyP: 25, KeyA: 30, KeyS: 31, KeyD: 32, KeyF: 33, KeyG: 34, KeyH: 35, KeyJ: 36, KeyK: 37,
    KeyL: 38, KeyZ: 44, KeyX: 45, KeyC: 46, KeyV: 47, KeyB: 48, KeyN: 49, KeyM: 50,
    Digit1: 120, Digit2: 121, Digit3: 122, Digit4: 123, Digit5: 124, Digit6: 125, Digit7: 126,
    Digit8: 127, Digit9: 128, Digit0: 129, Minus: 130, Equal: 131,
    BracketLeft: 26, BracketRight: 27, Semicolon: 39, Quote: 40, Backquote: 41, Backslash: 43,
    Comma: 51, Period: 52, Slash: 53, Space: 57, IntlBackslash: 86,
    NumpadDivide: 53, NumpadMultiply: 55, NumpadSubtract: 74, NumpadAdd: 78,
  };
  // Unicode code points of the code page 437 bytes 128 to 255: typed characters are read as
  // that code page's bytes, as on the desktop.
  const CP437_HIGH = [
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
  ];

  function codePage437(codePoint) {
    if (codePoint >= 0x20 && codePoint <= 0x7e) return codePoint;
    const i = CP437_HIGH.indexOf(codePoint);
    return i < 0 ? -1 : 128 + i;
  }

  // The letter the key types in the layout, else the letter at its place on the keyboard (a
  // layout without Latin letters still has Ctrl+C), else null.
  function letterOf(event) {
    if (event.key && /^[a-zA-Z]$/.test(event.key)) return event.key.toLowerCase();
    const m = /^Key([A-Z])$/.exec(event.code || "");
    return m ? m[1].toLowerCase() : null;
  }

  // What a keydown means: {shortcut}, {interrupt}, {press: [c0, c1]}, or null for nothing.
  function translateKey(event) {
    if (event.isComposing) return null;
    const key = event.key || "";
    // AltGr arrives as Ctrl+Alt on some systems: either way the character is what was typed.
    const altGr = (event.getModifierState && event.getModifierState("AltGraph")) ||
      (event.ctrlKey && event.altKey);
    const ctrl = event.ctrlKey && !altGr, alt = event.altKey && !altGr;
    if (ctrl && (key === "Cancel" || event.code === "Pause" || event.code === "ScrollLock" ||
                 letterOf(event) === "c")) {
      // Held down, it acts once: a second interrupt would answer the break prompt.
      return event.repeat ? null : { interrupt: true };
    }
    if (alt && key === "Enter") return event.repeat ? null : { shortcut: "fullscreen" };
    if (key in CONTROL_KEYS) return { press: [CONTROL_KEYS[key], 0] };
    if (key in SCAN_CODES) return { press: [0, SCAN_CODES[key]] };
    if (key === "Clear" && event.code === "Numpad5") return { press: [0, 76] };
    if (event.metaKey) return null;  // the system's own shortcuts
    if (ctrl) {
      const letter = letterOf(event);
      if (letter) return { press: [letter.charCodeAt(0) - 96, 0] };
      const bracket = { "[": 27, "\\": 28, "]": 29 }[key];
      return bracket ? { press: [bracket, 0] } : null;
    }
    if (alt) {
      const letter = letterOf(event);
      const code = letter ? ALT_CODES[`Key${letter.toUpperCase()}`] : ALT_CODES[event.code];
      return code ? { press: [0, code] } : null;
    }
    const characters = [...key];
    if (characters.length === 1) {
      const byte = codePage437(characters[0].codePointAt(0));
      return byte >= 0 ? { press: [byte, 0] } : null;
    }
    return null;  // modifiers alone, dead keys, keys the program has no code for
  }

  // ---- The canvas ---------------------------------------------------------------------------

  const canvas = document.getElementById("screen");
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

  function layOut() {
    const dpr = window.devicePixelRatio || 1;
    const cssWidth = Math.max(1, Math.min(window.innerWidth, (window.innerHeight * 4) / 3));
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
  }

  function showSource() {
    upscaledContext.drawImage(source, 0, 0, upscaled.width, upscaled.height);
    view.drawImage(upscaled, 0, 0, canvas.width, canvas.height);
  }

  function blank() {
    sourceContext.fillStyle = "#000";
    sourceContext.fillRect(0, 0, WIDTH, HEIGHT);
    showSource();
  }

  // ---- Statistics, read by the tests and shown nowhere ----------------------------------------

  const stats = {
    titleAt: null,      // performance.now() at the first refresh of the title screen
    presents: [],       // performance.now() of the most recent refreshes
    wasmMs: [],         // WebAssembly time of the most recent frames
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
  let run = null;  // the running instance and its state, or null once it has ended

  // The few calls a wasm32-wasi libc may make, answered so that nothing leaves the page.
  function wasiShim(getMemory) {
    const ENOSYS = 52, EBADF = 8;
    const known = {
      fd_write(fd, iovs, iovsLength, writtenPtr) {
        const memory = new DataView(getMemory().buffer);
        let text = "", total = 0;
        for (let i = 0; i < iovsLength; ++i) {
          const base = memory.getUint32(iovs + 8 * i, true);
          const length = memory.getUint32(iovs + 8 * i + 4, true);
          text += new TextDecoder().decode(new Uint8Array(getMemory().buffer, base, length));
          total += length;
        }
        if (fd !== 1 && fd !== 2) return EBADF;
        (fd === 2 ? console.error : console.log)(text);
        memory.setUint32(writtenPtr, total, true);
        return 0;
      },
      environ_sizes_get(countPtr, sizePtr) {
        const memory = new DataView(getMemory().buffer);
        memory.setUint32(countPtr, 0, true);
        memory.setUint32(sizePtr, 0, true);
        return 0;
      },
      args_sizes_get(countPtr, sizePtr) { return known.environ_sizes_get(countPtr, sizePtr); },
      environ_get() { return 0; },
      args_get() { return 0; },
      proc_exit(code) { throw new Error(`pendulums.wasm exited with status ${code}`); },
    };
    return new Proxy(known, {
      get: (target, name) => target[name] || (() => ENOSYS),
    });
  }

  function start() {
    const message = document.getElementById("ended");
    message.hidden = true;
    const state = {
      instance: null,
      memory: null,
      inbox: 0,
      inboxCapacity: 0,
      asyncifyData: 0,
      asyncifyStackSize: 0,
      phase: "starting",
      phaseIndex: 0,
      due: 0,
      imageData: null,
      imageBuffer: null,
    };
    const imports = {
      pendulums: {
        present(pointer) {
          const exports = state.instance.exports;
          if (exports.asyncify_get_state() === ASYNCIFY_REWINDING) {
            exports.asyncify_stop_rewind();
            return;
          }
          draw(state, pointer);
          const header = new Uint32Array(state.memory.buffer, state.asyncifyData, 2);
          header[0] = state.asyncifyData + 8;
          header[1] = state.asyncifyData + 8 + state.asyncifyStackSize;
          exports.asyncify_start_unwind(state.asyncifyData);
        },
        handBack() { blank(); },
        phase(phase, index) {
          state.phase = PHASES[phase] || String(phase);
          state.phaseIndex = index;
        },
      },
      wasi_snapshot_preview1: wasiShim(() => state.memory),
    };
    state.instance = new WebAssembly.Instance(module, imports);
    state.memory = state.instance.exports.memory;
    const exports = state.instance.exports;
    exports._initialize();
    state.inbox = exports.pendulums_inbox();
    state.inboxCapacity = exports.pendulums_inbox_capacity();
    state.asyncifyData = exports.pendulums_asyncify_data();
    state.asyncifyStackSize = exports.pendulums_asyncify_stack_size();
    state.started = false;
    run = state;
    state.due = performance.now();
    requestAnimationFrame(tick);
  }

  function draw(state, pointer) {
    // Views of linear memory go stale when it grows; make them again when it has.
    if (state.imageBuffer !== state.memory.buffer || state.imagePointer !== pointer) {
      const bytes = new Uint8ClampedArray(state.memory.buffer, pointer, WIDTH * HEIGHT * 4);
      state.imageData = new ImageData(bytes, WIDTH, HEIGHT);
      state.imageBuffer = state.memory.buffer;
      state.imagePointer = pointer;
    }
    sourceContext.putImageData(state.imageData, 0, 0);
    showSource();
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
    if (exports.asyncify_get_state() === ASYNCIFY_UNWINDING) {
      exports.asyncify_stop_unwind();
      return true;
    }
    return false;
  }

  // Refresh n is due at a fixed time from the start, so the pace is 60 a second whatever the
  // display's rate; a frame early by less than a quarter refresh counts as on time, so that a
  // 60 Hz display's jitter costs no frames.
  function tick() {
    const state = run;
    if (state === null) return;
    const now = performance.now();
    if (now < state.due - FRAME_MS / 4) {
      requestAnimationFrame(tick);
      return;
    }
    // After a background tab or a stall the pace starts again from now: no burst to catch up.
    if (now - state.due > 4 * FRAME_MS) state.due = now;
    state.due += FRAME_MS;
    let more = false;
    try {
      more = resume(state);
    } catch (error) {
      console.error(error);
    }
    if (more) {
      requestAnimationFrame(tick);
    } else {
      finish(state);
    }
  }

  function finish(state) {
    if (run !== state) return;
    run = null;
    blank();
    document.getElementById("ended").hidden = false;
    document.getElementById("again").focus();
  }

  function post(state, c0, c1) {
    const memory = new Uint32Array(state.memory.buffer, state.inbox, 3);
    const written = memory[0], read = memory[1];
    if (((written - read) >>> 0) >= state.inboxCapacity) {
      ++stats.dropped;
      return;
    }
    const slot = state.inbox + 12 + 2 * (written % state.inboxCapacity);
    const bytes = new Uint8Array(state.memory.buffer, slot, 2);
    bytes[0] = c0;
    bytes[1] = c1;
    memory[0] = (written + 1) >>> 0;
  }

  function request(state, code) {
    new Uint32Array(state.memory.buffer, state.inbox, 3)[2] = code;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  window.addEventListener("keydown", (event) => {
    const meaning = translateKey(event);
    if (meaning === null) return;
    if (meaning.shortcut === "fullscreen") {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    const state = run;
    if (state === null) return;  // the page's own button has the keys after the end
    event.preventDefault();
    if (meaning.interrupt) {
      request(state, 1);
    } else {
      post(state, meaning.press[0], meaning.press[1]);
    }
  });
  window.addEventListener("resize", layOut);

  document.getElementById("again").addEventListener("click", () => {
    if (run === null) start();
  });

  // ---- Hooks for the tests ------------------------------------------------------------------

  window.pendulums = {
    translateKey,
    phase: () => (run ? { phase: run.phase, index: run.phaseIndex } : { phase: "ended", index: 0 }),
    ended: () => run === null,
    stats: () => ({ ...stats, presents: stats.presents.slice(), wasmMs: stats.wasmMs.slice() }),
    // The last raster handed to the canvas, as base64 RGBA.
    raster: () => {
      const bytes = sourceContext.getImageData(0, 0, WIDTH, HEIGHT).data;
      let text = "";
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },
    state: (i) => (run ? run.instance.exports.pendulums_state(i) : 0),
    inboxWaiting: () => {
      if (!run) return 0;
      const memory = new Uint32Array(run.memory.buffer, run.inbox, 2);
      return (memory[0] - memory[1]) >>> 0;
    },
  };

  // ---- Start --------------------------------------------------------------------------------

  layOut();
  blank();
  fetch("pendulums.wasm")
    .then((response) => {
      if (!response.ok) throw new Error(`pendulums.wasm: ${response.status}`);
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes))
    .then((compiled) => {
      module = compiled;
      start();
    })
    .catch((error) => {
      console.error(error);
      const message = document.getElementById("ended");
      message.querySelector("p").textContent = `The demonstration could not start: ${error.message}`;
      message.hidden = false;
    });
})();
