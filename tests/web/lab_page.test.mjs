// The laboratory in the page: opened from the address, which follows its settings and opens the
// same set-up again, a bad address's message and defaults, taps and drags on the picture, each of
// its controls, the ways to it from the presentation and back, a copied link that starts the same
// run, and the one-file page.
// `make web-test` runs it; by hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/lab_page.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { PHONE, WAITS, launch, openPage } from "./page_driver.mjs";
import { assertSameRaster, outDir, removeWork, siteDir } from "./support.mjs";

// pendulums_lab_reading's numbers (hosts/browser/browser_host.cpp).
const R = {
  a: 0, w: 1, c: 2, links: 3, t: 4, paused: 5, speed: 6, help: 7, steps: 8, held: 9,
  theta: 10, omega: 15, rod: 20, helpPage: 21, helpPages: 22, scaleFixed: 23, scaleAngle: 24,
  scaleAngularVelocity: 25, length: 26, compare: 31, chosen: 32, a2: 33, w2: 34, theta2: 35,
};
// What the laboratory opens with: scene 3's a, w and c, three links.
const DEFAULTS = { links: 3, a: 0.04, w: 70, c: 0.2 };
const DEFAULT_HASH = "#lab&links=3&a=0.04&w=70&c=0.2";
// The raster pixel at the middle of the map's cell (column, row), from the panels the program
// gives the page (window.pendulums.facts): 40 cells across (w from 0 to 160), 30 down (a from
// 0.12 to 0), row 0 at the bottom.
async function mapCell(p, column, row) {
  const { map, mapCell: cell } = (await p.facts()).labLayout;
  return [map.left + cell.width * column + cell.width / 2,
    map.bottom - cell.height * row - cell.height / 2];
}

before(() => {
  assert.ok(fs.existsSync(path.join(siteDir, "pendulums.wasm")), "run `make web` first");
  fs.mkdirSync(outDir, { recursive: true });
});

const reading = (p, name) => p.page.evaluate((i) => window.pendulums.lab(i), R[name]);
async function settings(p) {
  const out = {};
  for (const name of ["links", "a", "w", "c"]) out[name] = await reading(p, name);
  return out;
}
const hash = (p) => p.page.evaluate(() => location.hash);
const waitHash = (p, want) => p.page.waitForFunction((h) => location.hash === h, want);
const waitLab = (p) => p.page.waitForFunction(() => window.pendulums?.mode() === "lab", null,
  { timeout: 10000 });
// Waits until a reading is as asked; a control's key is taken at the next refresh.
const waitReading = (p, name, want) => p.page.waitForFunction(
  ([i, v]) => window.pendulums.lab(i) === v, [R[name], want], { timeout: 5000 });

// For openPage's initScript: the page's display frames come only when the test pumps them, so
// that two pages can be held to the same number of refreshes.
function holdFrames() {
  const queue = [];
  window.requestAnimationFrame = (callback) => queue.push(callback);
  window.heldFrames = () => { for (const callback of queue.splice(0)) callback(performance.now()); };
}
// Pumps held frames, one every 20 ms so that each is due, until the page has made `n` refreshes.
const refreshTo = (p, n) => p.page.evaluate(async (m) => {
  const made = () => window.pendulums?.stats().refreshes ?? 0;
  while (made() < m) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    window.heldFrames();
  }
  return made();
}, n);
const chainOf = (p) => p.page.evaluate((r) => {
  const out = [];
  for (let i = 0; i < 5; ++i) out.push(window.pendulums.lab(r.theta + i), window.pendulums.lab(r.omega + i));
  return out;
}, R);

// Where raster pixel (x, y) is on the page, in CSS pixels.
async function onPage(p, x, y) {
  const { width, height } = await p.facts();
  const r = await p.page.evaluate(() => {
    const b = document.getElementById("screen").getBoundingClientRect();
    return { x: b.x, y: b.y, w: b.width, h: b.height };
  });
  return { x: r.x + ((x + 0.5) * r.w) / width, y: r.y + ((y + 0.5) * r.h) / height };
}

