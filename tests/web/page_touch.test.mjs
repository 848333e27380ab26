// The page without a keyboard, and its controls: taps on the picture, the buttons under it by
// touch, pointer and keyboard, the layout from a phone to a desktop, and a page opened from disk.
// `make web-test` runs it; by hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/page_touch.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { PHONE, WAITS, launch, openPage, watchPolicy } from "./page_driver.mjs";
import {
  WIDTH, assertSameRaster, findTwins, outDir, referenceScreens, removeWork, siteDir,
} from "./support.mjs";

// The screens in the order the presentation shows them, each waiting for one key.
const SCREENS = [["title", 0], ...Array.from({ length: 10 }, (_, k) => [["panel", k], ["animation", k]]).flat(),
  ["closing", 1], ["closing", 2], ["closing", 3]];
const BUTTONS = [["next", "Next"], ["faster", "Faster (h)"], ["slower", "Slower (k)"],
  ["stop", "Stop"], ["fullscreen", "Full screen"]];

let reference;

before(() => {
  assert.ok(fs.existsSync(path.join(siteDir, "pendulums.wasm")), "run `make web` first");
  reference = referenceScreens(findTwins().native);
});

// Where the picture, each button, the line of keys and the values and saves are, in CSS pixels.
function boxes(page) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, { x: r.x, y: r.y, w: r.width, h: r.height }];
  })), ["screen", "keys", "extras", ...BUTTONS.map(([id]) => id)]);
}

// The picture 4:3 and as large as fits, centred across, the controls and the line of keys on
// screen below it.
async function assertLayout(page, what) {
  const size = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  const b = await boxes(page);
  const canvas = b.screen;
  assert.ok(Math.abs(canvas.w / canvas.h - 4 / 3) < 0.01, `${what}: ${canvas.w} x ${canvas.h}`);
  assert.ok(Math.abs(canvas.x + canvas.w / 2 - size.w / 2) <= 1, `${what}: centred across`);
  const bottom = Math.max(...Object.values(b).map((r) => r.y + r.h));
  assert.ok(Math.abs(canvas.w - size.w) < 1 || Math.abs(bottom + 8 - size.h) < 2,
    `${what}: the picture is as large as fits (${canvas.w} x ${canvas.h}, bottom at ${bottom})`);
  for (const [id, r] of Object.entries(b)) {
    assert.ok(r.x >= -0.5 && r.y >= -0.5 && r.x + r.w <= size.w + 0.5 && r.y + r.h <= size.h + 0.5,
      `${what}: ${id} at ${JSON.stringify(r)} is on screen`);
    if (id !== "screen") assert.ok(r.y >= canvas.y + canvas.h, `${what}: ${id} is below the picture`);
  }
  return b;
}

// Model time per refresh, from the state hooks: the speed that h and k double and halve.
async function speed(p) {
  const sample = () => p.page.evaluate(() =>
    ({ t: window.pendulums.state(6), n: window.pendulums.stats().refreshes }));
  await p.waitRefreshes(2);  // a press made now is taken at the next poll
  const a = await sample();
  await p.waitRefreshes(10);
  const b = await sample();
  return (b.t - a.t) / (b.n - a.n);
}

// Refreshes pass and the presentation is still on the same screen: a press did not go through
// twice.
async function stillOn(p, phase, index) {
  await p.waitRefreshes(10);
  assert.deepEqual(await p.page.evaluate(() => window.pendulums.phase()), { phase, index });
}

const focusedId = (page) => page.evaluate(() => document.activeElement?.id || "");

