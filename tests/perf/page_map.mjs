// How soon the page's laboratory map is complete after a change, with the page's map workers,
// and what a refresh costs the main thread meanwhile: for 3 and 5 links, from a press of c (which
// starts the map again) to its last cell, the median of a few changes. Writes the figures into the
// web build's figures file; exits 1 when 5 links take more than a second or the refreshes' p99
// passes 16.7 ms. `make web-bench` runs it; by hand, from the root:
//   PENDULUMS_WEB_BUILD=build-web node tests/perf/page_map.mjs [CHANGES]
import { launch, openPage } from "../web/page_driver.mjs";
import { recordFigures, summary } from "../web/support.mjs";

const changes = Number(process.argv[2] || 5);
const MAP_FOUND = 27;  // pendulums_lab_reading: the map's cells shown
const GOAL_SECONDS = { 3: 1, 5: 1 };
const FRAME_MS = 1000 / 60;
const round = (v, digits = 3) => +v.toFixed(digits);

const chromium = await launch();
const cleanups = [];
const figures = {};
const missed = [];
try {
  for (const links of [3, 5]) {
    const p = await openPage(chromium.browser, `${chromium.origin}index.html#lab&links=${links}`,
      { after: (f) => cleanups.push(f) }, { mapWorkers: null });
    await p.page.waitForFunction((i) => window.pendulums?.lab(i) >= 1200, MAP_FOUND,
      { timeout: 60000 });
    const seconds = [];
    const callbacks = [];
    for (let k = 0; k < changes; ++k) {
      // c up and down in turn, each a change that starts the map again.
      const key = k % 2 === 0 ? "c" : "v";
      const took = await p.page.evaluate(async ([i, pressed]) => {
        const before = window.pendulums.stats().refreshes;
        window.dispatchEvent(new KeyboardEvent("keydown", { key: pressed, code: `Key${pressed.toUpperCase()}` }));
        while (window.pendulums.stats().refreshes === before) await new Promise(requestAnimationFrame);
        const began = performance.now();
        while (window.pendulums.lab(i) >= 1200) await new Promise(requestAnimationFrame);
        while (window.pendulums.lab(i) < 1200) await new Promise((r) => setTimeout(r, 1));
        return { ms: performance.now() - began, refreshes: window.pendulums.stats().refreshes - before };
      }, [MAP_FOUND, key]);
      seconds.push(took.ms / 1000);
      const stats = await p.stats();
      callbacks.push(...stats.callbackMs.slice(-Math.max(1, took.refreshes)));
    }
    const workers = await p.page.evaluate(() => window.pendulums.mapWorkers());
    const complete = summary(seconds);
    const callback = summary(callbacks);
    figures[`links${links}`] = {
      workers, mapCompleteSeconds: { p50: round(complete.p50), max: round(complete.max) },
      callbackMs: { p50: round(callback.p50, 2), p99: round(callback.p99, 2) },
    };
    console.log(`${links} links, ${workers} workers: map complete after a change in ` +
      `${complete.p50.toFixed(3)} s (max ${complete.max.toFixed(3)}); refresh callback p99 ` +
      `${callback.p99.toFixed(2)} ms`);
    if (complete.p50 > GOAL_SECONDS[links]) missed.push(`${links} links: ${complete.p50.toFixed(3)} s`);
    if (callback.p99 > FRAME_MS) missed.push(`${links} links: callback p99 ${callback.p99.toFixed(2)} ms`);
  }
} finally {
  for (const f of cleanups) await f();
  await chromium.close();
}
const file = recordFigures({ pageMap: figures });
console.log(`figures written to ${file}`);
if (missed.length > 0) {
  console.error(`missed: ${missed.join("; ")}`);
  process.exit(1);
}
