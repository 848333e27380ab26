# WebAssembly with the WASI system interface: programs are .wasm modules, libraries static.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
