#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <memory>

#include "TestPaths.h"
#include "WindowHarness.h"
#include "print/PrinterChoice.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/PdfWords.h"
#include "support/ViewParts.h"
#include "ui/accessories/BigDigitsWindow.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/AppearanceCommands.h"
#include "ui/main/PrintCommands.h"
#include "ui/print/PrePrintPanel.h"
#include "ui/widgets/ClickableLabel.h"

namespace {

const QByteArray kBnp =
    "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
    "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n";
const QByteArray kDirect = "[PRINT]\r\nPanelShow=1\r\nDirectAccept=1\r\n";

QStringList journalLines(const WindowHarness &h) {
  return TextCodec::splitLines(
      TextCodec::decode(TempHome::readFile(h.folders().inUser(QStringLiteral("J_BABNP1.TXT")))));
}

QStringList pdfs(const WindowHarness &h) {
  return QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
}

// Prints with the print command; once the panel shows, answer runs on it.
void printThroughPanel(WindowHarness &h, const std::function<void(PrePrintPanel &)> &answer) {
  PrePrintPanel *panel = h.window->findChild<PrintCommands *>()->prePrintPanel();
  QTimer::singleShot(0, panel, [panel, answer] { answer(*panel); });
  h.window->findChild<PrintCommands *>()->printCommand();
}

// The panel's optional line is line 6 of the journal entry of the cheque it
// let through; "Non" prints and records nothing.
TEST(PrePrintPanel, TheOptionalLineIsLineSixOfTheJournalEntry) {
  WindowHarness h(kBnp);
  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  printThroughPanel(h, [](PrePrintPanel &panel) {
    EXPECT_TRUE(panel.isVisible());
    part<QPushButton>(panel, QStringLiteral("BtnNon"))->click();
  });
  EXPECT_TRUE(pdfs(h).isEmpty());
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("77"));

  printThroughPanel(h, [](PrePrintPanel &panel) {
    WindowHarness::typeText(part<QLineEdit>(panel, QStringLiteral("EditLigneOptionnelle")),
                            QStringLiteral("Facture n° 42"));
    part<QPushButton>(panel, QStringLiteral("BtnOui"))->click();
  });
  EXPECT_EQ(pdfs(h).size(), 1);
  const QStringList lines = journalLines(h);
  qsizetype stamp = -1;
  for (qsizetype n = 0; n < lines.size() && stamp < 0; ++n) {
    if (lines[n].trimmed().startsWith(QStringLiteral("ÉDITÉ LE "))) stamp = n;
  }
  ASSERT_GE(stamp, 2) << lines.join(u'\n').toStdString();
  const qsizetype entryStart = stamp - 2;  // the stamp is the entry's third line
  EXPECT_EQ(lines[entryStart + 5], QStringLiteral("Ligne optionnelle : Facture n° 42"));
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("78"));
  EXPECT_TRUE(h.sounds.beeps.contains(Beep::Question));
}

// "Replacer le panneau de pré-impression" brings the panel back at the next print.
TEST(PrePrintPanel, TheMenuEntryBringsThePanelBack) {
  WindowHarness h(kBnp + kDirect);
  h.window->findChild<QAction *>(QStringLiteral("ReplacerPanneau"))->trigger();
  const SettingsStore store(h.settingsFile());
  EXPECT_FALSE(store.readBool(QStringLiteral("PRINT"), QStringLiteral("PanelShow"), true));
  EXPECT_FALSE(store.readBool(QStringLiteral("PRINT"), QStringLiteral("DirectAccept"), true));
  ASSERT_FALSE(h.prompts.shown.isEmpty());
  EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Gestion du panneau de pré-impression..."));
  EXPECT_EQ(h.prompts.shown.last().text,
            QStringLiteral("\r\nCe panneau reviendra, lors de la prochaine impression."));

  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  bool shown = false;
  printThroughPanel(h, [&shown](PrePrintPanel &panel) {
    shown = panel.isVisible();
    panel.reject();
  });
  EXPECT_TRUE(shown);
}

class TwoPrinters final : public PrinterSystem {
 public:
  QStringList printerNames() const override { return {QStringLiteral("Bureau"), QStringLiteral("Laser")}; }
  QString defaultPrinterName() const override { return QStringLiteral("Bureau"); }
  PrinterDetails details(const QString &name) const override {
    return {name, {}, {}, {}, {}, {600}, false, {}};
  }
};