describe("the page by touch, pointer and its controls", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());
  const open = (t, options) => openPage(chromium.browser, chromium.origin, t, options);

  test("at phone size, taps on the picture alone walk the presentation to its end", async (t) => {
    const p = await open(t, { device: PHONE });
    const { page } = p;
    for (const [i, [phase, index]] of SCREENS.entries()) {
      await p.waitPhase(phase, index);
      if (i === 0) {
        await p.waitRefreshes(2);
        const b = await assertLayout(page, "390 x 844");
        assert.equal(b.screen.w, 390, "the picture fills the width");
        // Whole multiples of the raster's pixels, at least one for each device pixel.
        const canvas = await page.evaluate(() => {
          const c = document.getElementById("screen");
          return { width: c.width, height: c.height, cssWidth: c.getBoundingClientRect().width };
        });
        assert.deepEqual([canvas.width % 640, canvas.height % 350], [0, 0], "whole multiples");
        assert.ok(canvas.width >= 1170 && canvas.width < 1170 + 640, `canvas width ${canvas.width}`);
        assert.equal(canvas.cssWidth * 3, 1170, "a device pixel for each pixel of the room");
        await page.screenshot({ path: path.join(outDir, "screenshot-phone-title.png") });
      }
      if (phase === "title" || phase === "closing") {
        await p.waitRefreshes(2);
        const name = phase === "title" ? "title" : `closing-${index}`;
        assertSameRaster(await p.raster(), reference[name], `${name}, reached by taps`);
      }
      await page.tap("#screen");
    }
    await p.waitEnded();
    assert.equal(await page.isVisible("#again"), true);
    assert.notEqual(await focusedId(page), "again", "Start again is not focused by itself");
    await page.tap("#again");
    await p.waitPhase("title");
    assert.deepEqual(p.errors, []);
  });

  test("each control does what it says; a click leaves the keys to the presentation", async (t) => {
    const p = await open(t, {
      device: { viewport: { width: 1280, height: 800 } },
      beforeLoad: (page) => page.addInitScript(() => {
        window.fullScreenRequests = 0;
        const request = Element.prototype.requestFullscreen;
        Element.prototype.requestFullscreen = function (...args) {
          ++window.fullScreenRequests;
          return request.apply(this, args);
        };
      }),
    });
    const { page } = p;
    await p.waitPhase("title");
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await page.evaluate(() => window.fullScreenRequests), 1);
    await page.waitForFunction(
      () => document.getElementById("fullscreen").textContent === "Leave full screen");
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement === null);
    // The label follows the fullscreenchange event, which comes a little after.
    await page.waitForFunction(() => document.getElementById("fullscreen").textContent === "Full screen");

    // Faster and slower mean nothing outside a scene: h would pass the title.
    assert.equal(await page.getAttribute("#faster", "aria-disabled"), "true");
    await page.click("#faster", { force: true });  // Playwright would wait for it to be enabled
    await page.click("#slower", { force: true });
    await stillOn(p, "title", 0);
    await page.click("#next");
    await p.waitPhase("panel", 0);
    await page.click("#next");
    await p.waitPhase("animation", 0);
    assert.equal(await page.getAttribute("#faster", "aria-disabled"), "false");
    const own = await speed(p);
    assert.ok(own > 0);
    await page.click("#faster");
    assert.ok(Math.abs((await speed(p)) / own - 2) < 1e-9, "faster doubles the speed");
    await page.click("#slower");
    await page.click("#slower");
    assert.ok(Math.abs((await speed(p)) / own - 0.5) < 1e-9, "slower halves it");
    await stillOn(p, "animation", 0);
    assert.equal(await focusedId(page), "", "a clicked button keeps no focus");
    await p.press("Space");
    await p.waitPhase("panel", 1);

    // Stop is the break: its prompt is drawn in text rows 24 and 25 only.
    await p.waitRefreshes(2);
    const panel = await p.raster();
    await page.click("#stop");
    await p.waitRefreshes(3);
    const prompt = await p.raster();
    const changedRows = new Set();
    prompt.forEach((v, i) => { if (v !== panel[i]) changedRows.add(Math.floor(i / WIDTH / 14)); });
    assert.deepEqual([...changedRows].sort(), [23, 24], "the break prompt is shown");
    await p.waitRefreshes(40);  // past the prompt's pause, which drops the keys pressed in it
    await page.click("#next");
    await p.waitEnded();
    assert.deepEqual(p.errors, []);
  });

  test("from the keyboard: Tab reaches the controls, Enter and Space press them once",
    async (t) => {
      const p = await open(t);
      const { page } = p;
      await p.waitPhase("title");
      for (const [id, name] of BUTTONS) {
        assert.equal(await page.getByRole("button", { name, exact: true }).getAttribute("id"), id,
          `the button named ${name}`);
      }
      await page.keyboard.press("Tab");
      assert.equal(await focusedId(page), "next");
      const outline = await page.evaluate(() => {
        const s = getComputedStyle(document.activeElement);
        return { style: s.outlineStyle, width: s.outlineWidth };
      });
      assert.deepEqual(outline, { style: "solid", width: "3px" }, "the focus is visible");
      await stillOn(p, "title", 0);  // Tab reached no program
      await p.press("Enter");
      await p.waitPhase("panel", 0);
      await stillOn(p, "panel", 0);  // the Enter that pressed Next did not pass panel 0 too
      await p.press("Space");
      await p.waitPhase("animation", 0);
      await stillOn(p, "animation", 0);
      const own = await speed(p);
      await p.press("Tab");
      assert.equal(await focusedId(page), "faster");
      await p.press("Space");
      assert.ok(Math.abs((await speed(p)) / own - 2) < 1e-9, "Space on Faster is faster");
      await stillOn(p, "animation", 0);
      // Other keys go to the presentation whatever has the focus.
      await p.press("x");
      await p.waitPhase("panel", 1);
    });

  test("after the end a stray Space does not start again; Tab and Enter do", async (t) => {
    const p = await open(t);
    await p.waitPhase("title");
    await p.typeAhead(WAITS);
    await p.waitEnded();
    assert.notEqual(await focusedId(p.page), "again", "Start again is not focused by itself");
    await p.page.evaluate(() => {
      window.spaceUp = false;
      window.addEventListener("keyup", (e) => { if (e.code === "Space") window.spaceUp = true; });
    });
    await p.press("Space");
    // The whole press has reached the page, and a display frame has passed since, by which a run
    // it started would be running.
    await p.page.waitForFunction(() => window.spaceUp, null, { timeout: 5000 });
    await p.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    assert.equal(await p.page.evaluate(() => window.pendulums.ended()), true, "still ended");
    await p.press("Tab");
    assert.equal(await focusedId(p.page), "again");
    await p.press("Enter");
    await p.waitPhase("title");
  });

  test("the picture stays 4:3 and as large as fits, the controls on screen below it",
    async (t) => {
      const sizes = [[1280, 800, {}], [390, 844, PHONE], [844, 390, PHONE], [1000, 500, {}],
        [500, 900, {}], [320, 568, PHONE]];
      for (const [width, height, device] of sizes) {
        const p = await open(t, { device: { ...device, viewport: { width, height } } });
        await p.waitPhase("title");
        await p.waitRefreshes(2);
        await assertLayout(p.page, `${width} x ${height}`);
        if (width === 1280) {
          await p.page.screenshot({ path: path.join(outDir, "screenshot-desktop-title.png") });
        }
        // Laid out again when the window changes shape.
        await p.page.setViewportSize({ width: height, height: width });
        await p.page.waitForFunction((w) => innerWidth === w, height);
        await p.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        await assertLayout(p.page, `${width} x ${height}, turned`);
        await p.page.close();
      }
    });

  test("opened from disk, the page says it must be served or the one-file page opened, and " +
    "offers no Start again",
    async (t) => {
      const page = await chromium.browser.newPage();
      t.after(() => page.close());
      const violations = await watchPolicy(page);
      await page.goto(`file://${path.join(siteDir, "index.html")}`);
      await page.waitForSelector("#serve", { state: "visible" });
      // Its style and its fallback script are its own files, allowed from disk too.
      assert.deepEqual(await violations(), []);
      const text = await page.textContent("#ended");
      assert.match(text, /must be served by a web server/);
      assert.equal(await page.isVisible("#again"), false);
      assert.equal(await page.isVisible("#message"), false);
      assert.ok(text.includes(`python3 -m http.server -d ${siteDir}/`), text);
      // The link beside it leads to the page that runs from disk.
      await page.click("#serve a[href='pendulums.html']");
      await page.waitForFunction(() => window.pendulums?.phase().phase === "title");
    });

  test("a failed load says why, and Try again loads the page afresh", async (t) => {
    let refuse = true;
    const p = await open(t, {
      beforeLoad: (page) => page.route("**/pendulums.wasm",
        (route) => (refuse ? route.fulfill({ status: 404 }) : route.continue())),
    });
    await p.page.waitForSelector("#ended", { state: "visible" });
    assert.match(await p.page.textContent("#message"), /could not start: pendulums.wasm: 404/);
    refuse = false;
    await p.page.click("#again");
    await p.waitPhase("title");
  });

  test("a script that does not load is named, with no button that could not help", async (t) => {
    const p = await open(t, {
      beforeLoad: (page) => page.route("**/pendulums.js", (route) => route.fulfill({ status: 404 })),
    });
    await p.page.waitForSelector("#ended", { state: "visible" });
    assert.match(await p.page.textContent("#message"), /its script pendulums.js did not load/);
    assert.equal(await p.page.isVisible("#again"), false);
  });
});

after(removeWork);
