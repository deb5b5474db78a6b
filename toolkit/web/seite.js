// The page around the program: it loads the embedded face, starts the program, hands it the
// events of its form, and scales the form where the screen asks for it.
"use strict";
(() => {
  const schriften = [["400", "@SCHRIFT_NORMAL@"], ["700", "@SCHRIFT_FETT@"]];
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

  const bytes = (text) => {
    const zeichen = atob(text);
    const ergebnis = new Uint8Array(zeichen.length);
    for (let i = 0; i < zeichen.length; i++) ergebnis[i] = zeichen.charCodeAt(i);
    return ergebnis;
  };

  // The program knows the face's metrics: it builds the form while the face loads.
  for (const [gewicht, daten] of schriften) {
    const face = new FontFace("Formular", bytes(daten), { weight: gewicht });
    document.fonts.add(face);
    face.load();
  }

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
    // Chromium moves a finger's tap to a nearby element that answers clicks: the scroll bars,
    // which answer the pointer through the document, say they answer them, lest a tap on an
    // arrow press the button beside it.
    for (const leiste of document.querySelectorAll(".leiste")) {
      leiste.addEventListener("click", () => {});
    }
  };

  // The form's scale. On a desktop it keeps its own size, so that the browser's zoom enlarges
  // it in proportion (the page scrolls where it no longer fits). A touch device whose screen
  // is smaller than the form (a phone, a tablet held upright) fits it into the layout
  // viewport, which pinch zoom leaves alone. In full screen (F11) it fills the screen. The
  // screen decides only on a touch device: Firefox reports it smaller as it zooms.
  const vollbild = matchMedia("(display-mode: fullscreen)");
  const beruehrung = matchMedia("(pointer: coarse)");
  const massstab = (breite, hoehe) => {
    const seite = document.documentElement;
    const passend = Math.min(seite.clientWidth / breite, seite.clientHeight / hoehe);
    if (vollbild.matches) return passend;
    const kleiner_schirm = screen.width < breite || screen.height < hoehe;
    return beruehrung.matches && kleiner_schirm ? Math.min(1, passend) : 1;
  };
  // A minimum font size (a browser's setting for low vision) enlarges the texts and not the
  // places the program gives them: the whole form is enlarged instead (CSS zoom, which the
  // minimum respects), until its smallest text, the form's own, has that size.
  const schrift_zoom = (form) => {
    const probe = document.createElement("span");
    probe.style.cssText = "position: absolute; font-size: 1px; line-height: 1; visibility: hidden";
    probe.textContent = "x";
    document.body.append(probe);
    const kleinste = probe.getBoundingClientRect().height;
    probe.remove();
    return Math.max(1, kleinste / parseFloat(getComputedStyle(form).fontSize));
  };
  // The box around the form takes the scaled size, so that the page scrolls it as it is
  // shown; it stands centred at whole pixels, or from the top left where it is larger than the
  // page.
  const programm = document.getElementById("programm");
  const rand = (platz, laenge) => `${Math.max(0, Math.floor((platz - laenge) / 2))}px`;
  const einpassen = () => {
    const form = programm.firstElementChild;
    if (!form) return;
    const zoom = schrift_zoom(form);
    form.style.zoom = zoom !== 1 ? zoom : "";
    const [breite, hoehe] = [form.style.width, form.style.height].map((l) => parseFloat(l) * zoom);
    const faktor = massstab(breite, hoehe);
    form.style.transform = faktor !== 1 ? `scale(${faktor})` : "";
    const seite = document.documentElement;
    Object.assign(programm.style, {
      width: `${breite * faktor}px`, height: `${hoehe * faktor}px`,
      marginLeft: rand(seite.clientWidth, breite * faktor),
      marginTop: rand(seite.clientHeight, hoehe * faktor),
    });
  };
  const einpassen_lassen = () => {
    einpassen();
    addEventListener("resize", einpassen);
    for (const abfrage of [vollbild, beruehrung]) abfrage.addEventListener("change", einpassen);
  };

  // Safari focuses no button or radio button that is clicked: the focus goes where the click
  // went, so that the keys reach the form as in the other browsers.
  document.addEventListener("click", (e) => {
    const ziel = e.target instanceof Element ?
      e.target.closest(".form button, .form input[type=radio]") : null;
    if (ziel && document.activeElement !== ziel) ziel.focus({ preventScroll: true });
  });
  document.getElementById("neu_starten").addEventListener("click", () => location.reload());
  // The program is ready when its factory returns (the module is compiled without waiting).
  Promise.resolve(subnetzmaske_laden()).then((programm) => {
    weiterreichen(programm);
    einpassen_lassen();
  });
})();
