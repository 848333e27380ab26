// The few calls a wasm32-wasi libc may make, answered so that nothing leaves the page: text
// written to stdout and stderr goes to the console, every other call is refused.
const ENOSYS = 52, EBADF = 8;

export function wasiShim(getMemory) {
  const known = {
    fd_write(fd, iovs, iovsLength, writtenPtr) {
      const memory = new DataView(getMemory().buffer);
      let text = "", total = 0;
      for (let i = 0; i < iovsLength; ++i) {
        const base = memory.getUint32(iovs + 8 * i, true);
        const length = memory.getUint32(iovs + 8 * i + 4, true);
        text += new TextDecoder().decode(new Uint8Array(getMemory().buffer, base, length));
        total += length;
      }
      if (fd !== 1 && fd !== 2) return EBADF;
      (fd === 2 ? console.error : console.log)(text);
      memory.setUint32(writtenPtr, total, true);
      return 0;
    },
    environ_sizes_get(countPtr, sizePtr) {
      const memory = new DataView(getMemory().buffer);
      memory.setUint32(countPtr, 0, true);
      memory.setUint32(sizePtr, 0, true);
      return 0;
    },
    args_sizes_get(countPtr, sizePtr) { return known.environ_sizes_get(countPtr, sizePtr); },
    environ_get() { return 0; },
    args_get() { return 0; },
    proc_exit(code) { throw new Error(`pendulums.wasm exited with status ${code}`); },
  };
  return new Proxy(known, {
    get: (target, name) => target[name] || (() => ENOSYS),
  });
}
