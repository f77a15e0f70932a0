#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "WindowHarness.h"
#include "formats/FormatId.h"
#include "ui/widgets/Mnemonics.h"

namespace {

std::string listed(const QStringList &faults) {
  return faults.join(QStringLiteral("; ")).toStdString();
}

// What a widget draws: a field or a label its letters within its width (a
// field from the start of its text), other widgets their whole rectangle.
QRect drawnRect(const QWidget *widget) {
  if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
    // The line edit centres its font's height in its line, a pixel inside.
    const QFontMetrics metrics(edit->font());
    const int baseline = edit->y() + 1 + (edit->height() - 2 - metrics.height() + 1) / 2 + metrics.ascent();
    QRect letters = metrics.tightBoundingRect(edit->text())
                        .translated(edit->x() + 2 + edit->textMargins().left(), baseline);
    letters.setRight(std::min(letters.right(), edit->geometry().right()));
    return letters;
  }
  const auto *label = qobject_cast<const QLabel *>(widget);
  if (label && !label->text().isEmpty()) {
    const QFontMetrics metrics(label->font());
    const int baseline = label->y() + (label->height() - metrics.height()) / 2 + metrics.ascent();
    QRect letters = metrics.tightBoundingRect(label->text()).translated(label->x(), baseline);
    letters.setRight(std::min(letters.right(), label->geometry().right()));
    return letters;
  }
  return widget->geometry();
}

// A field and its rule are drawn one over the other on purpose.
bool drawnTogether(const QWidget *a, const QWidget *b, const ChequeFacePanel &face) {
  const FaceWidgets w(&face);
  const std::pair<const QWidget *, const QWidget *> pairs[] = {{w.placeEdit, w.placeRule},
                                                               {w.dateEdit, w.dateRule}};
  for (const auto &[field, rule] : pairs) {
    if ((a == field && b == rule) || (a == rule && b == field)) return true;
  }
  return false;
}

// What is shown on the face stays within its border, and nothing shown covers
// another: captions, rules, fields, words, buttons.
QStringList faceFaults(const ChequeFacePanel &face) {
  QStringList faults;
  QList<const QWidget *> shown;
  for (const QWidget *child : face.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && !child->geometry().isEmpty()) shown.append(child);
  }
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (!face.contentsRect().contains(shown[i]->geometry()))
      faults.append(shown[i]->objectName() + QStringLiteral(" past the border"));
    for (qsizetype j = i + 1; j < shown.size(); ++j) {
      if (drawnRect(shown[i]).intersects(drawnRect(shown[j])) && !drawnTogether(shown[i], shown[j], face))
        faults.append(shown[i]->objectName() + QStringLiteral(" over ") + shown[j]->objectName());
    }
  }
  // Each caption ends before the text of its field begins.
  const FaceWidgets w(&face);
  const std::pair<const QLabel *, const FieldEdit *> captions[] = {
      {w.beneficiaryLabel, w.beneficiaryEdit}, {w.placeLabel, w.placeEdit}, {w.dateLabel, w.dateEdit}};
  for (const auto &[caption, field] : captions) {
    const int captionEnd =
        caption->x() + caption->fontMetrics().horizontalAdvance(Mnemonics::plain(caption->text()));
    if (captionEnd + 2 > field->x() + field->textMargins().left())
      faults.append(caption->objectName() + QStringLiteral(" touches ") + field->objectName());
  }
  return faults;
}

class FaceLayout : public ::testing::TestWithParam<FormatId> {};

// Every format's face, with a validated cheque on it and a name longer than
// its field, the keyboard back in the amount.
TEST_P(FaceLayout, FieldsCaptionsAndRulesStayApartAndInside) {
  WindowHarness h(
      QStringLiteral("[CHOIX BANQUE]\r\nBanque=%1\r\n").arg(FormatCode::code(GetParam())).toLatin1());
  ChequeFacePanel &face = *h.face();
  const FaceWidgets w(&face);
  w.placeEdit->setText(QStringLiteral("Paris"));
  h.erase();
  h.type(QStringLiteral("1234,56"));
  w.beneficiaryEdit->setFocus();
  QTest::keyClicks(w.beneficiaryEdit,
                   QStringLiteral("SOCIETE NATIONALE DES CHEMINS DE FER FRANCAIS REGION EST"));
  h.validate();
  w.amountEdit->setFocus();
  QCoreApplication::processEvents();

  EXPECT_EQ(listed(faceFaults(face)), "");
  // The name shows from its start, as it prints, typed or put in from elsewhere.
  EXPECT_EQ(w.beneficiaryEdit->cursorPosition(), 0);
  w.beneficiaryEdit->setText(QStringLiteral("COMPAGNIE GENERALE DES EAUX ET DES FORETS DE LA REGION"));
  EXPECT_EQ(w.beneficiaryEdit->cursorPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, FaceLayout, ::testing::ValuesIn(allFormats()),
                         [](const ::testing::TestParamInfo<FormatId> &format) {
                           return std::to_string(FormatCode::code(format.param));
                         });

}  // namespace
