// The refresh on display elements held in memory, against a baseline that writes the same
// 96 captions, 96 colours and 24 field texts straight from the values. The ratio between
// the two is what the derivation through the markers and digits costs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "direkt_schreiben.h"
#include "eingaben.h"
#include "panels.h"
#include "speicher_elemente.h"

namespace {

void BM_baseline_direkt(benchmark::State& state) {
  speicher_panels anzeige;
  std::int32_t schritt = 0;
  for (auto _ : state) {
    naechste_werte(++schritt);
    oktett_werte und;
    for (int b = 1; b <= bloecke_je_adresse; ++b) {
      und[b] = ip_werte[b] & maske_werte[b];
    }
    direkt_schreiben(ip_ziffern, ip_lampen, ip_felder, ip_werte);
    direkt_schreiben(maske_ziffern, maske_lampen, maske_felder, maske_werte);
    direkt_schreiben(und_ziffern, und_lampen, und_felder, und);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_baseline_direkt);

void BM_panels_laden(benchmark::State& state) {
  speicher_panels anzeige;
  std::int32_t schritt = 0;
  for (auto _ : state) {
    naechste_werte(++schritt);
    panels_laden();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_panels_laden);

}  // namespace
