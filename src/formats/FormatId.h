#pragma once

#include <QString>
#include <array>
#include <optional>

// The 28 built-in bank formats, in the order of their stored codes (2 to 29).
enum class FormatId {
  BanquePopulaire,
  ScalbertDupont,
  BNP,
  CaisseEpargne,
  CreditAgricole,
  CreditLyonnais,
  CreditMutuel,
  Caixa,
  Lyonnaise,
  Neuflize,
  SocieteGenerale,
  CCF,
  Kolb,
  CIC,
  CreditAgricole3L,
  AXA,
  Fortis,
  CreditCooperatif,
  CreditMaritime,
  CreditNord,
  BanquePostale,
  CreditAgricole_,
  CreditLyonnais_,
  RhoneAlpes,
  Adaptable1,
  Adaptable2,
  CESU,
  SocieteGeneraleV,
};

inline constexpr int kFormatCount = 28;

// The integer stored for the current format under "CHOIX BANQUE" / "Banque":
// 0 nothing stored, 1 the home entry, 2 to 29 the formats.
namespace FormatCode {
inline constexpr int Nothing = 0;
inline constexpr int Home = 1;
inline constexpr int code(FormatId id) {
  return static_cast<int>(id) + 2;
}
inline std::optional<FormatId> fromCode(int code) {
  if (code < 2 || code > 29) return std::nullopt;
  return static_cast<FormatId>(code - 2);
}
}  // namespace FormatCode

inline constexpr std::array<FormatId, kFormatCount> allFormats() {
  std::array<FormatId, kFormatCount> out{};
  for (int i = 0; i < kFormatCount; ++i) out[size_t(i)] = static_cast<FormatId>(i);
  return out;
}
