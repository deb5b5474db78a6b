// The page around the program: it starts the program, hands it the events of its form, and
// scales the form down where the screen is smaller than it.
"use strict";
(() => {
  // Without WebAssembly (Safari's Lockdown Mode) the page says why the program cannot start.
  if (typeof WebAssembly !== "object") {
    document.getElementById("ohne_wasm").hidden = false;
    return;
  }

  // Every DOM event the controls answer, as the program numbers them (toolkit/web/fenster.h);
  // the program finds the control by data-nr.
  const arten = {
    pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 2, lostpointercapture: 2,
    wheel: 3, keydown: 4, change: 5, input: 6, click: 7, contextmenu: 8,
  };
  const wert = (e) => {
    if (e.type === "keydown") return e.keyCode;
    const ziel = e.target;
    return Number("index" in ziel.dataset ? ziel.dataset.index : ziel.value) | 0;
  };

  const weiterreichen = (programm) => {
    for (const [name, art] of Object.entries(arten)) {
      document.addEventListener(name, (e) => {
        const ziel = e.target instanceof Element ? e.target.closest("[data-nr]") : null;
        // A moving pointer matters only to the control that holds it.
        if (!ziel || (art === arten.pointermove && !ziel.hasPointerCapture(e.pointerId))) return;
        const rad = art === arten.wheel;
        const x = rad ? (e.deltaY || e.deltaX) : (e.clientX ?? 0);
        const knopf = rad ? e.deltaMode : (e.button ?? 0);
        if (programm._web_ereignis(Number(ziel.dataset.nr), art, x, knopf, wert(e),
          e.pointerId ?? 0)) {
          e.preventDefault();
        }
      }, { passive: false });
    }
  };

  // The form at its own size where the page has room for it, else scaled down as a whole.
  // The page's layout viewport (clientWidth) is what counts: a phone zoomed out to a wide page
  // reports a wider window. The box around the form takes the scaled size, so that nothing
  // widens the page.
  const programm = document.getElementById("programm");
  const einpassen = () => {
    const form = programm.firstElementChild;
    if (!form) return;
    const seite = document.documentElement;
    const faktor = Math.min(1, seite.clientWidth / form.offsetWidth,
      seite.clientHeight / form.offsetHeight);
    form.style.transform = faktor < 1 ? `scale(${faktor})` : "";
    programm.style.width = `${form.offsetWidth * faktor}px`;
    programm.style.height = `${form.offsetHeight * faktor}px`;
  };

  document.getElementById("neu_starten").addEventListener("click", () => location.reload());
  // The program is ready when its factory returns (the module is compiled without waiting).
  Promise.resolve(subnetzmaske_laden()).then((programm) => {
    weiterreichen(programm);
    einpassen();
    addEventListener("resize", einpassen);
  });
})();
