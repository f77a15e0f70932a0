/*
 * Tests the bank-format adjustment pages against real Qt widgets. The Pages fixture builds a tab
 * panel holding one existing tab, an AdaptableNamesPage, and an AdjustmentPages that puts its
 * letter pages into that panel. Tests find spin boxes by object names built from the parameter
 * number and the format's field suffix. They drive those boxes with simulated keys and focus-out
 * events, and record FormatPage::parameterChanged and AdjustmentPages::formatChosen with signal
 * spies. The last two tests check the names page on its own (empty labels refused, key sounds,
 * muting) and the text of the reset question.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "formats/BankFormat.h"
#include "formats/LayoutParameters.h"
#include "support/Fakes.h"
#include "ui/formats/AdaptableNamesPage.h"
#include "ui/formats/AdjustmentPages.h"
#include "ui/formats/FormatPage.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// Members are built in declaration order, so sounds, prompts and muted exist before the names page
// that refers to them, and panel exists before pages receives its address.
struct Pages {
  FakeSounds sounds;
  FakePrompts prompts;
  bool muted = false;
  QTabWidget panel;
  QWidget namesOwner;  // until its letter page takes the names page
  // The names page reads muted through this lambda each time, so setting p.muted later changes its
  // behaviour without rebuilding anything.
  AdaptableNamesPage *names = new AdaptableNamesPage(
      sounds, prompts, [this] { return muted; }, &namesOwner);
  AdjustmentPages pages{&panel, [this] { return names; }};
  Pages() {
    // Member initialisers run before this body, so this tab is added after pages has built its
    // letter pages; the tab-order test expects it last. The panel is shown so that isVisible
    // checks and focus changes act on real visible widgets.
    panel.addTab(new QWidget, QStringLiteral("Paramètres de contrôle"));
    panel.show();
  }
};

// A field of a format page, found by its name as the page shows it.
QSpinBox *fieldOf(const FormatPage *page, int parameter) {
  // Parameter 14 with a suffix X gives the name "Edit14BqX"; the result is null when the format
  // has no such field.
  return page->findChild<QSpinBox *>(
      QStringLiteral("Edit%1Bq%2").arg(parameter).arg(bankFormat(page->format()).fieldSuffix));
}

// Every format has one page with one field per parameter it has, named after
// the parameter and the format's suffix, with the parameter's range and hint;
// the lengths are yellow.
TEST(AdjustmentPages, OnePagePerFormatWithItsNamedFields) {
  Pages p;
  for (const BankFormat &format : bankFormats()) {
    SCOPED_TRACE(format.name.toStdString());
    const FormatPage *page = p.pages.formatPage(format.id);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->findChild<QToolButton *>(format.resetButton), nullptr);
    for (const int n : FormatLayout::Parameters) {
      QSpinBox *field =
          page->findChild<QSpinBox *>(QStringLiteral("Edit%1Bq%2").arg(n).arg(format.fieldSuffix));
      // A field must exist exactly when the format has the parameter, and be absent otherwise.
      ASSERT_EQ(field != nullptr, format.hasParameter(n)) << n;
      if (!field) continue;
      const LayoutParameter info = layoutParameter(n);
      EXPECT_EQ(field->maximum(), info.maximum);
      EXPECT_EQ(field->minimum(), 0);
      EXPECT_EQ(field->toolTip(), info.hint);
      EXPECT_EQ(field->palette().color(QPalette::Base) == QColor(255, 255, 0),
                info.axis == ParameterAxis::Length);
    }
  }
  // Letter pages first, in order, then the pages that were there.
  const QStringList letters = {
      QStringLiteral("A"),    QStringLiteral("B"),         QStringLiteral("C"), QStringLiteral("F"),
      QStringLiteral("H"),    QStringLiteral("L"),         QStringLiteral("S"), QStringLiteral("Adaptables"),
      QStringLiteral("CESU"), u"Paramètres de contrôle"_qs};
  // Nine tabs come from the pages, plus the one the fixture added.
  ASSERT_EQ(p.panel.count(), letters.size());
  for (int i = 0; i < p.panel.count(); ++i) EXPECT_EQ(p.panel.tabText(i), letters[i]);
}

// The value an emptied field takes differs by field: here BNP field 14 gives 0 and CreditLyonnais_
// field 10 gives 10. Each field is first set to 45, so emptying it is a real change.
TEST(AdjustmentPages, AnEmptiedFieldTakesItsEmptiedValueAtOnce) {
  Pages p;
  struct Case {
    FormatId id;
    int parameter;
    int emptied;
  };
  for (const Case c :
       {Case{FormatId::BNP, 14, 0}, Case{FormatId::CreditLyonnais_, 10, 10}, Case{FormatId::BNP, 3, 0}}) {
    FormatPage *page = p.pages.formatPage(c.id);
    QSpinBox *field = fieldOf(page, c.parameter);
    field->setValue(45);
    // The spy starts after setValue, so only changes caused by the Delete key are recorded.
    QSignalSpy changes(page, &FormatPage::parameterChanged);
    // The format is shown first so that its field is visible and can take the focus.
    p.pages.showFormat(c.id);
    field->setFocus();
    auto *edit = field->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QString::number(c.emptied));
    ASSERT_FALSE(changes.isEmpty());
    // The third signal argument carries the field's new value.
    EXPECT_EQ(changes.last().at(2).toInt(), c.emptied);
  }
}

TEST(AdjustmentPages, SignsAndSeparatorsNeverReachTheValue) {
  Pages p;
  QSpinBox *field = fieldOf(p.pages.formatPage(FormatId::BNP), 4);
  field->setValue(12);
  auto *edit = field->findChild<QLineEdit *>();
  edit->selectAll();
  // Typing "-1,5" over the selection leaves 15: the sign and the comma are dropped.
  QTest::keyClicks(edit, QStringLiteral("-1,5"));
  EXPECT_EQ(field->value(), 15);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("999"));
  // The focus stays on the field here, so the test only checks that 999 does not end up above the
  // 170 maximum.
  EXPECT_LE(field->value(), 170);
}

// A value typed above the field's maximum stays as typed while the field has
// the focus and becomes the maximum when it is left; the face follows.
TEST(AdjustmentPages, AValueAboveTheMaximumBecomesTheMaximumWhenTheFieldIsLeft) {
  Pages p;
  struct Case {
    const char *field;
    FormatId id;
    int parameter;
    const char *typed;
    int kept;
  };
  const Case cases[] = {
      {"place, vertical, 0-70", FormatId::BNP, 11, "99", 70},
      {"place, horizontal, 0-170", FormatId::BNP, 5, "999", 170},
      {"first line, 0-99", FormatId::BNP, 1, "99", 99},
      {"length, 0-170", FormatId::CreditAgricole3L, 15, "500", 170},
      {"third line, vertical, 0-70", FormatId::CreditAgricole3L, 31, "71", 70},
      {"within the range", FormatId::CreditLyonnais_, 10, "45", 45},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    FormatPage *page = p.pages.formatPage(c.id);
    p.pages.showFormat(c.id);
    QSpinBox *field = fieldOf(page, c.parameter);
    // The field to leave for is field 2 when the field under test is field 1, and field 1
    // otherwise.
    QSpinBox *next = fieldOf(page, c.parameter == 1 ? 2 : 1);
    field->setValue(12);
    QSignalSpy changes(page, &FormatPage::parameterChanged);
    field->setFocus();
    auto *edit = field->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    // While the field has the focus, "999" typed into the 0–170 field still reads "999".
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
    // The user leaves for the next field.
    next->setFocus();
    // The focus-out is also sent straight to the field, so the leaving step runs whether or not
    // the focus move delivered one.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &left);
    // "999" on the 0–170 field becomes 170, while "45" is within range and stays 45.
    EXPECT_EQ(field->value(), c.kept);
    EXPECT_EQ(edit->text(), QString::number(c.kept));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(2).toInt(), c.kept);
  }
}

// What the user shows asks for its format; what the program shows asks nothing.
TEST(AdjustmentPages, ShowingAPageChoosesItsFormat) {
  Pages p;
  QSignalSpy chosen(&p.pages, &AdjustmentPages::formatChosen);
  p.pages.showFormat(FormatId::BNP);
  // A format shown by the program emits no formatChosen.
  EXPECT_TRUE(chosen.isEmpty());
  EXPECT_EQ(p.panel.tabText(p.panel.currentIndex()), QStringLiteral("B"));
  EXPECT_TRUE(p.pages.formatPage(FormatId::BNP)->isVisible());

  struct Case {
    const char *letter;
    FormatId expected;
  };
  // Choosing the "B" tab by hand reports Kolb, even though showFormat(BNP) also made "B" current.
  for (const Case c : {Case{"L", FormatId::BanquePostale}, Case{"S", FormatId::SocieteGenerale},
                       Case{"B", FormatId::Kolb}, Case{"CESU", FormatId::CESU}, Case{"A", FormatId::AXA}}) {
    for (int i = 0; i < p.panel.count(); ++i) {
      if (p.panel.tabText(i) == QLatin1String(c.letter)) p.panel.setCurrentIndex(i);
    }
    ASSERT_FALSE(chosen.isEmpty()) << c.letter;
    EXPECT_EQ(chosen.last().at(0).value<FormatId>(), c.expected) << c.letter;
    EXPECT_TRUE(p.pages.formatPage(c.expected)->isVisible()) << c.letter;
  }
  // A format page inside a letter page.
  auto *tabs =
      qobject_cast<QTabWidget *>(p.pages.formatPage(FormatId::CreditMutuel)->parentWidget()->parentWidget());
  ASSERT_NE(tabs, nullptr);
  p.panel.setCurrentWidget(p.pages.letterPage(FormatId::CreditMutuel));
  tabs->setCurrentWidget(p.pages.formatPage(FormatId::CreditMutuel));
  EXPECT_EQ(chosen.last().at(0).value<FormatId>(), FormatId::CreditMutuel);
}

TEST(AdaptableNames, AnEmptyLabelIsRefusedAndValidatedOnesAreHandedOver) {
  Pages p;
  FieldEdit *field = p.names->findChild<FieldEdit *>(QStringLiteral("EditVariableAdaptable2"));
  QSignalSpy edited(p.names, &AdaptableNamesPage::labelEdited);
  QSignalSpy validated(p.names, &AdaptableNamesPage::labelValidated);
  field->clear();
  QTest::keyClicks(field, QStringLiteral("Ma"));
  EXPECT_EQ(edited.last().at(1).toString(), QStringLiteral("Ma"));
  // Each of the two typed keys plays Son007 once.
  EXPECT_EQ(p.sounds.played.count(Sound::Son007), 2);
  QTest::keyClick(field, Qt::Key_Return);  // swallowed
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Backspace);
  // Two backspaces empty the field; the empty label is refused, the field shows the default label
  // again, and a prompt explains why.
  EXPECT_EQ(field->text(), QStringLiteral("Adaptable 2 [ = ]"));
  EXPECT_TRUE(p.prompts.texts().contains(QStringLiteral("Ce champ ne peut rester vide !")));
  field->setText(QStringLiteral("Ma banque"));
  // The button hands the label over as labelValidated, carrying the format and the text.
  p.names->findChild<QPushButton *>(QStringLiteral("BtnVariableAdaptable2"))->click();
  ASSERT_EQ(validated.size(), 1);
  EXPECT_EQ(validated[0].at(0).value<FormatId>(), FormatId::Adaptable2);
  EXPECT_EQ(validated[0].at(1).toString(), QStringLiteral("Ma banque"));
  const qsizetype keySounds = p.sounds.played.count(Sound::Son007);
  p.muted = true;
  QTest::keyClicks(field, QStringLiteral("x"));
  // Once muted, typing plays no further key sound.
  EXPECT_EQ(p.sounds.played.count(Sound::Son007), keySounds);
}

TEST(AdjustmentPages, TheResetQuestionNamesTheBank) {
  // The question is split by CRLF line breaks and names the bank as "Banque Kolb".
  EXPECT_EQ(layoutResetQuestion(FormatId::Kolb),
            QStringLiteral("Il est conseillé, avant toute modification ; d'effectuer une\r\n"
                           "sauvegarde de votre fichier personnel d'initialisation, mémorisant\r\n"
                           "également les données de disposition de ces champs de saisies.\r\n"
                           "Option en menu : \"Sauvegarde des paramètres de réglage\".\r\n"
                           "\r\n"
                           "Si vous aviez déjà modifié certains champs de réglage sur ce format\r\n"
                           "de chèques Banque Kolb :\r\n"
                           "\r\n"
                           "SOUHAITEZ-VOUS VRAIMENT REMETTRE LES VALEURS D'ORIGINES ?"));
}

}  // namespace
