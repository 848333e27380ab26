// The web page in headless Chromium, and the core built for wasm32 under node's WASI, each
// compared with the desktop build. `make web-test` builds what it needs and runs it; by hand,
// from the repository root (the build folders default to build/ and build-web/):
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/page.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webDir = path.resolve(root, process.env.PENDULUMS_WEB_BUILD || "build-web");
const desktop = path.resolve(root, process.env.PENDULUMS_DESKTOP_BUILD || "build");
// Figures and screenshots, beside the web build's own twin.
const outDir = path.join(webDir, "tests", "web");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "pendulums-web-"));
const WIDTH = 640, HEIGHT = 350;
const PALETTE = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];
const SCREENS = ["title", ...Array.from({ length: 10 }, (_, k) => `panel-${k}`), "scene-1",
  "closing-1", "closing-2", "closing-3"];
const figures = {};

// ---- helpers -------------------------------------------------------------------------------

function run(command, args, options = {}) {
  const result = spawnSync(command, args, { encoding: "utf8", maxBuffer: 1 << 26, ...options });
  if (result.status !== 0) {
    throw new Error(`${command} ${args.join(" ")} failed (${result.status}): ${result.stderr}`);
  }
  return result.stdout;
}

// The twin program of twin.cpp, as CMake built it in each build.
function findTwins() {
  const native = path.join(desktop, "pendulums-twin");
  const wasm = path.join(webDir, "pendulums-twin.wasm");
  for (const file of [native, wasm]) {
    assert.ok(fs.existsSync(file), `${file} is missing: run \`make web-test\``);
  }
  return { native, wasm };
}

function runWasi(wasm, args) {
  const runner = path.join(work, "wasi-run.mjs");
  fs.writeFileSync(runner, `
    import { WASI } from "node:wasi";
    import fs from "node:fs";
    const wasi = new WASI({ version: "preview1", args: process.argv.slice(2), returnOnExit: true });
    const module = await WebAssembly.compile(fs.readFileSync(process.argv[2]));
    const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
    process.exitCode = wasi.start(instance);
  `);
  return run(process.execPath, ["--no-warnings", runner, wasm, ...args]);
}

function parseTrajectory(text) {
  return text.trim().split("\n").map((line) => line.split(" ").map(Number));
}

// Colour numbers of an RGBA raster; -1 for a colour outside the palette.
function colourNumbers(rgba) {
  const byColour = new Map(PALETTE.map((c, i) => [c, i]));
  const out = new Int8Array(WIDTH * HEIGHT);
  for (let i = 0; i < out.length; ++i) {
    const c = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
    out[i] = byColour.has(c) && rgba[4 * i + 3] === 255 ? byColour.get(c) : -1;
  }
  return out;
}

// The colour numbers of an indexed PNG whose palette entry i is colour number i.
function decodeIndexedPng(file) {
  const data = fs.readFileSync(file);
  let offset = 8, width = 0, height = 0, depth = 0, type = 0;
  const idat = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const kind = data.toString("latin1", offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
    } else if (kind === "IDAT") {
      idat.push(body);
    }
    offset += 12 + length;
  }
  assert.equal(type, 3, `${file}: not an indexed PNG`);
  assert.ok([1, 2, 4, 8].includes(depth), `${file}: bit depth ${depth}`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = Math.ceil((width * depth) / 8);
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x > 0 ? rows[y * stride + x - 1] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x > 0 && y > 0 ? rows[(y - 1) * stride + x - 1] : 0;
      const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
      const predictor = [0, a, b, (a + b) >> 1,
        pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + x] = (line[x] + predictor) & 255;
    }
  }
  const out = new Int8Array(width * height);
  const perByte = 8 / depth, mask = (1 << depth) - 1;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const byte = rows[y * stride + Math.floor(x / perByte)];
      out[y * width + x] = (byte >> ((perByte - 1 - (x % perByte)) * depth)) & mask;
    }
  }
  return { width, height, pixels: out };
}

