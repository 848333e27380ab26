// The core built for wasm32-wasi, run under node's WASI, against the native build: the twin
// program of twin.cpp from each build. Run by `make web-test`.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { findTwins, parseTrajectory, removeWork, run, runWasi } from "./support.mjs";

let twins;
before(() => {
  twins = findTwins();
});
after(removeWork);

describe("the core built for wasm32, under node's WASI", () => {
  test("walks the same screens, pixel for pixel, as the native build", () => {
    assert.equal(runWasi(twins.wasm, ["screens"]), run(twins.native, ["screens"]));
  });

  // The libm compiled into the .wasm rounds some sines and cosines differently from glibc, so
  // the chaotic scenes part after a few hundred frames; over a short horizon they agree closely.
  test("physics agrees with the native build within 1e-9 over 100 frames", (t) => {
    for (const scene of [0, 3, 8]) {
      const frames = 400;
      const native = parseTrajectory(run(twins.native, ["trajectory", scene, frames]));
      const wasm = parseTrajectory(runWasi(twins.wasm, ["trajectory", scene, frames]));
      assert.equal(wasm.length, frames);
      assert.equal(native.length, frames);
      let firstBitDifference = null, horizon = 0, whole = 0;
      for (let f = 0; f < frames; ++f) {
        for (let i = 1; i < 8; ++i) {
          const d = Math.abs(native[f][i] - wasm[f][i]);
          if (d !== 0 && firstBitDifference === null) firstBitDifference = f + 1;
          if (f < 100) horizon = Math.max(horizon, d);
          whole = Math.max(whole, d);
        }
      }
      assert.ok(horizon < 1e-9, `scene ${scene}: differs by ${horizon} within 100 frames`);
      t.diagnostic(`scene ${scene}: first difference in the last bits at frame ` +
        `${firstBitDifference ?? "none"}; largest difference ${horizon.toExponential(2)} over 100 ` +
        `frames, ${whole.toExponential(2)} over ${frames}`);
    }
  });
});
