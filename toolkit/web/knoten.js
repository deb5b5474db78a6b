// The element layer's JavaScript (knoten.cpp), linked into the program as a library of
// Emscripten's (--js-library). The elements by their numbers; 0 is the page's #programm. Where
// the page already shows the form (made at build time, form_vorab.js), its elements are taken
// over, in place of new ones, by the numbers its data-nummern gives them in document order.
{
  // Emscripten from 3.1.3x includes a function of its runtime only where a library function
  // asks for it; 3.1.6 has it always and knows no such name.
  const mit_text = "$UTF8ToString" in LibraryManager.library ? ["$UTF8ToString"] : [];

  mergeInto(LibraryManager.library, {
    // Whether the page shows the form.
    js_anfangen: function () {
      const programm = document.getElementById("programm");
      Module.elemente = [programm];
      const nummern = programm.getAttribute("data-nummern");
      if (!nummern) return 0;
      const alle = programm.getElementsByTagName("*");
      Module.vorab = [];
      nummern.split(" ").forEach((n, i) => {
        Module.vorab[n] = alle[i];
      });
      return 1;
    },
    // Takes over the page's element of that number, if it has one.
    js_uebernehmen: function (nummer, tag, klasse) {
      const vorab = Module.vorab[nummer];
      if (!vorab) return 0;
      if (vorab.localName != UTF8ToString(tag) || vorab.className != UTF8ToString(klasse)) {
        throw new Error("the page's form is not the program's: element " + nummer);
      }
      Module.elemente[nummer] = vorab;
      return 1;
    },
    js_uebernehmen__deps: mit_text,
    js_neu: function (nummer, tag, klasse, eltern, stil, vor) {
      const el = Module.elemente;
      const e = document.createElement(UTF8ToString(tag));
      e.className = UTF8ToString(klasse);
      if (stil) e.style.cssText = UTF8ToString(stil);
      el[eltern].insertBefore(e, vor ? el[vor] : null);
      el[nummer] = e;
    },
    js_neu__deps: mit_text,
    js_gebaut: function () {
      Module.vorab = null;
      Module.elemente[0].removeAttribute("data-nummern");
    },
    js_weg: function (nummer) {
      Module.elemente[nummer].remove();
      delete Module.elemente[nummer];
    },
    js_attribut: function (nummer, name, wert) {
      Module.elemente[nummer].setAttribute(UTF8ToString(name), UTF8ToString(wert));
    },
    js_attribut__deps: mit_text,
    js_attribut_weg: function (nummer, name) {
      Module.elemente[nummer].removeAttribute(UTF8ToString(name));
    },
    js_attribut_weg__deps: mit_text,
    js_eigenschaft: function (nummer, name, wert) {
      Module.elemente[nummer][UTF8ToString(name)] = UTF8ToString(wert);
    },
    js_eigenschaft__deps: mit_text,
    // The text node it holds last, changed in place.
    js_text: function (nummer, text) {
      const e = Module.elemente[nummer];
      const t = e.lastChild;
      if (t && t.nodeType == Node.TEXT_NODE) {
        t.data = UTF8ToString(text);
      } else {
        e.appendChild(document.createTextNode(UTF8ToString(text)));
      }
    },
    js_text__deps: mit_text,
    js_schalter: function (nummer, name, an) {
      Module.elemente[nummer][UTF8ToString(name)] = !!an;
    },
    js_schalter__deps: mit_text,
    js_stil: function (nummer, name, wert) {
      Module.elemente[nummer].style.setProperty(UTF8ToString(name), UTF8ToString(wert));
    },
    js_stil__deps: mit_text,
    js_ort: function (nummer, links, oben, breite, hoehe) {
      const s = Module.elemente[nummer].style;
      s.left = links + "px";
      s.top = oben + "px";
      s.width = breite + "px";
      s.height = hoehe + "px";
    },
    js_fokus: function (nummer) {
      Module.elemente[nummer].focus({ preventScroll: true });
    },
    // A press that came before the program ran is handed to it later, when the pointer may be
    // up.
    js_zeiger_fangen: function (nummer, zeiger) {
      try {
        Module.elemente[nummer].setPointerCapture(zeiger);
      } catch (e) {
        if (e.name != "NotFoundError") throw e;
      }
    },
    js_schirm: function (nummer, breite) {
      const r = Module.elemente[nummer].getBoundingClientRect();
      return breite ? r.width : r.left;
    },
    // The window's caption and, as a tab among many needs it, the program's name, which the
    // page's heading holds: "Form1 – Subnetzmaske".
    js_titel: function (titel) {
      const name = document.getElementById("programmname").textContent;
      document.title = UTF8ToString(titel) + " \u2013 " + name;
    },
    js_titel__deps: mit_text,
    js_schliessen: function () {
      window.close();
      return window.closed;
    },
    js_beendet: function () {
      document.getElementById("programm").remove();
      document.getElementById("beendet").hidden = false;
      document.getElementById("neu_starten").focus();
    },
  });
}
