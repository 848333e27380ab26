// What a screen reader and a phone get of the page: the canvas's name and the live region's text
// in Chromium's accessibility tree, the region's pace in the laboratory, reduced motion's paused
// start and held scenes, and the laboratory at 390 x 844 with its readout as text.
// `make web-test` runs it; by hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/page_speech.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { PHONE, launch, openPage } from "./page_driver.mjs";
import { outDir } from "./support.mjs";

// Lines of the title (its author's, which the page's own title does not say) and of panel 0 as
// words/english.cpp has them.
const TITLE_LINE = "Merrow Quaile";
const PANEL_LINE = "Three pendulum rods are linked together,";
const VERDICT = /upright (stable|unstable)/;
const PAUSED = 5, TIME = 4;  // pendulums_lab_reading's numbers

// Every node of Chromium's accessibility tree: its role, its name and, for text, its value.
async function axTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  await session.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value ?? "", name: n.name?.value ?? "", value: n.value?.value ?? "",
  }));
}
const heard = (nodes) => nodes.map((n) => `${n.name} ${n.value}`).join("\n");

const reduced = (page) => page.emulateMedia({ reducedMotion: "reduce" });
const waitLab = (p) => p.page.waitForFunction(() => window.pendulums?.mode() === "lab", null,
  { timeout: 10000 });
// A hint on a touch screen names no key.
function assertNoKeys(hint) {
  for (const word of ["F1", "Ctrl+C", "Tab"]) assert.ok(!hint.includes(word), `${word} in ${hint}`);
}
const lab = (p, i) => p.page.evaluate((n) => window.pendulums.lab(n), i);