// The print button and the toolbar button name the printer in use; a
// remembered printer that is gone gives way to the default one, and a
// passing notice names both.
TEST(PrinterChoice, TheHintsNameThePrinterInUse) {
  WindowHarness h(kBnp + "[PRINT]\r\nPrinterName=Ancienne\r\nPrinterIndex=1\r\n");
  TwoPrinters printers;
  PrintCommands *print = h.window->findChild<PrintCommands *>();
  print->setPrinterSystem(&printers);
  print->selectRememberedPrinter();
  EXPECT_EQ(print->currentPrinter(), QStringLiteral("Bureau"));
  EXPECT_EQ(h.prompts.shown.last().kind, QStringLiteral("notice"));
  EXPECT_TRUE(h.prompts.shown.last().text.contains(QStringLiteral("« Ancienne »")));
  EXPECT_TRUE(h.prompts.shown.last().text.contains(QStringLiteral("« Bureau »")));
  EXPECT_EQ(FaceWidgets(h.face()).printButton->toolTip(), printButtonHint(QStringLiteral("Bureau")));
  EXPECT_EQ(h.window->findChild<QToolButton *>(QStringLiteral("btnImprimantes"))->toolTip(),
            QStringLiteral("Imprimante mémorisée : Bureau      CTRL + I"));

  // Ctrl+I opens the choice; a click on "Laser" makes it the printer in use
  // and the one written at closing.
  QTimer::singleShot(0, [] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto *list = dialog->findChild<QListWidget *>();
    emit list->itemClicked(list->item(1));
    dialog->reject();
  });
  QTest::keyClick(h.window.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(print->currentPrinter(), QStringLiteral("Laser"));
  EXPECT_EQ(FaceWidgets(h.face()).printButton->toolTip(), printButtonHint(QStringLiteral("Laser")));
  h.window->close();
  const SettingsStore store(h.settingsFile());
  EXPECT_EQ(store.readString(QStringLiteral("PRINT"), QStringLiteral("PrinterName")),
            QStringLiteral("Laser"));
  EXPECT_EQ(store.readString(QStringLiteral("PRINT"), QStringLiteral("PrinterIndex")), QStringLiteral("1"));
}

// Opening the choice with nothing remembered remembers the printer in use,
// by its name, even when the window is closed without a click.
TEST(PrinterChoice, OpeningRemembersThePrinterInUse) {
  WindowHarness h(kBnp + "[PRINT]\r\nPrinterIndex=1\r\n");
  TwoPrinters printers;
  PrintCommands *print = h.window->findChild<PrintCommands *>();
  print->setPrinterSystem(&printers);
  print->selectRememberedPrinter();
  ASSERT_EQ(print->currentPrinter(), QStringLiteral("Laser"));
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  print->choosePrinter();
  h.window->close();
  const SettingsStore store(h.settingsFile());
  EXPECT_EQ(store.readString(QStringLiteral("PRINT"), QStringLiteral("PrinterName")),
            QStringLiteral("Laser"));
}

// A print system that answers only once the test lets it. Asked on the
// window's thread it answers at once, and says so: a test that hung would
// tell nothing.
class HeldPrinters final : public PrinterSystem {
 public:
  QStringList printerNames() const override {
    hold();
    return {QStringLiteral("Bureau"), QStringLiteral("Laser")};
  }
  QString defaultPrinterName() const override {
    hold();
    return QStringLiteral("Bureau");
  }
  PrinterDetails details(const QString &name) const override {
    hold();
    return {name, {}, {}, {}, {}, {300, 1200}, false, {}};
  }
  void release() { m_gate.release(1000); }
  bool askedOnWindowThread() const { return m_askedOnWindowThread; }

 private:
  void hold() const {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
      m_askedOnWindowThread = true;
      return;
    }
    m_gate.acquire();
    m_gate.release();
  }
  mutable QSemaphore m_gate;
  mutable std::atomic<bool> m_askedOnWindowThread{false};
};

