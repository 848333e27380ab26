// The laboratory's map found by workers while the page's own instance animates: each worker has
// an instance of the program of its own (map_worker.js), is handed a few cells at a time by
// message and hands back their verdicts, which the running instance shows in its coarse-to-fine
// order as its own refreshes would. Until a worker is ready, or where none can start, the
// refreshes find the map themselves as before.
import { mapWorkerUrl } from "./map_worker_url.js";

const CELLS_A_MESSAGE = 4;
const MESSAGES_A_WORKER = 2;  // so that a worker never waits for the page between two messages

// The workers to start: one core is the animation's. The tests set window.pendulumsMapWorkers
// (0: none) to hold the map to the refreshes' own order of work.
function workerCount() {
  if (typeof window.pendulumsMapWorkers === "number") return window.pendulumsMapWorkers;
  if (typeof Worker === "undefined") return 0;
  return Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
}

export function mapWorkers() {
  const workers = [];
  let started = false;
  let broken = false;
  let lab = null;   // the laboratory's instance exports, or null while none runs
  let serial = 0;   // which laboratory run the messages belong to

  function anyReady() {
    return workers.some((w) => w.ready && !w.failed);
  }

  function failed(worker, why) {
    worker.failed = true;
    console.error(`a map worker stopped: ${why}`);
    // Its cells are lost: the refreshes find the rest themselves, from the first not shown.
    broken = true;
    if (lab !== null) lab.pendulums_map_outside(0);
  }

  function start(module) {
    started = true;
    const count = workerCount();
    let url = null;
    try {
      if (count > 0) url = mapWorkerUrl();
      for (let i = 0; i < count; ++i) {
        const worker = { thread: new Worker(url), ready: false, failed: false, waiting: 0 };
        worker.thread.onmessage = (event) => answered(worker, event.data);
        worker.thread.onerror = (event) => {
          event.preventDefault();
          failed(worker, event.message || "error");
        };
        worker.thread.postMessage({ module });
        workers.push(worker);
      }
    } catch (error) {
      console.error(`the map stays with the refreshes: ${error.message}`);
    }
  }

  function answered(worker, message) {
    if (message.failed !== undefined) {
      failed(worker, message.failed);
      return;
    }
    if (message.ready) {
      worker.ready = true;
      if (lab !== null && !broken) lab.pendulums_map_outside(1);
      feed();
      return;
    }
    worker.waiting -= 1;
    if (lab !== null && message.serial === serial) {
      for (const [order, generation, modulus, stable] of message.results) {
        lab.pendulums_map_accept(order, generation, modulus, stable);
      }
    }
    feed();
  }

  // Hands each ready worker cells until it holds enough; called after each refresh and answer.
  function feed() {
    if (lab === null || broken) return;
    const job = new Float64Array(lab.memory.buffer, lab.pendulums_map_job(), 6);
    for (const worker of workers) {
      if (!worker.ready || worker.failed) continue;
      while (worker.waiting < MESSAGES_A_WORKER) {
        const jobs = [];
        while (jobs.length < CELLS_A_MESSAGE && lab.pendulums_map_next_job() !== 0) {
          jobs.push(Array.from(job));
        }
        if (jobs.length === 0) return;
        worker.thread.postMessage({ serial, jobs });
        worker.waiting += 1;
      }
    }
  }

  return {
    // A laboratory's instance begins (exports), or the presentation's (null); the module to
    // start the workers from the first time.
    attach(module, exports) {
      serial += 1;
      lab = exports;
      if (lab === null) return;
      if (!started) start(module);
      if (anyReady() && !broken) lab.pendulums_map_outside(1);
    },
    feed,
    // How many workers find cells, for the tests.
    working: () => (broken ? 0 : workers.filter((w) => w.ready && !w.failed).length),
  };
}
