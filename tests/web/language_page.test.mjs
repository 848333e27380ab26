// The page's language: lang=CODE in the address, else the browser's first language the program
// speaks, else English; the menu that switches it at once, the address that keeps it, <html lang>
// and the event the page's own words listen for. The stand-in catalogues change the title
// screen's "by" and the laboratory's "paused", which is what the canvas is held to here.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { launch, openPage } from "./page_driver.mjs";
import { labSettingsOf, languageOf, withLanguage, withoutPageChoices } from "../../hosts/browser/page_address.js";
import { browserLanguage } from "../../hosts/browser/page_language.js";

test("an address's language is read apart from the settings and the palette, and written back",
  () => {
    const cases = [
      // hash, language, the rest without the page's choices, the laboratory's settings
      ["", null, "", null],
      ["#lang=fr", "fr", "", null],
      ["#lab&lang=de", "de", "#lab", ""],
      ["#lab&links=3&lang=ru&palette=projector&a=0.05", "ru", "#lab&links=3&a=0.05", "links=3&a=0.05"],
      ["#palette=projector&lang=xx", "xx", "", null],
    ];
    for (const [hash, code, rest, lab] of cases) {
      assert.equal(languageOf(hash), code, hash);
      assert.equal(withoutPageChoices(hash), rest, hash);
      assert.equal(labSettingsOf(hash), lab, hash);
      assert.equal(languageOf(withLanguage(hash, "es")), "es", hash);
      assert.equal(languageOf(withLanguage(hash, null)), null, hash);
    }
  });

test("the browser's first language the program speaks wins, its region aside", () => {
  const codes = ["en", "fr", "de", "es", "ru"];
  const cases = [
    [["fr-CA", "en-US"], "fr"],
    [["it-IT", "de-AT", "fr"], "de"],
    [["pt_BR", "ES"], "es"],
    [["ru"], "ru"],
    [["it", "ja"], null],
    [[], null],
  ];
  for (const [tags, code] of cases) assert.equal(browserLanguage(codes, tags), code, tags.join());
});

const shown = (p) => p.page.evaluate(() => ({
  code: window.pendulums.language(),
  html: document.documentElement.lang,
  menu: document.getElementById("language").value,
  hash: location.hash,
}));
const waitLanguage = (p, code) =>
  p.page.waitForFunction((c) => window.pendulums?.language() === c, code);
const waitHash = (p, want) => p.page.waitForFunction((h) => location.hash === h, want);
// The title's "by" row differs between languages; the rest of the raster is the same.
const rasterOf = async (p) => Buffer.from(await p.page.evaluate(() => window.pendulums.raster()),
  "base64");