describe("the page for a screen reader and a phone", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());

  test("the tree names the picture for its screen and holds the title's and a panel's text; " +
    "every control has a name", async (t) => {
    const p = await openPage(chromium.browser, chromium.origin, t);
    await p.waitPhase("title");
    await p.waitRefreshes(2);
    let nodes = await axTree(p.page);
    const picture = () => nodes.find((n) => n.role === "image" || n.role === "img");
    assert.match(picture()?.name ?? "", /title/, "the picture's name says the title is shown");
    assert.ok(heard(nodes).includes(TITLE_LINE), "the title's text is in the tree");
    await p.press("x");
    await p.waitPhase("panel", 0);
    await p.waitRefreshes(2);
    nodes = await axTree(p.page);
    assert.match(picture().name, /panel 1 of 10/);
    assert.ok(heard(nodes).includes(PANEL_LINE), "panel 0's text is in the tree");
    assert.ok(!heard(nodes).includes(TITLE_LINE), "the title's text gave way to the panel's");
    for (const n of nodes.filter((n) => ["button", "combobox"].includes(n.role))) {
      assert.notEqual(n.name.trim(), "", `a ${n.role} without a name`);
    }
    assert.deepEqual(p.errors, []);
  });

  test("in the laboratory the tree holds the verdict and the tower's state, its settings are " +
    "named groups, and the live region changes at most once a second", async (t) => {
    const p = await openPage(chromium.browser, `${chromium.origin}#lab`, t);
    await waitLab(p);
    await p.waitRefreshes(2);
    await p.page.waitForFunction(() => window.pendulums.said() !== "");
    const nodes = await axTree(p.page);
    assert.match(heard(nodes), VERDICT);
    assert.match(heard(nodes), /tower now: (up|swinging|fallen)/);
    const groups = nodes.filter((n) => n.role === "group").map((n) => n.name);
    for (const name of [/^a,/, /^w,/, /^c,/, /^Links$/, /^Length/]) {
      assert.ok(groups.some((g) => name.test(g)), `a group named ${name} among ${groups}`);
    }
    for (const n of nodes.filter((n) => ["button", "combobox"].includes(n.role))) {
      assert.notEqual(n.name.trim(), "", `a ${n.role} without a name`);
    }
    // Settings changed many times a second: the region follows, never faster than once a second.
    const changes = await p.page.evaluate(async () => {
      const region = document.getElementById("speech");
      const times = [];
      new MutationObserver(() => times.push(performance.now()))
        .observe(region, { subtree: true, childList: true, characterData: true });
      for (let i = 0; i < 40; ++i) {
        const key = i % 2 ? { key: "w", code: "KeyW" } : { key: "c", code: "KeyC" };
        window.dispatchEvent(new KeyboardEvent("keydown", { ...key, cancelable: true }));
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return times;
    });
    assert.ok(changes.length >= 2, `the region changed ${changes.length} times in 4 s`);
    for (let i = 1; i < changes.length; ++i) {
      const apart = changes[i] - changes[i - 1];
      assert.ok(apart >= 990, `changes ${apart} ms apart`);
    }
    assert.deepEqual(p.errors, []);
  });

  test("with reduced motion the laboratory starts paused at t = 0 and says how to start it",
    async (t) => {
      const p = await openPage(chromium.browser, `${chromium.origin}#lab`, t,
        { beforeLoad: reduced });
      await waitLab(p);
      await p.waitRefreshes(10);
      assert.equal(await lab(p, PAUSED), 1);
      assert.equal(await lab(p, TIME), 0);
      const message = () =>
        p.page.evaluate(() => document.getElementById("lab-message").textContent);
      assert.match(await message(), /reduced motion: press Space or Pause to start/);
      await p.page.click("#lab-pause");
      await p.page.waitForFunction((i) => window.pendulums.lab(i) === 0, PAUSED);
      await p.waitRefreshes(5);
      assert.ok(await lab(p, TIME) > 0, "it runs once started");
      assert.equal(await message(), "", "the line went with the pause");
      assert.deepEqual(p.errors, []);
    });

  test("with reduced motion each scene holds its first frame until a tap", async (t) => {
    const p = await openPage(chromium.browser, chromium.origin, t,
      { device: PHONE, beforeLoad: reduced });
    await p.waitPhase("title");
    for (const k of [0, 1]) {
      await p.page.tap("#screen");
      await p.waitPhase("panel", k);
      await p.page.tap("#screen");
      await p.waitPhase("animation", k);
      await p.page.waitForFunction(() => window.pendulums.held());
      const first = await p.page.evaluate(() => window.pendulums.programRaster());
      const time = await p.page.evaluate(() => window.pendulums.state(6));
      await p.page.waitForTimeout(500);
      assert.equal(await p.page.evaluate(() => window.pendulums.programRaster()), first,
        `scene ${k}: the first frame stands`);
      assert.equal(await p.page.evaluate(() => window.pendulums.state(6)), time);
      assert.match(await p.page.evaluate(() => window.pendulums.status()), /tap/);
      await p.page.tap("#screen");
      await p.page.waitForFunction(() => !window.pendulums.held());
      await p.waitRefreshes(5);
      assert.ok(await p.page.evaluate(() => window.pendulums.state(6)) > time, `scene ${k} moves`);
      assert.equal((await p.page.evaluate(() => window.pendulums.phase())).phase, "animation",
        "the tap that lets go goes no further");
    }
    assert.deepEqual(p.errors, []);
  });

  test("at 390 x 844 the picture is at the top, the laboratory's readout is legible text under " +
    "it, each setting's buttons share a row, and the hints name no keys", async (t) => {
    const p = await openPage(chromium.browser, `${chromium.origin}#lab`, t, { device: PHONE });
    await waitLab(p);
    await p.waitRefreshes(5);
    await p.page.screenshot({ path: path.join(outDir, "screenshot-phone-lab-readout.png") });
    const seen = await p.page.evaluate(() => {
      const readout = document.getElementById("lab-readout");
      const groups = [...document.querySelectorAll("#lab-controls [role=group]")].map((g) =>
        ({ name: g.getAttribute("aria-label"),
          tops: [...g.querySelectorAll("button")].map((b) => b.getBoundingClientRect().top) }));
      return {
        top: document.getElementById("screen").getBoundingClientRect().top,
        readout: readout.innerText,
        readoutPx: Math.min(...[...readout.children].map((e) =>
          parseFloat(getComputedStyle(e).fontSize))),
        readoutTop: readout.getBoundingClientRect().top,
        pictureBottom: document.getElementById("screen").getBoundingClientRect().bottom,
        groups,
        hint: document.getElementById("lab-keys").innerText,
      };
    });
    assert.ok(Math.abs(seen.top) <= 2, `the picture's top at ${seen.top}`);
    assert.match(seen.readout, VERDICT);
    assert.match(seen.readout, /tower now:/);
    assert.ok(seen.readoutPx >= 14, `the readout at ${seen.readoutPx} px`);
    assert.ok(seen.readoutTop >= seen.pictureBottom, "the readout is under the picture");
    assert.equal(seen.groups.length, 5);
    for (const { name, tops } of seen.groups) {
      assert.ok(tops.length >= 2 && tops.every((v) => Math.abs(v - tops[0]) < 0.5),
        `${name}: its buttons' tops ${tops}`);
    }
    assertNoKeys(seen.hint);
    assert.notEqual(seen.hint.trim(), "");

    // The presentation on the phone alike: at the top, its hints by taps.
    const q = await openPage(chromium.browser, chromium.origin, t, { device: PHONE });
    await q.waitPhase("title");
    await q.waitRefreshes(2);
    const shown = await q.page.evaluate(() => ({
      top: document.getElementById("screen").getBoundingClientRect().top,
      hint: `${document.getElementById("keys").innerText} ${window.pendulums.status()}`,
    }));
    assert.ok(Math.abs(shown.top) <= 2, `the presentation's picture's top at ${shown.top}`);
    assertNoKeys(shown.hint);
    assert.deepEqual([...p.errors, ...q.errors], []);
  });
});
