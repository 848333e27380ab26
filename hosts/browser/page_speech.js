// What the picture says, for a screen reader and for a phone: the canvas's name for the screen
// shown, a polite live region with that screen's text, and in the laboratory its readout, both in
// the region and, where the picture is too small to read it, as text under the picture. Every
// line is the program's own (pendulums_screen_text, pendulums_lab_readout), the words the screen
// draws. And what the page does when the system asks for reduced motion.
import { filled, onPageWords, pageWords } from "./page_words.js";

const decoder = new TextDecoder();

function json(exports, at) {
  const bytes = new Uint8Array(exports.memory.buffer, at);
  return JSON.parse(decoder.decode(bytes.subarray(0, bytes.indexOf(0))));
}

// The readout's lines, from the top: its time, which changes every refresh, is the one line the
// region leaves out, so that it speaks only when something worth hearing changes.
const READOUT_TIME_LINE = 3;
// The region in the laboratory speaks at most this often, and the readout under the picture
// changes at most this often: a phone's refresh pays for neither.
const SPEAK_MS = 1000;
const READOUT_MS = 250;

// Each asked once and then followed, since the page asks at every refresh.
const media = (query) => (typeof matchMedia === "function" ? matchMedia(query) : { matches: false });
const lessMotion = media("(prefers-reduced-motion: reduce)");
const coarse = media("(pointer: coarse)"), noHover = media("(hover: none)");

export const reducedMotion = () => lessMotion.matches;

// A touch screen, where the hints name taps rather than keys.
export const touchScreen = () => coarse.matches || noHover.matches;

export function pageSpeech() {
  const canvas = document.getElementById("screen");
  const region = document.getElementById("speech");
  const readout = document.getElementById("lab-readout");
  let said = "";
  let saidAt = -Infinity, readoutAt = -Infinity;
  let readoutText = "";

  function say(text, now) {
    if (text === said) return;
    said = text;
    saidAt = now;
    region.textContent = text;
  }

  function name(text) {
    if (canvas.getAttribute("aria-label") !== text) canvas.setAttribute("aria-label", text);
  }
  // The picture's last name, written again in new words.
  let naming = null;
  function nameBy(write) {
    naming = write;
    write();
  }
  onPageWords(() => naming?.());

  return {
    // The presentation's screen: phase and index as the program names them; spoken at once,
    // as only a key changes it.
    screen(instance, phases, phase, index, now) {
      const exports = instance.exports;
      const lines = json(exports, exports.pendulums_screen_text(phases.indexOf(phase), index));
      const formats = { title: "titleShownFormat", panel: "panelShownFormat",
        animation: "sceneShownFormat", closing: "closingShownFormat" };
      if (!(phase in formats)) return;
      const value = phase === "title" ? lines.join(" ") : phase === "panel" ? index + 1 : index;
      nameBy(() => name(filled(pageWords.texts.demonstrationFormat,
        filled(pageWords.texts[formats[phase]], value))));
      // A scene has no text of its own: its name is what there is to hear.
      say(phase === "animation" ? filled(pageWords.texts.sceneSpokenFormat, index)
        : lines.join("\n"), now);
    },

    // The laboratory's readout now; the region follows it at most once a second, the text under
    // the picture when it is shown.
    lab(instance, now) {
      const shown = !readout.hidden;
      if (now - saidAt < SPEAK_MS && (!shown || now - readoutAt < READOUT_MS)) return;
      const exports = instance.exports;
      const lines = json(exports, exports.pendulums_lab_readout());
      if (lines.length === 0) return;
      if (shown && now - readoutAt >= READOUT_MS) {
        readoutAt = now;
        const text = lines.join("\n");
        if (text !== readoutText) {
          readoutText = text;
          readout.replaceChildren(...lines.map((line) => {
            const row = document.createElement("div");
            row.textContent = line;
            return row;
          }));
        }
      }
      if (now - saidAt >= SPEAK_MS) {
        const heard = lines.filter((_, i) => i !== READOUT_TIME_LINE);
        nameBy(() => name(filled(pageWords.texts.labNameFormat, heard[5], heard[7])));
        say(heard.join("\n"), now);
      }
    },

    // Whether the readout under the picture is shown: where the picture is narrower than its
    // panel's text can be read at.
    showReadout(shown) {
      readout.hidden = !shown;
      if (!shown) {
        readout.replaceChildren();
        readoutText = "";
        readoutAt = -Infinity;
      }
    },

    // A line of the page's own, such as its end's, heard at once.
    announce(text) {
      say(text, -Infinity);
    },

    clear() {
      naming = null;
      said = "";
      saidAt = -Infinity;
      region.textContent = "";
    },

    said: () => region.textContent,
  };
}
