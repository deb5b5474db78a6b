#include "label.h"

#include <utility>

#include "backend.h"

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) {
    return;
  }
  std::string vorher = std::exchange(caption_, std::string(caption));
  groesse_anpassen();
  Invalidate();
  using art_t = zugangs_aenderung::art_t;
  zugang_melden(AccessibleName().empty() ? art_t::name : art_t::wert, -1, std::move(vorher));
}

void TLabel::FontChanged() {
  groesse_anpassen();
  TGraphicControl::FontChanged();
}

void TLabel::groesse_anpassen() {
  const TSize groesse = backend::text_groesse(Font(), caption_);
  SetBounds(Left(), Top(), groesse.Width, groesse.Height);
}

void TLabel::Paint(TCanvas& canvas) const {
  canvas.TextRect({0, 0, Width(), Height()}, caption_, Font());
}

zugangs_angaben TLabel::beschreiben() const {
  zugangs_angaben a;
  a.rolle = zugangs_angaben::rolle_t::text;
  a.nur_lesen = true;
  const bool eigener_name = !AccessibleName().empty();
  a.name = eigener_name ? AccessibleName() : caption_;
  a.wert = eigener_name ? caption_ : "";
  return a;
}
