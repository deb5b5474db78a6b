#!/usr/bin/node
// Runs the built program once at build time on a small stand-in for the browser's DOM and
// writes the form as it stands at start, so that the page shows it before the program has even
// been compiled: the elements as markup, each element's style as a rule of the page's
// stylesheet (the page's policy allows no style attributes), and the elements' numbers in
// document order, by which the program takes them over (knoten.cpp). It then runs the program
// again on the form so written and fails where the program would not find, element by element,
// what it makes, or where the form it leaves differs from the one it made.
// It writes also the form's own width, height and font size in pixels, by which the page places
// the form before its body is read (kopf.js).
// Usage: form_vorab.js PROGRAMM.js NAME AUSGABE.json (NAME: the program's, which the page's
// heading holds)
"use strict";
const fs = require("fs");
const vm = require("vm");

const TEXT = 3;

class Text {
  constructor(data) {
    this.nodeType = TEXT;
    this.data = data;
    this.parentNode = null;
  }
}

// The properties the program sets, each as the attribute that gives a new element the same.
const TEXT_EIGENSCHAFTEN = ["id", "type", "name", "value", "min", "max", "step"];
const SCHALTER = ["hidden", "disabled", "checked"];

class Stil {
  constructor() {
    this.werte = new Map();
  }

  set cssText(text) {
    this.werte.clear();
    for (const teil of text.split(";")) {
      const stelle = teil.indexOf(":");
      if (stelle > 0) this.setProperty(teil.slice(0, stelle).trim(), teil.slice(stelle + 1).trim());
    }
  }

  get cssText() {
    return [...this.werte].map(([name, wert]) => `${name}:${wert};`).join("");
  }

  setProperty(name, wert) {
    this.werte.set(name, wert);
  }
}
for (const name of ["left", "top", "width", "height"]) {
  Object.defineProperty(Stil.prototype, name, {
    set(wert) {
      this.setProperty(name, wert);
    },
  });
}

class Element {
  constructor(tag) {
    this.nodeType = 1;
    this.localName = tag;
    this.attribute = new Map();
    this.childNodes = [];
    this.parentNode = null;
    this.style = new Stil();
  }

  get className() {
    return this.attribute.get("class") ?? "";
  }
  set className(wert) {
    this.attribute.set("class", wert);
  }
  get lastChild() {
    return this.childNodes[this.childNodes.length - 1] || null;
  }

  setAttribute(name, wert) {
    this.attribute.set(name, String(wert));
  }
  removeAttribute(name) {
    this.attribute.delete(name);
  }
  getAttribute(name) {
    return this.attribute.get(name) ?? null;
  }

  insertBefore(kind, vor) {
    if (kind.parentNode) kind.remove();
    kind.parentNode = this;
    const stelle = vor ? this.childNodes.indexOf(vor) : -1;
    if (vor && stelle < 0) throw new Error("insertBefore: not a child");
    this.childNodes.splice(stelle < 0 ? this.childNodes.length : stelle, 0, kind);
    return kind;
  }

  appendChild(kind) {
    return this.insertBefore(kind, null);
  }

  remove() {
    const geschwister = this.parentNode.childNodes;
    geschwister.splice(geschwister.indexOf(this), 1);
    this.parentNode = null;
  }

  getElementsByTagName() {
    const alle = [];
    const sammeln = (e) => {
      for (const k of e.childNodes) {
        if (k.nodeType !== TEXT) {
          alle.push(k);
          sammeln(k);
        }
      }
    };
    sammeln(this);
    return alle;
  }

  // The focus is not part of the markup.
  querySelector() {
    return null;
  }
}
for (const name of TEXT_EIGENSCHAFTEN) {
  Object.defineProperty(Element.prototype, name, {
    get() {
      return this.getAttribute(name) ?? "";
    },
    set(wert) {
      this.setAttribute(name, wert);
    },
  });
}
for (const name of SCHALTER) {
  Object.defineProperty(Element.prototype, name, {
    get() {
      return this.attribute.has(name);
    },
    set(an) {
      if (an) this.setAttribute(name, "");
      else this.removeAttribute(name);
    },
  });
}
// Anything else the program would set on an element is not known here: better to fail.
Object.preventExtensions(Element.prototype);

