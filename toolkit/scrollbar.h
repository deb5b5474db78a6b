#pragma once

#include <functional>
#include <string>

#include "steuerelement.h"

// A horizontal scroll bar with the Windows control's behaviour: writing Position clamps to
// the range, does nothing when unchanged, and otherwise raises OnChange before it returns.
// Every user action ends in such a write. Arrows and trough step by 1; Left/Up/Page Up step
// down, Right/Down/Page Down step up, Home and End jump to the ends; dragging the thumb writes
// every position it passes. Only the left mouse button acts, and a wheel notch is one step.
class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TWinControl* parent);

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMax(int max);

  int Position() const { return position_; }
  void SetPosition(int position);

  TNotifyEvent OnChange;

  // What the user asks of the bar with a key or a click, whatever the platform calls it.
  enum class aktion { zurueck, vor, anfang, ende };
  // The keys the bar takes, as each backend names its platform's keys.
  enum class taste { links, rechts, hoch, runter, bild_hoch, bild_runter, pos1, ende };
  // Left/Up/Page Up step back, Right/Down/Page Down step on, Home and End jump to the ends.
  static aktion aktion_der_taste(taste t);
  void ausfuehren(aktion a);
  // A key on the bar, through the table above.
  void taste_gedrueckt(taste t) { ausfuehren(aktion_der_taste(t)); }

  // A turn of the wheel in 120ths of a notch, turned up (away from the user) positive: each
  // whole notch is a step back, a turn down a step on, and what is left of a notch is added to
  // the next turn the same way; a turn the other way starts afresh, so that a touchpad's
  // small stir does not swallow the next notch. Backends scale their platform's delta to
  // these units.
  static constexpr int raste = 120;
  void rad_gedreht(int drehung);

  // What a screen reader hears of the bar besides its value: a name and a description that
  // the window derives from its own state, computed only when a screen reader asks.
  using zugangs_quelle = std::function<std::string()>;
  void zugang_setzen(zugangs_quelle name, zugangs_quelle beschreibung);
  const zugangs_quelle& zugangs_name() const { return zugangs_name_; }
  const zugangs_quelle& zugangs_beschreibung() const { return zugangs_beschreibung_; }
  // Tells a listening screen reader that the name or the description may have changed.
  enum class zugang { name, beschreibung };
  void zugang_geaendert(zugang art);

  // Named and described by what the window says, else by its accessible name; the position its
  // value.
  zugangs_angaben beschreiben() const override;

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int rad_rest_ = 0;
  zugangs_quelle zugangs_name_;
  zugangs_quelle zugangs_beschreibung_;
};
