#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Times on Windows' performance counter, and the median of a few.

inline double jetzt_ms() {
  static const double frequenz = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / frequenz;
}

inline double median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const std::size_t mitte = werte.size() / 2;
  return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

inline void zeile(const char* was, double wert, const char* einheit, const char* basis,
                  double basis_wert, const char* ziel) {
  std::printf("%-44s %9.3f %s | %-34s %9.3f %s | ratio %5.2f | target %s\n", was, wert, einheit,
              basis, basis_wert, einheit, wert / basis_wert, ziel);
}