describe("the laboratory in the page", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());
  const open = async (t, address, options) => {
    const p = await openPage(chromium.browser, chromium.origin + address, t, options);
    await waitLab(p);
    await p.waitRefreshes(2);
    return p;
  };

  test("#lab opens it; its address follows a control and opens the same set-up again",
    async (t) => {
      const plain = await open(t, "#lab");
      assert.deepEqual(await settings(plain), DEFAULTS);
      await waitHash(plain, DEFAULT_HASH);

      const p = await open(t, "#lab&links=2&a=0.05&w=60&c=0.2");
      assert.deepEqual(await settings(p), { links: 2, a: 0.05, w: 60, c: 0.2 });
      assert.equal(await p.page.isVisible("#lab-message"), false, "no message for a good address");
      await p.page.click("#lab-a-up");
      await waitReading(p, "a", 0.051);
      await waitHash(p, "#lab&links=2&a=0.051&w=60&c=0.2");
      await p.page.click("#lab-links-up");
      await waitHash(p, "#lab&links=3&a=0.051&w=60&c=0.2");
      // The link copied from the page opens it again.
      await p.page.context().grantPermissions(["clipboard-read", "clipboard-write"],
        { origin: chromium.origin });
      await p.page.click("#lab-copy");
      await p.page.waitForFunction(() => /^Link copied: /.test(
        document.getElementById("lab-message").textContent));
      const copied = await p.page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, `${chromium.origin}#lab&links=3&a=0.051&w=60&c=0.2`);
      const again = await openPage(chromium.browser, copied, t);
      await waitLab(again);
      await again.waitRefreshes(2);
      assert.deepEqual(await settings(again), { links: 3, a: 0.051, w: 60, c: 0.2 });

      // Another laboratory's address pasted into the page starts that one.
      await again.page.evaluate(() => { location.hash = "#lab&links=1&a=0.1&w=100&c=0.5"; });
      await waitReading(again, "links", 1);
      assert.deepEqual(await settings(again), { links: 1, a: 0.1, w: 100, c: 0.5 });
      // A tilt that is not the default is part of the address.
      const tilted = await open(t, "#lab&links=2&tilt=0.1,-0.2");
      await waitHash(tilted, "#lab&links=2&a=0.04&w=70&c=0.2&tilt=0.1,-0.2");
      for (const p2 of [plain, p, again, tilted]) assert.deepEqual(p2.errors, []);
    });

  test("the rod length comes from the address, its controls step it, and the address follows",
    async (t) => {
      const p = await open(t, "#lab&length=33");
      assert.equal(await reading(p, "length"), 33);
      await waitHash(p, `${DEFAULT_HASH}&length=33`);
      await p.page.click("#lab-length-up");
      await waitReading(p, "length", 50);
      await waitHash(p, `${DEFAULT_HASH}&length=50`);
      await p.press("Shift+L");
      await waitReading(p, "length", 20);
      // The default is left out of the address.
      await waitHash(p, DEFAULT_HASH);
      await p.page.click("#lab-length-down");
      await waitReading(p, "length", 10);
      await waitHash(p, `${DEFAULT_HASH}&length=10`);
      assert.deepEqual(await settings(p), DEFAULTS);
      assert.deepEqual(p.errors, []);
    });

  test("a bad address shows its one-line message and opens with the defaults", async (t) => {
    const cases = [
      ["links=7", /links: '7' is not a whole number from 1 to 5/],
      ["a=-0.1", /a: '-0.1' is not a number from 0 to 1/],
      ["w=inf", /w: 'inf' is not a number from 0 to 1000/],
      ["w=1001", /w: '1001' is not a number from 0 to 1000/],
      ["c=1e999", /c: '1e999' is not a number from 0 to 10/],
      ["tilt=0.1,0.2", /tilt: 2 angles for 3 links/],
      ["links=3&speed=2", /'speed' is not a setting/],
      ["length=0", /length: '0' is not a number from 1 to 500/],
      [`a=${"1".repeat(600)}`, /longer than 511 characters/],
    ];
    for (const [text, message] of cases) {
      const p = await open(t, `#lab&${text}`);
      const line = await p.page.textContent("#lab-message");
      assert.match(line, message, text);
      assert.match(line, /the laboratory opens with its own/, text);
      assert.equal(line.includes("\n"), false, `${text}: one line`);
      assert.equal(await p.page.isVisible("#lab-message"), true, text);
      assert.deepEqual(await settings(p), DEFAULTS, text);
      // The address then says what runs.
      await waitHash(p, DEFAULT_HASH);
      assert.deepEqual(p.errors, []);
      await p.page.close();
    }
  });

  test("at phone size every control is on the page under the picture, which has the whole " +
    "width; a tap on the map sets a and w to the cell's centre, a finger drags a bob", async (t) => {
      const p = await open(t, "#lab&tilt=0,0,0", { device: PHONE });
      await p.page.screenshot({ path: path.join(outDir, "screenshot-phone-lab.png") });
      // Every control is on the page, under the picture, the page scrolling to those below the
      // screen's edge.
      const { boxes, pageHeight } = await p.page.evaluate(() => ({
        boxes: [...document.querySelectorAll(
          "#screen, #lab-controls button, #lab-controls select")].map((e) => {
          const r = e.getBoundingClientRect();
          return { id: e.id, x: r.x, y: r.y + scrollY, w: r.width, h: r.height };
        }),
        pageHeight: document.scrollingElement.scrollHeight,
      }));
      const [canvas, ...controls] = boxes;
      assert.ok(Math.abs(canvas.w - PHONE.viewport.width) < 2, `the picture ${canvas.w} wide`);
      assert.equal(controls.length, 31);  // Projector colours among them
      for (const b of controls) {
        assert.ok(b.y >= canvas.y + canvas.h && b.y + b.h <= pageHeight &&
          b.x >= 0 && b.x + b.w <= PHONE.viewport.width, `${b.id} at ${JSON.stringify(b)}`);
        assert.ok(b.h >= 44, `${b.id} is ${b.h} high`);
      }

      for (const [column, row] of [[35, 5], [0, 0], [10, 29]]) {
        const at = await onPage(p, ...await mapCell(p, column, row));
        await p.page.touchscreen.tap(at.x, at.y);
        const w = (column + 0.5) * 4, a = Math.round((row + 0.5) * 4) / 1000;
        await waitReading(p, "w", w);
        assert.equal(await reading(p, "a"), a, `cell ${column}, ${row}`);
      }
      // A tap elsewhere sets nothing, and the picture goes on.
      const t0 = await reading(p, "t");
      const off = await onPage(p, 600, 250);
      await p.page.touchscreen.tap(off.x, off.y);
      await p.waitRefreshes(5);
      assert.equal(await reading(p, "w"), 10 * 4 + 2);
      assert.ok(await reading(p, "t") > t0);

      // A finger on the top bob, moved to the left: the page scrolls nothing, the rod follows.
      const touch = await p.page.context().newCDPSession(p.page);
      const finger = async (type, x, y) => {
        const at = await onPage(p, x, y);
        await touch.send("Input.dispatchTouchEvent",
          { type, touchPoints: type === "touchEnd" ? [] : [{ x: at.x, y: at.y }] });
      };
      await finger("touchStart", 124, 40);
      for (const x of [114, 94, 74]) await finger("touchMove", x, 50);
      await waitReading(p, "held", 2);
      await p.page.waitForFunction((i) => window.pendulums.lab(i) < -0.5, R.theta + 2);
      await finger("touchEnd", 74, 50);
      await waitReading(p, "held", -1);
      assert.deepEqual(p.errors, []);
    });

  test("a bob dragged by the mouse tilts its rod, the chain held still; let go it runs on",
    async (t) => {
      const p = await open(t, "#lab&tilt=0,0,0");
      // No tilt at all: the top bob stays where it starts, above the pivot at x 124, y 40.
      const bob = await onPage(p, 124, 40);
      await p.page.mouse.move(bob.x, bob.y);
      await p.page.mouse.down();
      const right = await onPage(p, 184, 45);
      await p.page.mouse.move(right.x, right.y, { steps: 5 });
      await waitReading(p, "held", 2);
      const held = await reading(p, "steps");
      await p.waitRefreshes(10);
      assert.equal(await reading(p, "steps"), held, "no steps while held");
      const top = await p.page.evaluate((i) => window.pendulums.lab(i), R.theta + 2);
      assert.ok(top > 0.5 && top < 2, `the top rod leans right: ${top}`);
      for (let i = 0; i < 3; ++i) {
        assert.equal(await p.page.evaluate((k) => window.pendulums.lab(k), R.omega + i), 0);
      }
      await p.page.mouse.up();
      await waitReading(p, "held", -1);
      await p.waitRefreshes(5);
      assert.ok(await reading(p, "steps") > held, "it runs on once let go");
      assert.deepEqual(p.errors, []);
    });

  test("each control does what it says", async (t) => {
    const p = await open(t, "#lab");
    const { page } = p;
    const click = async (id) => {
      await page.click(`#${id}`);
      // A click leaves no focus behind: the keys go on reaching the laboratory.
      assert.notEqual(await page.evaluate(() => document.activeElement?.id || ""), id);
    };
    await click("lab-pause");
    await waitReading(p, "paused", 1);
    await p.waitRefreshes(3);
    const steps = await reading(p, "steps");
    await click("lab-step");
    await p.page.waitForFunction(([i, v]) => window.pendulums.lab(i) > v, [R.steps, steps],
      { timeout: 5000 });
    await p.waitRefreshes(3);
    // At w = 70 a period is 32 steps of 2 pi / 70 / 32: a refresh's 0.03 is 10 or 11 of them.
    const taken = (await reading(p, "steps")) - steps;
    assert.ok(taken === 10 || taken === 11, `one refresh's steps, then paused: ${taken}`);

    // Paused, a knock changes the top rod's angular velocity by exactly 1.
    const omega = async () => page.evaluate((i) => window.pendulums.lab(i), R.omega + 2);
    const before = await omega();
    await click("lab-knock-left");
    await page.waitForFunction(([i, v]) => window.pendulums.lab(i) === v, [R.omega + 2, before - 1]);
    await click("lab-knock-right");
    await click("lab-knock-right");
    await page.waitForFunction(([i, v]) => window.pendulums.lab(i) === v,
      [R.omega + 2, before - 1 + 1 + 1]);
    await click("lab-reset");
    await page.waitForFunction((i) => window.pendulums.lab(i) === 0, R.t);
    assert.equal(await omega(), 0);
    assert.equal(await page.evaluate((i) => window.pendulums.lab(i), R.theta), 0.05);

    const steps1 = [
      ["lab-faster", "speed", 1], ["lab-faster", "speed", 2], ["lab-slower", "speed", 1],
      ["lab-a-up", "a", 0.041], ["lab-a-up-large", "a", 0.051], ["lab-a-down", "a", 0.05],
      ["lab-a-down-large", "a", 0.04], ["lab-w-up", "w", 71], ["lab-w-up-large", "w", 81],
      ["lab-w-down", "w", 80], ["lab-w-down-large", "w", 70], ["lab-c-up", "c", 0.25],
      ["lab-c-down", "c", 0.2], ["lab-links-up", "links", 4], ["lab-links-down", "links", 3],
      ["lab-links-down", "links", 2], ["lab-rod", "rod", 0], ["lab-rod", "rod", 1],
    ];
    for (const [id, name, want] of steps1) {
      await click(id);
      await waitReading(p, name, want);
    }
    // A scene's settings from the list, which goes back to its title.
    await page.selectOption("#lab-scene", "8");
    await waitReading(p, "w", 40);
    assert.equal(await reading(p, "a"), 0.06);
    assert.equal(await page.inputValue("#lab-scene"), "");
    // Help turns the help's pages, and leaves it after the last.
    await click("lab-help");
    await waitReading(p, "help", 1);
    const pages = await reading(p, "helpPages");
    for (let page = 1; page < pages; ++page) {
      await click("lab-help");
      await waitReading(p, "helpPage", page);
    }
    await click("lab-help");
    await waitReading(p, "help", 0);
    await click("lab-scale");
    await waitReading(p, "scaleFixed", 1);
    await click("lab-scale");
    await waitReading(p, "scaleFixed", 0);
    await click("lab-pause");
    await waitReading(p, "paused", 0);
    // Keys reach it as well as the controls.
    await p.press("w");
    await waitReading(p, "w", 41);
    await p.press("Shift+W");
    await waitReading(p, "w", 51);

    await click("lab-leave");
    await p.waitEnded();
    assert.match(await page.textContent("#message"), /The laboratory has ended/);
    assert.equal(await page.isVisible("#again"), true);
    assert.equal(await page.isVisible("#lab"), true);
    assert.deepEqual(p.errors, []);
  });

  test("the end of the presentation offers the laboratory beside Start again", async (t) => {
    const p = await openPage(chromium.browser, chromium.origin, t);
    const { page } = p;
    await p.waitPhase("title");
    assert.equal(await page.isVisible("#lab-controls"), false, "the presentation's controls only");
    assert.equal(await page.isVisible("#controls"), true);
    await p.typeAhead(WAITS);
    await p.waitEnded();
    const again = await page.locator("#again").boundingBox();
    const lab = await page.locator("#lab").boundingBox();
    assert.ok(Math.abs(again.y - lab.y) < 1 && lab.x > again.x, "side by side");
    await page.click("#lab");
    await waitLab(p);
    assert.equal(await page.isVisible("#controls"), false, "the laboratory's controls only");
    assert.equal(await page.isVisible("#lab-controls"), true);
    await waitHash(p, DEFAULT_HASH);
    assert.deepEqual(await settings(p), DEFAULTS);
    await p.press("Escape");
    await p.waitEnded();
    // Start again is the presentation, and the address no longer names the laboratory.
    await page.click("#again");
    await p.waitPhase("title");
    assert.equal(await hash(p), "");
    // A tap on the picture is the presentation's Next again.
    await page.click("#screen");
    await p.waitPhase("panel", 0);
    assert.deepEqual(p.errors, []);
  });

  test("a link copied from #lab&scene=8 starts the same run: the same picture refresh by refresh",
    async (t) => {
      const first = await openPage(chromium.browser, `${chromium.origin}#lab&scene=8`, t,
        { initScript: holdFrames });
      await first.page.context().grantPermissions(["clipboard-read", "clipboard-write"],
        { origin: chromium.origin });
      assert.equal(await refreshTo(first, 1), 1);
      await first.page.click("#lab-copy");
      await first.page.waitForFunction(() => /^Link copied: /.test(
        document.getElementById("lab-message").textContent));
      const copied = await first.page.evaluate(() => navigator.clipboard.readText());
      // Scene 8's angles; its rods start at rest, which the address leaves out. The scene is
      // named too while the tower panel shows its line.
      assert.equal(copied,
        `${chromium.origin}#lab&links=3&a=0.06&w=40&c=0.2&tilt=0.06,-0.1,0.04&scene=8`);
      assert.equal(await hash(first), copied.slice(chromium.origin.length));
      const second = await openPage(chromium.browser, copied, t, { initScript: holdFrames });
      for (const n of [1, 30, 90]) {
        assert.equal(await refreshTo(first, n), n);
        assert.equal(await refreshTo(second, n), n);
        assert.deepEqual(await chainOf(second), await chainOf(first), `refresh ${n}: the chain`);
        // The message line is the page's, under the picture: the rasters are the program's.
        assertSameRaster(await second.raster(), await first.raster(), `refresh ${n}: the picture`);
      }
      for (const p of [first, second]) assert.deepEqual(p.errors, []);
    });

  test("by touch alone the help shows every page and goes back; Scale puts the portrait's fixed " +
    "scale in the address, which opens with it", async (t) => {
      const p = await open(t, "#lab", { device: PHONE });
      await p.page.tap("#lab-help");
      await waitReading(p, "help", 1);
      const pages = await reading(p, "helpPages");
      assert.ok(pages >= 3, `${pages} pages`);
      const at = await onPage(p, 320, 150);
      for (let page = 1; page < pages; ++page) {
        await p.page.touchscreen.tap(at.x, at.y);
        await waitReading(p, "helpPage", page);
        assert.equal(await reading(p, "help"), 1);
      }
      await p.page.touchscreen.tap(at.x, at.y);
      await waitReading(p, "help", 0);
      assert.deepEqual(await settings(p), DEFAULTS, "the taps on the help set nothing");

      await p.page.tap("#lab-scale");
      await waitReading(p, "scaleFixed", 1);
      const angle = await reading(p, "scaleAngle");
      const angularVelocity = await reading(p, "scaleAngularVelocity");
      const fixed = `${DEFAULT_HASH}&scale=${angle},${angularVelocity}`;
      await waitHash(p, fixed);
      const again = await open(t, fixed);
      assert.equal(await reading(again, "scaleFixed"), 1);
      assert.equal(await reading(again, "scaleAngle"), angle);
      assert.equal(await reading(again, "scaleAngularVelocity"), angularVelocity);
      await p.page.tap("#lab-scale");
      await waitHash(p, DEFAULT_HASH);
      assert.deepEqual(p.errors, []);
      assert.deepEqual(again.errors, []);
    });

  test("two towers: their buttons, the address, and a copied link that starts the same run",
    async (t) => {
      const p = await open(t, "#lab");
      await p.page.click("#lab-compare");
      await waitReading(p, "compare", 1);
      await waitHash(p, `${DEFAULT_HASH}&compare=1`);
      // The second tower chosen: a's keys are its own, the first's a stays.
      await p.page.click("#lab-choose-tower");
      await waitReading(p, "chosen", 1);
      await p.page.click("#lab-a-up-large");
      await waitReading(p, "a2", 0.01);
      assert.equal(await reading(p, "a"), 0.04);
      await waitHash(p, `${DEFAULT_HASH}&compare=1&a2=0.01`);
      await p.page.click("#lab-compare");
      await waitReading(p, "compare", 0);
      await waitHash(p, DEFAULT_HASH);

      const address = "#lab&links=3&a=0.04&w=70&c=0.2&compare=1&a2=0.01&w2=60";
      const first = await openPage(chromium.browser, `${chromium.origin}${address}`, t,
        { initScript: holdFrames });
      await first.page.context().grantPermissions(["clipboard-read", "clipboard-write"],
        { origin: chromium.origin });
      assert.equal(await refreshTo(first, 1), 1);
      await first.page.click("#lab-copy");
      await first.page.waitForFunction(() => /^Link copied: /.test(
        document.getElementById("lab-message").textContent));
      const copied = await first.page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, `${chromium.origin}${address}`);
      const second = await openPage(chromium.browser, copied, t, { initScript: holdFrames });
      const secondTower = (q) => q.page.evaluate((r) => {
        const out = [];
        for (let i = 0; i < 3; ++i) out.push(window.pendulums.lab(r.theta2 + i));
        return out;
      }, R);
      for (const n of [1, 30, 90]) {
        assert.equal(await refreshTo(first, n), n);
        assert.equal(await refreshTo(second, n), n);
        assert.deepEqual(await secondTower(second), await secondTower(first), `refresh ${n}`);
        assertSameRaster(await second.raster(), await first.raster(), `refresh ${n}: the picture`);
      }
      for (const q of [p, first, second]) assert.deepEqual(q.errors, []);
    });

  test("a scene loaded in the laboratory puts its angles and angular velocities in the address", async (t) => {
    const p = await open(t, "#lab&links=4&c=0.3");
    await p.page.selectOption("#lab-scene", "5");
    // Scene 5 holds the tower upright and pushes it; the fourth rod starts upright and still.
    await waitHash(p, "#lab&links=4&a=0.04&w=70&c=0.2&tilt=0,0,0,0&spin=2,-4,2,0&scene=5");
    await p.page.click("#lab-reset");
    await waitHash(p, "#lab&links=4&a=0.04&w=70&c=0.2");
    assert.deepEqual(p.errors, []);
  });

  test("the presentation offers the laboratory at any moment, and Leave then Start again goes back",
    async (t) => {
      const p = await openPage(chromium.browser, chromium.origin, t, { device: PHONE });
      const { page } = p;
      await p.waitPhase("title");
      await p.press("x");
      await p.waitPhase("panel", 0);
      // From the keyboard: Tab reaches it, Space presses it.
      let focused = "";
      for (let i = 0; i < 10 && focused !== "to-lab"; ++i) {
        await p.press("Tab");
        focused = await page.evaluate(() => document.activeElement?.id || "");
      }
      assert.equal(focused, "to-lab", "Tab reaches Laboratory");
      await p.press("Space");
      await waitLab(p);
      await waitHash(p, DEFAULT_HASH);
      assert.deepEqual(await settings(p), DEFAULTS);
      assert.equal(await page.isVisible("#controls"), false, "the laboratory's controls only");
      await page.click("#lab-w-up");
      await waitHash(p, "#lab&links=3&a=0.04&w=71&c=0.2");
      // Back: Leave, then Start again is the presentation, from its title.
      await page.tap("#lab-leave");
      await p.waitEnded();
      await page.tap("#again");
      await p.waitPhase("title");
      assert.equal(await hash(p), "");
      assert.equal(await page.isVisible("#lab-controls"), false);
      // Enter on it too, and a tap, amid a scene's animation.
      await page.focus("#to-lab");
      await p.press("Enter");
      await waitLab(p);
      await page.tap("#lab-leave");
      await p.waitEnded();
      await page.tap("#again");
      await p.waitPhase("title");
      await p.press("x");
      await p.waitPhase("panel", 0);
      await p.press("x");
      await p.waitPhase("animation", 0);
      await page.tap("#to-lab");
      await waitLab(p);
      await page.tap("#lab-leave");
      await p.waitEnded();
      await page.tap("#again");
      await p.waitPhase("title");
      // The title's Next still goes on once, and only once.
      await page.click("#next");
      await p.waitPhase("panel", 0);
      await p.waitRefreshes(3);
      assert.deepEqual(await p.page.evaluate(() => window.pendulums.phase()),
        { phase: "panel", index: 0 });
      assert.deepEqual(p.errors, []);
    });

  test("the one-file page copies only its settings, and says where they go", async (t) => {
    const url = `file://${path.join(siteDir, "pendulums.html")}#lab&links=2&a=0.05&w=60&c=0.2`;
    const p = await openPage(chromium.browser, url, t);
    await waitLab(p);
    await p.waitRefreshes(2);
    await p.page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await p.page.click("#lab-copy");
    await p.page.waitForFunction(() => /the page's address/.test(
      document.getElementById("lab-message").textContent));
    const line = await p.page.textContent("#lab-message");
    assert.match(line, /^(Copied the settings|The settings): add them after the page's address /);
    assert.ok(line.endsWith("(#lab&links=2&a=0.05&w=60&c=0.2)"), line);
    if (line.startsWith("Copied")) {
      assert.equal(await p.page.evaluate(() => navigator.clipboard.readText()),
        "#lab&links=2&a=0.05&w=60&c=0.2");
    }
    assert.deepEqual(p.errors, []);
  });

  test("the one-file page opens the laboratory from its address too", async (t) => {
    const url = `file://${path.join(siteDir, "pendulums.html")}#lab&links=2&a=0.05&w=60&c=0.2`;
    const p = await openPage(chromium.browser, url, t, { device: { ...PHONE, offline: true } });
    await waitLab(p);
    await p.waitRefreshes(2);
    assert.deepEqual(await settings(p), { links: 2, a: 0.05, w: 60, c: 0.2 });
    await p.page.tap("#lab-w-up");
    await waitReading(p, "w", 61);
    const at = await onPage(p, ...await mapCell(p, 20, 10));
    await p.page.touchscreen.tap(at.x, at.y);
    await waitReading(p, "w", 82);
    await waitHash(p, "#lab&links=2&a=0.042&w=82&c=0.2");
    assert.deepEqual(p.errors, []);
  });
  // Each new address starts a laboratory afresh, and the page still draws by one chain of display
  // frames, one callback a frame: whether the address changes a frame at a time, to the
  // presentation and back, or many times in one go.
  test("the address changed many times leaves one loop of display frames", async (t) => {
    const countFrames = () => {
      const ask = window.requestAnimationFrame.bind(window);
      window.nextFrame = () => new Promise((resolve) => ask(resolve));
      window.frames = { called: 0, most: 0, at: -1, inThis: 0 };
      window.requestAnimationFrame = (callback) => ask((now) => {
        const f = window.frames;
        ++f.called;
        f.inThis = now === f.at ? f.inThis + 1 : 1;
        f.at = now;
        f.most = Math.max(f.most, f.inThis);
        callback(now);
      });
    };
    const p = await open(t, "#lab", { initScript: countFrames });
    // Waits that poll by the clock, so that only the page asks for frames from here on.
    const linksAre = (n) => p.page.waitForFunction(([i, v]) => window.pendulums.lab(i) === v,
      [R.links, n], { polling: 50, timeout: 5000 });
    await p.page.evaluate(() => { window.frames.most = 0; });
    const perSecond = () => p.page.evaluate(async () => {
      const from = window.frames.called;
      await new Promise((resolve) => setTimeout(resolve, 1000));
      return window.frames.called - from;
    });
    const alone = await perSecond();
    await p.page.evaluate(async () => {
      for (let i = 0; i < 60; ++i) {
        const changed = new Promise((resolve) =>
          window.addEventListener("hashchange", resolve, { once: true }));
        location.hash = ["#lab&links=2", "#x", "#lab&links=4&a=0.05"][i % 3];
        await changed;
        await window.nextFrame();
      }
    });
    await linksAre(4);
    const stepwise = await perSecond();
    await p.page.evaluate(() => {
      for (let i = 0; i < 100; ++i) location.hash = `#lab&links=${1 + (i % 5)}`;
    });
    await linksAre(5);
    const settled = await perSecond();
    for (const [name, n] of [["one at a time", stepwise], ["after many at once", settled]]) {
      assert.ok(n <= alone * 1.5 + 10, `${n} frames a second ${name}, ${alone} before`);
    }
    assert.equal(await p.page.evaluate(() => window.frames.most), 1, "callbacks in one frame");
    assert.deepEqual(p.errors, []);
  });
});

after(removeWork);
