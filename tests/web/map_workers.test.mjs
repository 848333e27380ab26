// The laboratory's map found by the page's workers: the same cells, moduli and verdicts as the
// refreshes find alone, with the picture animating meanwhile, in the served page and in the page
// in one file opened from disk, under each page's Content-Security-Policy. `make web-test` runs
// it; by hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/map_workers.test.mjs
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launch, openPage } from "./page_driver.mjs";
import { siteDir } from "./support.mjs";

const CELLS = 40 * 30;
const MAP_FOUND = 27;  // pendulums_lab_reading: the map's cells shown
let chromium;

before(async () => {
  assert.ok(fs.existsSync(path.join(siteDir, "pendulums.wasm")), "run `make web` first");
  chromium = await launch();
});
after(async () => { await chromium.close(); });

// The map of `hash` once complete, with the workers the page had and its refreshes meanwhile.
async function wholeMap(t, url, workers) {
  const p = await openPage(chromium.browser, url, t, { mapWorkers: workers });
  await p.page.waitForFunction(() => window.pendulums?.mode() === "lab", null, { timeout: 10000 });
  const from = (await p.stats()).refreshes;
  await p.page.waitForFunction((i) => window.pendulums.lab(i) >= 1200, MAP_FOUND,
    { timeout: 60000, polling: 50 });
  return {
    csv: await p.page.evaluate(() => window.pendulums.mapCsv()),
    working: await p.page.evaluate(() => window.pendulums.mapWorkers()),
    refreshes: (await p.stats()).refreshes - from,
    errors: p.errors,
  };
}

test("the workers' map is the refreshes' own, cell for cell, while the picture animates", async (t) => {
  const url = `${chromium.origin}index.html#lab&links=2&c=0.5`;
  const alone = await wholeMap(t, url, 0);
  const helped = await wholeMap(t, url, 2);
  assert.equal(alone.working, 0);
  assert.equal(helped.working, 2);
  assert.equal(helped.csv.trim().split("\n").length, CELLS + 1);
  assert.equal(helped.csv, alone.csv);
  assert.ok(helped.refreshes < alone.refreshes, `${helped.refreshes} refreshes with the workers, ` +
    `${alone.refreshes} without`);
  assert.deepEqual(helped.errors, []);
});

test("the page in one file, opened from disk, starts its workers under its own policy", async (t) => {
  const url = `file://${path.join(siteDir, "pendulums.html")}#lab&links=3`;
  const helped = await wholeMap(t, url, null);
  assert.ok(helped.working >= 1);
  assert.equal(helped.csv.trim().split("\n").length, CELLS + 1);
  assert.deepEqual(helped.errors, []);
});
