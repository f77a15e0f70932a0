#pragma once

#include <QString>

#include "formats/FormatId.h"

// What the adjustment pages know of each layout parameter: its axis, its
// range (from 0), its digits and its hint.
enum class ParameterAxis { Horizontal, Vertical, Length };

struct LayoutParameter {
  int number = 0;
  ParameterAxis axis = ParameterAxis::Horizontal;
  int maximum = 0;
  int digits = 0;
  QString hint;
};

// Parameter 1 to 16, 30 or 31; a parameter of number 0 for any other.
LayoutParameter layoutParameter(int number);

// What an emptied entry field becomes: 0, or 10 for parameter 10 of CreditLyonnais_.
int emptiedParameterValue(FormatId id, int number);

// The question before putting a format's reset values back, lines joined by CR LF.
QString layoutResetQuestion(FormatId id);
