#pragma once

#include <string>

// An element of the page, reached by its number through a few small JavaScript functions
// (knoten.js). The program writes thousands of properties while it builds the form and dozens
// at every step of a drag; calls through embind's general machinery, without the code it would
// generate at run time (the page allows no eval), cost tens of microseconds each, these a
// fraction of one.
class knoten {
 public:
  // A new element of `tag` with our stylesheet's `klasse`, at the end of `eltern` (the page's
  // #programm when there is none).
  knoten(const char* tag, const char* klasse, const knoten* eltern);
  // The same in `eltern` before `vor` (at the end when there is none), with its style given at
  // once, in CSS: one write instead of several.
  knoten(const char* tag, const char* klasse, const knoten& eltern, const knoten* vor,
         const std::string& stil);
  knoten(const knoten&) = delete;
  knoten& operator=(const knoten&) = delete;
  // Takes the element out of the page.
  ~knoten();

  int nummer() const { return nummer_; }

  void attribut(const char* name, const std::string& wert) const;
  void attribut_weg(const char* name) const;
  // Its text: the text node it holds last, after any element in it, changed in place, so that
  // the browser makes no new node at every step of a drag.
  void text(const std::string& text) const;
  // A property of the element: value, type, id ...
  void eigenschaft(const char* name, const std::string& wert) const;
  // hidden, disabled, checked ...
  void schalter(const char* name, bool an) const;
  // A property of its style, by its CSS name.
  void stil(const char* name, const std::string& wert) const;
  // Its place and size in CSS pixels, relative to its parent element.
  void ort(int links, int oben, int breite, int hoehe) const;
  void fokus() const;
  void zeiger_fangen(int zeiger) const;

  // Its left edge and width on the screen, after the page's zoom and scaling.
  double links_auf_dem_schirm() const;
  double breite_auf_dem_schirm() const;

 private:
  int nummer_;
};

// While the program builds its form over the one the page already shows (made at build time),
// nothing is written: the page shows the form as it stands when built.
bool form_wird_uebernommen();
// Whether the next element made is one of the page's, taken over as it stands: what it would
// be given when made need not be worked out.
bool naechstes_uebernommen();
// The form is built: it stands as the page showed it before the program ran, and from now on
// every change is written.
void form_gebaut();

// The page's title, made of the form's caption and the program's name.
void seiten_titel(const std::string& titel);

// Closes the page's window where the browser lets a script do so; false where it does not.
bool fenster_schliessen();
// Shows the page's word that the program has ended in place of the form, the focus on its
// button that starts it again.
void beendet_zeigen();
