// The page in one file, pendulums.html, opened from disk and offline, and the Content-Security-
// Policy of both pages: what each refuses, with the refusal reported. `make web-test` runs it; by
// hand, from the repository root:
//   PENDULUMS_DESKTOP_BUILD=build PENDULUMS_WEB_BUILD=build-web node --test tests/web/one_file_page.test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";
import { PHONE, launch, openPage, walk } from "./page_driver.mjs";
import {
  assertSameRaster, findTwins, outDir, referenceScreens, removeWork, root, siteDir,
} from "./support.mjs";

const onePage = path.join(siteDir, "pendulums.html");
const onePageUrl = `file://${onePage}`;
let reference;

before(() => {
  assert.ok(fs.existsSync(onePage), "run `make web` first");
  reference = referenceScreens(findTwins().native);
  fs.mkdirSync(outDir, { recursive: true });
});

test("the one-file page carries its licence, for whoever it is passed on to", () => {
  const head = fs.readFileSync(onePage, "utf8").slice(0, 600);
  assert.match(head, /<!--[^>]*Copyright \(c\) 2026 The pendulums\s+developers\. MIT licence/);
});

// A server of another origin, with a script that marks the page it runs in and a page of no
// policy at all, where every probe below succeeds.
function otherOrigin() {
  const server = http.createServer((request, response) => {
    if (request.url === "/probe.js") {
      response.writeHead(200, {
        "content-type": "text/javascript", "access-control-allow-origin": "*",
      });
      response.end("window.probed.foreignScript = true;");
    } else {
      response.writeHead(200, { "content-type": "text/html" });
      response.end("<!DOCTYPE html><title>no policy</title>");
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Each thing a policy of the page's own files refuses, tried in the page: which of them took
// effect, by name, once each has either taken effect or been refused. probes: PROBES below.
function probe({ foreign, probes }) {
  return new Promise((resolve) => {
    window.probed = {};
    const refused = new Set();
    document.addEventListener("securitypolicyviolation",
      (event) => refused.add(event.effectiveDirective), true);
    const inline = document.createElement("script");
    inline.textContent = "window.probed.inlineScript = true;";
    document.head.append(inline);
    setTimeout("window.probed.codeFromText = true;", 0);
    const style = document.createElement("style");
    style.textContent = ":root { --probed: yes; }";
    document.head.append(style);
    const script = document.createElement("script");
    const loaded = new Promise((done) => { script.onload = script.onerror = done; });
    script.src = `${foreign}probe.js`;
    document.head.append(script);
    const fetched = fetch(`${foreign}probe.js`).then(() => { window.probed.foreignFetch = true; },
      () => {});
    if (getComputedStyle(document.documentElement).getPropertyValue("--probed").trim() === "yes") {
      window.probed.inlineStyle = true;
    }
    const settled = () => Object.entries(probes).every(
      ([name, directive]) => window.probed[name] || refused.has(directive));
    const deadline = performance.now() + 5000;
    const wait = () => {
      if (settled() || performance.now() > deadline) {
        resolve(window.probed);
      } else {
        setTimeout(wait, 10);
      }
    };
    Promise.all([loaded, fetched]).then(wait);
  });
}
const PROBES = {
  inlineScript: "script-src-elem", codeFromText: "script-src", inlineStyle: "style-src-elem",
  foreignScript: "script-src-elem", foreignFetch: "connect-src",
};

describe("the page in one file, and the pages' policy", () => {
  let chromium, foreign, foreignOrigin;

  before(async () => {
    chromium = await launch();
    foreign = await otherOrigin();
    foreignOrigin = `http://127.0.0.1:${foreign.address().port}/`;
  });
  after(async () => {
    await chromium?.close();
    foreign?.close();
  });

  test("opened from disk and offline, it shows the desktop's screens, walks to its end and " +
    "asks for nothing", async (t) => {
    const requests = [];
    const p = await openPage(chromium.browser, onePageUrl, t, {
      device: { viewport: { width: 1024, height: 768 }, offline: true },
      beforeLoad: (page) => page.on("request", (request) => requests.push(request.url())),
    });
    await walk(p, async (screen) => {
      if (screen === "title") {
        await p.page.screenshot({ path: path.join(outDir, "screenshot-one-file-desktop.png") });
      }
      if (screen in reference) {
        assertSameRaster(await p.raster(), reference[screen], `one-file page, ${screen}`);
      }
    });
    assert.equal(await p.page.isVisible("#ended"), true, "the page says the presentation has ended");
    assert.match(await p.page.textContent("#ended"), /has ended/);
    assert.deepEqual(p.errors, []);
    assert.deepEqual(requests, [onePageUrl], "the page's own file is all it loads");

    const bytes = fs.statSync(onePage).size;
    const gzipped = zlib.gzipSync(fs.readFileSync(onePage), { level: 9 }).length;
    t.diagnostic(`${path.relative(root, onePage)}: ${bytes} bytes, ${gzipped} gzipped`);
  });

  test("at phone size, taps walk it from the title on", async (t) => {
    const p = await openPage(chromium.browser, onePageUrl, t, { device: { ...PHONE, offline: true } });
    await p.waitPhase("title");
    await p.waitRefreshes(2);
    assertSameRaster(await p.raster(), reference.title, "one-file page at phone size, title");
    await p.page.screenshot({ path: path.join(outDir, "screenshot-one-file-phone.png") });
    await p.page.tap("#screen");
    await p.waitPhase("panel", 0);
    await p.page.tap("#next");
    await p.waitPhase("animation", 0);
    assert.deepEqual(p.errors, []);
  });

  // Without the policy every probe takes effect; under it none does, and each refusal is
  // reported, as the other tests' check of no refusal relies on.
  test("each page's policy refuses inline and foreign script, style and fetches, and says so",
    async (t) => {
      const asked = { foreign: foreignOrigin, probes: PROBES };
      const control = await chromium.browser.newPage();
      t.after(() => control.close());
      await control.goto(foreignOrigin);
      assert.deepEqual(Object.keys(await control.evaluate(probe, asked)).sort(),
        Object.keys(PROBES).sort(), "with no policy every probe takes effect");

      for (const [what, url] of [["served page", chromium.origin], ["one-file page", onePageUrl]]) {
        await t.test(what, async (tt) => {
          const p = await openPage(chromium.browser, url, tt, { probesPolicy: true });
          await p.waitPhase("title");
          assert.deepEqual(await p.violations(), [], `${what}: nothing refused of its own`);
          assert.deepEqual(await p.page.evaluate(probe, asked), {}, `${what}: took effect`);
          const refused = (await p.page.evaluate(() => window.policyViolations))
            .map((v) => v.directive);
          for (const directive of new Set(Object.values(PROBES))) {
            assert.ok(refused.includes(directive), `${what}: no ${directive} refusal in ${refused}`);
          }
          // It still runs: the refusals touched nothing of its own.
          await p.press("x");
          await p.waitPhase("panel", 0);
          assert.deepEqual(p.errors, []);
        });
      }
    });
});

after(removeWork);
