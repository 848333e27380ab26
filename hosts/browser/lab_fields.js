// The laboratory's values as number fields: links, a (and beside it in mm), w (and in Hz), c, the
// rod length, and the time the run pauses at. They follow what the keys and the pointer set, read
// from the address the program writes (page_address.js); a value typed in goes to the program,
// which applies it where the keys are applied. A value the field or the program refuses is said
// beside the field, marked invalid, and changes nothing.

import { filled, onPageWords, pageWords } from "./page_words.js";

// The fields by the names the address and pendulums_lab_set know them by.
const NAMES = ["links", "a", "w", "c", "length", "stop"];

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The address's settings as { name: text } ("links=3&a=0.04&w=70&c=0.2&length=10...").
function settingsOf(hash) {
  const out = {};
  for (const part of hash.replace(/^#/, "").split("&")) {
    const equals = part.indexOf("=");
    if (equals > 0) out[part.slice(0, equals)] = part.slice(equals + 1);
  }
  return out;
}

// run() is the running instance's state or null; defaults the length's value when the address
// names none.
export function labFields(run) {
  const group = document.getElementById("lab-fields");
  const fields = Object.fromEntries(NAMES.map((name) => [name, document.getElementById(`value-${name}`)]));
  const aMm = document.getElementById("value-a-mm");
  const wHz = document.getElementById("value-w-hz");
  let lastHash = null;

  function messageOf(field) {
    return document.getElementById(`${field.id}-error`);
  }

  function mark(field, why) {
    const message = messageOf(field);
    message.textContent = why;
    message.hidden = why === "";
    if (why === "") field.removeAttribute("aria-invalid");
    else field.setAttribute("aria-invalid", "true");
  }

  // What the readouts beside a and w say, from the fields' values, turned as the readout turns
  // them.
  function showUnits() {
    const state = run();
    const a = Number(fields.a.value), w = Number(fields.w.value), cm = Number(fields.length.value);
    if (state === null || !state.lab || !(cm > 0)) return;
    const exports = state.instance.exports;
    const fixed = (x) => (Number.isFinite(x) ? String(+x.toFixed(2)) : "");
    aMm.textContent = filled(pageWords.texts.millimetresFormat,
      fixed(exports.pendulums_lab_millimetres(a, cm)));
    wHz.textContent = filled(pageWords.texts.hertzFormat, fixed(exports.pendulums_lab_hertz(w, cm)));
  }

  // Hands "name=value" to the program: "" when taken, else its message.
  function tell(name, value) {
    const state = run();
    if (state === null || !state.lab) return pageWords.texts.noLaboratory;
    const exports = state.instance.exports;
    const size = exports.pendulums_lab_text_size();
    const text = new Uint8Array(exports.memory.buffer, exports.pendulums_lab_text(), size);
    const written = encoder.encodeInto(`${name}=${value}`, text.subarray(0, size - 1)).written;
    const refused = exports.pendulums_lab_set(written);
    if (refused === 0) return "";
    return decoder.decode(new Uint8Array(exports.memory.buffer, exports.pendulums_lab_text(), refused));
  }

  onPageWords(showUnits);

  for (const name of NAMES) {
    const field = fields[name];
    field.addEventListener("change", () => {
      const value = field.value.trim();
      // The field's own checks first (empty, range, step), in the browser's words.
      if (!field.checkValidity() || (value === "" && name !== "stop")) {
        mark(field, field.validationMessage || pageWords.texts.typeNumber);
        return;
      }
      const why = tell(name, value);
      mark(field, why);
      if (why === "") {
        showUnits();
        lastHash = null;  // the address will say what the program made of it
      }
    });
    // The keys typed into a field are the field's, not the laboratory's.
    field.addEventListener("keydown", (event) => event.stopPropagation());
  }

  return {
    setMode(lab) {
      group.hidden = !lab;
    },
    // After each refresh: the fields follow the settings the address says, except one being typed
    // in or marked wrong.
    follow(hash, defaultLength) {
      if (hash === lastHash) return;
      lastHash = hash;
      const now = settingsOf(hash);
      const values = { ...now, length: now.length ?? String(defaultLength), stop: now.stop ?? "" };
      for (const name of NAMES) {
        const field = fields[name];
        if (document.activeElement === field || field.getAttribute("aria-invalid") === "true") continue;
        if (values[name] !== undefined && field.value !== values[name]) field.value = values[name];
      }
      showUnits();
    },
  };
}
