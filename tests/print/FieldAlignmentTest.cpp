#include <gtest/gtest.h>

#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "print/FieldAlignment.h"
#include "print/FrontFace.h"

namespace {

int indexOf(const FieldAlignment &alignment, int horizontalParameter) {
  for (int i = 0; i < alignment.fieldCount(); ++i)
    if (alignment.fields()[size_t(i)].horizontalParameter == horizontalParameter) return i;
  return -1;
}

FieldAlignment bnp() {
  return FieldAlignment(FormatId::BNP, FormatLayouts().layout(FormatId::BNP),
                        chequePrintFonts(true, QString(), 0, 0, 0, 0));
}

struct Move {
  const char *what;
  int startX, startY;  // the beneficiary's p3 and p9 before
  QSize extent;
  int dx, dy;
  int endX, endY;
};

// Arrow steps on the beneficiary: whole millimetres, held on the cheque and
// within the parameters' ranges; a field already out only comes back.
TEST(FieldAlignment, StepsKeepTheFieldOnTheCheque) {
  const std::vector<Move> moves = {
      {"a plain step", 20, 30, QSize(40, 5), 1, -1, 21, 29},
      {"the left edge", 0, 30, QSize(40, 5), -1, 0, 0, 30},
      {"the top edge", 20, 0, QSize(40, 5), 0, -1, 20, 0},
      {"the right edge holds the frame", 135, 30, QSize(40, 5), 1, 0, 135, 30},
      {"the bottom edge holds the frame", 20, 70, QSize(40, 5), 0, 5, 20, 70},
      {"beyond the parameter's range", 99, 69, QSize(1, 1), 0, 5, 99, 70},
      {"already out comes back", 150, 30, QSize(40, 5), -1, 0, 149, 30},
      {"already out goes no further", 150, 30, QSize(40, 5), 1, 0, 150, 30},
  };
  for (const Move &m : moves) {
    FormatLayout layout = FormatLayouts().layout(FormatId::BNP);
    layout.set(3, m.startX);
    layout.set(9, m.startY);
    FieldAlignment alignment(FormatId::BNP, layout, chequePrintFonts(true, QString(), 0, 0, 0, 0));
    const int beneficiary = indexOf(alignment, 3);
    alignment.setExtent(beneficiary, m.extent);
    alignment.step(beneficiary, m.dx, m.dy);
    EXPECT_EQ(alignment.layout()[3], m.endX) << m.what;
    EXPECT_EQ(alignment.layout()[9], m.endY) << m.what;
  }
}

// A drag is one undo step; undoing every step gives back the layout, and the
// fields follow the layout as the calibration page places them.
TEST(FieldAlignment, DragsAndStepsUndoInOrder) {
  FieldAlignment alignment = bnp();
  const FormatLayout original = alignment.layout();
  const int beneficiary = indexOf(alignment, 3);
  alignment.beginDrag(beneficiary);
  alignment.dragBy(4, 1);
  alignment.dragBy(10, 2);
  alignment.endDrag();
  EXPECT_EQ(alignment.layout()[3], original[3] + 10);
  EXPECT_EQ(alignment.layout()[9], original[9] + 2);
  EXPECT_EQ(alignment.fields()[size_t(beneficiary)].xMm,
            original[3] + 10 + printCorrections(FormatId::BNP).beneficiary.dx);
  alignment.step(indexOf(alignment, 6), 0, 1);
  alignment.beginDrag(beneficiary);  // a click without a move adds nothing to undo
  alignment.endDrag();
  EXPECT_TRUE(alignment.changed());
  alignment.undo();
  EXPECT_EQ(alignment.layout()[12], original[12]);
  EXPECT_EQ(alignment.layout()[3], original[3] + 10);
  alignment.undo();
  EXPECT_EQ(alignment.layout(), original);
  EXPECT_FALSE(alignment.canUndo());
  EXPECT_EQ(alignment.statusLine(beneficiary),
            QStringLiteral("Bénéficiaire : p3 = %1 → %1, p9 = %2 → %2").arg(original[3]).arg(original[9]));
}

}  // namespace
