// What the web tests share: where the builds are, the twin program of twin.cpp, node's WASI,
// rasters and pictures, Chromium and a static server.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

export const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const webDir = path.resolve(root, process.env.PENDULUMS_WEB_BUILD || "build-web");
// What the page serves: only what a browser loads, apart from the build's own files.
export const siteDir = path.join(webDir, "site");
export const desktop = path.resolve(root, process.env.PENDULUMS_DESKTOP_BUILD || "build");
// Figures and screenshots, beside the web build's own twin.
export const outDir = path.join(webDir, "tests", "web");
// Scratch files of one test process, removed by removeWork().
export const work = fs.mkdtempSync(path.join(os.tmpdir(), "pendulums-web-"));
export const removeWork = () => fs.rmSync(work, { recursive: true, force: true });
export const WIDTH = 640, HEIGHT = 350;
const PALETTE = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];
const SCREENS = ["title", ...Array.from({ length: 10 }, (_, k) => `panel-${k}`), "scene-1",
  "closing-1", "closing-2", "closing-3"];

export function run(command, args, options = {}) {
  const result = spawnSync(command, args, { encoding: "utf8", maxBuffer: 1 << 26, ...options });
  if (result.status !== 0) {
    throw new Error(`${command} ${args.join(" ")} failed (${result.status}): ${result.stderr}`);
  }
  return result.stdout;
}

// The twin program of twin.cpp, as CMake built it in each build.
export function findTwins() {
  const native = path.join(desktop, "pendulums-twin");
  const wasm = path.join(webDir, "pendulums-twin.wasm");
  for (const file of [native, wasm]) {
    assert.ok(fs.existsSync(file), `${file} is missing: run \`make web-test\``);
  }
  return { native, wasm };
}

export function runWasi(wasm, args) {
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

export function parseTrajectory(text) {
  return text.trim().split("\n").map((line) => line.split(" ").map(Number));
}

// Colour numbers of an RGBA raster; -1 for a colour outside the palette.
export function colourNumbers(rgba) {
  const byColour = new Map(PALETTE.map((c, i) => [c, i]));
  const out = new Int8Array(WIDTH * HEIGHT);
  for (let i = 0; i < out.length; ++i) {
    const c = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
    out[i] = byColour.has(c) && rgba[4 * i + 3] === 255 ? byColour.get(c) : -1;
  }
  return out;
}

// A PNG's rows, unfiltered: the bytes of each row one after the other, `stride` apart.
function readPng(data, what) {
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
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  assert.ok(channels !== undefined && [1, 2, 4, 8].includes(depth), `${what}: PNG type ${type}, depth ${depth}`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = Math.ceil((width * channels * depth) / 8);
  const left = Math.max(1, (channels * depth) / 8);  // the bytes back to the pixel on the left
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= left ? rows[y * stride + x - left] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= left && y > 0 ? rows[(y - 1) * stride + x - left] : 0;
      const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
      const predictor = [0, a, b, (a + b) >> 1,
        pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + x] = (line[x] + predictor) & 255;
    }
  }
  return { width, height, depth, type, channels, rows, stride };
}

// The colour numbers of an indexed PNG whose palette entry i is colour number i.
export function decodeIndexedPng(file) {
  const { width, height, depth, type, rows, stride } = readPng(fs.readFileSync(file), file);
  assert.equal(type, 3, `${file}: not an indexed PNG`);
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

// An 8-bit RGB or RGBA PNG (a screenshot) as R, G, B bytes per pixel.
export function decodeRgbPng(data) {
  const { width, height, depth, channels, rows, stride } = readPng(data, "screenshot");
  assert.ok(depth === 8 && channels >= 3, "an 8-bit colour PNG");
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) rgb[(y * width + x) * 3 + k] = rows[y * stride + x * channels + k];
    }
  }
  return { width, height, rgb };
}

// The raster (colour numbers) as the window's accelerated path shows it in an area of width x
// height device pixels: enlarged by whole multiples to at least the area, then linearly, with
// the texture filter's rule (texel centres, clamped at the edges). R, G, B bytes per pixel.
export function enlargedThenLinear(colours, width, height) {
  const taps = (outputs, side) => {
    const multiple = Math.ceil(outputs / side), enlarged = side * multiple;
    return Array.from({ length: outputs }, (_, i) => {
      const u = ((i + 0.5) * enlarged) / outputs - 0.5;
      const t0 = u > 0 ? Math.min(Math.floor(u), enlarged - 1) : 0;
      const t1 = u > 0 ? Math.min(t0 + 1, enlarged - 1) : 0;
      return [Math.floor(t0 / multiple), Math.floor(t1 / multiple), u > 0 ? u - Math.floor(u) : 0];
    });
  };
  const across = taps(width, WIDTH), down = taps(height, HEIGHT);
  const out = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const [r0, r1, fy] = down[y];
    for (let x = 0; x < width; ++x) {
      const [c0, c1, fx] = across[x];
      const at = (r, c) => PALETTE[colours[r * WIDTH + c]];
      const corners = [at(r0, c0), at(r0, c1), at(r1, c0), at(r1, c1)];
      for (let k = 0; k < 3; ++k) {
        const v = corners.map((c) => (c >> (16 - 8 * k)) & 255);
        const top = v[0] + (v[1] - v[0]) * fx, bottom = v[2] + (v[3] - v[2]) * fx;
        out[(y * width + x) * 3 + k] = Math.round(top + (bottom - top) * fy);
      }
    }
  }
  return out;
}

// Equal rasters, or a message that says how many pixels differ and where the first one is.
export function assertSameRaster(actual, expected, what) {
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

// Adds figures to the web build's figures file, keeping those that other runs wrote; returns its
// path.
export function recordFigures(figures) {
  const file = path.join(outDir, "web-figures.json");
  let kept = {};
  try {
    kept = JSON.parse(fs.readFileSync(file, "utf8"));
  } catch {
    // none yet, or unreadable: start afresh
  }
  fs.mkdirSync(outDir, { recursive: true });
  fs.writeFileSync(file, `${JSON.stringify({ ...kept, ...figures }, null, 2)}\n`);
  return file;
}

export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = values.reduce((s, v) => s + v, 0) / values.length;
  const sd = Math.sqrt(values.reduce((s, v) => s + (v - mean) ** 2, 0) / values.length);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { mean, sd, min: sorted[0], p50: at(0.5), p99: at(0.99), max: sorted.at(-1) };
}

export function chromiumPath() {
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" });
  assert.equal(found.status, 0, "chromium is not on PATH (scripts/install-deps test installs it)");
  return found.stdout.trim();
}

export function serve(dir) {
  const types = {
    ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".wasm": "application/wasm",
  };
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

// The screens of the native build, by name: its colour numbers, as the twin wrote them.
export function referenceScreens(native) {
  const dir = path.join(work, "native");
  fs.mkdirSync(dir, { recursive: true });
  run(native, ["screens", dir]);
  return Object.fromEntries(SCREENS.map((name) =>
    [name, new Int8Array(fs.readFileSync(path.join(dir, `${name}.bin`)))]));
}
