// The page's palette: palette=NAME in the address, in the presentation's and the laboratory's,
// kept as the address changes, and the control that switches it by pointer, touch and keyboard.
// The canvas shows the program's colour numbers in the chosen palette's colours.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { PHONE, launch, openPage } from "./page_driver.mjs";
import { outDir } from "./support.mjs";
import { labSettingsOf, paletteOf, withPalette, withoutPalette } from "../../hosts/browser/page_address.js";

test("an address's palette is read apart from the laboratory's settings and written back", () => {
  const cases = [
    // hash, palette, the rest, the laboratory's settings
    ["", null, "", null],
    ["#palette=projector", "projector", "", null],
    ["#lab&palette=projector", "projector", "#lab", ""],
    ["#lab&links=3&palette=projector&a=0.05", "projector", "#lab&links=3&a=0.05", "links=3&a=0.05"],
    ["#lab&links=2", null, "#lab&links=2", "links=2"],
    ["#palette=bright", "bright", "", null],
  ];
  for (const [hash, palette, rest, lab] of cases) {
    assert.equal(paletteOf(hash), palette, hash);
    assert.equal(withoutPalette(hash), rest, hash);
    assert.equal(labSettingsOf(hash), lab, hash);
    assert.equal(withPalette(rest, "projector"), rest === "" ? "#palette=projector" : `${rest}&palette=projector`);
    assert.equal(withPalette(hash, "standard"), rest, "the standard palette is not written");
    assert.equal(paletteOf(withPalette(hash, "projector")), "projector");
  }
});

// The canvas's colour for each of the program's colour numbers, or a string saying what is wrong.
const coloursByNumber = (p) => p.page.evaluate(() => {
  const rgba = Uint8Array.from(atob(window.pendulums.raster()), (c) => c.charCodeAt(0));
  const numbers = Uint8Array.from(atob(window.pendulums.programRaster()), (c) => c.charCodeAt(0));
  const byNumber = {};
  for (let i = 0; i < numbers.length; ++i) {
    const colour = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
    const n = numbers[i] & 15;
    if (byNumber[n] === undefined) byNumber[n] = colour;
    if (byNumber[n] !== colour) return `number ${n} shows both ${byNumber[n]} and ${colour}`;
  }
  return byNumber;
});
const paletteShown = (p) => p.page.evaluate(() => window.pendulums.palette());
const waitPalette = (p, name) =>
  p.page.waitForFunction((n) => window.pendulums?.palette() === n, name);
const waitHash = (p, want) => p.page.waitForFunction((h) => location.hash === h, want);
const background = (p) => p.page.evaluate(() => getComputedStyle(document.body).backgroundColor);

describe("the page's palette", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());

  test("#palette=projector shows the projector's colours, and every address after keeps it",
    async (t) => {
      const p = await openPage(chromium.browser, `${chromium.origin}#palette=projector`, t);
      await p.waitPhase("title");
      await waitPalette(p, "projector");
      await p.waitRefreshes(2);
      const shown = await coloursByNumber(p);
      assert.equal(typeof shown, "object", shown);
      assert.equal(shown[0], 0xffffff, "the background is white");
      assert.equal(await background(p), "rgb(255, 255, 255)", "so is the page around it");
      await p.page.screenshot({ path: path.join(outDir, "screenshot-projector-title.png") });
      assert.equal(await p.page.getAttribute("#palette", "aria-pressed"), "true");
      await p.press("Space");
      await p.waitPhase("panel", 0);
      assert.equal(await p.page.evaluate(() => location.hash), "#palette=projector");
      await p.page.click("#to-lab");
      await waitHash(p, "#lab&links=3&a=0.04&w=70&c=0.2&palette=projector");
      assert.equal(await paletteShown(p), "projector", "the laboratory's instance takes it too");
      await p.waitRefreshes(2);
      assert.equal((await coloursByNumber(p))[0], 0xffffff);
      await p.waitRefreshes(120);  // the map found
      await p.page.screenshot({ path: path.join(outDir, "screenshot-projector-lab.png") });
      assert.deepEqual(p.errors, []);
    });

  test("the laboratory's address takes a palette beside its settings, and an unknown one is " +
    "the standard", async (t) => {
    const p = await openPage(chromium.browser,
      `${chromium.origin}#lab&links=2&a=0.05&w=60&c=0.2&palette=projector`, t);
    await p.page.waitForFunction(() => window.pendulums?.mode() === "lab");
    await waitPalette(p, "projector");
    assert.equal(await p.page.evaluate(() => window.pendulums.lab(3)), 2);
    assert.equal(await p.page.isVisible("#lab-message"), false, "the palette is no setting refused");
    await p.page.click("#lab-links-up");
    await waitHash(p, "#lab&links=3&a=0.05&w=60&c=0.2&palette=projector");
    const bad = await openPage(chromium.browser, `${chromium.origin}#palette=bright`, t);
    await bad.waitPhase("title");
    assert.equal(await paletteShown(bad), "standard");
    await bad.waitRefreshes(2);
    assert.equal((await coloursByNumber(bad))[0], 0x000000);
    for (const q of [p, bad]) assert.deepEqual(q.errors, []);
  });

  test("the control switches the palette by pointer, touch and keyboard, and says its state",
    async (t) => {
      const p = await openPage(chromium.browser, chromium.origin, t);
      await p.waitPhase("title");
      const button = p.page.getByRole("button", { name: "Projector colours" });
      assert.equal(await button.getAttribute("aria-pressed"), "false");
      await button.click();
      await waitPalette(p, "projector");
      await waitHash(p, "#palette=projector");
      assert.equal(await button.getAttribute("aria-pressed"), "true");
      await p.waitRefreshes(2);
      assert.equal((await coloursByNumber(p))[0], 0xffffff, "the canvas is drawn again at once");
      // From the keyboard: a focused button takes Enter and Space, which the presentation
      // then does not see.
      await button.focus();
      await p.press("Enter");
      await waitPalette(p, "standard");
      await waitHash(p, "");
      assert.equal((await p.page.evaluate(() => window.pendulums.phase())).phase, "title");
      await p.waitRefreshes(2);
      assert.equal((await coloursByNumber(p))[0], 0x000000);
      assert.equal(await background(p), "rgb(0, 0, 0)");

      const phone = await openPage(chromium.browser, `${chromium.origin}#lab`, t, { device: PHONE });
      await phone.page.waitForFunction(() => window.pendulums?.mode() === "lab");
      await phone.page.tap("#lab-palette");
      await waitPalette(phone, "projector");
      await waitHash(phone, "#lab&links=3&a=0.04&w=70&c=0.2&palette=projector");
      assert.equal(await phone.page.getAttribute("#lab-palette", "aria-pressed"), "true");
      for (const q of [p, phone]) assert.deepEqual(q.errors, []);
    });
});
