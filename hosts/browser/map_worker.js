// One worker of the laboratory's map: an instance of the program of its own, which never runs,
// finds the cells the page hands it and hands back each one's largest modulus and verdict. It
// shares no memory with the page, so the page from disk may start it too. ASCII only: the
// one-file page carries it as base64.
"use strict";
let exports = null;

// The program's imports are the page's and the system's; a cell calls none of them.
function idleImports(module) {
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== "function") continue;
    if (!imports[from]) imports[from] = {};
    imports[from][name] = () => 0;
  }
  return imports;
}

onmessage = (event) => {
  const message = event.data;
  if (message.module !== undefined) {
    WebAssembly.instantiate(message.module, idleImports(message.module))
      .then((instance) => {
        exports = instance.exports;
        exports._initialize();
        postMessage({ ready: true });
      })
      .catch((error) => postMessage({ failed: String(error) }));
    return;
  }
  const results = [];
  for (const [links, c, a, w, order, generation] of message.jobs) {
    const modulus = exports.pendulums_map_cell(links, c, a, w);
    results.push([order, generation, modulus, exports.pendulums_map_cell_stable()]);
  }
  postMessage({ serial: message.serial, results });
};
