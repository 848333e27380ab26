// The web page in headless Chromium, compared with the desktop build: the native twin's
// screens, the desktop renderer's pictures. `make web-test` builds what it needs and runs it; by
// hand, from the repository root (the build folders default to build/ and build-web/):
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/page.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { PHONE, WAITS, keyMeaning, launch, openPage, walk } from "./page_driver.mjs";
import {
  HEIGHT, WIDTH, assertSameRaster, colourNumbers, decodeIndexedPng, decodeRgbPng, desktop, enlargedThenLinear,
  findTwins, here, outDir, recordFigures, referenceScreens, removeWork, root, summary, siteDir, work,
} from "./support.mjs";

const figures = {};
let reference;  // screen name -> colour numbers from the native build

before(() => {
  assert.ok(fs.existsSync(path.join(siteDir, "pendulums.wasm")), "run `make web` first");
  reference = referenceScreens(findTwins().native);
});

test("the served folder holds only what a browser loads", () => {
  // A static server shares everything in it: no cache, Makefile, object or test program.
  const loaded = /^(index\.html|pendulums\.html|page\.css|[a-z_]+\.js|pendulums\.wasm)$/;
  const files = fs.readdirSync(siteDir, { withFileTypes: true });
  assert.deepEqual(files.filter((f) => !f.isFile() || !loaded.test(f.name)).map((f) => f.name), []);
  assert.ok(files.some((f) => f.name === "index.html") && files.some((f) => f.name === "pendulums.html"));
});

