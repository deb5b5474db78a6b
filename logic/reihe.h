#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed-size array numbered from 1, as blocks (1..4) and bit positions (1..32) are.
template <typename T, int N>
class reihe {
 public:
  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return elemente_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return elemente_[static_cast<std::size_t>(i - 1)];
  }

 private:
  std::array<T, N> elemente_{};
};
