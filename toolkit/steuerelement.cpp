#include "steuerelement.h"

#include <utility>

#include "backend.h"

TControl::TControl(TWinControl* parent)
    : parent_(parent), font_(parent ? parent->Font() : TFont{}) {
  if (parent_) {
    parent_->controls_.emplace_back(this);
  }
}

void TControl::SetName(std::string name) {
  name_ = std::move(name);
  NameChanged();
}

void TControl::SetAccessibleName(std::string name) {
  accessible_name_ = std::move(name);
  AccessibleNameChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect neu{left, top, width, height};
  if (neu == bounds_) {
    return;
  }
  const TRect vorher = std::exchange(bounds_, neu);
  BoundsChanged(vorher);
}

void TControl::SetFont(const TFont& font) {
  if (font == font_) {
    return;
  }
  font_ = font;
  FontChanged();
}

void TControl::zugang_melden(zugangs_aenderung::art_t art, int item, std::string vorher) const {
  backend::zugang_geaendert(*this, {art, item, std::move(vorher)});
}

TGraphicControl::~TGraphicControl() {
  backend::grafik_entfernt(*this);
}

void TGraphicControl::Invalidate() const {
  if (Parent()) {
    Parent()->InvalidateRect(BoundsRect());
  }
}

void TGraphicControl::BoundsChanged(const TRect& vorher) {
  if (Parent()) {
    Parent()->InvalidateRect(vorher);
  }
  Invalidate();
}

void TWinControl::fenster_einsetzen(Fenster* fenster) {
  fenster_.reset(fenster);
  FontChanged();
}

void TWinControl::fenster_loeschen::operator()(Fenster* fenster) const {
  backend::loeschen(fenster);
}

void* TWinControl::Handle() const {
  return backend::handle(*fenster_);
}

void TWinControl::InvalidateRect(const TRect& flaeche) const {
  backend::ungueltig(*this, flaeche);
}

void TWinControl::BoundsChanged(const TRect& /*vorher*/) {
  backend::platz_zeigen(*this);
}

void TWinControl::FontChanged() {
  backend::schrift_zeigen(*this);
}

void TWinControl::NameChanged() {
  backend::name_zeigen(*this);
}

void TWinControl::AccessibleNameChanged() {
  backend::zugangsname_zeigen(*this);
}

TControl* TWinControl::FindControl(std::string_view name) {
  if (Name() == name) {
    return this;
  }
  for (const auto& control : controls_) {
    if (auto* fenster = dynamic_cast<TWinControl*>(control.get())) {
      if (TControl* gefunden = fenster->FindControl(name)) {
        return gefunden;
      }
    } else if (control->Name() == name) {
      return control.get();
    }
  }
  return nullptr;
}

void TWinControl::PaintControls(TCanvas& canvas, const TRect& flaeche) const {
  for (const auto& control : controls_) {
    if (const auto* grafik = dynamic_cast<const TGraphicControl*>(control.get());
        grafik && grafik->BoundsRect().schneidet(flaeche)) {
      canvas.Ursprung(grafik->Left(), grafik->Top());
      grafik->Paint(canvas);
    }
  }
}
