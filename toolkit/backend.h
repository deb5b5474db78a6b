#pragma once

#include <string_view>

#include "steuerelement.h"
#include "zugangsangaben.h"

class TButton;
class TEdit;
class TForm;
class TGroupBox;
class TRadioGroup;
class TScrollBar;

// What a backend implements, and all of it: the controls (toolkit/*.h) decide what happens and
// in which order, and call these to make, show and tell; a backend turns its platform's input
// into the controls' public calls (SetPosition, taste_gedrueckt, rad_gedreht, SetItemIndex,
// TRadioGroup::taste_gedrueckt, TForm::geschlossen, ...). "Show" means: make the platform's
// window show what the control stores, raising nothing of ours. Sizes are pixels at 96 dots per
// inch; a backend scales them for its screen. It paints graphic controls by handing a TCanvas
// of its own to TWinControl::PaintControls. A backend that draws the scroll bar itself takes
// its pointer's behaviour from leisten_zeiger (leistenzeiger.h), with a `umgebung` of its own.
namespace backend {

// The platform's window behind a windowed control, made in the control's parent's window (a
// form's on the screen) and owned by the control; the control's font is shown right after.
TWinControl::Fenster* machen(TForm& form);          // a top-level window
TWinControl::Fenster* machen(TGroupBox& box);       // a frame with its caption; takes no focus
TWinControl::Fenster* machen(TRadioGroup& gruppe);  // a frame for radio items; takes no focus
TWinControl::Fenster* machen(TScrollBar& leiste);   // a horizontal bar; only the left button acts
TWinControl::Fenster* machen(TButton& knopf);       // never a default button; click, Space: OnClick
TWinControl::Fenster* machen(TEdit& feld);          // a single-line field
void loeschen(TWinControl::Fenster* fenster);       // destroys the window, children first
void* handle(TWinControl::Fenster& fenster);        // QWidget*, HWND, or the element's knoten*

void ungueltig(const TWinControl& control, const TRect& flaeche);  // repaint that part, later
void platz_zeigen(const TWinControl& control);        // a form: its client area's size alone
void schrift_zeigen(const TWinControl& control);      // a radio group's items take it too
void name_zeigen(const TWinControl& control);         // the platform's name of the window
void zugangsname_zeigen(const TWinControl& control);  // as AccessibleName says

void caption_zeigen(const TForm& form);
void caption_zeigen(const TGroupBox& box);
void caption_zeigen(const TRadioGroup& gruppe);
void caption_zeigen(const TButton& knopf);
void text_zeigen(const TEdit& feld);
void enabled_zeigen(const TEdit& feld);         // disabled: no focus, no input
void bereich_zeigen(const TScrollBar& leiste);  // Min, Max and Position

// One radio item for each of Items(), in order, each placed at item_flaeche (radiogroup.h);
// they go with the next call. The core chooses one right after.
void knoepfe_bauen(TRadioGroup& gruppe);
void knopf_waehlen(const TRadioGroup& gruppe, int index);  // it alone checked and the Tab stop
void knopf_fokussieren(const TRadioGroup& gruppe, int index);

void zeigen(TForm& form);
void schliessen(TForm& form);  // the platform then reports it with TForm::geschlossen

void starten();  // before the first form; ends the process, saying why, where there is no display
// Runs the message loop until schleife_beenden; returns false at once where the platform runs
// the loop itself (the browser).
bool schleife();
// Ends the loop; where the platform runs it, ends the program once the current event is
// handled: TApplication::ende.
void schleife_beenden();
void beenden();  // after the forms are destroyed

TSize text_groesse(const TFont& font, std::string_view text);  // one line's extent
int zeilen_hoehe(const TFont& font);                           // ascent, descent and leading

// A change a screen reader should hear of, raised only for a real one; cheap when none
// listens. The backend maps it onto its platform's event, or drops it where the platform
// raises its own.
void zugang_geaendert(const TControl& control, const zugangs_aenderung& aenderung);
void grafik_entfernt(const TGraphicControl& control);  // drop what screen readers hold of it

}  // namespace backend
