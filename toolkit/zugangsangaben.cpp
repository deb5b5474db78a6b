#include "zugangsangaben.h"

#include "button.h"
#include "edit.h"
#include "form.h"
#include "groupbox.h"
#include "label.h"
#include "radiogroup.h"
#include "scrollbar.h"
#include "shape.h"

namespace {

using rolle_t = zugangs_angaben::rolle_t;

zugangs_angaben grafik_beschreiben(const TControl& control) {
  zugangs_angaben a;
  a.nur_lesen = true;
  if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
    a.rolle = rolle_t::text;
    const bool eigener_name = !label->AccessibleName().empty();
    a.name = eigener_name ? label->AccessibleName() : label->Caption();
    a.wert = eigener_name ? label->Caption() : "";
  } else if (const auto* lampe = dynamic_cast<const TShape*>(&control)) {
    a.rolle = rolle_t::kontrollkaestchen;
    a.name = lampe->AccessibleName();
    a.ankreuzbar = true;
    a.angekreuzt = lampe->BrushColor() == clRed;
  }
  return a;
}

std::string aus_quelle(const TScrollBar::zugangs_quelle& quelle, const std::string& sonst) {
  return quelle ? quelle() : sonst;
}

}  // namespace

zugangs_angaben zugang_beschreiben(const TControl& control) {
  zugangs_angaben a;
  if (const auto* form = dynamic_cast<const TForm*>(&control)) {
    a.name = form->Caption();
  } else if (const auto* box = dynamic_cast<const TGroupBox*>(&control)) {
    a.rolle = rolle_t::gruppe;
    a.name = box->Caption();
  } else if (const auto* gruppe = dynamic_cast<const TRadioGroup*>(&control)) {
    a.rolle = rolle_t::gruppe;
    a.name = gruppe->Caption();
  } else if (const auto* leiste = dynamic_cast<const TScrollBar*>(&control)) {
    a.rolle = rolle_t::bildlaufleiste;
    a.name = aus_quelle(leiste->zugangs_name(), leiste->AccessibleName());
    a.beschreibung = aus_quelle(leiste->zugangs_beschreibung(), "");
    a.wert = std::to_string(leiste->Position());
  } else if (const auto* knopf = dynamic_cast<const TButton*>(&control)) {
    a.rolle = rolle_t::knopf;
    a.name = knopf->Caption();
  } else if (const auto* feld = dynamic_cast<const TEdit*>(&control)) {
    a.rolle = rolle_t::feld;
    a.name = feld->AccessibleName();
    a.wert = feld->Text();
    a.nur_lesen = true;
  } else {
    return grafik_beschreiben(control);
  }
  return a;
}

zugangs_angaben item_beschreiben(const TRadioGroup& gruppe, std::size_t index) {
  zugangs_angaben a;
  a.rolle = rolle_t::optionsfeld;
  a.name = gruppe.Items()[index];
  a.ankreuzbar = true;
  a.angekreuzt = static_cast<int>(index) == gruppe.ItemIndex();
  return a;
}
