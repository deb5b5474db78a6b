#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anzeige.h"
#include "zugangsangaben.h"

// The control layer the window is written against: the controls of the form, with the names
// and the behaviour of the Windows component library the window was designed on. Nothing here
// names a platform; each backend (toolkit/qt, toolkit/win32, toolkit/web, toolkit/null)
// implements what backend.h declares. Graphic controls (labels, shapes) have no window of their
// own: their parent paints them and tells screen readers about them.

inline constexpr TColor clBlack = 0x000000;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event: a closure that takes the control that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

inline void ausloesen(const TNotifyEvent& ereignis, TObject* sender) {
  if (ereignis) {
    ereignis(sender);
  }
}

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool schneidet(const TRect& r) const {
    return Left < r.Right() && r.Left < Right() && Top < r.Bottom() && r.Top < Bottom();
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
};

// Face, size in points at 96 dots per inch, and style. Faces a system lacks are mapped by the
// backend onto the nearest one it has.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;
  bool Bold = false;

  friend bool operator==(const TFont&, const TFont&) = default;
};

// What a graphic control draws with. Coordinates are the control's own, in pixels at 96 dots
// per inch; the backend places and scales them.
class TCanvas {
 public:
  // Where the control being painted lies in its parent: its (0, 0).
  virtual void Ursprung(int left, int top) = 0;
  // The text in black, left-aligned and centred vertically in `flaeche`.
  virtual void TextRect(const TRect& flaeche, std::string_view text, const TFont& font) = 0;
  // A rectangle with a black one-pixel outline, rounded corners of the given ellipse size
  // (0 for square ones), filled with `fuellung`.
  virtual void RoundRect(const TRect& flaeche, int ellipse, TColor fuellung) = 0;

  // A corner ellipse of a few pixels (a marker's) is drawn as the Windows shape draws it at 96
  // dots per inch, the outline's corner pixel left out: Qt's and GDI's own arcs of that size
  // come out square or differ from corner to corner once scaled.
  static constexpr bool klein_abgerundet(int ellipse) { return ellipse > 0 && ellipse <= 3; }

 protected:
  ~TCanvas() = default;
};

class TWinControl;

// Any control: its place in its parent, its font and its names. Controls belong to their
// parent, which destroys them with itself.
class TControl : public TObject {
 public:
  TWinControl* Parent() const { return parent_; }

  // The name the form gives it ("ScrollBar1"); empty for controls built at run time.
  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  // In pixels at 96 dots per inch, relative to the parent's top-left corner. For a form, Width
  // and Height are the client area's size and Left and Top are not applied.
  const TRect& BoundsRect() const { return bounds_; }
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }
  void SetBounds(int left, int top, int width, int height);
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  // A new control takes its parent's font.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // What a screen reader calls the control, where its own text does not say it.
  const std::string& AccessibleName() const { return accessible_name_; }
  void SetAccessibleName(std::string name);

  // What a screen reader is told of it.
  virtual zugangs_angaben beschreiben() const = 0;

 protected:
  explicit TControl(TWinControl* parent);

  // Tells a listening screen reader, through the backend.
  void zugang_melden(zugangs_aenderung::art_t art, int item = -1, std::string vorher = {}) const;

  virtual void BoundsChanged(const TRect& vorher) = 0;
  virtual void FontChanged() = 0;
  virtual void NameChanged() {}
  virtual void AccessibleNameChanged() {}

 private:
  TWinControl* parent_;
  std::string name_;
  std::string accessible_name_;
  TRect bounds_;
  TFont font_;
};

// A control without a window of its own, painted by its parent.
class TGraphicControl : public TControl {
 public:
  virtual void Paint(TCanvas& canvas) const = 0;
  // Has the parent paint it again.
  void Invalidate() const;

 protected:
  explicit TGraphicControl(TWinControl* parent) : TControl(parent) {}
  ~TGraphicControl() override;

  void BoundsChanged(const TRect& vorher) override;
  void FontChanged() override { Invalidate(); }
};

// A control with a window of the platform: it owns and holds the controls placed in it.
class TWinControl : public TControl {
 public:
  // The controls placed in it, in the order they were made.
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // The control of that name, this one or any inside it; null if there is none.
  TControl* FindControl(std::string_view name);

  // The platform's window, for the backend and its tests: a QWidget* on Qt, an HWND on Win32,
  // the element's knoten* in the browser.
  void* Handle() const;

  // Repaints the part of the window where a graphic control lies.
  void InvalidateRect(const TRect& flaeche) const;
  // Paints the graphic controls that lie in `flaeche`, each at its place.
  void PaintControls(TCanvas& canvas, const TRect& flaeche) const;

  // The backend's window behind the control, defined by each backend, for the backend.
  struct Fenster;
  Fenster& fenster() const { return *fenster_; }

 protected:
  explicit TWinControl(TWinControl* parent) : TControl(parent) {}
  // A windowed control gets its window in its constructor, before anything else is set; the
  // window then shows the control's font, so that a control whose size follows its font is
  // sized without a call of its own.
  void fenster_einsetzen(Fenster* fenster);

  void BoundsChanged(const TRect& vorher) override;
  void FontChanged() override;
  void NameChanged() override;
  void AccessibleNameChanged() override;

 private:
  friend class TControl;
  struct fenster_loeschen {
    void operator()(Fenster* fenster) const;
  };

  // The controls are declared after the window, so that they go first, while the window still
  // holds theirs.
  std::unique_ptr<Fenster, fenster_loeschen> fenster_;
  std::vector<std::unique_ptr<TControl>> controls_;
};
