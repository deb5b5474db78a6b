#pragma once

#include "panels.h"

// Writes what a panel shows straight from its four values: the baseline of the refresh. It
// lives in its own file so that, like the refresh, it sees the display elements only through
// their interface and the compiler cannot inline the elements' writes into it.
void direkt_schreiben(ziffern_reihe& ziffern, lampen_reihe& lampen, felder_reihe& felder,
                      const oktett_werte& werte);
