// The page's language: lang=CODE in the address, else the first of the browser's languages that
// the program speaks ("fr-CA" is French), else English; the Language menu, beside the saves in
// both modes, switches it at once, and from then on the address keeps it, as it keeps one the
// address gave. <html lang>
// follows. Whatever shows the catalogue's words asks the program again on the document's
// "pendulums-language" event, whose detail is { code }.
import { keepLanguage, languageOf, showAddress } from "./page_address.js";

export const LANGUAGE_EVENT = "pendulums-language";

// The first of the browser's language tags whose language is among codes, or null.
export function browserLanguage(codes, tags = navigator.languages ?? [navigator.language]) {
  for (const tag of tags) {
    const code = String(tag ?? "").toLowerCase().split(/[-_]/)[0];
    if (codes.includes(code)) return code;
  }
  return null;
}

// languages: the program's [{ code, name }] (pendulums_languages); apply(index) hands the choice to
// the running instance. Returns fromAddress(hash), setup() for each new instance, and code().
export function pageLanguage(languages, apply) {
  const menus = [document.getElementById("language")];
  const codes = languages.map((language) => language.code);
  let shown = -1;

  function show(index, kept) {
    const changed = index !== shown;
    shown = index;
    const code = codes[index];
    keepLanguage(kept ? code : null);
    document.documentElement.lang = code;
    for (const menu of menus) menu.value = code;
    apply(index);
    if (changed) document.dispatchEvent(new CustomEvent(LANGUAGE_EVENT, { detail: { code } }));
  }

  for (const menu of menus) {
    menu.replaceChildren(...languages.map(({ code, name }) => {
      const option = document.createElement("option");
      option.value = code;
      option.lang = code;
      option.textContent = name;
      return option;
    }));
    menu.addEventListener("change", () => {
      show(codes.indexOf(menu.value), true);
      showAddress(location.hash);
    });
  }

  // The address's language, else the browser's; a code the program does not know is said once.
  function fromAddress(hash) {
    const code = languageOf(hash);
    if (code !== null && codes.includes(code)) {
      show(codes.indexOf(code), true);
      return;
    }
    if (code !== null) {
      console.warn(`The address's language "${code}" is not one of ${codes.join(", ")}`);
    }
    show(Math.max(0, codes.indexOf(browserLanguage(codes) ?? codes[0])), false);
  }

  return {
    fromAddress,
    // A fresh instance starts in English; it is told the page's language.
    setup: () => apply(shown),
    code: () => codes[shown],
  };
}
