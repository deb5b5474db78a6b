#include "toolkit/plattform.h"

#include <cmath>
#include <map>
#include <tuple>

#include "fenster.h"

namespace {

// The page's embedded face measured by the browser itself, once for each font and text.
class messgeraet {
 public:
  TSize groesse(const TFont& font, std::string_view text) {
    auto [eintrag, neu] =
        masse_.try_emplace(std::make_tuple(font.Name, font.Size, font.Bold, std::string(text)));
    if (neu) {
      kontext_.set("font", css_schrift(font));
      const val masse = kontext_.call<val>("measureText", std::string(text));
      const double hoehe = masse["fontBoundingBoxAscent"].as<double>() +
                           masse["fontBoundingBoxDescent"].as<double>();
      eintrag->second = {static_cast<int>(std::ceil(masse["width"].as<double>())),
                         static_cast<int>(std::ceil(hoehe))};
    }
    return eintrag->second;
  }

 private:
  val kontext_ = element_machen("canvas", "").call<val>("getContext", std::string("2d"));
  std::map<std::tuple<std::string, int, bool, std::string>, TSize> masse_;
};

messgeraet& geraet() {
  static messgeraet g;
  return g;
}

}  // namespace

int zeilen_hoehe(const TFont& font) {
  return geraet().groesse(font, "").Height;
}

namespace plattform {

TSize text_groesse(const TFont& font, std::string_view text) {
  return geraet().groesse(font, text);
}

// The elements carry the new text and state when they are painted, and the browser tells
// screen readers of it.
void text_geaendert(const TLabel& /*label*/, const std::string& /*vorher*/) {}
void markierung_geaendert(const TShape& /*shape*/) {}

}  // namespace plattform
