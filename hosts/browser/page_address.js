// The page's address: "#lab", or "#lab&links=3&a=0.05&w=60&c=0.2" with the names of the
// program's options, opens the laboratory with those settings; any other the presentation. While
// the laboratory runs the address follows its settings and the start of its run (tilt=, spin=),
// so that copying it shares the run. Either may also say palette=NAME ("#palette=projector",
// "#lab&links=3&palette=projector") and lang=CODE ("#lang=fr"), which the address then keeps.
import { filled, pageWords } from "./page_words.js";

const LAB = "#lab";
const PALETTE = "palette=";
const LANG = "lang=";

// The fragment's parts other than its palette's, "" for none.
export function withoutPalette(hash) {
  const parts = hash.replace(/^#/, "").split("&").filter((part) => !part.startsWith(PALETTE));
  return parts.join("&") === "" ? "" : `#${parts.join("&")}`;
}

// The palette the fragment names, or null where it names none.
export function paletteOf(hash) {
  const part = hash.replace(/^#/, "").split("&").find((p) => p.startsWith(PALETTE));
  return part === undefined ? null : part.slice(PALETTE.length);
}

// The fragment with that palette, none for the standard one, which needs no saying.
export function withPalette(hash, palette) {
  const rest = withoutPalette(hash);
  if (palette === "standard" || palette === null) return rest;
  return rest === "" ? `#${PALETTE}${palette}` : `${rest}&${PALETTE}${palette}`;
}

// The palette the page shows, which every address it writes keeps.
let shownPalette = "standard";
export function keepPalette(palette) {
  shownPalette = palette;
}

// The fragment's parts other than its language's, "" for none.
export function withoutLanguage(hash) {
  const parts = hash.replace(/^#/, "").split("&").filter((part) => !part.startsWith(LANG));
  return parts.join("&") === "" ? "" : `#${parts.join("&")}`;
}

// The language code the fragment names, or null where it names none.
export function languageOf(hash) {
  const part = hash.replace(/^#/, "").split("&").find((p) => p.startsWith(LANG));
  return part === undefined ? null : part.slice(LANG.length);
}

// The fragment with that language last, or with none for null.
export function withLanguage(hash, code) {
  const rest = withoutLanguage(hash);
  if (code === null) return rest;
  return rest === "" ? `#${LANG}${code}` : `${rest}&${LANG}${code}`;
}

// The language the address keeps: one the address gave or the page's menu chose, so that a
// copied link opens in it; null while the browser's own is shown.
let shownLanguage = null;
export function keepLanguage(code) {
  shownLanguage = code;
}

// The fragment with the page's own choices, the palette and the language, as it shows them.
const withPageChoices = (hash) => withLanguage(withPalette(hash, shownPalette), shownLanguage);

// The fragment without the page's own choices: what names the mode and its settings.
export const withoutPageChoices = (hash) => withoutLanguage(withoutPalette(hash));

// The laboratory's settings in an address's fragment: "" for its defaults, null where the
// fragment names no laboratory. The palette is the page's, not the laboratory's.
export function labSettingsOf(address) {
  const hash = withoutPageChoices(address);
  if (hash === LAB) return "";
  if (!hash.startsWith(`${LAB}&`)) return null;
  const text = hash.slice(LAB.length + 1);
  try {
    return decodeURIComponent(text);
  } catch {
    return text;  // the program says what is wrong with it
  }
}

// The fragment for the laboratory's settings, as pendulums_lab_address writes them.
export const labHash = (settings) => (settings === "" ? LAB : `${LAB}&${settings}`);

// Puts the fragment in the address without a new entry in the history ("" for none). A browser
// that refuses it for a page opened from disk leaves the address as it was.
export function showAddress(hash) {
  const url = location.href.replace(/#.*$/, "") + withPageChoices(hash);
  if (url === location.href) return;
  try {
    history.replaceState(history.state, "", url);
  } catch (error) {
    console.warn(`The address cannot follow the laboratory here: ${error.message}`);
  }
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const textAt = (instance, at, length) =>
  decoder.decode(new Uint8Array(instance.exports.memory.buffer, at, length));

// Hands the address's settings to a fresh instance before pendulums_run: "" when it takes
// them, else the message that says why not, the laboratory then opening with its defaults.
export function prepareLab(instance, settings) {
  const exports = instance.exports;
  const size = exports.pendulums_lab_text_size();
  const bytes = encoder.encode(settings);
  // Cut to the buffer's size, which the program refuses as too long.
  const length = Math.min(bytes.length, size);
  new Uint8Array(exports.memory.buffer, exports.pendulums_lab_text(), size)
    .set(bytes.subarray(0, length));
  const refused = exports.pendulums_lab_prepare(length);
  if (refused === 0) return "";
  const why = textAt(instance, exports.pendulums_lab_text(), refused);
  return filled(pageWords.texts.addressRefusedFormat, why);
}

// The fragment of the settings the laboratory stands at and the start of its run, as the
// program writes it; null before it has written one.
export function labHashOf(instance) {
  const exports = instance.exports;
  const length = exports.pendulums_lab_address();
  const at = exports.pendulums_lab_address_text();
  return length > 0 ? withPageChoices(labHash(textAt(instance, at, length))) : null;
}

// Puts the address of the laboratory's settings in the page's, when they have changed since
// `version`; returns their version now.
export function followLab(instance, version) {
  const now = instance.exports.pendulums_lab_settings_version();
  if (now === version) return version;
  const hash = labHashOf(instance);
  if (hash !== null) showAddress(hash);
  return now;
}
