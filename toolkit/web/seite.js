// The page around the program: it loads the embedded face, starts the program, hands it the
// events of its form, and scales the form down where the screen is smaller than it.
"use strict";
(() => {
  const schriften = [["400", "@SCHRIFT_NORMAL@"], ["700", "@SCHRIFT_FETT@"]];
  // Every DOM event the controls answer; the program finds the control by data-nr.
  const arten = ["pointerdown", "pointermove", "pointerup", "pointercancel", "lostpointercapture",
    "wheel", "keydown", "change", "input", "click", "contextmenu"];

  const bytes = (text) => Uint8Array.from(atob(text), (z) => z.charCodeAt(0));

  // Texts are measured when the form is built: the face must be there before.
  const schriften_laden = () => Promise.all(schriften.map(([gewicht, daten]) => {
    const face = new FontFace("Formular", bytes(daten), { weight: gewicht });
    document.fonts.add(face);
    return face.load();
  }));

  const weiterreichen = (programm) => {
    for (const art of arten) {
      document.addEventListener(art, (e) => {
        const ziel = e.target instanceof Element ? e.target.closest("[data-nr]") : null;
        // A moving pointer matters only to the control that holds it.
        if (ziel && (art !== "pointermove" || ziel.hasPointerCapture(e.pointerId))) {
          programm.web_ereignis(Number(ziel.dataset.nr), e);
        }
      }, { passive: false });
    }
  };

  const form = document.getElementById("programm");
  const einpassen = () => {
    const f = form.firstElementChild;
    if (!f) return;
    const faktor = Math.min(1, innerWidth / f.offsetWidth, innerHeight / f.offsetHeight);
    form.style.transform = faktor < 1 ? `scale(${faktor})` : "";
    document.body.style.overflow = faktor < 1 ? "hidden" : "";
  };

  document.getElementById("neu_starten").addEventListener("click", () => location.reload());
  schriften_laden().then(() => subnetzmaske_laden()).then((programm) => {
    weiterreichen(programm);
    einpassen();
    addEventListener("resize", einpassen);
  });
})();