describe("the page in headless Chromium", () => {
  let chromium, browser, origin;

  before(async () => {
    chromium = await launch();
    ({ browser, origin } = chromium);
    figures.chromium = browser.version();
    const pkg = JSON.parse(fs.readFileSync(path.join(here, "node_modules/playwright-core/package.json")));
    figures.playwrightCore = pkg.version;
    fs.mkdirSync(outDir, { recursive: true });
  });

  after(async () => {
    await chromium?.close();
    const wasm = fs.readFileSync(path.join(siteDir, "pendulums.wasm"));
    figures.wasmBytes = wasm.length;
    figures.wasmGzipBytes = zlib.gzipSync(wasm, { level: 9 }).length;
    const file = recordFigures(figures);
    console.log(`# figures (also in ${path.relative(root, file)}):\n${JSON.stringify(figures, null, 2)}`);
  });

  test("the presentation, walked by keys to its end, shows the desktop's rasters", async (t) => {
    const p = await openPage(browser, origin, t);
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
        const callback = summary(stats1.callbackMs.slice(-intervals.length));
        figures.callbackMsPerRefresh = { p50: +callback.p50.toFixed(2), p99: +callback.p99.toFixed(2) };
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
    const p = await openPage(browser, origin, t);
    await p.waitPhase("title");
    await p.typeAhead(WAITS);
    await p.waitEnded();
    const bits = (await p.facts()).keyAnswer;
    await p.page.evaluate(() => {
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
      // Tab is the page's own: it moves between the controls and reaches no program.
      ["€", [0, 255]], ["Control+KeyC", "interrupt"], ["Control+Pause", "interrupt"], ["Tab", null],
      ["Meta+KeyA", null], ["Clear (keypad 5, Num Lock off)", [0, 76]],
      ["a while an input method composes", null], ["Alt+Enter", "fullscreen"],
    ];
    for (const [key, expected] of table) {
      await p.page.evaluate(() => {
        window.seen = [];
        document.activeElement?.blur();  // after Tab, "Start again" would have the focus
      });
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
      assert.deepEqual(keyMeaning(own[0].answer, bits), meaning, `key ${key}`);
      // With nothing running only the page's own shortcut is kept from the browser.
      assert.equal(own[0].kept, expected === "fullscreen", `${key}: kept from the browser`);
      for (const e of seen.filter((x) => modifiers.has(x.key))) {
        assert.equal(keyMeaning(e.answer, bits), null,
          `${key}: the modifier ${e.key} alone means nothing`);
      }
    }
    assert.equal(await p.page.evaluate(() => window.pendulums.ended()), true);
  });

  test("while it runs the page keeps the keys it reads, and leaves the system's to the browser",
    async (t) => {
      const p = await openPage(browser, origin, t);
      await p.waitPhase("title");
      const kept = (init) => p.page.evaluate((i) =>
        !window.dispatchEvent(new KeyboardEvent("keydown", { cancelable: true, ...i })), init);
      assert.equal(await kept({ key: "Shift", code: "ShiftLeft", shiftKey: true }), false, "Shift");
      assert.equal(await kept({ key: "a", code: "KeyA", metaKey: true }), false, "Meta+A");
      // F13 has no scan code, and passes a screen all the same.
      assert.equal(await kept({ key: "F13", code: "F13" }), true, "F13");
      assert.equal(await kept({ key: "x", code: "KeyX" }), true, "x");
      await p.waitPhase("animation", 0);
    });

  test("Pause and its button hold the picture until the next key, which passes nothing; " +
    "Ctrl+Q is the browser's", async (t) => {
    const p = await openPage(browser, origin, t);
    const { page } = p;
    const lines = (await p.facts()).hostLines;
    await p.waitPhase("title");
    // The hint stands under the picture, never over it, from the start.
    assert.equal(await page.evaluate(() => window.pendulums.status()), lines.hint);
    assert.ok(!lines.hint.includes("Ctrl+Q"), "the page's hint leaves Ctrl+Q out");
    const [canvasBox, statusBox] = await page.evaluate(() => ["screen", "status"].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { top: r.top, bottom: r.bottom };
    }));
    assert.ok(statusBox.top >= canvasBox.bottom, "the hint is below the picture");
    await p.press("x");
    await p.waitPhase("panel", 0);
    await p.press("Enter");
    await p.waitPhase("animation", 0);
    await p.waitRefreshes(3);

    const model = () => page.evaluate(() => ({
      t: window.pendulums.state(6), n: window.pendulums.stats().refreshes,
      held: window.pendulums.held(), status: window.pendulums.status(),
      pressed: document.getElementById("pause").getAttribute("aria-pressed"),
    }));
    // Held for half a second of the display's frames: no refresh runs and no time passes, so the
    // canvas stays as it was; then any key goes on from there and passes no screen.
    const holdAndLetGo = async (hold, letGo, what) => {
      await hold();
      // Held at once; the line and the button follow at the page's next display frame.
      await page.waitForFunction((paused) => window.pendulums.held() &&
        window.pendulums.status() === paused, lines.paused);
      const before = await model();
      const shown = await p.raster();
      await page.waitForTimeout(500);
      const during = await model();
      assert.deepEqual(during, before, `${what}: nothing moves while held`);
      assert.equal(during.status, lines.paused, what);
      assert.equal(during.pressed, "true", what);
      assertSameRaster(await p.raster(), shown, `${what}: the canvas is still`);
      await letGo();
      await page.waitForFunction(() => !window.pendulums.held());
      await p.waitRefreshes(3);
      const after = await model();
      assert.ok(after.t > before.t, `${what}: the scene goes on`);
      assert.equal(after.pressed, "false", what);
      assert.notEqual(after.status, lines.paused, what);
      assert.deepEqual(await page.evaluate(() => window.pendulums.phase()),
        { phase: "animation", index: 0 }, `${what}: the key that let go passed nothing`);
    };
    await holdAndLetGo(() => p.press("Pause"), () => p.press("x"), "the Pause key, then x");
    await holdAndLetGo(() => page.click("#pause"), () => page.click("#pause"),
      "the Pause button, twice");
    await holdAndLetGo(() => p.press("Pause"), () => page.click("#screen"),
      "the Pause key, then a tap");

    // A tab cannot close itself: Ctrl+Q is left to the browser, and reaches no screen.
    const keptQ = await page.evaluate(() => !window.dispatchEvent(new KeyboardEvent("keydown",
      { key: "q", code: "KeyQ", ctrlKey: true, cancelable: true })));
    assert.equal(keptQ, false, "Ctrl+Q is not kept from the browser");
    assert.equal(await page.evaluate(() => window.pendulums.lastKeyAnswer()), 0);
    await p.waitRefreshes(3);
    assert.deepEqual(await page.evaluate(() => window.pendulums.phase()),
      { phase: "animation", index: 0 });

    // The hint is gone after its seconds.
    await page.waitForFunction(() => window.pendulums.status() === "", null,
      { timeout: (lines.hintSeconds + 5) * 1000 });

    // In the laboratory the Pause key does nothing: Space is its pause.
    await page.click("#to-lab");
    await page.waitForFunction(() => window.pendulums.mode() === "lab");
    await p.waitRefreshes(3);
    await p.press("Pause");
    await p.waitRefreshes(3);
    assert.equal(await page.evaluate(() => window.pendulums.held()), false);
    assert.equal(await page.evaluate(() => window.pendulums.lab(5)), 0, "the laboratory runs on");
    assert.deepEqual(p.errors, []);
  });

  test("starting again runs a fresh presentation; Ctrl+C interrupts it", async (t) => {
    const p = await openPage(browser, origin, t);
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
    const p = await openPage(browser, origin, t);
    await p.waitPhase("title");
    // Forty presses before the program polls once: 32 fit, 8 are dropped.
    await p.typeAhead(40);
    assert.equal((await p.stats()).dropped, 8);
    // The 32 pressed ahead carry the presentation's 24 waits to the end at once.
    await p.waitEnded();
  });

  // On a clock of the test's own: animation frames and performance.now() are replaced, so the
  // count of refreshes for a given run of display frames is exact, whatever the machine's speed.
  test("paces 60 refreshes a second on 120 Hz and 60 Hz displays, without a burst after a pause",
    async (t) => {
      const { page: paced } = await openPage(browser, origin, t, {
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
    const p = await openPage(browser, origin, t);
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

  // The canvas is given only what changed: in a dancing scene and in the laboratory, whose map
  // fills a slice at a time, it must still hold the program's whole raster at every refresh.
  test("refresh by refresh the canvas holds the raster the program presented", async (t) => {
    for (const [where, address] of [["scene 8", ""], ["the laboratory", "#lab"]]) {
      const p = await openPage(browser, origin + address, t);
      if (address === "") {
        await p.waitPhase("title");
        await p.press("8");  // any key; then panel 0 and on, by keys, to scene 8
        for (let k = 0; k < 8; ++k) {
          await p.waitPhase("panel", k);
          await p.press("x");
          await p.waitPhase("animation", k);
          await p.press("x");
        }
        await p.waitPhase("panel", 8);
        await p.press("x");
        await p.waitPhase("animation", 8);
      } else {
        await p.page.waitForFunction(() => window.pendulums.mode() === "lab");
      }
      let changes = 0, previous = null;
      for (let i = 0; i < 40; ++i) {
        await p.waitRefreshes(1);
        // Both in one task: no refresh comes between them.
        const [shown, presented] = await p.page.evaluate(
          () => [window.pendulums.raster(), window.pendulums.programRaster()]);
        const program = new Int8Array(Buffer.from(presented, "base64"));
        assertSameRaster(colourNumbers(Buffer.from(shown, "base64")), program, `${where}, sample ${i}`);
        if (previous !== null && Buffer.compare(Buffer.from(previous), Buffer.from(program)) !== 0) ++changes;
        previous = program;
      }
      assert.ok(changes >= 20, `${where}: the picture changed in only ${changes} of 39 samples`);
      assert.deepEqual(p.errors, []);
    }
  });

  // Crisp and smooth: the picture on the screen is the raster enlarged by whole pixels and then
  // linearly, as the window draws it, and it lies on whole device pixels.
  for (const [size, device] of [["1024 x 768", { viewport: { width: 1024, height: 768 } }],
    ["800 x 600 at 1.25 device pixels each", { viewport: { width: 800, height: 600 }, deviceScaleFactor: 1.25 }],
    ["a phone, 390 x 844 at 3 device pixels each", PHONE]]) {
    test(`the picture at ${size} is the raster enlarged by whole pixels, then linearly`, async (t) => {
      const p = await openPage(browser, origin, t, { device });
      await p.waitPhase("title");
      await p.waitRefreshes(2);
      const box = await p.page.evaluate(() => {
        const b = document.getElementById("screen").getBoundingClientRect();
        const dpr = window.devicePixelRatio;
        return [b.left * dpr, b.top * dpr, b.width * dpr, b.height * dpr];
      });
      // Within what the page's layout, in 64ths of its pixels, can say.
      for (const v of box) {
        assert.ok(Math.abs(v - Math.round(v)) < 0.05, `the picture at ${box}: on whole device pixels`);
      }
      const [left, top, width, height] = box.map(Math.round);
      // The canvas's own pixels: whole multiples of the raster's, enough to cover the picture so
      // that the compositor only shrinks them, unless the program's cap on a side stops them.
      const facts = await p.facts();
      const canvas = await p.page.evaluate(() => {
        const c = document.getElementById("screen");
        return { w: c.width, h: c.height };
      });
      const sides = [[canvas.w, facts.width, width], [canvas.h, facts.height, height]];
      for (const [side, raster, shown] of sides) {
        assert.equal(side % raster, 0, `a canvas side of ${side} for ${raster} raster pixels`);
        assert.ok(side <= facts.upscaleSideLimit, `a canvas side of ${side}: over the cap`);
        assert.ok(side >= shown || side + raster > facts.upscaleSideLimit,
          `a canvas side of ${side} for ${shown} device pixels`);
      }
      const file = path.join(outDir, `screenshot-picture-${device.viewport.width}.png`);
      const shot = decodeRgbPng(await p.page.screenshot({ path: file }));
      const want = enlargedThenLinear(reference.title, width, height);
      let worst = 0, at = null;
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          for (let k = 0; k < 3; ++k) {
            const d = Math.abs(shot.rgb[((top + y) * shot.width + left + x) * 3 + k] - want[(y * width + x) * 3 + k]);
            if (d > worst) [worst, at] = [d, [x, y]];
          }
        }
      }
      assert.ok(worst <= 2, `${worst} levels apart at (${at}) of the ${width} x ${height} picture in ${file}`);
    });
  }
});
