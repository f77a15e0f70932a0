#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "WindowHarness.h"
#include "settings/TextCodec.h"
#include "support/ViewParts.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/OptionsPanel.h"
#include "ui/main/PrintCommands.h"

namespace {

constexpr char kBnpWithJournal[] =
    "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
    "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[PRINT]\r\nPanelShow=1\r\nDirectAccept=1\r\n"
    "[SHOW]\r\nJournal=1\r\n";  // prints at once, without the pre-print panel

struct PrintHarness : WindowHarness {
  PrintHarness(const QByteArray &ini = kBnpWithJournal) : WindowHarness(ini) {}

  QString journal() const {
    return TextCodec::decode(TempHome::readFile(folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
  }
  QStringList pdfs() const { return QDir(folders().desktop).entryList({QStringLiteral("*.pdf")}); }
  void pressCtrlP() { QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier); }
};

// After "15" was validated, "99" is typed but not validated; whatever then
// re-fits the cheque, the field keeps "99", no words show, nothing can be
// printed and nothing is journalled until "99" is validated.
TEST(PrintedAsShown, NothingPrintableAfterAnAmountTypedSinceItsValidation) {
  struct Path {
    const char *name;
    std::function<void(PrintHarness &)> apply;
  };
  const std::vector<Path> paths = {
      {"format chosen again from the menu",
       [](PrintHarness &h) { h.window->findChild<QAction *>(QStringLiteral("BNP"))->trigger(); }},
      {"default font unticked",
       [](PrintHarness &h) {
         part<QCheckBox>(*h.window->findChild<OptionsPanel *>()->fontPage(), QStringLiteral("cbFontDefault"))
             ->click();
       }},
      {"font size changed",
       [](PrintHarness &h) {
         FontPage *fonts = h.window->findChild<OptionsPanel *>()->fontPage();
         part<QCheckBox>(*fonts, QStringLiteral("cbFontDefault"))->setChecked(false);
         // The sizes in the order of FontRole: the beneficiary's is the second.
         fonts->findChildren<QSpinBox *>().at(1)->setValue(10);
       }},
      {"placement chosen",
       [](PrintHarness &h) {
         h.window->findChild<QMenu *>(QStringLiteral("ppmOrientation"))->actions().at(1)->trigger();
       }},
      {"stub included",
       [](PrintHarness &h) {
         h.window->findChild<QToolButton *>(QStringLiteral("BtnInclureSouche"))->click();
       }},
  };
  for (const Path &path : paths) {
    SCOPED_TRACE(path.name);
    PrintHarness h;
    h.fill(QStringLiteral("15"), QStringLiteral("Jean Dupont"));
    ASSERT_TRUE(FaceWidgets(h.face()).printButton->isVisible());
    h.erase();
    h.type(QStringLiteral("99"));
    ASSERT_FALSE(FaceWidgets(h.face()).printButton->isVisible());

    path.apply(h);
    if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
    EXPECT_EQ(h.field()->text(), QStringLiteral("99"));
    EXPECT_FALSE(FaceWidgets(h.face()).printButton->isVisible());
    EXPECT_FALSE(FaceWidgets(h.face()).wordsLine1Label->isVisible());
    h.pressCtrlP();
    EXPECT_TRUE(h.pdfs().isEmpty());
    EXPECT_TRUE(h.journal().isEmpty());

    // Once validated, "99" is what shows, prints and is journalled.
    h.validate();
    ASSERT_TRUE(FaceWidgets(h.face()).printButton->isVisible());
    EXPECT_TRUE(
        FaceWidgets(h.face()).wordsLine1Label->text().contains(QStringLiteral("QUATRE-VINGT-DIX-NEUF")));
    h.pressCtrlP();
    EXPECT_EQ(h.pdfs().size(), 1);
    EXPECT_TRUE(h.journal().contains(QStringLiteral("Somme en euros : 99,00\r\n")));
  }
}

// With tags of identical characters the field shows "BENEFTEST ****…" once
// fitted; keys pressed in it afterwards do not make the tags part of the
// beneficiary the journal records.
TEST(PrintedAsShown, TheJournalRecordsTheBeneficiaryAsTyped) {
  PrintHarness h(QByteArray(kBnpWithJournal) + "Tags=1\r\n");
  h.erase();
  h.type(QStringLiteral("12"));
  QTest::keyClicks(FaceWidgets(h.face()).beneficiaryEdit, QStringLiteral("BENEFTEST"));
  h.validate();
  ASSERT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->text().startsWith(QStringLiteral("BENEFTEST **")));
  QTest::keyClick(FaceWidgets(h.face()).beneficiaryEdit, Qt::Key_End);
  QTest::keyClick(FaceWidgets(h.face()).beneficiaryEdit, Qt::Key_Home);
  h.pressCtrlP();
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Bénéficiaire : BENEFTEST\r\n")))
      << h.journal().toStdString();
}

// A beneficiary wider than its printed line is refused with the measured and
// allowed millimetres; the control line shows them and nothing prints.
TEST(PrintedAsShown, ABeneficiaryWiderThanItsLineIsRefused) {
  PrintHarness h;
  h.fill(QStringLiteral("1234,56"),
         QStringLiteral("SOCIÉTÉ NATIONALE DES CHEMINS DE FER FRANÇAIS – RÉGION ÎLE-DE-FRANCE – DIRECTION "
                        "DES ACHATS"));
  EXPECT_FALSE(FaceWidgets(h.face()).printButton->isVisible());
  const QString warning = h.prompts.texts().join(u'\n');
  EXPECT_TRUE(warning.contains(QStringLiteral("pour 114 millimètres permis sur sa ligne.")))
      << warning.toStdString();
  EXPECT_TRUE(
      part<QLabel>(*h.window->findChild<OptionsPanel *>()->control2(), QStringLiteral("lblCTRL_Benef"))
          ->text()
          .contains(QStringLiteral("pour 114 millimètres permis")));
  h.pressCtrlP();
  EXPECT_TRUE(h.pdfs().isEmpty());
  EXPECT_TRUE(h.journal().isEmpty());
}

// From the first start, a cheque is typed and printed with the keyboard
// alone: the amount comes selected, Tab and Enter go round the four fields and
// never stop on an eraser.
TEST(KeyboardRoad, ACheckTypedWithKeysOnly) {
  PrintHarness h;
  QApplication::setActiveWindow(h.window.get());
  ASSERT_EQ(QApplication::focusWidget(), h.field());
  EXPECT_EQ(h.field()->selectedText(), h.field()->text());
  const auto keys = [](const QString &text) { WindowHarness::typeText(QApplication::focusWidget(), text); };
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };
  keys(QStringLiteral("75,25"));
  EXPECT_EQ(h.field()->text(), QStringLiteral("75,25"));
  press(Qt::Key_Return);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), FaceWidgets(h.face()).beneficiaryEdit);
  keys(QStringLiteral("Jean Dupont"));
  press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), FaceWidgets(h.face()).placeEdit);
  press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), FaceWidgets(h.face()).dateEdit);
  press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), h.field());
  EXPECT_EQ(h.field()->selectedText(), QStringLiteral("75,25"));
  press(Qt::Key_Return);
  ASSERT_TRUE(FaceWidgets(h.face()).printButton->isVisible());
  press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(h.pdfs().size(), 1);
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Somme en euros : 75,25\r\n")));
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Bénéficiaire : Jean Dupont\r\n")));
}

