// The page around the program: it starts the program once the form that the page holds is
// painted in the embedded face and hands it the events of its form. The page's first script
// (kopf.js) scales and places the form.
"use strict";
(() => {
  // Without WebAssembly (Safari's Lockdown Mode) the page says why the program cannot start,
  // in place of the form it holds.
  const programm = document.getElementById("programm");
  if (typeof WebAssembly !== "object") {
    programm.remove();
    document.getElementById("ohne_wasm").hidden = false;
    return;
  }

  // The module's bytes, decoded natively where the browser can.
  const base64_bytes = (text) => {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    const zeichen = atob(text);
    const ergebnis = new Uint8Array(zeichen.length);
    for (let i = 0; i < zeichen.length; i++) ergebnis[i] = zeichen.charCodeAt(i);
    return ergebnis;
  };

  // Every DOM event the controls answer, by the number of its kind in the list that the program
  // is built with too (toolkit/web/ereignisse.json, put in when the page is built); the program
  // finds the control by data-nr.
  const ereignisse = JSON.parse("@EREIGNISSE@");
  const arten = {};
  Object.values(ereignisse.arten).forEach((namen, nummer) => {
    for (const name of namen) arten[name] = nummer;
  });
  // The keys a control's element keeps from the browser, by its class (the bar's, a button's),
  // numbered from 1 as the program numbers them; 0 is any other key, which the browser answers.
  const taste = (element, key) => {
    const klasse = Object.keys(ereignisse.tasten).find((k) => element.classList.contains(k));
    return klasse ? Object.values(ereignisse.tasten[klasse]).indexOf(key) + 1 : 0;
  };
  // A key's name, numbered once it is known which control it goes to; the radio button's index
  // or the range input's value.
  const wert = (e) => {
    if (e.type === "keydown") return e.key;
    const ziel = e.target;
    return Number("index" in ziel.dataset ? ziel.dataset.index : ziel.value) | 0;
  };

  // What of the form takes a press as the browser's own control: the radio items' labels, the
  // buttons, the bar's range input.
  const STEUERELEMENT = "label, button, input:not([disabled])";
  // The form's first control that takes the keyboard focus, as when a window first becomes
  // active.
  const erstes = programm.querySelector(
    "input:not([disabled]):not([type=radio]), input[type=radio]:checked, button",
  );
  const geben = () => erstes.focus({ preventScroll: true });

  // Until the program runs, the events are kept and handed to it, in their order, once it runs:
  // a key or a click at the first sight of the form is not lost. A key that came while nothing
  // had the focus goes to the control that has it then, or else to the first, which gets it.
  // The keys a control keeps from the browser once the program runs are kept from it meanwhile.
  let laufend = null;
  const wartend = [];
  const fokussiert = () => document.activeElement?.closest("[data-nr]");
  const reichen = (element, art, x, knopf, wert, zeiger) => {
    if (!element && !fokussiert()) geben();
    const ziel = element ?? fokussiert();
    if (!ziel) return false;
    const nummer = art === arten.keydown ? taste(ziel, wert) : wert;
    return laufend._web_ereignis(Number(ziel.dataset.nr), art, x, knopf, nummer, zeiger);
  };
  // A finger's or a pen's press just beside a scroll bar, on nothing that is a control, goes to
  // the bar, at its nearest point: its arrows are as high as the bar, 17 pixels, and a finger's
  // target wants 24 (3.5 more on each side, in the form's pixels, which the form's geometry
  // leaves free around the bar). The mouse keeps to what is drawn.
  const leisten = [...programm.querySelectorAll(".leiste")];
  const bedienelement = `${STEUERELEMENT}, .leiste`;
  const neben_der_leiste = (e) => {
    if (
      e.type !== "pointerdown" ||
      e.pointerType === "mouse" ||
      !(e.target instanceof Element) ||
      e.target.closest(bedienelement)
    )
      return null;
    for (const leiste of leisten) {
      const r = leiste.getBoundingClientRect();
      const rand = (3.5 * r.height) / leiste.offsetHeight;
      if (
        e.clientX >= r.left - rand &&
        e.clientX <= r.right + rand &&
        e.clientY >= r.top - rand &&
        e.clientY <= r.bottom + rand
      ) {
        return [leiste, Math.min(Math.max(e.clientX, r.left), r.right - 0.5)];
      }
    }
    return null;
  };
  for (const [name, art] of Object.entries(arten)) {
    document.addEventListener(
      name,
      (e) => {
        const neben = neben_der_leiste(e);
        const ziel = neben
          ? neben[0]
          : e.target instanceof Element
            ? e.target.closest("[data-nr]")
            : null;
        const fuer_den_fokus = !laufend && art === arten.keydown && !ziel;
        // A moving pointer matters only to the control that holds it.
        if (
          !(ziel || fuer_den_fokus) ||
          (art === arten.pointermove && !ziel.hasPointerCapture(e.pointerId))
        )
          return;
        const rad = art === arten.wheel;
        const daten = [
          ziel,
          art,
          rad ? e.deltaY || e.deltaX : neben ? neben[1] : (e.clientX ?? 0),
          rad ? e.deltaMode : (e.button ?? 0),
          wert(e),
          e.pointerId ?? 0,
        ];
        if (laufend) {
          if (reichen(...daten)) e.preventDefault();
          return;
        }
        wartend.push(daten);
        if (art === arten.keydown && ziel && taste(ziel, e.key)) e.preventDefault();
      },
      { passive: false },
    );
  }

  // Chromium moves a finger's tap to a nearby element that answers clicks: the scroll bars,
  // which answer the pointer through the document, say they answer them, lest a tap on an
  // arrow press the button beside it.
  for (const leiste of programm.querySelectorAll(".leiste")) {
    leiste.addEventListener("click", () => {});
  }

  // The keyboard focus on the form's first control: in a page of its own as the page has
  // loaded, before the browser tells screen readers so: one that finds the focus on a control
  // then stays with it (Orca goes into focus mode), while a page that has loaded with nothing
  // focused is read from its top to its end. In another page's frame only when the user comes
  // into the form (Tab into it from the page around, or a click into it that leaves the focus
  // outside), so that the keys stay with that page until then. A control that had the focus
  // keeps it when the window gets it back.
  const fokus_geben = (form) => {
    if (window.self === window.top) {
      addEventListener("load", geben);
      return;
    }
    let gedrueckt = -Infinity;
    let zuletzt = null;
    form.addEventListener("pointerdown", (e) => {
      gedrueckt = e.timeStamp;
    });
    form.addEventListener("click", () => {
      if (!form.contains(document.activeElement)) geben();
    });
    form.addEventListener("focusin", (e) => {
      const von_aussen = !form.contains(e.relatedTarget) && e.target !== zuletzt;
      zuletzt = e.target;
      if (von_aussen && e.timeStamp - gedrueckt > 1000) geben();
    });
  };
  fokus_geben(programm.firstElementChild);

  // A press on anything of the form that is not a control (a digit, a marker, a field, a
  // caption, the space between) leaves the focus where it is, as in the window on the desktop:
  // the browser would otherwise give it to the page, and the keys would reach nothing. A press
  // left to the page is one without the mouse's events and their focus, for mouse, touch and
  // pen alike, and is the one event a disabled field tells of. The bar takes the focus itself
  // as it is pressed.
  document.addEventListener("pointerdown", (e) => {
    const ziel = e.target instanceof Element ? e.target : null;
    if (ziel?.closest(".form") && !ziel.closest(STEUERELEMENT)) {
      e.preventDefault();
    }
  });

  // Safari focuses no button or radio button that is clicked: the focus goes where the click
  // went, so that the keys reach the form as in the other browsers.
  document.addEventListener("click", (e) => {
    const ziel =
      e.target instanceof Element
        ? e.target.closest(".form button, .form input[type=radio]")
        : null;
    if (ziel && document.activeElement !== ziel) ziel.focus({ preventScroll: true });
  });
  document.getElementById("neu_starten").addEventListener("click", () => location.reload());
  // The program starts after the first frame with the faces (the stylesheet's, which a browser
  // may decode in the background), so that nothing it does holds back the form's first paint;
  // where the page gets no frames (a tab in the background), it starts anyway. Its module is
  // compiled meanwhile, off the page's thread, and made an instance of when it starts.
  // It is ready when its factory returns; the mark tells whoever measures the page when the
  // frame after that is done.
  const modul = WebAssembly.compile(base64_bytes("@MODUL@"));
  const instanz = (m) => (importe, fertig) => {
    const i = new WebAssembly.Instance(m, importe);
    fertig(i, m);
    return i.exports;
  };
  let gestartet = false;
  const starten = () => {
    if (gestartet) return;
    gestartet = true;
    modul
      .then((m) => subnetzmaske_laden({ instantiateWasm: instanz(m) }))
      .then((p) => {
        laufend = p;
        for (const daten of wartend.splice(0)) reichen(...daten);
        requestAnimationFrame(() => setTimeout(() => performance.mark("subnetzmaske bereit")));
      });
  };
  const faces = ["400", "700"].map((gewicht) => document.fonts.load(`${gewicht} 1em Formular`));
  Promise.all(faces).then(() => requestAnimationFrame(() => setTimeout(starten)));
  setTimeout(starten, 500);
})();
