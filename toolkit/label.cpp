#include "label.h"

#include "plattform.h"

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) {
    return;
  }
  std::string vorher(caption_);
  caption_ = std::string(caption);
  groesse_anpassen();
  Invalidate();
  plattform::text_geaendert(*this, vorher);
}

void TLabel::FontChanged() {
  groesse_anpassen();
  TGraphicControl::FontChanged();
}

void TLabel::groesse_anpassen() {
  const TSize groesse = plattform::text_groesse(Font(), caption_);
  SetBounds(Left(), Top(), groesse.Width, groesse.Height);
}

void TLabel::Paint(TCanvas& canvas) const {
  canvas.TextRect({0, 0, Width(), Height()}, caption_, Font());
}
