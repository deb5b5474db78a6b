// The page's embedded face, loaded before the rest of the page is read, so that the form's
// text shows with the form (Firefox decodes a face from its bytes in the background). The
// program knows the face's metrics: it need not wait for it.
"use strict";
// The form the page holds shows only where its scripts run (seite.css): where they cannot,
// a form that answers nothing would be worse than none.
document.documentElement.classList.add("skript");
// Decoded natively where the browser can.
const base64_bytes = (text) => {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const zeichen = atob(text);
  const ergebnis = new Uint8Array(zeichen.length);
  for (let i = 0; i < zeichen.length; i++) ergebnis[i] = zeichen.charCodeAt(i);
  return ergebnis;
};
for (const [gewicht, daten] of [["400", "@SCHRIFT_NORMAL@"], ["700", "@SCHRIFT_FETT@"]]) {
  const face = new FontFace("Formular", base64_bytes(daten), { weight: gewicht });
  document.fonts.add(face);
  face.load();
}
