// What the page saves and what it is typed: each download holds what its button says (the PNG's
// size and colours, the CSVs' header and rows as the renderer writes them, a GIF that decodes
// frame by frame into the rasters shown), the laboratory's number fields follow the keys and the
// address and set them, refusing what is out of range beside the field, and a stop time pauses
// the run there.
// `make web-test` runs it; by hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/saves_page.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { PHONE, launch, openPage } from "./page_driver.mjs";
import { desktop, outDir, run, siteDir, work } from "./support.mjs";

const R = { a: 0, w: 1, c: 2, links: 3, t: 4, paused: 5, steps: 8, length: 26 };
const reading = (p, name) => p.page.evaluate((i) => window.pendulums.lab(i), R[name]);
const waitReading = (p, name, want) => p.page.waitForFunction(
  ([i, v]) => window.pendulums.lab(i) === v, [R[name], want], { timeout: 5000 });
const waitHash = (p, want) => p.page.waitForFunction((h) => location.hash === h, want);
const NAME = /^pendulums-\d{8}-\d{6}(-map)?\.(png|csv|gif)$/;

// The file a click on the button downloads: its suggested name and bytes.
async function downloadBy(p, selector, click = () => p.page.click(selector)) {
  const [download] = await Promise.all([p.page.waitForEvent("download"), click()]);
  const file = path.join(work, download.suggestedFilename());
  await download.saveAs(file);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
}

// A GIF's logical size, global palette and frames, each composed over the ones before (the LZW
// decoded here, so that the page's coder is checked by a reader of another hand).
function decodeGif(bytes) {
  assert.equal(bytes.subarray(0, 6).toString("latin1"), "GIF89a");
  const width = bytes.readUInt16LE(6), height = bytes.readUInt16LE(8);
  const packed = bytes[10];
  assert.ok(packed & 0x80, "a global palette");
  const colours = 2 << (packed & 7);
  const palette = [];
  for (let i = 0; i < colours; ++i) {
    const at = 13 + i * 3;
    palette.push((bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2]);
  }
  let at = 13 + colours * 3;
  const canvas = new Uint8Array(width * height);
  const frames = [];
  let loops = false, delay = 0;
  const blocks = () => {
    const parts = [];
    for (let n = bytes[at++]; n > 0; n = bytes[at++]) {
      parts.push(bytes.subarray(at, at + n));
      at += n;
    }
    return Buffer.concat(parts);
  };
  for (;;) {
    const kind = bytes[at++];
    if (kind === 0x3b) break;
    if (kind === 0x21) {
      const label = bytes[at++];
      const data = blocks();
      if (label === 0xff && data.subarray(0, 11).toString("latin1") === "NETSCAPE2.0") loops = true;
      if (label === 0xf9) delay = data.readUInt16LE(1);
      continue;
    }
    assert.equal(kind, 0x2c, "an image");
    const left = bytes.readUInt16LE(at), top = bytes.readUInt16LE(at + 2);
    const w = bytes.readUInt16LE(at + 4), h = bytes.readUInt16LE(at + 6);
    at += 9;
    const root = bytes[at++];
    const pixels = lzw(blocks(), root, w * h);
    for (let y = 0; y < h; ++y) canvas.set(pixels.subarray(y * w, (y + 1) * w), (top + y) * width + left);
    frames.push({ left, top, w, h, delay, canvas: canvas.slice() });
  }
  return { width, height, palette, loops, frames };
}

function lzw(data, root, count) {
  const clear = 1 << root, end = clear + 1;
  const out = new Uint8Array(count);
  let n = 0, bits = root + 1, next = end + 1, previous = -1, buffer = 0, held = 0, pos = 0;
  const prefix = new Int32Array(4096), suffix = new Uint8Array(4096), length = new Int32Array(4096);
  for (let i = 0; i < clear; ++i) { suffix[i] = i; length[i] = 1; prefix[i] = -1; }
  const first = (code) => { while (prefix[code] >= 0) code = prefix[code]; return suffix[code]; };
  const write = (code) => {
    const len = length[code];
    for (let i = len - 1, c = code; i >= 0; --i, c = prefix[c]) out[n + i] = suffix[c];
    n += len;
  };
  for (;;) {
    while (held < bits && pos < data.length) { buffer |= data[pos++] << held; held += 8; }
    if (held < bits) break;
    const code = buffer & ((1 << bits) - 1);
    buffer >>>= bits;
    held -= bits;
    if (code === clear) { bits = root + 1; next = end + 1; previous = -1; continue; }
    if (code === end) break;
    if (previous < 0) { write(code); previous = code; continue; }
    const known = code < next;
    if (next < 4096) {
      prefix[next] = previous;
      suffix[next] = first(known ? code : previous);
      length[next] = length[previous] + 1;
      ++next;
      if (next === 1 << bits && bits < 12) ++bits;
    }
    write(code);
    previous = code;
  }
  assert.equal(n, count, "the image's pixels");
  return out;
}

