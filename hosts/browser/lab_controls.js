// The laboratory's controls under the picture: a button for each row of its key table that has
// one, standing for the key in its data-code and data-key, and the scene list for the digit keys;
// Copy link and Full screen are the page's own. Under them, the laboratory's message line.
import { keyButtons } from "./page_controls.js";
import { filled, onPageWords, pageWords } from "./page_words.js";

// press(k) hands the program a keydown { code, key }; toggleFullScreen() switches full screen;
// layOut() fits the picture again when the message line comes or goes; labHash() is the
// fragment of the running laboratory ("#lab&links=3..."). build(rows) makes the buttons once the
// WebAssembly has handed over the rows.
// The settings whose buttons stand together, on one row, as a group a screen reader names: each
// by its buttons' ids in the key table, lab-NAME-..., and the name of its group's words.
const SETTING_GROUPS = {
  a: "aGroup",
  w: "wGroup",
  c: "cGroup",
  links: "linksGroup",
  length: "lengthGroup",
};

function nameGroups() {
  for (const [name, words] of Object.entries(SETTING_GROUPS)) {
    document.getElementById(`lab-${name}-setting`)?.setAttribute("aria-label", pageWords.texts[words]);
  }
}

function groupSettings(buttons) {
  const boxes = new Map();
  for (const button of buttons) {
    const name = /^lab-([a-z]+)-/.exec(button.id)?.[1];
    if (!(name in SETTING_GROUPS)) continue;
    let box = boxes.get(name);
    if (box === undefined) {
      box = document.createElement("span");
      box.id = `lab-${name}-setting`;
      box.className = "lab-setting";
      box.setAttribute("role", "group");
      button.before(box);
      boxes.set(name, box);
    }
    box.append(button);
  }
}

export function labControls(press, toggleFullScreen, layOut, labHash) {
  const group = document.getElementById("lab-controls");
  const scene = document.getElementById("lab-scene");
  const message = document.getElementById("lab-message");
  let running = false;

  // "" hides the line.
  function say(text) {
    message.textContent = text;
    message.hidden = text === "";
    layOut();
  }

  // The address follows the settings, so that the page's own link shares the run. An address on
  // disk opens nothing anywhere else: from there only the settings are copied, to put after
  // wherever the page is.
  function copyLink() {
    const hash = labHash();
    const fromDisk = location.protocol === "file:";
    const text = fromDisk ? hash : location.href.replace(/#.*$/, "") + hash;
    const t = pageWords.texts;
    const said = (copied) => say(filled(fromDisk
      ? (copied ? t.copiedSettingsFormat : t.settingsFormat)
      : (copied ? t.linkCopiedFormat : t.linkFormat), text));
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(() => said(true), () => said(false));
    } else {
      said(false);
    }
  }

  // As in the presentation's controls: a click or a tap leaves no focus behind, so that the keys
  // go on reaching the laboratory; a button pressed from the keyboard keeps it.
  function onClick(button, act) {
    button.addEventListener("click", (event) => {
      if (event.detail > 0) button.blur();
      act();
    });
  }
  onClick(document.getElementById("lab-copy"), copyLink);
  onClick(document.getElementById("lab-fullscreen"), toggleFullScreen);
  // The list goes back to its title after each choice, so that the same scene can be chosen again.
  scene.addEventListener("change", () => {
    const k = scene.value;
    scene.value = "";
    scene.blur();
    if (running && /^[0-9]$/.test(k)) press({ code: `Digit${k}`, key: k });
  });
  function labelFullScreen() {
    const on = document.fullscreenElement !== null;
    document.getElementById("lab-fullscreen").textContent =
      on ? pageWords.texts.leaveFullScreen : pageWords.texts.fullScreen;
  }
  document.addEventListener("fullscreenchange", labelFullScreen);
  onPageWords(() => {
    labelFullScreen();
    nameGroups();
  });

  return {
    build(rows) {
      const made = keyButtons(group, rows);
      for (const { button } of made) {
        onClick(button, () => {
          if (running) press({ code: button.dataset.code, key: button.dataset.key });
        });
      }
      groupSettings(made.map(({ button }) => button));
      nameGroups();
    },

    setRunning(value) {
      running = value;
    },
    say,
  };
}
