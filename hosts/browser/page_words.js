// The page's own words, the program's in the language in force (page_words_exports.cpp): the
// texts index.html names by its data-words attributes, those the page's modules write as it
// runs, and the labels of the buttons made from the key rows. applyPageWords fills them all,
// at start and again whenever the words change.
const decoder = new TextDecoder();

// The words in force: texts by name, the key rows' buttons by id, and the status line's (which
// it shows afresh at every refresh). Modules read them when they
// write a text, so that a text written later is in the same language.
export const pageWords = { texts: {}, buttons: {}, hostLines: {} };
const refills = [];

// write() writes again a text that the page's state chooses (a button's label while full
// screen, say); applyPageWords calls it after the rest.
export function onPageWords(write) {
  refills.push(write);
}

// The format with each %s and %d replaced by the values, in order.
export function filled(format, ...values) {
  let next = 0;
  return format.replace(/%[sd]/g, () => String(values[next++]));
}

// The words the instance's catalogue holds, as applyPageWords takes them.
export function readPageWords(instance) {
  const exports = instance.exports;
  const length = exports.pendulums_page_words();
  const bytes = new Uint8Array(exports.memory.buffer, exports.pendulums_page_words_text(), length);
  return JSON.parse(decoder.decode(bytes));
}

// An element's text; where it holds an element of its own (an <output>), that element stands
// at the text's %s; data-words-of fills a %d.
function fillText(element, text) {
  const inner = element.firstElementChild;
  if (inner !== null && text.includes("%s")) {
    const [before, after] = text.split("%s");
    element.replaceChildren(before, inner, after);
  } else {
    element.textContent = element.dataset.wordsOf !== undefined
      ? filled(text, element.dataset.wordsOf) : text;
  }
}

// A hint whose keys stand between [ and ], each shown as a key.
function fillWithKeys(element, text) {
  element.replaceChildren(...text.split(/\[([^\]]+)\]/).map((part, i) => {
    if (i % 2 === 0) return part;
    const key = document.createElement("kbd");
    key.textContent = part;
    return key;
  }));
}

const attributes = [
  ["words", fillText],
  ["wordsKeys", fillWithKeys],
  ["wordsTitle", (element, text) => { element.title = text; }],
  ["wordsLabel", (element, text) => element.setAttribute("aria-label", text)],
  ["wordsPlaceholder", (element, text) => { element.placeholder = text; }],
];
const selectorOf = (name) => `[data-${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}]`;

// Fills every text of the page from words, as readPageWords gives them.
export function applyPageWords(words) {
  pageWords.texts = words.texts;
  pageWords.buttons = words.buttons;
  pageWords.hostLines = words.hostLines;
  for (const [name, fill] of attributes) {
    for (const element of document.querySelectorAll(selectorOf(name))) {
      fill(element, words.texts[element.dataset[name]]);
    }
  }
  for (const [id, { label, title }] of Object.entries(words.buttons)) {
    const button = document.getElementById(id);
    if (button === null) continue;
    button.textContent = label;
    if (title) button.title = title;
    else button.removeAttribute("title");
  }
  for (const write of refills) write();
}