// For openPage's initScript: the page's display frames come only when the test pumps them, so
// that the raster read and the picture saved are of the same refresh.
function holdFrames() {
  const queue = [];
  window.requestAnimationFrame = (callback) => queue.push(callback);
  window.heldFrames = () => { for (const callback of queue.splice(0)) callback(performance.now()); };
}
const refreshTo = (p, n) => p.page.evaluate(async (m) => {
  const made = () => window.pendulums?.stats().refreshes ?? 0;
  while (made() < m) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    window.heldFrames();
  }
}, n);

before(() => {
  assert.ok(fs.existsSync(path.join(siteDir, "pendulums.wasm")), "run `make web` first");
  fs.mkdirSync(outDir, { recursive: true });
});

describe("the page's saves and typed values", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());
  const open = async (t, address, options = {}) => {
    const p = await openPage(chromium.browser, chromium.origin + address, t, options);
    await p.page.waitForFunction(() => window.pendulums?.mode() === "lab", null, { timeout: 10000 });
    if (options.initScript) await refreshTo(p, 40);
    else await p.waitRefreshes(2);
    return p;
  };

  test("Save picture is the raster at 1280 x 960 in the palette shown", async (t) => {
    for (const palette of ["", "&palette=projector"]) {
      const p = await open(t, `#lab&links=2${palette}`, { initScript: holdFrames });
      const raster = Buffer.from(await p.page.evaluate(() => window.pendulums.programRaster()), "base64");
      const { name, bytes } = await downloadBy(p, "#save-picture");
      assert.match(name, NAME);
      assert.ok(name.endsWith(".png"));
      assert.equal(bytes.readUInt32BE(16), 1280);
      assert.equal(bytes.readUInt32BE(20), 960);
      // Decoded by the browser: each pixel the colour of the raster pixel it stretches.
      const even = await p.page.evaluate(async (png) => {
        const blob = new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))], { type: "image/png" });
        const image = await createImageBitmap(blob);
        const c = new OffscreenCanvas(image.width, image.height);
        const g = c.getContext("2d");
        g.drawImage(image, 0, 0);
        const rgba = new Uint32Array(g.getImageData(0, 0, image.width, image.height).data.buffer);
        return Array.from(rgba.filter((_, i) => i % 2 === 0 && Math.floor(i / 1280) % 2 === 0));
      }, bytes.toString("base64"));
      // Every even pixel of every even row: raster row floor(y * 350 / 480) of y = row / 2.
      const colours = new Map();
      let wrong = 0;
      for (let y = 0; y < 480; ++y) {
        const row = Math.floor((y * 350) / 480);
        for (let x = 0; x < 640; ++x) {
          const rgba = even[y * 640 + x];
          const number = raster[row * 640 + x];
          if (!colours.has(number)) colours.set(number, rgba);
          if (colours.get(number) !== rgba) ++wrong;
        }
      }
      assert.equal(wrong, 0, "one colour for each colour number");
      assert.equal(new Set(colours.values()).size, colours.size, "a colour of its own for each number");
    }
  });

  test("Download data and Download map hold the laboratory's CSVs, rows as the renderer's",
    async (t) => {
      const p = await open(t, "#lab&links=2&a=0.05&w=60&c=0.2");
      await p.waitRefreshes(30);
      await p.press("Space");
      await waitReading(p, "paused", 1);
      const data = await downloadBy(p, "#save-data");
      assert.match(data.name, NAME);
      assert.ok(data.name.endsWith(".csv") && !data.name.endsWith("-map.csv"));
      const lines = data.bytes.toString("utf8").trim().split("\n");
      assert.match(lines[0], /^# pendulums laboratory run: 2 links/);
      assert.equal(lines[1], "step,t,theta1,theta2,omega1,omega2");
      assert.ok(lines.length > 10, "rows of the run");
      const last = lines[lines.length - 1].split(",");
      assert.equal(Number(last[0]), await reading(p, "steps"));
      // The same run in the renderer: each row the renderer's trajectory row at that step.
      const steps = Number(last[0]);
      const csv = path.join(work, "render.csv");
      run(path.join(desktop, "pendulums-render"),
        ["--lab", "--links", "2", "--a", "0.05", "--w", "60", "--c", "0.2", "--frames", String(steps),
          "--trajectory", csv]);
      const rendered = new Map(fs.readFileSync(csv, "utf8").trim().split("\n").slice(1)
        .map((line) => [line.split(",")[0], line]));
      // The WebAssembly's sine and cosine may differ from the desktop's in the last bits, and the
      // motion carries it on: steps and t are the same, the angles within a few parts in 1e12.
      for (const line of lines.slice(2)) {
        const got = line.split(","), want = rendered.get(got[0])?.split(",");
        assert.ok(want, `row ${got[0]} in the renderer's`);
        assert.equal(got[1], want[1], `t of row ${got[0]}`);
        for (let i = 2; i < got.length; ++i) {
          assert.ok(Math.abs(Number(got[i]) - Number(want[i])) <= 1e-12 * (1 + Math.abs(Number(want[i]))),
            `row ${got[0]}: ${line} against ${want.join(",")}`);
        }
      }

      const map = await downloadBy(p, "#save-map");
      assert.ok(map.name.endsWith("-map.csv"));
      const rows = map.bytes.toString("utf8").trim().split("\n");
      assert.equal(rows[0], "a,w,maxModulus,stable");
      assert.ok(rows.length > 1, "found cells");
      for (const row of rows.slice(1)) assert.match(row, /^[0-9.e+-]+,[0-9.e+-]+,[0-9.e+-]+,[01]$/);
    });

  test("Record and Stop recording give a GIF whose frames are the rasters shown", async (t) => {
    // In the laboratory Record presses its record key, which the key band then shows.
    const p = await open(t, "#lab&links=1", { initScript: holdFrames });
    const refreshes = async () => (await p.stats()).refreshes;
    const shownNow = async () =>
      Buffer.from(await p.page.evaluate(() => window.pendulums.programRaster()), "base64");
    const record = p.page.locator("#save-record");
    await record.click();
    await refreshTo(p, (await refreshes()) + 1);
    assert.equal(await record.getAttribute("aria-pressed"), "true");
    assert.equal(await record.textContent(), "Stop recording");
    // The raster of every refresh while it records.
    const rasters = [];
    for (let i = 0; i < 30; ++i) {
      await refreshTo(p, (await refreshes()) + 1);
      rasters.push(await shownNow());
    }
    // Stopped at the next refresh.
    const { name, bytes } = await downloadBy(p, "#save-record", async () => {
      await record.click();
      await refreshTo(p, (await refreshes()) + 1);
    });
    rasters.push(await shownNow());
    assert.match(name, NAME);
    assert.ok(name.endsWith(".gif"));
    assert.equal(await record.textContent(), "Record");
    const gif = decodeGif(bytes);
    assert.equal(gif.width, 640);
    assert.equal(gif.height, 480);
    assert.ok(gif.loops);
    // 2 cs a kept refresh, every sixth left out: 32 refreshes recorded keep 26 or 27 frames.
    const played = gif.frames.reduce((sum, f) => sum + f.delay, 0);
    assert.ok(played >= 2 * 25 && played <= 2 * 28, `${played} cs`);
    // Each frame, stretched back, is one of the rasters, in their order.
    const same = (frame, raster) => {
      for (let y = 0; y < 480; ++y) {
        const row = Math.floor((y * 350) / 480);
        for (let x = 0; x < 640; ++x) if (frame[y * 640 + x] !== raster[row * 640 + x]) return false;
      }
      return true;
    };
    let j = 0;
    for (const [i, f] of gif.frames.slice(1).entries()) {
      while (j < rasters.length && !same(f.canvas, rasters[j])) ++j;
      assert.ok(j < rasters.length, `frame ${i + 1} is a raster shown`);
    }
    assert.ok(j >= rasters.length - 2, "the last frame is of the last refreshes");
  });

  test("the typed values follow the keys and the address, set them, and refuse what is out of range",
    async (t) => {
      const p = await open(t, "#lab&links=2&a=0.05&w=60&c=0.2");
      const value = (name) => p.page.inputValue(`#value-${name}`);
      await p.page.waitForFunction(() => document.getElementById("value-a").value === "0.05");
      assert.equal(await value("links"), "2");
      assert.equal(await value("w"), "60");
      assert.equal(await value("c"), "0.2");
      // A key moves the field.
      await p.press("a");
      await p.page.waitForFunction(() => document.getElementById("value-a").value === "0.051");
      // A typed value moves the run and the address.
      const cases = [
        ["a", "0.07", "#lab&links=2&a=0.07&w=60&c=0.2"],
        ["w", "120", "#lab&links=2&a=0.07&w=120&c=0.2"],
        ["c", "0.5", "#lab&links=2&a=0.07&w=120&c=0.5"],
        ["links", "4", "#lab&links=4&a=0.07&w=120&c=0.5"],
      ];
      for (const [name, typed, hash] of cases) {
        await p.page.fill(`#value-${name}`, typed);
        await p.page.press(`#value-${name}`, "Enter");
        await waitHash(p, hash);
      }
      assert.equal(await reading(p, "links"), 4);
      assert.equal(await reading(p, "w"), 120);
      await p.page.fill("#value-length", "37");
      await p.page.press("#value-length", "Enter");
      await waitReading(p, "length", 37);
      // Out of range or off the step: refused beside the field, nothing changes.
      for (const [name, typed] of [["links", "6"], ["a", "1.5"], ["w", "-1"], ["c", "0.07"], ["length", "0.5"]]) {
        const before = await p.page.evaluate(() => location.hash);
        await p.page.fill(`#value-${name}`, typed);
        await p.page.press(`#value-${name}`, "Enter");
        assert.equal(await p.page.getAttribute(`#value-${name}`, "aria-invalid"), "true", name);
        assert.ok(await p.page.isVisible(`#value-${name}-error`), `${name}'s message`);
        await p.waitRefreshes(3);
        assert.equal(await p.page.evaluate(() => location.hash), before, name);
      }
      // A good value clears the mark.
      await p.page.fill("#value-c", "0.3");
      await p.page.press("#value-c", "Enter");
      assert.equal(await p.page.getAttribute("#value-c", "aria-invalid"), null);
      await waitReading(p, "c", 0.3);
    });

  test("pause at t = stops the run there, and stop= in the address says it", async (t) => {
    const p = await open(t, "#lab&links=3&stop=1.5");
    await waitReading(p, "paused", 1);
    const at = await reading(p, "t");
    assert.ok(at >= 1.5 && at < 1.6, `paused at t = ${at}`);
    assert.equal(await p.page.inputValue("#value-stop"), "1.5");
    // Typed: the run goes on to the new time once resumed.
    await p.page.fill("#value-stop", "3");
    await p.page.press("#value-stop", "Enter");
    await p.page.waitForFunction(() => location.hash.includes("stop=3"));
    await p.page.evaluate(() => document.activeElement.blur());
    await p.press("Space");
    await p.page.waitForFunction(() => window.pendulums.lab(5) === 1 && window.pendulums.lab(4) >= 3,
      null, { timeout: 10000 });
    assert.ok((await reading(p, "t")) < 3.1);
  });

  test("on a phone the buttons and fields are reached by taps", async (t) => {
    const p = await open(t, "#lab&links=2", { device: PHONE });
    // Folded away at first, so that the picture keeps its room; a tap unfolds them.
    assert.equal(await p.page.isVisible("#save-data"), false);
    await p.page.tap("#extras summary");
    for (const id of ["#save-picture", "#save-data", "#save-map", "#save-record", "#value-a"]) {
      await p.page.locator(id).scrollIntoViewIfNeeded();
      const box = await p.page.locator(id).boundingBox();
      assert.ok(box !== null && box.y + box.height <= 844 && box.x >= 0 && box.x + box.width <= 390,
        `${id} on the screen: ${JSON.stringify(box)}`);
    }
    const { name } = await downloadBy(p, "#save-data", () => p.page.tap("#save-data"));
    assert.ok(name.endsWith(".csv"));
  });
});
