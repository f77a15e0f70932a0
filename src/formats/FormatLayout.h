#pragma once

#include <array>

// Width of a French cheque, in millimetres: no field prints beyond it.
inline constexpr int kChequeWidthMM = 175;

// The whole-millimetre parameters of one bank format: 1 to 16, 30 and 31.
// Fields are placed by the pairs (1,7) words line 1, (2,8) words line 2,
// (3,9) beneficiary, (4,10) figures, (5,11) place, (6,12) date and, for the
// three-line format only, (30,31) words line 3; 13 to 16 are line lengths.
struct FormatLayout {
  static constexpr std::array<int, 18> Parameters = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                     10, 11, 12, 13, 14, 15, 16, 30, 31};

  std::array<int, 18> values{};  // in the order of Parameters

  // Parameter n (1 to 16, 30 or 31); 0 for any other number.
  int operator[](int n) const {
    const int i = slot(n);
    return i < 0 ? 0 : values[size_t(i)];
  }
  void set(int n, int value) {
    const int i = slot(n);
    if (i >= 0) values[size_t(i)] = value;
  }
  static constexpr int slot(int n) {
    if (n >= 1 && n <= 16) return n - 1;
    if (n == 30) return 16;
    if (n == 31) return 17;
    return -1;
  }
  bool operator==(const FormatLayout &) const = default;
};
