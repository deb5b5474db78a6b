#pragma once

#include "scrollbar.h"

// The Windows scroll bar's pointer, for a backend that draws the bar itself: its geometry, what
// lies under the pointer, and what a press, a move and a release do, all in the bar's own
// 96-dpi pixels, x from its left edge.
// - Geometry: arrow buttons at both ends as wide as the bar is high, a thumb of the same width
//   whose left edge stands for the position, the trough between.
// - A held arrow or trough steps once at the press, again after 200 ms and every 50 ms while
//   it is held and the pointer is over it; the trough until the thumb has reached the pointer.
//   A held arrow looks pressed while the pointer is over it.
// - A held thumb follows the pointer, keeping the offset at which it was grabbed; every move
//   writes the position it then stands at.
// - Only the left button acts, and only while nothing is held: a second press is ignored.
// Of the platform it needs a timer and the pressed look (`umgebung`); the backend captures the
// pointer when a press is taken, turns the platform's coordinates into the bar's pixels, and
// shows the thumb at `griff_links()` whenever the bar shows its position.
class leisten_zeiger {
 public:
  enum class teil { keins, links, rinne_links, griff, rinne_rechts, rechts };
  enum class knopf { links, anderer };

  // What the platform provides.
  class umgebung {
   public:
    // Calls `weiter()` once, `ms` milliseconds from now; asked only while none is pending.
    virtual void wecken(int ms) = 0;
    // Forgets a wake-up still pending; nothing when none is.
    virtual void nicht_wecken() = 0;
    // Shows an arrow (`links`, `rechts`) or the thumb pressed or raised.
    virtual void gedrueckt_zeigen(teil t, bool gedrueckt) = 0;

   protected:
    ~umgebung() = default;
  };

  leisten_zeiger(TScrollBar& leiste, umgebung& umgebung);

  int pfeil_breite() const { return leiste_.Height(); }
  // The thumb's left edge for the bar's position.
  int griff_links() const;
  teil teil_bei(double x) const;

  // Whether a press of the button starts anything: of the left one while nothing is held. The
  // backend asks first, and captures the pointer until the release of a press it passes on.
  bool nimmt_an(knopf k) const { return k == knopf::links && gehalten_ == teil::keins; }
  // The left button; nothing while something is held.
  void druecken(double x);
  void bewegen(double x);
  void loslassen();
  // The wake-up `wecken` asked for.
  void weiter();

 private:
  bool pfeil_gehalten() const { return gehalten_ == teil::links || gehalten_ == teil::rechts; }
  void schritt();
  void ziehen();

  TScrollBar& leiste_;
  umgebung& umgebung_;
  teil gehalten_ = teil::keins;
  double x_ = 0;
  double griff_abstand_ = 0;
};