describe("the page's language", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());

  test("lang= in the address chooses the language, in both modes, and the address keeps it",
    async (t) => {
      const english = await openPage(chromium.browser, chromium.origin, t);
      await english.waitPhase("title");
      await english.waitRefreshes(2);
      const p = await openPage(chromium.browser, `${chromium.origin}#lang=fr`, t);
      await p.waitPhase("title");
      await waitLanguage(p, "fr");
      await p.waitRefreshes(2);
      assert.deepEqual(await shown(p), { code: "fr", html: "fr", menu: "fr", hash: "#lang=fr" });
      assert.notDeepEqual(await rasterOf(p), await rasterOf(english), "the title is French");
      await p.press("Space");
      await p.waitPhase("panel", 0);
      assert.equal((await shown(p)).hash, "#lang=fr");
      await p.page.click("#to-lab");
      await waitHash(p, "#lab&links=3&a=0.04&w=70&c=0.2&lang=fr");
      assert.equal(await p.page.evaluate(() => window.pendulums.language()), "fr");

      const lab = await openPage(chromium.browser, `${chromium.origin}#lab&links=2&lang=de`, t);
      await lab.page.waitForFunction(() => window.pendulums?.mode() === "lab");
      await waitLanguage(lab, "de");
      assert.equal(await lab.page.evaluate(() => window.pendulums.lab(3)), 2);
      assert.equal(await lab.page.isVisible("#lab-message"), false, "lang is no setting refused");
      assert.equal((await shown(lab)).html, "de");

      // An unknown code is the browser's language, English here, and is not kept.
      const bad = await openPage(chromium.browser, `${chromium.origin}#lang=xx`, t);
      await bad.waitPhase("title");
      assert.equal((await shown(bad)).code, "en");
      for (const q of [english, p, lab, bad]) assert.deepEqual(q.errors, []);
    });

  test("without lang= the browser's language is shown and the address says nothing of it",
    async (t) => {
      const p = await openPage(chromium.browser, chromium.origin, t,
        { device: { viewport: { width: 1024, height: 768 }, locale: "es-MX" } });
      await p.waitPhase("title");
      await waitLanguage(p, "es");
      const now = await shown(p);
      assert.equal(now.html, "es");
      assert.equal(now.hash, "");
      assert.deepEqual(p.errors, []);
    });

  test("the menu lists the languages by their own names and switches at once", async (t) => {
    const p = await openPage(chromium.browser, chromium.origin, t, {
      initScript: () => {
        window.languageEvents = [];
        document.addEventListener("pendulums-language", (e) => window.languageEvents.push(e.detail.code));
      },
    });
    await p.waitPhase("title");
    await p.waitRefreshes(2);
    const names = await p.page.$$eval("#language option", (options) =>
      options.map((o) => [o.value, o.textContent]));
    assert.deepEqual(names, [["en", "English"], ["fr", "Fran\u00e7ais"], ["de", "Deutsch"],
      ["es", "Espa\u00f1ol"], ["ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"]]);
    assert.equal(await p.page.getByLabel("Language").getAttribute("id"), "language");
    const before = await rasterOf(p);
    await p.page.selectOption("#language", "de");
    await waitHash(p, "#lang=de");
    await p.waitRefreshes(2);
    assert.deepEqual(await shown(p), { code: "de", html: "de", menu: "de", hash: "#lang=de" });
    assert.notDeepEqual(await rasterOf(p), before, "the title is printed again in German");
    // The page's own words follow too: the menu's label, a button, the line under the picture.
    assert.equal(await p.page.textContent("label[for=language]"), "Sprache");
    assert.equal(await p.page.textContent("#to-lab"), "Labor");
    const hint = await p.page.evaluate(() => window.pendulums.status());
    if (hint !== "") assert.doesNotMatch(hint, /switches|pauses/, "the hint under the picture");
    assert.equal((await p.page.evaluate(() => window.pendulums.phase())).phase, "title");
    // Chosen, even English is kept, so that a copied link opens in it wherever it is opened.
    await p.page.selectOption("#language", "en");
    await waitHash(p, "#lang=en");
    await p.waitRefreshes(2);
    assert.deepEqual(await rasterOf(p), before, "English again, pixel for pixel");
    assert.deepEqual(await p.page.evaluate(() => window.languageEvents), ["en", "de", "en"]);

    // In the laboratory, paused: the readout's word follows at once.
    await p.page.click("#to-lab");
    await p.page.waitForFunction(() => window.pendulums?.mode() === "lab");
    await p.press("Space");
    await p.page.waitForFunction(() => window.pendulums.lab(5) === 1);
    await p.waitRefreshes(2);
    const paused = await rasterOf(p);
    await p.page.selectOption("#language", "es");
    await waitHash(p, "#lab&links=3&a=0.04&w=70&c=0.2&lang=es");
    await p.waitRefreshes(2);
    assert.notDeepEqual(await rasterOf(p), paused, "the readout says it in Spanish");
    assert.equal(await p.page.evaluate(() => window.pendulums.lab(5)), 1, "still paused");
    assert.deepEqual(p.errors, []);
  });
});
