/*
 * Tests the printer-choice dialog against a fake printer system that lists Bureau, Laser and
 * Atelier, with fake prompts, sounds and shell. Each test builds a DialogHarness, opens a dialog
 * on a named current printer, and drives its list rows, its two link labels, its help button or
 * the Escape key. It then checks the checked rows, the printerChosen signal, the prompt texts, the
 * beeps and the command handed to the shell. The dialog writes back into the harness's
 * lastChecked, which the test reads as the row kept for the next opening.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "print/PrinterChoice.h"
#include "support/Fakes.h"
#include "ui/print/PrinterDialog.h"

namespace {

// Every printer reports the same fixed details apart from its name and description, with
// resolutions 300 and 1200 and paper A4.
class FakePrinters final : public PrinterSystem {
 public:
  QStringList names{QStringLiteral("Bureau"), QStringLiteral("Laser"), QStringLiteral("Atelier")};
  QStringList printerNames() const override { return names; }
  // The default printer is always the first name, Bureau.
  QString defaultPrinterName() const override { return names.first(); }
  PrinterDetails details(const QString &name) const override {
    return {name,
            QStringLiteral("Description de %1").arg(name),
            {},
            {},
            QStringLiteral("prête"),
            {300, 1200},
            false,
            QStringLiteral("A4")};
  }
};

struct DialogHarness {
  FakePrinters printers;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  // Starts at -1, before any row has been checked; after a change of check the dialog leaves the
  // checked row here.
  int lastChecked = -1;

  std::unique_ptr<PrinterDialog> open(const QString &current) {
    return std::make_unique<PrinterDialog>(PrinterDialog::Ports{&printers, &prompts, &sounds, &shell},
                                           current, lastChecked);
  }
};

// Collects the index of every checked item in list order, so the one-checked-line rule shows up as
// a one-element list.
QList<int> checkedRows(const QListWidget *list) {
  QList<int> rows;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->checkState() == Qt::Checked) rows.append(row);
  }
  return rows;
}

void clickRow(QListWidget *list, int row) {
  // A QListWidget takes mouse input through its viewport, so the click lands there at the centre
  // of the row's visual rectangle; the rectangle is only meaningful once the dialog is shown.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

TEST(PrinterDialog, ListsThePrintersWithTheOneInUseChecked) {
  DialogHarness h;
  auto dialog = h.open(QStringLiteral("Laser"));
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Printeuses"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choisir une imprimante..."));
  ASSERT_EQ(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))->count(), 3);
  EXPECT_EQ(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))->item(2)->text(),
            QStringLiteral("Atelier"));
  // Laser is row 1 of Bureau, Laser, Atelier, so row 1 is both the only checked row and the
  // current row.
  EXPECT_EQ(checkedRows(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))), QList<int>{1});
  EXPECT_EQ(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))->currentRow(), 1);
}

// A click on a line chooses that printer: it is checked alone, the choice is
// told, and the message names its position from 1.
TEST(PrinterDialog, AClickChoosesThePrinterAndOnlyItsLineStaysChecked) {
  DialogHarness h;
  auto dialog = h.open(QStringLiteral("Bureau"));
  // Shown so that clickRow can find the row's real position on screen.
  dialog->show();
  QSignalSpy chosen(dialog.get(), &PrinterDialog::printerChosen);
  clickRow(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1")), 2);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("Atelier"));
  EXPECT_EQ(chosen[0][1].toInt(), 2);
  EXPECT_EQ(checkedRows(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))), QList<int>{2});
  EXPECT_EQ(h.prompts.texts().last(), printerRememberedText(2));
  // Choosing a printer gives exactly one information beep, and no other beep.
  EXPECT_EQ(h.sounds.beeps, QList<Beep>{Beep::Information});

  // Unchecking the only checked line checks it again; checking another line
  // unchecks the last one.
  dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))->item(2)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(checkedRows(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))), QList<int>{2});
  dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))->item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(checkedRows(dialog->findChild<QListWidget *>(QStringLiteral("CheckListBox1"))), QList<int>{0});
  EXPECT_EQ(h.lastChecked, 0);  // kept for the next opening
}

TEST(PrinterDialog, LinksShowTheDetailsAndOpenTheSystemSettings) {
  DialogHarness h;
  auto dialog = h.open(QStringLiteral("Laser"));
  // Emitting the label's signal fires the link without any rendering or click position; the
  // details prompt must then hold the name, the description, both resolutions and 1200 DPI for
  // cheques.
  emit dialog->findChild<QLabel *>(QStringLiteral("LabelInfoPilote"))->linkActivated(QStringLiteral("#"));
  const QString details = h.prompts.texts().last();
  EXPECT_TRUE(details.contains(QStringLiteral("Nom : Laser"))) << details.toStdString();
  EXPECT_TRUE(details.contains(QStringLiteral("Description : Description de Laser")));
  EXPECT_TRUE(details.contains(QStringLiteral("Résolutions : 300, 1200 DPI")));
  EXPECT_TRUE(details.contains(QStringLiteral("Résolution d'impression des chèques : 1200 DPI")));

  emit dialog->findChild<QLabel *>(QStringLiteral("LabelAPropos"))->linkActivated(QStringLiteral("#"));
  ASSERT_EQ(h.shell.started.size(), 1);
  // Either launch form passes: a command naming system-config-printer, or xdg-open on the local
  // CUPS page of the current printer, Laser.
  EXPECT_TRUE(h.shell.started[0].contains(QStringLiteral("system-config-printer")) ||
              h.shell.started[0] == QStringLiteral("xdg-open http://localhost:631/printers/Laser"))
      << h.shell.started[0].toStdString();

  dialog->findChild<QPushButton *>(QStringLiteral("BtnAide"))->click();
  EXPECT_EQ(h.prompts.texts().last(), printerChoiceHelpText());
}

TEST(PrinterDialog, EscapeClosesIt) {
  DialogHarness h;
  auto dialog = h.open(QStringLiteral("Laser"));
  dialog->show();
  // Escape must both hide the dialog and end it as Rejected.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

}  // namespace
