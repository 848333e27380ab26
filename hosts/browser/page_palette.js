// The palette the page shows the program's colours in: the address's palette=NAME at the start,
// then a button in each mode's controls that switches between the standard colours and the
// projector's (light backgrounds, dark text), which the address keeps.
import { keepPalette, paletteOf, showAddress } from "./page_address.js";

// palettes: the program's [{ name, border }] (pendulums_palettes); apply(index) hands the choice
// to the running instance. Returns setup(instance), for each new instance, and the name shown.
export function pagePalette(palettes, apply) {
  const buttons = ["palette", "lab-palette"].map((id) => document.getElementById(id));
  let shown = 0;

  function show(index, fromAddress) {
    shown = index;
    const { name, border } = palettes[index];
    keepPalette(name);
    document.body.classList.toggle("projector", name === "projector");
    document.documentElement.style.setProperty("--surround", border);
    for (const button of buttons) button.setAttribute("aria-pressed", String(name === "projector"));
    apply(index);
    if (!fromAddress) showAddress(location.hash);
  }

  // An address's palette, the standard one for a name the program does not know.
  function fromAddress(hash) {
    const name = paletteOf(hash);
    const index = palettes.findIndex((p) => p.name === name);
    if (name !== null && index < 0) {
      console.warn(`The address's palette "${name}" is not one of ${palettes.map((p) => p.name).join(", ")}`);
    }
    show(Math.max(0, index), true);
  }

  for (const button of buttons) {
    button.addEventListener("click", (event) => {
      // As the other buttons do: a click leaves no focus behind, a key press keeps it.
      if (event.detail > 0) button.blur();
      const projector = palettes.findIndex((p) => p.name === "projector");
      show(shown === projector ? 0 : projector, false);
    });
  }

  return {
    fromAddress,
    // A fresh instance starts with the standard colours; it is told the page's.
    setup: () => apply(shown),
    name: () => palettes[shown].name,
  };
}
