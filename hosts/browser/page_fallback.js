// What the served page says when its own script cannot run. A classic script, so that it runs
// where the module does not: opened from a file, the browser loads neither pendulums.js nor
// pendulums.wasm.
"use strict";
(() => {
  const show = (id) => { document.getElementById(id).hidden = false; };
  const hide = (id) => { document.getElementById(id).hidden = true; };
  if (location.protocol === "file:") {
    const folder = decodeURIComponent(location.pathname.replace(/[^/]*$/, ""))
      .replace(/^\/([A-Za-z]:)/, "$1");
    const quoted = /^[\w./:-]+$/.test(folder) ? folder : `"${folder}"`;
    document.getElementById("serve-command").textContent = `python3 -m http.server -d ${quoted}`;
    hide("message");
    show("serve");
    hide("ended-choices");
    show("ended");
    return;
  }
  // A script that fails to load tells only its own element, which the capture phase reaches.
  window.addEventListener("error", (event) => {
    const script = event.target;
    if (!(script instanceof HTMLScriptElement) || !script.src.endsWith("/pendulums.js")) return;
    document.getElementById("message").textContent =
      "The demonstration could not start: its script pendulums.js did not load.";
    hide("ended-choices");
    show("ended");
  }, true);
})();
