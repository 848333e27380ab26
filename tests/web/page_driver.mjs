// Driving the page in Chromium: the browser and the page's server, a fresh page per test with its
// waits, the walk through the presentation, and the meaning of pendulums_key's answer.
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { chromiumPath, colourNumbers, serve, siteDir } from "./support.mjs";

// What a keydown meant, from pendulums_key's answer and the bits the program gives it (the page's
// facts' keyAnswer): a press, the break, full screen or nothing.
export function keyMeaning(answer, bits) {
  if (answer & bits.press) {
    const at = bits.pressShift;
    return { press: [(answer >>> at) & 255, (answer >>> (at + 8)) & 255] };
  }
  if (answer & bits.interrupt) return { interrupt: true };
  if (answer & bits.fullScreen) return { shortcut: "fullscreen" };
  return null;
}

// The presentation waits for a key 24 times: the title, ten panels, ten scenes, three closings.
export const WAITS = 24;

// Headless Chromium and a server of the web build; close() ends both.
export async function launch() {
  const server = await serve(siteDir);
  const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: asRoot ? ["--no-sandbox"] : [],
  });
  return {
    browser,
    origin: `http://127.0.0.1:${server.address().port}/`,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// A phone held upright, for Playwright's context options.
export const PHONE = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
};

// Records what the page's Content-Security-Policy refuses, from the page's own events and from
// the console, where the browser also says it; violations() reads them all.
export async function watchPolicy(page) {
  const said = [];
  page.on("console", (message) => {
    if (/Content.Security.Policy/i.test(message.text())) said.push(message.text());
  });
  await page.addInitScript(() => {
    window.policyViolations = [];
    document.addEventListener("securitypolicyviolation", (event) => {
      window.policyViolations.push(
        { directive: event.effectiveDirective, blocked: event.blockedURI, sample: event.sample });
    }, true);
  });
  return async () => {
    const seen = page.isClosed() ? [] : await page.evaluate(() => window.policyViolations || []);
    return [...seen.map((v) => JSON.stringify(v)), ...said];
  };
}

// A fresh page for one test, loaded, with what it is asked most often; closed after the test,
// which fails if the page's Content-Security-Policy refused anything it did.
// origin: the address to open. options.device: Playwright's context options (viewport, touch,
// offline...) in place of a 1024 x 768 window; options.mapWorkers: how many workers find the
// laboratory's map (null: as many as the page chooses; 0, the default: none); options.probesPolicy: the test provokes refusals
// on purpose and reads them itself.
export async function openPage(browser, origin, t, options = {}) {
  const page = await browser.newPage(options.device || { viewport: { width: 1024, height: 768 } });
  const violations = await watchPolicy(page);
  t.after(async () => {
    const refused = await violations();
    await page.close();
    if (!options.probesPolicy) assert.deepEqual(refused, [], "refused by the page's policy");
  });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  // The map found by the refreshes alone, so that a raster at a given refresh is the renderer's,
  // unless the test asks for the page's map workers.
  await page.addInitScript((n) => { if (n !== null) window.pendulumsMapWorkers = n; },
    options.mapWorkers === undefined ? 0 : options.mapWorkers);
  if (options.initScript) await page.addInitScript(options.initScript);
  if (options.beforeLoad) await options.beforeLoad(page);
  await page.goto(origin);
  const p = {
    page,
    errors,
    violations,
    press: (key) => page.keyboard.press(key),
    waitPhase: (name, index = 0) => page.waitForFunction(
      ([n, i]) => { const s = window.pendulums?.phase(); return s?.phase === n && s.index === i; },
      [name, index], { timeout: 10000 }),
    raster: async () =>
      colourNumbers(Buffer.from(await page.evaluate(() => window.pendulums.raster()), "base64")),
    stats: () => page.evaluate(() => window.pendulums.stats()),
    waitRefreshes: async (n) => {
      const target = (await p.stats()).refreshes + n;
      await page.waitForFunction((m) => window.pendulums.stats().refreshes >= m, target);
    },
    waitEnded: () => page.waitForFunction(() => window.pendulums.ended(), null, { timeout: 10000 }),
    // What the program tells the page (window.pendulums.facts), once its first instance starts.
    facts: async () => (await page.waitForFunction(() => window.pendulums?.facts(), null,
      { timeout: 10000 })).jsonValue(),
    // Presses within one task, before the program polls once: they wait in the inbox.
    typeAhead: (count) => page.evaluate((n) => {
      for (let i = 0; i < n; ++i) {
        window.dispatchEvent(new KeyboardEvent("keydown", { key: "x", code: "KeyX", cancelable: true }));
      }
    }, count),
  };
  return p;
}

// Walks the presentation to its end by keys, one key per wait, and calls visit(name) at each
// screen (title, panel-K, animation-K, closing-N) once it is shown.
export async function walk(p, visit) {
  await p.waitPhase("title");
  await p.waitRefreshes(2);
  await visit("title");
  for (let k = 0; k < 10; ++k) {
    await p.press("x");
    await p.waitPhase("panel", k);
    await visit(`panel-${k}`);
    await p.press("Enter");
    await p.waitPhase("animation", k);
    await visit(`animation-${k}`);
  }
  for (let n = 1; n <= 3; ++n) {
    await p.press(n === 1 ? "ArrowDown" : "F1");
    await p.waitPhase("closing", n);
    await visit(`closing-${n}`);
  }
  await p.press("Escape");
  await p.waitEnded();
}
