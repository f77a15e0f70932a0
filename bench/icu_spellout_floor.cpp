// The floor of the words benchmark: amounts from stdin ("1234,56", one a
// line) spelled out in French by ICU, one line each on stdout.
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main() {
  std::ios::sync_with_stdio(false);
  UErrorCode status = U_ZERO_ERROR;
  const auto format =
      std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale::getFrance(), status);
  if (U_FAILURE(status)) return 1;
  std::string line;
  std::string out;
  while (std::getline(std::cin, line)) {
    const std::size_t comma = line.find(',');
    const long long units = std::stoll(line.substr(0, comma));
    const long long cents = comma == std::string::npos ? 0 : std::stoll(line.substr(comma + 1));
    icu::UnicodeString words;
    format->format(static_cast<int64_t>(units), words);
    words.append(icu::UnicodeString(u" euros et "));
    format->format(static_cast<int64_t>(cents), words);
    words.append(icu::UnicodeString(u" centimes"));
    out.clear();
    words.toUTF8String(out);
    out.push_back('\n');
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}