// After a print the amount comes back wholly selected, as at start: the next
// cheque's figures replace it, whether the print went at once or through the
// pre-print panel.
TEST(KeyboardRoad, TheNextAmountTypedAfterAPrintReplacesTheLast) {
  struct Case {
    const char *name;
    QByteArray ini;
  };
  // The big digits display stays off: offscreen it would take the activation.
  const std::vector<Case> cases = {
      {"printed at once", QByteArray(kBnpWithJournal) + "BigChiffres_Show=1\r\n"},
      {"through the pre-print panel",
       "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
       "[SHOW]\r\nJournal=1\r\nBigChiffres_Show=1\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PrintHarness h(c.ini);
    QApplication::setActiveWindow(h.window.get());
    // The panel, when it shows, is answered "Oui".
    const auto print = [&h] {
      QTimer::singleShot(0, h.window.get(), [] {
        if (QWidget *panel = QApplication::activeModalWidget())
          panel->findChild<QPushButton *>(QStringLiteral("BtnOui"))->click();
      });
      h.pressCtrlP();
      // Without a window manager the main window is made active again here.
      QApplication::setActiveWindow(h.window.get());
    };
    h.fill(QStringLiteral("12,50"), QStringLiteral("Alpha"));
    print();
    ASSERT_EQ(h.pdfs().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), h.field());
    EXPECT_EQ(h.field()->selectedText(), QStringLiteral("12,50"));

    WindowHarness::typeText(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(h.field()->text(), QStringLiteral("7,00"));
    FaceWidgets(h.face()).beneficiaryEdit->clear();
    WindowHarness::typeText(FaceWidgets(h.face()).beneficiaryEdit, QStringLiteral("Beta"));
    h.validate();
    print();
    const QString journal = h.journal();
    const QString second = journal.mid(journal.lastIndexOf(QStringLiteral("Chèque n° ")));
    EXPECT_TRUE(second.contains(QStringLiteral("Somme en euros : 7,00\r\nBénéficiaire : Beta\r\n")))
        << journal.toStdString();
  }
}

// Tab takes the four fields in the order they are filled, then the window's
// other controls, and comes back round to the amount.
TEST(KeyboardRoad, TabTakesTheFourFieldsFirst) {
  PrintHarness h;
  QApplication::setActiveWindow(h.window.get());
  const std::vector<QWidget *> road = {h.field(), FaceWidgets(h.face()).beneficiaryEdit,
                                       FaceWidgets(h.face()).placeEdit, FaceWidgets(h.face()).dateEdit};
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), road[i + 1]) << i;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget *afterDate = QApplication::focusWidget();
  EXPECT_TRUE(std::find(road.begin(), road.end(), afterDate) == road.end());
  QTest::keyClick(afterDate, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), FaceWidgets(h.face()).dateEdit);
  for (int i = 0; i < 100 && QApplication::focusWidget() != h.field(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), h.field());
  QTest::keyClick(h.field(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(std::find(road.begin(), road.end(), QApplication::focusWidget()) == road.end());
  // Up from the beneficiary selects the whole amount; a click places the caret.
  FaceWidgets(h.face()).beneficiaryEdit->setFocus();
  QTest::keyClick(FaceWidgets(h.face()).beneficiaryEdit, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), h.field());
  EXPECT_EQ(h.field()->selectedText(), h.field()->text());
  FaceWidgets(h.face()).beneficiaryEdit->setFocus();
  QTest::mouseClick(h.field(), Qt::LeftButton, Qt::NoModifier, QPoint(3, h.field()->height() / 2));
  EXPECT_FALSE(h.field()->hasSelectedText());
}

// The validated amount is whole in its field, not scrolled to its end.
TEST(PrintedAsShown, TheValidatedAmountIsWhollyVisible) {
  PrintHarness h;
  h.fill(QStringLiteral("10000000"), QStringLiteral("Jean Dupont"));
  ASSERT_EQ(h.field()->text(), QStringLiteral("10000000,00"));
  const int needed = QFontMetrics(h.field()->font()).horizontalAdvance(h.field()->text());
  const QRect room = h.field()->contentsRect().adjusted(2, 0, -2, 0);  // the line edit's own margins
  EXPECT_LE(needed, room.width());
  EXPECT_TRUE(h.face()->rect().contains(FaceWidgets(h.face()).amountPanel->geometry()));
}

}  // namespace