// Typing the amount shows the big digits at once, whatever the print system
// does: their printer line, the pre-print panel's and the printer in use say
// "recherche…" until it answers, then name the printer; the window's thread
// never asked it anything.
TEST(PrinterChoice, TypingNeverWaitsOnThePrintSystem) {
  WindowHarness h{WindowHarness::NoWindow{}};
  TempHome::writeFile(h.settingsFile(), kBnp + "[PRINT]\r\nPrinterName=Laser\r\nPrinterIndex=1\r\n");
  const auto printers = std::make_shared<HeldPrinters>();
  MainWindowServices services = h.services();
  services.printers = printers;
  h.window = std::make_unique<MainWindow>(services);
  h.window->show();
  QCoreApplication::processEvents();
  PrintCommands *print = h.window->findChild<PrintCommands *>();
  h.type(QStringLiteral("12"));
  BigDigitsWindow *display = h.window->findChild<AppearanceCommands *>()->bigDigits();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->text(), QStringLiteral("12"));
  QLabel *line = part<QLabel>(*display, QStringLiteral("lblPrinter"));
  EXPECT_EQ(line->text(), QStringLiteral("Imprimante mémorisée : recherche…"));
  EXPECT_EQ(print->panelPrinterLabel(), QStringLiteral("Imprimante mémorisée : recherche…"));
  EXPECT_EQ(print->currentPrinter(), QStringLiteral("Laser"));  // remembered, not yet confirmed
  h.type(QStringLiteral("3"));
  EXPECT_EQ(display->text(), QStringLiteral("123"));

  printers->release();
  while (line->text() == QStringLiteral("Imprimante mémorisée : recherche…")) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  EXPECT_EQ(line->text(), QStringLiteral("Imprimante mémorisée : Laser (1200 DPI)"));
  EXPECT_EQ(print->panelPrinterLabel(), QStringLiteral("Imprimante mémorisée : Laser (1200 DPI)"));
  EXPECT_EQ(FaceWidgets(h.face()).printButton->toolTip(), printButtonHint(QStringLiteral("Laser")));
  EXPECT_FALSE(printers->askedOnWindowThread());
}

// An older settings file remembers the printer by its position alone: the
// name of the printer it finds is stored at once, so that a printer added
// before it in the system's list changes nothing.
TEST(PrinterChoice, APrinterRememberedByPositionIsRememberedByNameAtOnce) {
  class ThreePrinters final : public PrinterSystem {
   public:
    QStringList printerNames() const override {
      return {QStringLiteral("Nouvelle"), QStringLiteral("Bureau"), QStringLiteral("Laser")};
    }
    QString defaultPrinterName() const override { return QStringLiteral("Bureau"); }
    PrinterDetails details(const QString &name) const override {
      return {name, {}, {}, {}, {}, {600}, false, {}};
    }
  };
  WindowHarness h(kBnp + "[PRINT]\r\nPrinterIndex=1\r\n");
  TwoPrinters two;
  PrintCommands *print = h.window->findChild<PrintCommands *>();
  print->setPrinterSystem(&two);
  print->selectRememberedPrinter();
  ASSERT_EQ(print->currentPrinter(), QStringLiteral("Laser"));
  EXPECT_EQ(
      SettingsStore(h.settingsFile()).readString(QStringLiteral("PRINT"), QStringLiteral("PrinterName")),
      QStringLiteral("Laser"));

  // The next run, with a printer added first: still "Laser", and the name is written at closing.
  ThreePrinters three;
  print->setPrinterSystem(&three);
  print->selectRememberedPrinter();
  EXPECT_EQ(print->currentPrinter(), QStringLiteral("Laser"));
  h.window->close();
  EXPECT_EQ(
      SettingsStore(h.settingsFile()).readString(QStringLiteral("PRINT"), QStringLiteral("PrinterName")),
      QStringLiteral("Laser"));
}

// In placement A4Bas the letterhead prints at the top of the sheet, above the
// cheque; a broken one refuses the print and says why, each time.
TEST(Letterhead, PrintsAboveTheChequeInPlacementA4Bottom) {
  WindowHarness h(kBnp + kDirect + "Orientation=6\r\n");
  const QString letterhead = h.folders().inUser(QStringLiteral("Entete.rtf"));
  TempHome::writeFile(letterhead, TempHome::readFile(QStringLiteral(ONDREVO_TEST_DATA_DIR
                                                                    "/fuzz/letterhead/word_processor.rtf")));
  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  h.window->findChild<PrintCommands *>()->printCommand();
  ASSERT_EQ(pdfs(h).size(), 1);
  const PdfPage page = readPdfPage(QDir(h.folders().desktop).filePath(pdfs(h)[0]));
  const auto title = page.find(QStringLiteral("SOCIÉTÉ"));
  const auto accented = page.find(QStringLiteral("Café-théâtre"));
  const auto beneficiary = page.find(QStringLiteral("Dupont"));
  ASSERT_TRUE(title && accented && beneficiary);
  EXPECT_LT(title->yMax, accented->yMin);
  EXPECT_LT(accented->yMax, beneficiary->yMin);
  EXPECT_LT(title->yMin, 100);  // at the top of the sheet
  // Centred: as far from both edges, within a few points.
  const auto dupont = page.find(QStringLiteral("DUPONT"));
  ASSERT_TRUE(dupont);
  EXPECT_NEAR(title->xMin, page.width - dupont->xMax, 30);

  TempHome::writeFile(letterhead, "{\\rtf1 tronqué");
  const QStringList before = journalLines(h);
  for (int n = 0; n < 2; ++n) {
    h.fill(QStringLiteral("13"), QStringLiteral("Dupont"));
    h.window->findChild<PrintCommands *>()->printCommand();
  }
  EXPECT_EQ(pdfs(h).size(), 1);
  const QStringList refusals =
      h.prompts.texts().filter(QStringLiteral("Impression refusée : le texte riche d'entête"));
  ASSERT_EQ(refusals.size(), 2);
  EXPECT_TRUE(refusals[0].contains(QStringLiteral("Entete.rtf")));
  EXPECT_TRUE(refusals[0].contains(QStringLiteral("le fichier RTF est incomplet")));
  EXPECT_EQ(journalLines(h), before);
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("78"));
}

