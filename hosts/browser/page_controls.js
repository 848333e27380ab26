// The presentation's controls under the picture and taps on the picture itself. Each acts as a
// key would, and none takes a key that the presentation is reading. In the laboratory they give
// way to its own (lab_controls.js), and the picture takes the pointer (canvas_pointer.js).
// Laboratory, the page's own, opens the laboratory from any moment of the presentation.
// Each mode's buttons are the rows of its key table, as the WebAssembly hands them over
// (key_rows_exports.cpp).

import { onPageWords, pageWords } from "./page_words.js";

// The buttons of a mode's key rows, each at the row's place among the group's controls: the
// page's own, already in the group, fill the places the rows leave, in their order. Returns the
// buttons made, each with its row.
export function keyButtons(group, rows) {
  const own = [...group.children];
  const byPlace = new Map(rows.map((row) => [row.place, row]));
  const last = Math.max(-1, ...rows.map((row) => row.place));
  const made = [];
  for (let place = 0; place <= last; ++place) {
    const row = byPlace.get(place);
    if (row === undefined) {
      if (own.length > 0) group.append(own.shift());
      continue;
    }
    const button = document.createElement("button");
    button.id = row.id;
    button.type = "button";
    if (row.code) {
      button.dataset.code = row.code;
      button.dataset.key = row.key;
    }
    if (row.title) button.title = row.title;
    button.setAttribute("aria-keyshortcuts", row.shortcuts);
    button.textContent = row.label;
    group.append(button);
    made.push({ button, row });
  }
  for (const element of own) group.append(element);
  return made;
}

// press(k) hands the program a keydown { code, key, ctrl }; toggleFullScreen() switches full
// screen; toLab() leaves the presentation for the laboratory, at any moment of it. build(rows)
// makes the buttons once the WebAssembly has handed over the rows.
export function pageControls(press, toggleFullScreen, toLab) {
  const show = document.getElementById("show");
  const canvas = document.getElementById("screen");
  const group = document.getElementById("controls");
  const labOnly = ["lab-controls", "lab-keys"].map((id) => document.getElementById(id));
  const presentationOnly = ["controls", "keys"].map((id) => document.getElementById(id));
  let running = false;
  let animating = false;
  let lab = false;
  let goOn = null;  // the keydown of the row that goes on, which a tap on the picture hands over
  let fullScreenButton = null;
  let pauseButton = null;
  // These mean something only while a scene's animation runs; elsewhere h and k would just pass
  // the screen, which a button labelled "Faster" should not do.
  let speedButtons = [];

  function update() {
    show.inert = !running;
    for (const button of speedButtons) button.setAttribute("aria-disabled", String(!animating));
  }

  canvas.addEventListener("click", () => {
    if (running && !lab && goOn !== null) press(goOn);
  });
  document.getElementById("to-lab").addEventListener("click", (event) => {
    if (event.detail > 0) event.currentTarget.blur();
    if (running && !lab) toLab();
  });
  // Full screen's own label is its row's; while full screen it says how to leave.
  function labelFullScreen() {
    if (fullScreenButton === null) return;
    const on = document.fullscreenElement !== null;
    fullScreenButton.textContent =
      on ? pageWords.texts.leaveFullScreen : pageWords.buttons[fullScreenButton.id].label;
  }
  function namePicture() {
    canvas.setAttribute("aria-label",
      lab ? pageWords.texts.labPicture : pageWords.texts.presentationPicture);
  }
  document.addEventListener("fullscreenchange", labelFullScreen);
  onPageWords(() => {
    labelFullScreen();
    namePicture();
  });
  update();

  return {
    build(rows) {
      for (const { button, row } of keyButtons(group, rows)) {
        if (row.action === "goOn") goOn = row.press;
        if (row.action === "fullScreen") fullScreenButton = button;
        if (row.action === "pause") {
          pauseButton = button;
          button.setAttribute("aria-pressed", "false");
        }
        if (row.duringAnimation) speedButtons.push(button);
        button.addEventListener("click", (event) => {
          // A click or a tap leaves no focus behind, so that Space and Enter go on reaching the
          // presentation; a button pressed from the keyboard (detail 0) keeps it.
          if (event.detail > 0) button.blur();
          if (row.action === "fullScreen") {
            toggleFullScreen();
          } else if (running && (animating || !row.duringAnimation) && row.press) {
            press(row.press);
          }
        });
      }
      update();
    },

    setRunning(value) {
      running = value;
      if (!running) animating = false;
      update();
    },

    // Whether Pause holds the picture: its button is pressed meanwhile, and a second click, like
    // any key or a tap, lets go.
    setHeld(value) {
      if (pauseButton !== null && pauseButton.getAttribute("aria-pressed") !== String(value)) {
        pauseButton.setAttribute("aria-pressed", String(value));
      }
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
      namePicture();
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
