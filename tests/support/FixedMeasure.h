#pragma once

#include "amount/TextMeasure.h"

// Every character 4 pixels wide, whatever the font.
class FixedMeasure final : public TextMeasure {
 public:
  int width(const QString &text, const TextFont &) const override { return int(text.size()) * 4; }
};