// A checked signature whose picture cannot be drawn is never left out
// silently: an unreadable picture refuses the print with its file and reason;
// a missing one asks first, and only Yes prints, without it, and journals.
TEST(Signature, APictureThatCannotBeDrawnIsRefusedOrAskedAbout) {
  const struct {
    const char *name;
    QByteArray picture;  // empty: the file is missing
    std::optional<PromptAnswer> answer;
    bool printed;
    QString said;
  } cases[] = {
      {"not a picture", "pas une image", std::nullopt, false,
       QStringLiteral("ce n'est pas une image dans un format connu")},
      {"missing, No", {}, PromptAnswer::No, false, QStringLiteral("Imprimer ce chèque SANS la signature ?")},
      {"missing, Yes", {}, PromptAnswer::Yes, true, QStringLiteral("Imprimer ce chèque SANS la signature ?")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h(WindowHarness::NoWindow{});
    const QString picture = h.folders().inUser(QStringLiteral("Signature.bmp"));
    if (!c.picture.isEmpty()) TempHome::writeFile(picture, c.picture);
    TempHome::writeFile(h.settingsFile(), kBnp + kDirect + "[SIGNATURE]\r\nSignChecked=1\r\nPathSign=" +
                                              QFile::encodeName(picture) + "\r\n");
    h.window = std::make_unique<MainWindow>(h.services());
    h.window->show();
    QCoreApplication::processEvents();
    h.field()->setFocus();
    h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
    h.prompts.shown.clear();
    h.prompts.answers.clear();
    if (c.answer) h.prompts.answers.push_back(*c.answer);
    h.window->findChild<PrintCommands *>()->printCommand();
    ASSERT_FALSE(h.prompts.shown.isEmpty());
    const FakePrompts::Shown &first = h.prompts.shown.first();
    EXPECT_TRUE(first.text.contains(picture)) << first.text.toStdString();
    EXPECT_TRUE(first.text.contains(c.said)) << first.text.toStdString();
    EXPECT_EQ(first.buttons, c.answer ? PromptButtons::YesNo : PromptButtons::Ok);
    EXPECT_EQ(pdfs(h).size(), c.printed ? 1 : 0);
    EXPECT_EQ(journalLines(h).isEmpty(), !c.printed);
    EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(),
              c.printed ? QStringLiteral("78") : QStringLiteral("77"));
  }
}

TEST(Letterhead, TheEditEntryOpensTheFileOrSaysWhereToMakeIt) {
  WindowHarness h(kBnp);
  QAction *edit = h.window->findChild<QAction *>(QStringLiteral("EditerEntete"));
  ASSERT_NE(edit, nullptr);
  const QString file = h.folders().inUser(QStringLiteral("Entete.rtf"));
  QFile::remove(file);  // the first run's copy
  edit->trigger();
  ASSERT_FALSE(h.prompts.texts().isEmpty());
  EXPECT_TRUE(h.prompts.texts().last().startsWith(
      QStringLiteral("Votre fichier \"Entete.rtf\" est introuvable dans son dossier \"Ondrevo\" !")));
  EXPECT_TRUE(h.prompts.texts().last().endsWith(QDir::toNativeSeparators(h.folders().user)));
  EXPECT_TRUE(h.shell.opened.isEmpty());
  TempHome::writeFile(file, "{\\rtf1 x}");
  edit->trigger();
  EXPECT_EQ(h.shell.opened, QStringList{file});
}

TEST(Letterhead, ALetterheadThatNoProgramOpensIsToldByName) {
  WindowHarness h(kBnp);
  const QString file = h.folders().inUser(QStringLiteral("Entete.rtf"));
  TempHome::writeFile(file, "{\\rtf1 x}");
  h.shell.documentsOpen = false;
  h.prompts.shown.clear();
  h.window->findChild<QAction *>(QStringLiteral("EditerEntete"))->trigger();
  EXPECT_EQ(h.shell.opened, QStringList{file});
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(h.prompts.shown[0].text.contains(QDir::toNativeSeparators(file)));
  EXPECT_TRUE(h.prompts.shown[0].text.contains(QStringLiteral("Aucun programme permettant de l'ouvrir")));
}

}  // namespace
