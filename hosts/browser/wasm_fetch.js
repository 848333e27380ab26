// Where the served page finds its WebAssembly: pendulums.wasm beside it, which a browser
// fetches only from a server, never from a page opened as a file.
export const wasmReachable = () => location.protocol !== "file:";

export function wasmBytes() {
  return fetch("pendulums.wasm").then((response) => {
    if (!response.ok) throw new Error(`pendulums.wasm: ${response.status}`);
    return response.arrayBuffer();
  });
}
