// The page's first script, in its head, run before the body is read. It marks the page as one
// whose scripts run, so that the form the page holds shows and the word for a page whose
// scripts do not run stays hidden (seite.css): where they cannot run, a form that answers
// nothing would be worse than none. And it gives the form its scale and place before the form
// is first painted (the stylesheet takes them from the page's custom properties), and again
// whenever the screen changes: the form's own size is known from the build.
"use strict";
{
  const seite = document.documentElement;
  seite.className = "skript";
  const [eigene_breite, eigene_hoehe, form_schrift] = "@FORM_MASSE@".split(" ").map(Number);

  // A minimum font size (a browser's setting for low vision) enlarges the texts and not the
  // places the program gives them: the whole form is enlarged instead (CSS zoom, which the
  // minimum respects), until its smallest text, the form's own, has that size.
  const probe = document.createElement("span");
  probe.style.cssText = "position: absolute; font-size: 1px; line-height: 1; visibility: hidden";
  probe.textContent = "x";
  seite.append(probe);
  const zoom = Math.max(1, probe.getBoundingClientRect().height / form_schrift);
  probe.remove();

  // The form's scale. On a desktop it keeps its own size, so that the browser's zoom enlarges
  // it in proportion (the page scrolls where it no longer fits). A touch device fits it into
  // the layout viewport, which pinch zoom leaves alone: smaller on a phone or a tablet held
  // upright, larger on a tablet held sideways, where a finger's targets grow with it (1.3
  // times on an iPad's 1024 x 768). In full screen (F11) it fills the screen.
  const vollbild = matchMedia("(display-mode: fullscreen)");
  const beruehrung = matchMedia("(pointer: coarse)");
  const massstab = (breite, hoehe) => {
    const passend = Math.min(seite.clientWidth / breite, seite.clientHeight / hoehe);
    return vollbild.matches || beruehrung.matches ? passend : 1;
  };
  // The box around the form takes the scaled size, so that the page scrolls it as it is
  // shown; it stands centred at whole pixels, or from the top left where it is larger than the
  // page.
  const rand = (platz, laenge) => `${Math.max(0, Math.floor((platz - laenge) / 2))}px`;
  const einpassen = () => {
    const [breite, hoehe] = [eigene_breite * zoom, eigene_hoehe * zoom];
    const faktor = massstab(breite, hoehe);
    const werte = {
      "--form-zoom": zoom !== 1 ? zoom : "",
      "--form-scale": faktor !== 1 ? `scale(${faktor})` : "",
      "--programm-breite": `${breite * faktor}px`,
      "--programm-hoehe": `${hoehe * faktor}px`,
      "--programm-links": rand(seite.clientWidth, breite * faktor),
      "--programm-oben": rand(seite.clientHeight, hoehe * faktor),
    };
    for (const [name, wert] of Object.entries(werte)) seite.style.setProperty(name, wert);
  };
  einpassen();
  // Again as the window, the pointer, full screen or the screen's orientation change, and as
  // the page's scroll bars come or go.
  addEventListener("resize", einpassen);
  for (const abfrage of [vollbild, beruehrung]) abfrage.addEventListener("change", einpassen);
  screen.orientation?.addEventListener("change", einpassen);
  new ResizeObserver(einpassen).observe(seite);
}
