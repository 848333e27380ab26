// The one-file page's WebAssembly: pendulums.wasm inside the page as base64, put there when the
// page is made, so that the page fetches nothing and opens from disk.
const BASE64 = "@PENDULUMS_WASM_BASE64@";

export const wasmReachable = () => true;

export function wasmBytes() {
  const text = atob(BASE64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return Promise.resolve(bytes);
}
