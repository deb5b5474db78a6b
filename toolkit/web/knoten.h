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
  // The same in `eltern`, where it is made given what `neu()` returns: the element it goes
  // before (at the end when null) and its style in CSS, one write instead of several. They are
  // worked out only where the element is made, not where the page's is taken over.
  template <class F>
  knoten(const char* tag, const char* klasse, const knoten& eltern, F neu)
      : nummer_(neue_nummer()) {
    if (!uebernommen(tag, klasse)) {
      const auto [vor, stil] = neu();
      machen(tag, klasse, eltern, vor, stil);
    }
  }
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
  static int neue_nummer();
  // Takes over the page's element of this number, where the page shows the form.
  bool uebernommen(const char* tag, const char* klasse) const;
  void machen(const char* tag, const char* klasse, const knoten& eltern, const knoten* vor,
              const std::string& stil) const;

  int nummer_;
};

// Where the page already shows the form (made at build time), the program builds its own over
// it: it takes the page's elements over as they stand and writes nothing, until the form is
// built. From then on every change is written.
void form_gebaut();

// The page's title, made of the form's caption and the program's name.
void seiten_titel(const std::string& titel);

// Closes the page's window where the browser lets a script do so; false where it does not.
bool fenster_schliessen();
// Shows the page's word that the program has ended in place of the form, the focus on its
// button that starts it again.
void beendet_zeigen();
