#pragma once

// What the page calls in the WebAssembly, by the names in the export's quotes.
#define PENDULUMS_EXPORT(name) extern "C" __attribute__((export_name(name)))
