// What a refresh of the page costs its main thread, and whether it keeps 60 refreshes a second
// when that thread is slowed four and six times (the DevTools protocol's CPU throttling), as on a
// low-end phone: on a text panel and during scene 3, in a desktop window and at phone size.
// Writes the figures into the web build's figures file; exits 1 when scene 3 falls below 59
// refreshes a second at four or six times. `make web-bench` runs it; by hand, from the root:
//   PENDULUMS_WEB_BUILD=build-web node tests/perf/page_refresh.mjs [SECONDS]
import { PHONE, launch, openPage } from "../web/page_driver.mjs";
import { recordFigures, summary } from "../web/support.mjs";

const seconds = Number(process.argv[2] || 3);
const RATES = [1, 4, 6];
const GOAL_HZ = 59;
const DEVICES = { desktop: { viewport: { width: 1024, height: 768 } }, phone: PHONE };

const round = (v, digits = 2) => +v.toFixed(digits);
const chromium = await launch();
const cleanups = [];
const figures = {};
let missed = [];

// The refreshes and the callback times of `seconds` on the screen now, at each rate.
async function measure(p, cdp, where) {
  const out = {};
  for (const rate of RATES) {
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await p.waitRefreshes(10);
    const before = await p.stats();
    await p.page.waitForTimeout(seconds * 1000);
    const after = await p.stats();
    const times = after.presents.filter((v) => v > before.presents.at(-1));
    const n = times.length - 1;
    const hz = (1000 * n) / (times.at(-1) - times[0]);
    const callback = summary(after.callbackMs.slice(-n));
    const wasm = summary(after.wasmMs.slice(-n));
    out[`x${rate}`] = {
      refreshesPerSecond: round(hz, 1),
      callbackMs: { p50: round(callback.p50), p99: round(callback.p99), max: round(callback.max) },
      wasmMs: { p50: round(wasm.p50), p99: round(wasm.p99) },
    };
    console.log(`${where}, CPU ${rate}x slower: ${hz.toFixed(1)} refreshes/s; callback p50 ` +
      `${callback.p50.toFixed(2)} ms, p99 ${callback.p99.toFixed(2)} ms`);
    if (rate > 1 && where.includes("scene 3") && hz < GOAL_HZ) missed.push(`${where} at ${rate}x: ${hz.toFixed(1)}`);
  }
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  return out;
}

try {
  for (const [name, device] of Object.entries(DEVICES)) {
    const p = await openPage(chromium.browser, chromium.origin, { after: (f) => cleanups.push(f) }, { device });
    const cdp = await p.page.context().newCDPSession(p.page);
    await p.waitPhase("title");
    await p.press("x");
    await p.waitPhase("panel", 0);
    const panel = await measure(p, cdp, `${name}, text panel`);
    // Scenes 0 to 2 and their panels, then scene 3.
    for (let k = 0; k < 3; ++k) {
      await p.press("x");
      await p.waitPhase("animation", k);
      await p.press("x");
      await p.waitPhase("panel", k + 1);
    }
    await p.press("x");
    await p.waitPhase("animation", 3);
    const scene = await measure(p, cdp, `${name}, scene 3`);
    figures[name] = { textPanel: panel, scene3: scene };
  }
} finally {
  for (const f of cleanups) await f();
  await chromium.close();
}
const file = recordFigures({ throttledRefreshes: figures });
console.log(`figures written to ${file}`);
if (missed.length > 0) {
  console.error(`below ${GOAL_HZ} refreshes a second: ${missed.join("; ")}`);
  process.exit(1);
}
