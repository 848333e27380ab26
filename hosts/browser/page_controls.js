// The presentation's controls under the picture and taps on the picture itself. Each acts as a
// key would, and none takes a key that the presentation is reading. In the laboratory they give
// way to its own (lab_controls.js), and the picture takes the pointer (canvas_pointer.js).
const NAMES = ["next", "faster", "slower", "stop", "fullscreen"];
// These mean something only while a scene's animation runs; elsewhere h and k would just pass
// the screen, which a button labelled "Faster" should not do.
const SPEED = new Set(["faster", "slower"]);

// press(name) hands the program the key of "next", "faster", "slower" or "stop";
// toggleFullScreen() switches full screen.
export function pageControls(press, toggleFullScreen) {
  const show = document.getElementById("show");
  const canvas = document.getElementById("screen");
  const buttons = Object.fromEntries(NAMES.map((name) => [name, document.getElementById(name)]));
  const labOnly = ["lab-controls", "lab-keys"].map((id) => document.getElementById(id));
  const presentationOnly = ["controls", "keys"].map((id) => document.getElementById(id));
  let running = false;
  let animating = false;
  let lab = false;

  function update() {
    show.inert = !running;
    for (const name of SPEED) buttons[name].setAttribute("aria-disabled", String(!animating));
  }

  canvas.addEventListener("click", () => {
    if (running && !lab) press("next");
  });
  for (const name of NAMES) {
    const button = buttons[name];
    button.addEventListener("click", (event) => {
      // A click or a tap leaves no focus behind, so that Space and Enter go on reaching the
      // presentation; a button pressed from the keyboard (detail 0) keeps it.
      if (event.detail > 0) button.blur();
      if (name === "fullscreen") {
        toggleFullScreen();
      } else if (running && (animating || !SPEED.has(name))) {
        press(name);
      }
    });
  }
  document.addEventListener("fullscreenchange", () => {
    const on = document.fullscreenElement !== null;
    buttons.fullscreen.textContent = on ? "Leave full screen" : "Full screen";
  });
  update();

  return {
    setRunning(value) {
      running = value;
      if (!running) animating = false;
      update();
    },

    setAnimating(value) {
      animating = value;
      update();
    },

    // "presentation" or "lab": whose controls and line of keys are shown.
    setMode(mode) {
      lab = mode === "lab";
      for (const element of labOnly) element.hidden = !lab;
      for (const element of presentationOnly) element.hidden = lab;
      document.body.classList.toggle("lab", lab);
      canvas.setAttribute("aria-label", lab
        ? "The laboratory; a tap on the map sets a and w, and a bob can be dragged"
        : "The demonstration; a tap or a click goes on");
    },

    // The keys that are the page's own and never reach the program: Tab and Shift+Tab, which move
    // between the controls, Enter and Space on a focused button, which press it, and the keys of
    // a focused list, which choose in it.
    ownsKey(event) {
      if (event.ctrlKey || event.altKey || event.metaKey) return false;
      if (event.key === "Tab") return true;
      if (event.target instanceof HTMLSelectElement) return event.key !== "Escape";
      return (event.key === "Enter" || event.key === " ") &&
        event.target instanceof HTMLButtonElement;
    },

    // The height the controls and the line of keys take under the picture, in CSS pixels.
    heightBelow: () => show.offsetHeight - canvas.offsetHeight,
  };
}
