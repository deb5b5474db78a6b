// The floor of a drag step for the page's form: run in the static copy of the finished form, it
// makes a drag of the first scroll bar's thumb write what the program writes at each step, and
// nothing more, in plain script: the changed bits' digits and markers of the address's first
// block, the thumb's place, the bar's value and description, the block's two fields. What the
// page takes beyond this is the program's own; this much the browser takes for the form itself.
"use strict";
{
  const leiste = document.querySelector("[data-name=ScrollBar1]");
  const griff = leiste.querySelector(".griff");
  const wert = leiste.querySelector(".wert");
  const beschreibung = document.getElementById(wert.getAttribute("aria-describedby"));
  const benannt = (name) => document.querySelector(`[aria-label="IP-Adresse, 1. Block${name}"]`);
  // A digit and a marker by the unseen text in it, which begins with its name.
  const ansagen = [...document.querySelectorAll(".grafik > .ansage")];
  const mit_ansage = (name) => ansagen.find((a) => a.textContent.startsWith(`${name}: `));
  const ziffern = [1, 2, 3, 4, 5, 6, 7, 8].map((bit) =>
    mit_ansage(`IP-Adresse, 1. Block, Bit ${bit}`));
  const lampen = [1, 2, 3, 4, 5, 6, 7, 8].map((bit) =>
    mit_ansage(`IP-Adresse, 1. Block, Bit ${bit}, Lampe`));
  const dezimal = benannt(" dezimal");
  const hexadezimal = benannt(" hexadezimal");
  const pfeil = leiste.querySelector(".pfeil").offsetWidth;
  const weg = leiste.offsetWidth - 2 * pfeil - griff.offsetWidth;

  let start = null;
  let alt = 0;
  const schreiben = (neu) => {
    for (let stelle = 0; stelle < 8; stelle++) {
      const bit = (neu >> (7 - stelle)) & 1;
      if (bit === ((alt >> (7 - stelle)) & 1)) continue;
      ziffern[stelle].parentNode.lastChild.data = String(bit);
      lampen[stelle].parentNode.style.backgroundColor =
        bit ? "rgb(255, 0, 0)" : "rgb(255, 255, 255)";
      lampen[stelle].firstChild.data =
        `IP-Adresse, 1. Block, Bit ${stelle + 1}, Lampe: ${bit ? "rot" : "wei\u00df"}`;
    }
    alt = neu;
    griff.style.marginLeft = `${pfeil + Math.round((neu * weg) / 255)}px`;
    wert.value = neu;
    wert.setAttribute("aria-valuenow", neu);
    beschreibung.firstChild.data = `IP-Adresse ${neu}.0.0.0, Subnetzmaske 0.0.0.0, Ergebnis 0.0.0.0`;
    dezimal.value = String(neu);
    hexadezimal.value = neu.toString(16).toUpperCase().padStart(2, "0");
  };
  griff.addEventListener("pointerdown", (e) => {
    start = e.clientX;
    griff.setPointerCapture(e.pointerId);
  });
  griff.addEventListener("pointerup", () => (start = null));
  griff.addEventListener("pointermove", (e) => {
    if (start === null) return;
    const neu = Math.max(0, Math.min(255, Math.round(((e.clientX - start) * 255) / weg)));
    if (neu !== alt) schreiben(neu);
  });
  performance.mark("subnetzmaske bereit");
}
