// The page's own words come from the program (pendulums_page_words): every element the page
// fills names an entry that the export holds, none empty; a catalogue of marked words reaches
// every text and name the page shows, those written later too; and the words filled again
// give back the page as it was.
// `make web-test` runs it; by hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/page_words.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { WAITS, launch, openPage } from "./page_driver.mjs";
import { siteDir } from "./support.mjs";

const waitLab = (p) => p.page.waitForFunction(() => window.pendulums?.mode() === "lab", null,
  { timeout: 10000 });

// Each text as a mark that names it, keeping a format's conversions so that the page fills them.
function marked(words) {
  const mark = (name, text) => `<<${name}>>${(text.match(/%[sd]/g) ?? []).join(" ")}`;
  return {
    texts: Object.fromEntries(Object.entries(words.texts).map(([n, t]) => [n, mark(n, t)])),
    buttons: Object.fromEntries(Object.entries(words.buttons).map(([id, b]) =>
      [id, { label: mark(id, ""), title: b.title ? mark(`${id} title`, "") : "" }])),
    hostLines: words.hostLines,
  };
}

// Every text the page shows under #show and #ended and every title, aria-label and placeholder
// there, hidden or not, each with where it is; left out are the lines the program writes as it
// runs (the status, the readout, the messages and the live region) and what the page says when
// it cannot start at all.
function shownTexts(page) {
  return page.evaluate(() => {
    // The program's own lines, and the languages, each named in its own whatever the words.
    const programs = "#status, #lab-readout, #lab-message, .field-error, #speech, #serve, #language";
    const out = [];
    for (const root of [document.getElementById("show"), document.getElementById("ended")]) {
      for (const element of [root, ...root.querySelectorAll("*")]) {
        if (element.closest(programs) !== null) continue;
        for (const name of ["title", "aria-label", "placeholder"]) {
          const value = element.getAttribute(name);
          if (value !== null) out.push([`${element.id || element.tagName} ${name}`, value]);
        }
        for (const node of element.childNodes) {
          if (node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== "") {
            out.push([element.id || element.tagName, node.textContent.trim()]);
          }
        }
      }
    }
    return out;
  });
}

describe("the page's words", () => {
  let chromium;
  before(async () => { chromium = await launch(); });
  after(() => chromium?.close());

  test("every text the page fills is an entry of the export, and every entry is used and " +
    "holds words", async (t) => {
    const p = await openPage(chromium.browser, chromium.origin, t);
    await p.waitPhase("title");
    const words = await p.page.evaluate(() => window.pendulums.pageWords());
    const named = await p.page.evaluate(() => {
      const names = [];
      for (const key of ["words", "wordsKeys", "wordsTitle", "wordsLabel", "wordsPlaceholder"]) {
        const attribute = `data-${key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`;
        for (const e of document.querySelectorAll(`[${attribute}]`)) names.push(e.dataset[key]);
      }
      return names;
    });
    assert.ok(named.length > 30, "the page names its texts");
    for (const name of named) {
      assert.ok(typeof words.texts[name] === "string" && words.texts[name] !== "", name);
    }
    // An entry no element names is one a module writes.
    const scripts = fs.readdirSync(siteDir).filter((f) => f.endsWith(".js"))
      .map((f) => fs.readFileSync(path.join(siteDir, f), "utf8")).join("\n");
    for (const [name, text] of Object.entries(words.texts)) {
      assert.notEqual(text.trim(), "", name);
      assert.ok(named.includes(name) || new RegExp(`\\b${name}\\b`).test(scripts),
        `${name} is neither named by the page nor written by it`);
    }
    assert.ok(Object.keys(words.buttons).length > 30, "the key rows' buttons");
    for (const [id, { label }] of Object.entries(words.buttons)) assert.notEqual(label, "", id);
    assert.deepEqual(p.errors, []);
  });

  test("marked words reach every text the page shows, later ones too, and the words filled " +
    "again give the page back", async (t) => {
    for (const address of ["", "#lab"]) {
      const p = await openPage(chromium.browser, `${chromium.origin}${address}`, t);
      if (address === "") await p.waitPhase("title");
      else await waitLab(p);
      await p.waitRefreshes(2);
      const english = await shownTexts(p.page);
      // None of what holds words is left without them, shown or hidden.
      const wordless = await p.page.evaluate(() => [...document.querySelectorAll(
        "#show button, #ended button, label, option, summary, .by-keys, .by-touch, [id$=-unit]")]
        .filter((e) => e.id !== "again" || !e.closest("#ended").hidden)
        .filter((e) => e.textContent.trim() === "").map((e) => e.id || e.outerHTML));
      assert.deepEqual(wordless, []);
      const words = await p.page.evaluate(() => window.pendulums.pageWords());
      await p.page.evaluate((w) => window.pendulums.applyPageWords(w), marked(words));
      const unmarked = (await shownTexts(p.page)).filter(([, text]) => !text.includes("<<"));
      assert.deepEqual(unmarked, [], `${address || "presentation"}: texts not from the export`);

      await p.page.evaluate((w) => window.pendulums.applyPageWords(w), words);
      assert.deepEqual(await shownTexts(p.page), english, "filled again as it was");

      // A text written as the page runs is in the words in force.
      await p.page.evaluate((w) => window.pendulums.applyPageWords(w), marked(words));
      if (address === "") await p.typeAhead(WAITS);
      else await p.press("Escape");
      await p.waitEnded();
      assert.match(await p.page.textContent("#message"),
        address === "" ? /<<presentationEnded>>/ : /<<labEnded>>/);
      assert.deepEqual(p.errors, []);
    }
  });
});