// The program run on `programm`, the page's #programm; the elements it made or took over by
// their numbers, and how many it made.
function ausfuehren(code, programm, name) {
  let gemacht = 0;
  globalThis.Node = { TEXT_NODE: TEXT };
  globalThis.document = {
    title: "",
    getElementById: (id) => ({ programm, programmname: { textContent: name } })[id] ?? null,
    createTextNode: (data) => new Text(data),
    createElement: (tag) => {
      gemacht += 1;
      return Object.preventExtensions(new Element(tag));
    },
  };
  // The factory takes its argument as the module and runs the program's main before it returns.
  const modul = {};
  vm.runInThisContext(code + "\n;subnetzmaske_laden")(modul);
  return { elemente: modul.elemente, gemacht, titel: globalThis.document.title };
}

const schutz = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const attribut_schutz = (text) => schutz(text).replace(/"/g, "&quot;");
const LEER = new Set(["input"]);

// The markup of the element's children.
function markup(e) {
  return e.childNodes
    .map((k) => {
      if (k.nodeType === TEXT) return schutz(k.data);
      const attribute = [...k.attribute]
        .map(([n, w]) =>
          w === "" && SCHALTER.includes(n) ? ` ${n}` : ` ${n}="${attribut_schutz(w)}"`,
        )
        .join("");
      const inhalt = LEER.has(k.localName) ? "" : `${markup(k)}</${k.localName}>`;
      return `<${k.localName}${attribute}>${inhalt}`;
    })
    .join("");
}

// Each element's style moves into a rule for its id; one without an id of its own is given
// one by its number.
function stile_heraus(elemente) {
  const regeln = [];
  elemente.forEach((e, nummer) => {
    if (!nummer || !e.style.werte.size) return;
    if (!e.id) e.id = `k${nummer}`;
    regeln.push(`#${e.id}{${e.style.cssText}}`);
    e.style.werte.clear();
  });
  return regeln.join("\n");
}

// A copy of the tree, with nothing the program keeps of it.
function kopie(e) {
  const neu = Object.preventExtensions(new Element(e.localName));
  for (const [n, w] of e.attribute) neu.attribute.set(n, w);
  for (const k of e.childNodes) neu.appendChild(k.nodeType === TEXT ? new Text(k.data) : kopie(k));
  return neu;
}

function main() {
  const [quelle, name, ausgabe] = process.argv.slice(2);
  const code = fs.readFileSync(quelle, "utf-8");
  const programm = new Element("main");
  const gebaut = ausfuehren(code, programm, name);
  const nummer_von = new Map(gebaut.elemente.map((e, n) => [e, n]));
  const reihe = programm.getElementsByTagName("*").map((e) => nummer_von.get(e));
  if (reihe.some((n) => n === undefined)) throw new Error("an element the program does not know");
  const stil = programm.childNodes[0].style.werte;
  const masse = [stil.get("width"), stil.get("height"), /\d+px/.exec(stil.get("font"))[0]]
    .map(parseFloat)
    .join(" ");
  const css = stile_heraus(gebaut.elemente);
  const html = markup(programm);

  const vorab = kopie(programm);
  vorab.setAttribute("data-nummern", reihe.join(" "));
  const uebernommen = ausfuehren(code, vorab, name);
  const nachher = vorab.getElementsByTagName("*");
  const fehler = [];
  // Elements made and taken away again while the form is built are made anew; no other.
  if (uebernommen.gemacht !== gebaut.gemacht - reihe.length || nachher.length !== reihe.length) {
    fehler.push(`the program made ${uebernommen.gemacht} elements over the page's form`);
  }
  reihe.forEach((n, i) => {
    if (uebernommen.elemente[n] !== nachher[i]) fehler.push(`element ${n} not taken over`);
  });
  if (markup(vorab) !== html || vorab.attribute.size) fehler.push("the form taken over differs");
  if (fehler.length) {
    throw new Error("the page's form and the program disagree: " + fehler.join("; "));
  }
  const vorab_json = { html, css, nummern: reihe.join(" "), masse, titel: gebaut.titel };
  fs.writeFileSync(ausgabe, JSON.stringify(vorab_json));
}

main();