// Equal rasters, or a message that says how many pixels differ and where the first one is.
function assertSameRaster(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: size`);
  let differing = 0, first = -1;
  for (let i = 0; i < actual.length; ++i) {
    if (actual[i] !== expected[i]) {
      if (first < 0) first = i;
      ++differing;
    }
  }
  if (differing > 0) {
    const file = path.join(work, `${what.replace(/[^\w-]+/g, "_")}-actual.bin`);
    fs.writeFileSync(file, Buffer.from(actual.buffer));
    const x = first % WIDTH, y = Math.floor(first / WIDTH);
    assert.fail(`${what}: ${differing} pixels differ, the first at (${x}, ${y}): ` +
      `${actual[first]} where ${expected[first]} was expected; written to ${file}`);
  }
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = values.reduce((s, v) => s + v, 0) / values.length;
  const sd = Math.sqrt(values.reduce((s, v) => s + (v - mean) ** 2, 0) / values.length);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { mean, sd, min: sorted[0], p50: at(0.5), p99: at(0.99), max: sorted.at(-1) };
}

function chromiumPath() {
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" });
  assert.equal(found.status, 0, "chromium is not on PATH (scripts/install-deps test installs it)");
  return found.stdout.trim();
}

function serve(dir) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
  const server = http.createServer((request, response) => {
    const name = request.url === "/" ? "index.html" : decodeURIComponent(request.url.slice(1));
    const file = path.join(dir, path.basename(name));
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { "content-type": types[path.extname(file)] || "text/plain" });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// ---- the core under node's WASI -------------------------------------------------------------

let twins;
const reference = {};  // screen name -> colour numbers from the native build

before(() => {
  assert.ok(fs.existsSync(path.join(webDir, "pendulums.wasm")), "run `make web` first");
  twins = findTwins();
  const dir = path.join(work, "native");
  fs.mkdirSync(dir);
  run(twins.native, ["screens", dir]);
  for (const name of SCREENS) {
    reference[name] = new Int8Array(fs.readFileSync(path.join(dir, `${name}.bin`)));
  }
});

describe("the core built for wasm32, under node's WASI", () => {
  test("walks the same screens, pixel for pixel, as the native build", () => {
    assert.equal(runWasi(twins.wasm, ["screens"]), run(twins.native, ["screens"]));
  });

  // The libm compiled into the .wasm rounds some sines and cosines differently from glibc, so
  // the chaotic scenes part after a few hundred frames; over a short horizon they agree closely.
  test("physics agrees with the native build within 1e-9 over 100 frames", (t) => {
    for (const scene of [0, 3, 8]) {
      const frames = 400;
      const native = parseTrajectory(run(twins.native, ["trajectory", scene, frames]));
      const wasm = parseTrajectory(runWasi(twins.wasm, ["trajectory", scene, frames]));
      assert.equal(wasm.length, frames);
      assert.equal(native.length, frames);
      let firstBitDifference = null, horizon = 0, whole = 0;
      for (let f = 0; f < frames; ++f) {
        for (let i = 1; i < 8; ++i) {
          const d = Math.abs(native[f][i] - wasm[f][i]);
          if (d !== 0 && firstBitDifference === null) firstBitDifference = f + 1;
          if (f < 100) horizon = Math.max(horizon, d);
          whole = Math.max(whole, d);
        }
      }
      assert.ok(horizon < 1e-9, `scene ${scene}: differs by ${horizon} within 100 frames`);
      t.diagnostic(`scene ${scene}: first difference in the last bits at frame ` +
        `${firstBitDifference ?? "none"}; largest difference ${horizon.toExponential(2)} over 100 ` +
        `frames, ${whole.toExponential(2)} over ${frames}`);
    }
  });
});

// ---- the page in Chromium -------------------------------------------------------------------

// The bits of pendulums_key's answer (hosts/browser/page_keys.h).
const KEY = { handled: 1, fullScreen: 2, interrupt: 4, press: 8, dropped: 16 };

// What a keydown meant, from pendulums_key's answer: a press, the break, full screen or nothing.
function keyMeaning(answer) {
  if (answer & KEY.press) return { press: [(answer >>> 16) & 255, (answer >>> 24) & 255] };
  if (answer & KEY.interrupt) return { interrupt: true };
  if (answer & KEY.fullScreen) return { shortcut: "fullscreen" };
  return null;
}

// The presentation waits for a key 24 times: the title, ten panels, ten scenes, three closings.
const WAITS = 24;

describe("the page in headless Chromium", () => {
  let server, browser, origin;

  before(async () => {
    server = await serve(webDir);
    origin = `http://127.0.0.1:${server.address().port}/`;
    const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
    browser = await chromium.launch({
      executablePath: chromiumPath(),
      args: asRoot ? ["--no-sandbox"] : [],
    });
    figures.chromium = browser.version();
    const pkg = JSON.parse(fs.readFileSync(path.join(here, "node_modules/playwright-core/package.json")));
    figures.playwrightCore = pkg.version;
    fs.mkdirSync(outDir, { recursive: true });
  });

  after(async () => {
    await browser?.close();
    server?.close();
    const wasm = fs.readFileSync(path.join(webDir, "pendulums.wasm"));
    figures.wasmBytes = wasm.length;
    figures.wasmGzipBytes = zlib.gzipSync(wasm, { level: 9 }).length;
    const file = path.join(outDir, "web-figures.json");
    fs.writeFileSync(file, `${JSON.stringify(figures, null, 2)}\n`);
    console.log(`# figures (also in ${path.relative(root, file)}):\n${JSON.stringify(figures, null, 2)}`);
  });

  // A fresh page for one test, loaded, with what it is asked most often; closed after the test.
  async function openPage(t, options = {}) {
    const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
    t.after(() => page.close());
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    if (options.initScript) await page.addInitScript(options.initScript);
    await page.goto(origin);
    const p = {
      page,
      errors,
      press: (key) => page.keyboard.press(key),
      waitPhase: (name, index = 0) => page.waitForFunction(
        ([n, i]) => { const s = window.pendulums?.phase(); return s?.phase === n && s.index === i; },
        [name, index], { timeout: 10000 }),
      raster: async () =>
        colourNumbers(Buffer.from(await page.evaluate(() => window.pendulums.raster()), "base64")),
      stats: () => page.evaluate(() => window.pendulums.stats()),
      waitRefreshes: async (n) => {
        const target = (await p.stats()).refreshes + n;
        await page.waitForFunction((m) => window.pendulums.stats().refreshes >= m, target);
      },
      waitEnded: () => page.waitForFunction(() => window.pendulums.ended(), null, { timeout: 10000 }),
      // Presses within one task, before the program polls once: they wait in the inbox.
      typeAhead: (count) => page.evaluate((n) => {
        for (let i = 0; i < n; ++i) {
          window.dispatchEvent(new KeyboardEvent("keydown", { key: "x", code: "KeyX", cancelable: true }));
        }
      }, count),
    };
    return p;
  }

  // Walks the presentation to its end by keys, one key per wait, and calls visit(name) at each
  // screen (title, panel-K, animation-K, closing-N) once it is shown.
  async function walk(p, visit) {
    await p.waitPhase("title");
    await p.waitRefreshes(2);
    await visit("title");
    for (let k = 0; k < 10; ++k) {
      await p.press("x");
      await p.waitPhase("panel", k);
      await visit(`panel-${k}`);
      await p.press("Enter");
      await p.waitPhase("animation", k);
      await visit(`animation-${k}`);
    }
    for (let n = 1; n <= 3; ++n) {
      await p.press(n === 1 ? "ArrowDown" : "F1");
      await p.waitPhase("closing", n);
      await visit(`closing-${n}`);
    }
    await p.press("Escape");
    await p.waitEnded();
  }

  test("the presentation, walked by keys to its end, shows the desktop's rasters", async (t) => {
    const p = await openPage(t);
    const check = async (name, what) => assertSameRaster(await p.raster(), reference[name], what);
    await walk(p, async (screen) => {
      if (screen === "title") {
        figures.navigationToTitleMs = (await p.stats()).titleAt;
        await check("title", "title");
        await p.page.screenshot({ path: path.join(outDir, "screenshot-title.png") });
      } else if (screen.startsWith("panel-")) {
        await check(screen, screen.replace("-", " "));
      } else if (screen.startsWith("closing-")) {
        await check(screen, `closing screen ${screen.slice(-1)}`);
      } else if (screen === "animation-1") {
        // Exactly upright and at rest: every frame is the same picture.
        await p.waitRefreshes(5);
        await check("scene-1", "scene 1");
        await p.waitRefreshes(30);
        await check("scene-1", "scene 1, 30 frames on");
      } else if (screen === "animation-3") {
        const stats0 = await p.stats();
        // Three seconds of refreshes at 60 a second.
        await p.waitRefreshes(180);
        const stats1 = await p.stats();
        const times = stats1.presents.filter((v) => v > stats0.presents.at(-1));
        const intervals = times.slice(1).map((v, i) => v - times[i]);
        const s = summary(intervals);
        figures.refreshRateHz = +(1000 / s.mean).toFixed(2);
        figures.refreshIntervalMs = Object.fromEntries(Object.entries(s).map(([n, v]) => [n, +v.toFixed(2)]));
        const wasm = summary(stats1.wasmMs.slice(-intervals.length));
        figures.wasmMsPerFrame = { mean: +wasm.mean.toFixed(3), p99: +wasm.p99.toFixed(3), max: +wasm.max.toFixed(3) };
        t.diagnostic(`refresh rate ${figures.refreshRateHz} Hz (60 expected), interval sd ` +
          `${s.sd.toFixed(2)} ms; WebAssembly ${wasm.mean.toFixed(3)} ms per frame`);
        // The vibrated pivot holds it up: after three seconds the rods are still near upright.
        for (let i = 0; i < 3; ++i) {
          const angle = await p.page.evaluate((j) => window.pendulums.state(j), i);
          assert.ok(Math.abs(angle) < 0.5, `scene 3: angle ${i + 1} is ${angle}`);
        }
        await p.page.screenshot({ path: path.join(outDir, "screenshot-scene-3.png") });
      }
    });
    assert.equal(await p.page.isVisible("#ended"), true, "the page says the presentation has ended");
    assert.match(await p.page.textContent("#ended"), /has ended/);
    assert.deepEqual(p.errors, []);
  });

  test("keys are read as on the desktop", async (t) => {
    // After the end the translation still answers each real keydown, and the presses go nowhere.
    const p = await openPage(t);
    await p.waitPhase("title");
    await p.typeAhead(WAITS);
    await p.waitEnded();
    await p.page.evaluate(() => {
      document.activeElement?.blur();  // so that Enter and Space do not press "Start again"
      window.seen = [];
      window.addEventListener("keydown", (e) => window.seen.push(
        { key: e.key, answer: window.pendulums.lastKeyAnswer(), kept: e.defaultPrevented }));
    });
    const modifiers = new Set(["Shift", "Control", "Alt", "Meta"]);
    // Events no keyboard of the test's layout sends, as a layout or a system that has them would.
    const synthetic = {
      "é": { key: "é" }, "€": { key: "€" },
      "Clear (keypad 5, Num Lock off)": { key: "Clear", code: "Numpad5" },
      "a while an input method composes": { key: "a", code: "KeyA", isComposing: true },
    };
    const table = [
      ["h", [104, 0]], ["Shift+H", [72, 0]], ["1", [49, 0]], ["Space", [32, 0]],
      ["Enter", [13, 0]], ["Escape", [27, 0]], ["Backspace", [8, 0]],
      ["Control+A", [1, 0]], ["Control+Z", [26, 0]],
      ["ArrowUp", [0, 72]], ["ArrowDown", [0, 80]], ["ArrowLeft", [0, 75]], ["ArrowRight", [0, 77]],
      ["Home", [0, 71]], ["End", [0, 79]], ["PageUp", [0, 73]], ["PageDown", [0, 81]],
      ["Insert", [0, 82]], ["Delete", [0, 83]], ["F1", [0, 59]], ["F10", [0, 68]],
      ["F11", [0, 133]], ["F12", [0, 134]], ["Alt+KeyQ", [0, 16]], ["Alt+KeyA", [0, 30]],
      ["Alt+KeyM", [0, 50]], ["Alt+Digit1", [0, 120]], ["Alt+Comma", [0, 51]],
      ["Control+BracketLeft", [27, 0]], ["Control+Enter", [13, 0]], ["é", [130, 0]], ["~", [126, 0]],
      ["€", null], ["Control+KeyC", "interrupt"], ["Control+Pause", "interrupt"], ["Tab", [9, 0]],
      ["Meta+KeyA", null], ["Clear (keypad 5, Num Lock off)", [0, 76]],
      ["a while an input method composes", null], ["Alt+Enter", "fullscreen"],
    ];
    for (const [key, expected] of table) {
      await p.page.evaluate(() => { window.seen = []; });
      if (key in synthetic) {
        await p.page.evaluate((init) => window.dispatchEvent(new KeyboardEvent("keydown", init)),
          synthetic[key]);
      } else {
        await p.press(key);
      }
      const seen = await p.page.evaluate(() => window.seen);
      const own = seen.filter((e) => !modifiers.has(e.key));
      assert.equal(own.length, 1, `${key}: ${JSON.stringify(seen)}`);
      const meaning = expected === "interrupt" ? { interrupt: true }
        : expected === "fullscreen" ? { shortcut: "fullscreen" }
          : expected === null ? null : { press: expected };
      assert.deepEqual(keyMeaning(own[0].answer), meaning, `key ${key}`);
      // With nothing running only the page's own shortcut is kept from the browser.
      assert.equal(own[0].kept, expected === "fullscreen", `${key}: kept from the browser`);
      for (const e of seen.filter((x) => modifiers.has(x.key))) {
        assert.equal(keyMeaning(e.answer), null, `${key}: the modifier ${e.key} alone means nothing`);
      }
    }
    assert.equal(await p.page.evaluate(() => window.pendulums.ended()), true);
  });

  test("while it runs the page keeps the keys it reads, and leaves the system's to the browser",
    async (t) => {
      const p = await openPage(t);
      await p.waitPhase("title");
      const kept = (init) => p.page.evaluate((i) =>
        !window.dispatchEvent(new KeyboardEvent("keydown", { cancelable: true, ...i })), init);
      assert.equal(await kept({ key: "Shift", code: "ShiftLeft", shiftKey: true }), false, "Shift");
      assert.equal(await kept({ key: "a", code: "KeyA", metaKey: true }), false, "Meta+A");
      assert.equal(await kept({ key: "F13", code: "F13" }), false, "a key without a code");
      assert.equal(await kept({ key: "x", code: "KeyX" }), true, "x");
      await p.waitPhase("panel", 0);
    });

  test("starting again runs a fresh presentation; Ctrl+C interrupts it", async (t) => {
    const p = await openPage(t);
    await p.waitPhase("title");
    await p.typeAhead(WAITS);
    await p.waitEnded();
    await p.page.click("#again");
    await p.waitPhase("title");
    await p.waitRefreshes(2);
    assertSameRaster(await p.raster(), reference.title, "title after starting again");
    await p.press("Control+KeyC");
    // The break prompt changes nothing but text rows 24 and 25.
    await p.waitRefreshes(3);
    const prompt = await p.raster();
    let changed = 0, outside = 0;
    for (let i = 0; i < prompt.length; ++i) {
      if (prompt[i] !== reference.title[i]) {
        ++changed;
        const y = Math.floor(i / WIDTH);
        if (y < 14 * 23 || y >= 14 * 25) ++outside;
      }
    }
    assert.ok(changed > 0, "the break prompt is shown");
    assert.equal(outside, 0, "the prompt is drawn only in text rows 24 and 25");
    // Past the prompt's pause of 30 refreshes, which drops the keys pressed during it.
    await p.waitRefreshes(40);
    await p.press("x");
    await p.waitEnded();
    assert.equal(await p.page.isVisible("#ended"), true);
    assert.deepEqual(p.errors, []);
  });

  test("keys typed ahead are kept in order up to the inbox's size, the rest dropped", async (t) => {
    const p = await openPage(t);
    await p.waitPhase("title");
    // Forty presses before the program polls once: 32 fit, 8 are dropped.
    await p.typeAhead(40);
    assert.equal((await p.stats()).dropped, 8);
    // The 32 pressed ahead carry the presentation's 24 waits to the end at once.
    await p.waitEnded();
  });

  test("the canvas keeps 4:3, centred, when the window changes shape", async (t) => {
    const { page } = await openPage(t);
    for (const [width, height] of [[1000, 500], [500, 900]]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction(([w, h]) => window.innerWidth === w && window.innerHeight === h,
        [width, height]);
      // The page lays out again on the resize event, which comes with the next frame.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
      const box = await page.evaluate(() => {
        const r = document.getElementById("screen").getBoundingClientRect();
        return { x: r.x, y: r.y, w: r.width, h: r.height };
      });
      assert.ok(Math.abs(box.w / box.h - 4 / 3) < 0.01, `${width}x${height}: ${box.w}x${box.h}`);
      assert.ok(Math.abs(box.x + box.w / 2 - width / 2) <= 1, "centred across");
      assert.ok(Math.abs(box.y + box.h / 2 - height / 2) <= 1, "centred down");
      assert.ok(box.w <= width + 0.5 && box.h <= height + 0.5, "inside the window");
    }
  });

  // On a clock of the test's own: animation frames and performance.now() are replaced, so the
  // count of refreshes for a given run of display frames is exact, whatever the machine's speed.
  test("paces 60 refreshes a second on 120 Hz and 60 Hz displays, without a burst after a pause",
    async (t) => {
      const { page: paced } = await openPage(t, {
        initScript: () => {
          let now = 0;
          let waiting = [];
          Object.defineProperty(performance, "now", { value: () => now });
          window.requestAnimationFrame = (callback) => waiting.push(callback);
          window.displayFrames = (count, interval, jitter = 0) => {
            for (let i = 0; i < count; ++i) {
              now += interval + (i % 2 === 0 ? jitter : -jitter);
              const due = waiting;
              waiting = [];
              for (const callback of due) callback(now);
            }
            return window.pendulums.stats().refreshes;
          };
          window.pause = (ms) => { now += ms; };
        },
      });
      // Loaded and waiting for its first display frame.
      await paced.waitForFunction(() => window.pendulums?.phase().phase === "starting");
      const count = (n, interval, jitter) =>
        paced.evaluate(([a, b, c]) => window.displayFrames(a, b, c), [n, interval, jitter]);
      const start = await count(0, 0, 0);
      const at120 = (await count(240, 1000 / 120, 0)) - start;
      assert.ok(at120 >= 120 && at120 <= 121, `two seconds at 120 Hz gave ${at120} refreshes`);
      const before60 = await count(0, 0, 0);
      const at60 = (await count(120, 1000 / 60, 3)) - before60;
      assert.ok(at60 >= 119 && at60 <= 121, `two seconds at 60 Hz, jittery, gave ${at60}`);
      // A background tab: no frames for ten seconds, then a 120 Hz display resumes. Catching up
      // would run every display frame until the lost ten seconds were made good.
      await paced.evaluate(() => window.pause(10000));
      const beforeBurst = await count(0, 0, 0);
      const after = (await count(120, 1000 / 120, 0)) - beforeBurst;
      assert.ok(after >= 60 && after <= 61, `one second after the pause gave ${after}`);
    });

  test("matches the desktop renderer's pictures", async (t) => {
    const render = path.join(desktop, "pendulums-render");
    if (!fs.existsSync(render)) {
      t.skip(`${render} is not built`);
      return;
    }
    const cases = [["title", ["--screen", "title"]], ["panel-3", ["--screen", "panel-3"]],
      ["scene-1", ["--scene", "1", "--frames", "5"]], ["closing-1", ["--screen", "closing-1"]],
      ["closing-2", ["--screen", "closing-2"]], ["closing-3", ["--screen", "closing-3"]]];
    const p = await openPage(t);
    const seenOnPage = {};
    await walk(p, async (screen) => {
      if (screen === "animation-1") {
        await p.waitRefreshes(5);
        seenOnPage["scene-1"] = await p.raster();
      } else if (cases.some(([name]) => name === screen)) {
        seenOnPage[screen] = await p.raster();
      }
    });
    for (const [name, args] of cases) {
      const png = path.join(work, `render-${name}.png`);
      execFileSync(render, [...args, "--png", png]);
      const picture = decodeIndexedPng(png);
      assert.deepEqual([picture.width, picture.height], [WIDTH, HEIGHT], `${name}: size`);
      assert.ok(seenOnPage[name], `${name}: the walk did not reach it`);
      assertSameRaster(seenOnPage[name], picture.pixels, `page against renderer, ${name}`);
    }
  });
});

after(() => {
  fs.rmSync(work, { recursive: true, force: true });
});
