/*
 * Tests the list commands of the cheque window: the cheque's context menu and the amount field's
 * own menu, adding to, importing into and emptying the beneficiary and amount lists, the list
 * windows and drop-downs, the recurring payments, and the default beneficiary of "Préférences 3".
 * Each test builds a ListsHarness over a WindowHarness seeded with a settings text. It then drives
 * the window through menu entries found by object name. Most tests then call restart(), which
 * closes the window, and read the kept keys back from the settings file through SettingsStore.
 * Prompts, sounds, beeps and the journal file are recorded by the harness, so the tests assert on
 * their texts and counts.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "WindowHarness.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/ViewParts.h"
#include "ui/lists/ListDialog.h"
#include "ui/lists/ListDropDown.h"
#include "ui/lists/RecordListWindow.h"
#include "ui/main/ListCommands.h"
#include "ui/main/OptionsPanel.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// Prints go at once, without the pre-print panel.
constexpr char kBnpWithJournal[] =
    "[PRINT]\r\nPanelShow=1\r\nDirectAccept=1\r\n[CHOIX "
    "BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
    "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n";

// Turns UTF-8 literals into a QStringList, so that expected lists with accented text can be
// compared directly with the QString results.
QStringList list(std::initializer_list<const char *> items) {
  QStringList result;
  for (const char *item : items) result.append(QString::fromUtf8(item));
  return result;
}

// Tests that need more keys pass the default text with lines appended. Because that text ends
// inside its [SHOW] section, appended bare keys fall into [SHOW], while appended bracketed headers
// start new sections.
struct ListsHarness : WindowHarness {
  explicit ListsHarness(const QByteArray &ini = kBnpWithJournal) : WindowHarness(ini) {}

  // Looked up on each call rather than kept, so that it follows the new MainWindow after restart()
  // replaces the old one.
  ListCommands *lists() const { return window->findChild<ListCommands *>(); }
  QMenu *menu() const { return lists()->contextMenu(); }
  // Entries are found by object name, not by text. The texts are French, and one of them ends with
  // a space.
  QAction *entry(const char *name) const { return menu()->findChild<QAction *>(QString::fromLatin1(name)); }
  // The menu as it opens on a right click of the cheque, here on the caption
  // of the place.
  void openMenu() {
    QLabel *caption = FaceWidgets(window->findChild<ChequeFacePanel *>()).placeLabel;
    const QPoint at = caption->rect().center();
    // The event carries both the local and the global point, as a real right click does. sendEvent
    // delivers it synchronously, and processEvents then lets the popup show before the visibility
    // check.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, caption->mapToGlobal(at));
    QApplication::sendEvent(caption, &click);
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu()->isVisible());
  }
  // Chooses an entry as a click does: the menu closes, then the entry runs.
  void trigger(const char *name) {
    openMenu();
    QAction *action = entry(name);
    menu()->close();
    action->trigger();
  }
  void setBeneficiary(const QString &text) {
    // Clearing first makes typeText start from an empty field, so the field holds exactly the
    // given text, typed key by key.
    FaceWidgets(window->findChild<ChequeFacePanel *>()).beneficiaryEdit->clear();
    typeText(FaceWidgets(window->findChild<ChequeFacePanel *>()).beneficiaryEdit, text);
  }
  void setAmount(const QString &text) {
    // erase() empties the amount field first, so the typed amount replaces the previous one
    // instead of being appended to it.
    erase();
    type(text);
  }
  void importFile(const char *name, const QByteArray &bytes, const char *entryName) {
    // The file goes in the temporary home's desktop folder. The chooser lambda captures the path
    // by value and returns it for any ListKind, so the import runs without a file dialog.
    QString path = home.folders().desktop + u'/' + QString::fromLatin1(name);
    TempHome::writeFile(path, bytes);
    lists()->setFileChooser([path](ListKind) { return path; });
    trigger(entryName);
  }
  void restart() {
    // Closing writes the settings, which every test reading stored keys afterwards relies on. The
    // new window is built from the same services, so it reads back what was just written.
    window->close();
    window = std::make_unique<MainWindow>(services());
    window->show();
    QCoreApplication::processEvents();
  }
  QString stored(const QString &section, const QString &key) const {
    const SettingsStore store(settingsFile());
    // Returns "absent" for a missing key, so a key that is gone can be told apart from one holding
    // an empty string. The file is reread on each call.
    return store.keyExists(section, key) ? store.readString(section, key) : QStringLiteral("absent");
  }
  QString journal() const {
    return TextCodec::decode(TempHome::readFile(folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
  }
};

TEST(ChequeContextMenu, ListsTheEntriesInOrderEnabledByWhatTheyNeed) {
  ListsHarness h;
  h.openMenu();
  QStringList texts;
  for (const QAction *a : h.menu()->actions())
    texts.append(a->isSeparator() ? QStringLiteral("-") : shownText(a->text()));
  EXPECT_EQ(texts.mid(0, 11), list({"Voir la liste de bénéficiaires", "Ajouter à la liste de bénéficiaires",
                                    "Gérer la liste de bénéficiaires", "Importer une liste de bénéficiaires",
                                    "Vider la liste de bénéficiaires", "-", "Voir la liste de sommes",
                                    "Ajouter à la liste de sommes", "Gérer la liste de sommes ",
                                    "Importer une liste de sommes", "Vider la liste de sommes"}));
  // Nothing kept, no beneficiary, the amount at "0".
  EXPECT_FALSE(h.entry("PPMVoirListeBenef")->isEnabled());
  // On a fresh start no list is kept, no beneficiary is typed and the amount is "0", so the view
  // and add entries are off. The manage entry needs none of these.
  EXPECT_FALSE(h.entry("PPMAjoutListeBenef")->isEnabled());
  EXPECT_FALSE(h.entry("PPMVoirListeSommes")->isEnabled());
  EXPECT_FALSE(h.entry("PPMAjoutListeSommes")->isEnabled());
  EXPECT_TRUE(h.entry("GestionListeBenef")->isEnabled());
  h.menu()->close();

  // Adding one beneficiary and one amount makes both lists non-empty and gives the add entries a
  // value, so all four entries turn on.
  h.setBeneficiary(QStringLiteral("Dupont"));
  h.setAmount(QStringLiteral("12"));
  h.trigger("PPMAjoutListeBenef");
  h.trigger("PPMAjoutListeSommes");
  h.openMenu();
  for (const char *name :
       {"PPMVoirListeBenef", "PPMAjoutListeBenef", "PPMVoirListeSommes", "PPMAjoutListeSommes"})
    EXPECT_TRUE(h.entry(name)->isEnabled()) << name;
  h.menu()->close();
  // One information beep for each of the two additions made above.
  EXPECT_EQ(h.sounds.beeps.count(Beep::Information), 2);
}

// After the lists' entries come those of other commands: the recurring
// payments, then the export of the journal, which exports the journal of the
// current account as the options menu's entry does.
TEST(ChequeContextMenu, TheJournalExportFollowsTheRecurringPayments) {
  ListsHarness h;
  // Filling and printing with Ctrl+P gives the journal an entry, so the export has something to
  // write.
  h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
  QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(h.journal().contains(QStringLiteral("Bénéficiaire : Dupont\r\n")));
  h.openMenu();
  QStringList texts;
  for (const QAction *a : h.menu()->actions())
    texts.append(a->isSeparator() ? QStringLiteral("-") : shownText(a->text()));
  h.menu()->close();
  EXPECT_EQ(texts.mid(11, 3),
            list({"-", "Liste de paiements récurrents", "Exporter Journal des Écritures en CSV"}));
  const QList<QAction *> actions = h.menu()->actions();
  // The export entry is taken by its position, 13, which the text check just above has confirmed.
  QAction *exportEntry = actions.at(13);
  // The prompts are cleared so that, on failure, the message shows only what the export itself
  // said.
  h.prompts.shown.clear();
  exportEntry->trigger();
  const QStringList csv = QDir(h.folders().desktop).entryList({QStringLiteral("*.csv")});
  ASSERT_EQ(csv.size(), 1) << h.prompts.texts().join(u'\n').toStdString();
  EXPECT_TRUE(TextCodec::decode(TempHome::readFile(h.folders().desktop + u'/' + csv.first()))
                  .contains(QStringLiteral("Dupont")));
}

// The amount field's own menu repeats the five amount entries after its own two.
TEST(ChequeContextMenu, TheAmountFieldMenuRepeatsTheAmountEntries) {
  ListsHarness h;
  QStringList texts;
  // The timer is set before the signal is emitted. It only fires once the menu's own event loop
  // runs inside the emit, and texts being filled before the ASSERT shows that it does. It reads
  // the active popup and closes it, which lets the emit return.
  QTimer::singleShot(0, [&texts] {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) return;
    for (const QAction *a : menu->actions()) texts.append(shownText(a->text()));
    menu->close();
  });
  emit h.field()->customContextMenuRequested(QPoint(2, 2));
  // Seven entries: the field's own two, skipped by mid(2), then the five amount entries.
  ASSERT_EQ(texts.size(), 7);
  EXPECT_EQ(texts.mid(2),
            list({"Voir la liste de sommes", "Ajouter à la liste de sommes", "Gérer la liste de sommes ",
                  "Importer une liste de sommes", "Vider la liste de sommes"}));
}

// Additions from the cheque: one entry per name whatever its case, amounts
// in numeric order.
TEST(ListAdditions, KeepOneEntryPerNameAndAmountsInNumericOrder) {
  struct Case {
    const char *name;
    QStringList added;
    bool amounts;
    QStringList kept;
  };
  // "MARTIN" then "Martin" keeps only the first one typed. "ALBERT" after "albert" is dropped, and
  // "Élodie" sorts between "albert" and "Zoé", so neither case nor accent counts. Amounts read as
  // text would put "100" first; numerically it comes last.
  const std::vector<Case> cases = {
      {"capitals first", list({"MARTIN", "Martin"}), false, list({"MARTIN"})},
      {"sorted names", list({"Zoé", "albert", "Élodie", "ALBERT"}), false, list({"albert", "Élodie", "Zoé"})},
      {"amounts", list({"100", "25,50", "7"}), true, list({"7", "25,50", "100"})},
      {"same amount twice", list({"15", "3", "15"}), true, list({"3", "15"})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ListsHarness h;
    for (const QString &text : c.added) {
      if (c.amounts) {
        h.setAmount(text);
        h.trigger("PPMAjoutListeSommes");
      } else {
        h.setBeneficiary(text);
        h.trigger("PPMAjoutListeBenef");
      }
    }
    // The kept lists are checked only after a close and a fresh start, so what is tested is what
    // reaches the settings file.
    h.restart();
    const QString section = c.amounts ? QStringLiteral("LISTSOMMES") : QStringLiteral("LISTBENEF");
    const QString prefix = c.amounts ? QStringLiteral("LS") : QStringLiteral("LB");
    QStringList stored;
    // The loop reads one key past the expected ones, which must be "absent", proving that no extra
    // entry was written.
    for (qsizetype i = 0; i <= c.kept.size(); ++i)
      stored.append(h.stored(section, prefix + QString::number(i)));
    EXPECT_EQ(stored, c.kept + QStringList{QStringLiteral("absent")});
  }
}

// The kept lists wait in the settings file until first needed: lists never
// used come back from a run as they were, lists used are written whole.
TEST(KeptListsInTheSettingsFile, StayAsTheyWereUntilUsed) {
  // The settings text holds a lower-case key with spaces around "=", a comment line, and "LB3"
  // with no "LB2" before it.
  const QByteArray lists =
      "[LISTBENEF]\r\nLB0=Dupont\r\nlb1 = Martin\r\n; kept\r\nLB3=Perdu\r\n"
      "[LISTSOMMES]\r\nLS0=5\r\nLS1=12,50\r\n";
  {
    // The scope destroys this harness before the second one starts from the same text. Opening and
    // closing without using the lists must leave those bytes exactly as they were.
    ListsHarness h(QByteArray(kBnpWithJournal) + lists);
    h.window->close();
    EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains(lists));
  }
  ListsHarness h(QByteArray(kBnpWithJournal) + lists);
  h.openMenu();
  // Both view entries are on, so the lists were read despite the odd key spelling.
  EXPECT_TRUE(h.entry("PPMVoirListeBenef")->isEnabled());
  EXPECT_TRUE(h.entry("PPMVoirListeSommes")->isEnabled());
  h.menu()->close();
  h.setBeneficiary(QStringLiteral("Albert"));
  h.trigger("PPMAjoutListeBenef");
  h.window->close();
  const SettingsStore store(h.settingsFile());
  QStringList stored;
  for (const QString &section : {QStringLiteral("LISTBENEF"), QStringLiteral("LISTSOMMES")}) {
    for (const QString &key : store.keys(section)) stored.append(key + u'=' + store.readString(section, key));
  }
  // Once a list is used, its section is written whole: renumbered from LB0 and sorted. The
  // lower-case "lb1" comes back as LB1, while "Perdu", the entry after the missing "LB2", is not
  // among the written keys. The amounts section keeps its two entries.
  EXPECT_EQ(stored, list({"LB0=Albert", "LB1=Dupont", "LB2=Martin", "LS0=5", "LS1=12,50"}));
}

// Once fitted, the beneficiary field may carry fill tags; the list keeps the
// beneficiary as typed.
TEST(ListAdditions, KeepTheBeneficiaryWithoutItsTags) {
  // This appends a second [PRINT] section holding only "Tags".
  ListsHarness h(QByteArray(kBnpWithJournal) + "[PRINT]\r\nTags=1\r\n");
  h.fill(QStringLiteral("12"), QStringLiteral("BENEFTEST"));
  // The field now ends with fill tags after the name; the kept entry must not include them.
  ASSERT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->text().startsWith(QStringLiteral("BENEFTEST **")));
  h.trigger("PPMAjoutListeBenef");
  h.restart();
  EXPECT_EQ(h.stored(QStringLiteral("LISTBENEF"), QStringLiteral("LB0")), QStringLiteral("BENEFTEST"));
}

// An import adds every line or, for amounts, nothing when one line fails.
TEST(ListImports, AddEveryLineOrNothing) {
  struct Case {
    const char *name;
    const char *entry;
    QByteArray bytes;
    // Each import starts from lists holding "7" and "Dupont". An accepted import is merged with
    // them and sorted. In a refused import, lines before the bad one are not kept either.
    QStringList kept;      // after "7" and "Dupont" were there
    QStringList messages;  // the start of each message shown, in order
  };
  // The shared start of the messages for nine and ten characters. Those amounts are still
  // imported, while eleven characters refuse the whole file, including the "5" before it.
  const QString longWarning = QStringLiteral("La capacité d'Ondrevo est volontairement limitée à 8 chiffres");
  // In the UTF-8 case, the file's "DUPONT" is dropped as a case-insensitive duplicate of the kept
  // "Dupont". The Windows-1252 file uses bare LF line ends. The "not text" bytes contain a NUL, so
  // the file is refused with a message and the list stays as it was.
  const std::vector<Case> cases = {
      {"amounts", "ImportListeSommes", "100\r\n25,50\r\n3\r\n", list({"3", "7", "25,50", "100"}), {}},
      {"a letter on the third line", "ImportListeSommes", "100\r\n25,50\r\n12a45\r\n", list({"7"}),
       list({"CONTENU DE FICHIER NON CONFORME\r\n\r\nLe caractère 'a' est non autorisé en liste de "
             "sommes.\r\n\r\n"
             "Voici le contenu entier de votre fichier de la liste de sommes :\r\n\r\n"
             "100\r\n25,50\r\n12a45\r\n\r\n\r\nMerci de rectifier la validité de ce fichier.\r\n"
             "Son importation est donc refusée."})},
      {"nine characters",
       "ImportListeSommes",
       "123456,78\n",
       list({"7", "123456,78"}),
       {longWarning +
        QStringLiteral(" + séparateur décimal.\r\n\r\nEn cas de somme sans décimale : capacité forcée "
                       "à 11 chiffres + séparateur décimal.\r\n\r\nMerci de vérifier, si la somme "
                       "ci-dessous est bien conforme à vos souhaits :\r\n\r\n123456,78")}},
      {"nine and ten characters, in one message",
       "ImportListeSommes",
       "123456,78\n1234567,89\n",
       list({"7", "123456,78", "1234567,89"}),
       {longWarning +
        QStringLiteral(" + séparateur décimal.\r\n\r\nEn cas de somme sans décimale : capacité "
                       "forcée à 11 chiffres + séparateur décimal.\r\n\r\nMerci de vérifier, si "
                       "les 2 sommes ci-dessous sont bien conformes à vos souhaits :\r\n\r\n"
                       "Ligne 1 : 123456,78\r\nLigne 2 : 1234567,89")}},
      {"eleven characters",
       "ImportListeSommes",
       "5\r\n12345678,90\r\n",
       list({"7"}),
       {QStringLiteral("Le nombre de chiffres dépasse la capacité de traitement d'Ondrevo :\r\n\r\n"
                       "12345678,90\r\n\r\n\r\n\r\nMerci de rectifier la validité de ce fichier.\r\n"
                       "Son importation est donc refusée.")}},
      {"names in UTF-8",
       "ImportListeBenef",
       "\xEF\xBB\xBFZo\xC3\xA9\r\nDUPONT\r\n\xC3\x89lodie\r\n",
       list({"Dupont", "Élodie", "Zoé"}),
       {}},
      {"names in Windows-1252",
       "ImportListeBenef",
       "Zo\xE9\n\xC9lodie\n",
       list({"Dupont", "Élodie", "Zoé"}),
       {}},
      {"not text",
       "ImportListeBenef",
       QByteArray("Zo\0e\r\n", 6),
       list({"Dupont"}),
       {QStringLiteral("Le fichier ")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ListsHarness h;
    h.setBeneficiary(QStringLiteral("Dupont"));
    h.trigger("PPMAjoutListeBenef");
    h.setAmount(QStringLiteral("7"));
    h.trigger("PPMAjoutListeSommes");
    // Clearing the beeps means only the import's own beeps are counted. Every case, accepted or
    // refused, gives exactly one information beep.
    h.sounds.beeps.clear();
    h.importFile("liste.txt", c.bytes, c.entry);
    EXPECT_EQ(h.sounds.beeps, QList<Beep>{Beep::Information});
    const QStringList shown = h.prompts.texts();
    // Only the start of each message is fixed, and the number of messages must match exactly.
    ASSERT_EQ(shown.size(), c.messages.size()) << shown.join(u'\n').toStdString();
    for (qsizetype i = 0; i < shown.size(); ++i)
      EXPECT_TRUE(shown.at(i).startsWith(c.messages.at(i))) << shown.at(i).toStdString();
    // The list kind comes from the entry's name, whose amount entries end in "Sommes".
    const bool amounts = QByteArray(c.entry).endsWith("Sommes");
    h.restart();
    QStringList stored;
    // Only as many keys as expected are read, so this loop does not check for entries past the
    // end.
    for (qsizetype i = 0; i < c.kept.size(); ++i) {
      stored.append(amounts ? h.stored(QStringLiteral("LISTSOMMES"), QStringLiteral("LS%1").arg(i))
                            : h.stored(QStringLiteral("LISTBENEF"), QStringLiteral("LB%1").arg(i)));
    }
    EXPECT_EQ(stored, c.kept);
  }
}

// Emptying asks for the word "accord", in lower case or in capitals only.
TEST(ListEmptying, OnlyAccordOrACCORDEmptiesTheList) {
  struct Case {
    // Each optional is one reply to the confirmation prompt, and nullopt stands for cancelling it.
    // Two empty replies make the prompt ask again, so that case sees three prompts before "accord"
    // empties the list.
    std::vector<std::optional<QString>> answers;
    bool emptied;
    const char *message;  // nullptr when none
  };
  const char *refused =
      "Saisie incorrecte !\r\n\r\nValidation refusée de l'effacement de la liste de bénéficiaires.";
  const char *accepted =
      "Validation acceptée de l'effacement de la liste de bénéficiaires.\r\n\r\n"
      "Votre liste de bénéficiaires est effacée.";
  // "Accord" and "accord " (with a trailing space) are refused with a message and keep the list.
  // Cancelling shows no message at all and also keeps the list.
  const std::vector<Case> cases = {
      {{QStringLiteral("Accord")}, false, refused},
      {{QStringLiteral("accord ")}, false, refused},
      {{QStringLiteral("ACCORD")}, true, accepted},
      {{QStringLiteral("accord")}, true, accepted},
      {{QString(), QString(), QStringLiteral("accord")}, true, accepted},
      {{std::nullopt}, false, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answers.front().value_or(QStringLiteral("<annulé>")).toStdString());
    ListsHarness h;
    h.setBeneficiary(QStringLiteral("Dupont"));
    h.trigger("PPMAjoutListeBenef");
    // The replies are queued before the entry runs. The prompt text is expected once for each
    // queued reply, then the closing message, if any.
    h.prompts.inputs.assign(c.answers.begin(), c.answers.end());
    h.trigger("CleanListeBenef");
    QStringList expected;
    for (size_t i = 0; i < c.answers.size(); ++i)
      expected.append(
          QStringLiteral("Pour confirmer l'effacement de la liste de\r\nbénéficiaires, merci de taper "
                         "le mot suivant :\r\naccord"));
    if (c.message) expected.append(QString::fromUtf8(c.message));
    EXPECT_EQ(h.prompts.texts(), expected);
    if (c.message) {
      EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Gestion liste de bénéficiaires..."));
      EXPECT_EQ(h.prompts.shown.last().icon, PromptIcon::Information);
    }
    h.restart();
    EXPECT_EQ(h.stored(QStringLiteral("LISTBENEF"), QStringLiteral("LB0")),
              c.emptied ? QStringLiteral("absent") : QStringLiteral("Dupont"));
  }
}

// The list windows open from the menu on the window's lists; what they leave
// is kept, amounts in numeric order.
TEST(ListWindowsFromTheMenu, LeaveTheirListToTheMainWindow) {
  ListsHarness h;
  // The callback runs when the list dialog opens modally. It enters three amounts with Return and
  // closes the dialog with Escape. trigger() below does not return until then.
  whenModal([](QWidget *modal) {
    auto *dialog = qobject_cast<ListDialog *>(modal);
    ASSERT_NE(dialog, nullptr);
    auto *entry = dialog->findChild<FieldEdit *>(QStringLiteral("EditSaisie"));
    for (const char *amount : {"100", "25,5", "7"}) {
      QTest::mouseClick(entry, Qt::LeftButton);
      QTest::keyClicks(entry, QString::fromLatin1(amount));
      QTest::keyClick(entry, Qt::Key_Return);
    }
    QTest::keyClick(entry, Qt::Key_Escape);
  });
  h.trigger("GestionListeSommes");
  h.restart();
  // The amounts are kept in numeric order and as typed: "25,5" is not padded to two decimals.
  EXPECT_EQ(h.stored(QStringLiteral("LISTSOMMES"), QStringLiteral("LS0")), QStringLiteral("7"));
  EXPECT_EQ(h.stored(QStringLiteral("LISTSOMMES"), QStringLiteral("LS1")), QStringLiteral("25,5"));
  EXPECT_EQ(h.stored(QStringLiteral("LISTSOMMES"), QStringLiteral("LS2")), QStringLiteral("100"));
}

// Picks the entry of a drop-down as the user does: it opens, a row is
// chosen, and it hides again.
void pick(ListDropDown *dropDown, int row) {
  ASSERT_TRUE(dropDown->isVisible());
  QAbstractItemView *view = dropDown->view();
  ASSERT_TRUE(view->isVisible());
  // Return on the current row picks it, as a user's click would, and the drop-down then hides.
  view->setCurrentIndex(view->model()->index(row, 0));
  QTest::keyClick(view, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_FALSE(dropDown->isVisible());
}

// An amount chosen from its list while the big digits display is on is
// validated at once: its words show and the cheque can be printed. With the
// display off, it waits for "Valider".
TEST(ListsOnTheRoad, AChosenAmountIsValidatedAtOnceWhileTheBigDigitsShow) {
  struct Case {
    const char *name;
    const char *display;
    bool validated;
  };
  // The case named "display on" sets BigChiffres_Show to 0, and the case named "display off" sets
  // it to 1.
  const std::vector<Case> cases = {
      {"display on", "BigChiffres_Show=0\r\n", true},
      {"display off", "BigChiffres_Show=1\r\n", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The seeded list holds the single amount "25,50", which row 0 picks.
    ListsHarness h(QByteArray(kBnpWithJournal) + c.display + "[LISTSOMMES]\r\nLS0=25,50\r\n");
    h.setBeneficiary(QStringLiteral("Dupont"));
    h.trigger("PPMVoirListeSommes");
    pick(h.lists()->amountDropDown(), 0);
    const FaceWidgets face(h.face());
    EXPECT_EQ(h.field()->text(), QStringLiteral("25,50"));
    EXPECT_TRUE(h.field()->hasFocus());
    EXPECT_EQ(face.wordsLine1Label->isVisible(), c.validated);
    EXPECT_EQ(face.printButton->isVisible(), c.validated);
    // Ctrl+P prints only a validated cheque, so the journal holds the amount only in the validated
    // case.
    QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(h.journal().contains(QStringLiteral("Somme en euros : 25,50\r\n")), c.validated);
  }
}

// The user's road: the current beneficiary added from the cheque's menu, the
// program started again, the beneficiary picked from its list, the cheque
// printed: the journal records that beneficiary.
TEST(ListsOnTheRoad, APickedBeneficiaryIsPrintedAndJournalled) {
  ListsHarness h;
  h.setBeneficiary(QStringLiteral("Société des Eaux"));
  h.trigger("PPMAjoutListeBenef");
  h.setAmount(QStringLiteral("42"));
  h.trigger("PPMAjoutListeSommes");
  // The restart shows that both additions were written and then read back on the next start.
  h.restart();

  // A different name is typed first, so the pick must replace the field's text, not append to it.
  h.setBeneficiary(QStringLiteral("Autre"));
  h.trigger("PPMVoirListeBenef");
  ASSERT_EQ(h.lists()->beneficiaryDropDown()->count(), 1);
  pick(h.lists()->beneficiaryDropDown(), 0);
  EXPECT_EQ(FaceWidgets(h.face()).beneficiaryEdit->text(), QStringLiteral("Société des Eaux"));
  EXPECT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->hasFocus());
  // The amount field is emptied before the amount list is opened and a value picked from it.
  h.erase();
  h.trigger("PPMVoirListeSommes");
  pick(h.lists()->amountDropDown(), 0);
  // The big digits display is on: the chosen amount is validated at once.
  EXPECT_EQ(h.field()->text(), QStringLiteral("42,00"));
  h.validate();
  ASSERT_TRUE(FaceWidgets(h.face()).printButton->isVisible());
  QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
  // One PDF on the desktop and one journal entry show that the print went through without the
  // pre-print panel.
  EXPECT_EQ(QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")}).size(), 1);
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Bénéficiaire : Société des Eaux\r\n")))
      << h.journal().toStdString();
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Somme en euros : 42,00\r\n")));
}

// A record added to the recurring payments is kept in "Listrec.cfg" across a
// restart; chosen, it fills the beneficiary and the amount, which the user
// then validates and prints as any cheque.
TEST(RecurringPayments, ARecordKeptAcrossARestartFillsTheChequeWhenChosen) {
  ListsHarness h;
  h.openMenu();
  QStringList texts;
  for (const QAction *a : h.menu()->actions()) texts.append(shownText(a->text()));
  h.menu()->close();
  // A separator's text is empty, so this check sees "" where the other tests write "-".
  EXPECT_EQ(texts.mid(11, 2), list({"", "Liste de paiements récurrents"}));
  whenModal([](QWidget *modal) {
    auto *recurring = qobject_cast<RecordListWindow *>(modal);
    ASSERT_NE(recurring, nullptr);
    // The record is entered on the add tab. The amount is typed with a dot, and Return stores the
    // record before the modal window closes.
    recurring->findChild<QTabWidget *>(QStringLiteral("PageControl1"))
        ->setCurrentIndex(RecordListWindow::AddTab);
    recurring->findChild<FieldEdit *>(QStringLiteral("EditAjout1"))->insert(QStringLiteral("Loyer"));
    recurring->findChild<FieldEdit *>(QStringLiteral("EditAjout2"))
        ->insert(QStringLiteral("Société Immobilière"));
    QTest::keyClicks(recurring->findChild<FieldEdit *>(QStringLiteral("EditAjout3")),
                     QStringLiteral("650.5"));
    QTest::keyClick(recurring->findChild<FieldEdit *>(QStringLiteral("EditAjout3")), Qt::Key_Return);
  });
  h.trigger("ListPaieRecur");
  h.restart();
  const QByteArray file = TempHome::readFile(h.folders().inUser(QStringLiteral("Listrec.cfg")));
  // The file keeps the three columns, with the typed dot turned into a comma. The expected bytes
  // are not UTF-8.
  EXPECT_TRUE(file.contains("Col10=Loyer\r\nCol20=Soci\xe9t\xe9 Immobili\xe8re\r\nCol30=650,5\r\n"))
      << file.toStdString();

  whenModal([](QWidget *modal) {
    auto *recurring = qobject_cast<RecordListWindow *>(modal);
    ASSERT_NE(recurring, nullptr);
    QComboBox *titles = recurring->findChild<QComboBox *>(QStringLiteral("cbbChoixCol1"));
    titles->setFocus();
    // Down in the titles box selects the one record, and "Choisir" hands it back to the cheque.
    QTest::keyClick(titles, Qt::Key_Down);
    recurring->findChild<QPushButton *>(QStringLiteral("BtnChoisir"))->click();
  });
  h.trigger("ListPaieRecur");
  h.window->activateWindow();  // as the desktop does when the modal window closes
  EXPECT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
  EXPECT_EQ(FaceWidgets(h.face()).beneficiaryEdit->text(), QStringLiteral("Société Immobilière"));
  EXPECT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->hasFocus());
  EXPECT_EQ(h.field()->text(), QStringLiteral("650,5"));
  EXPECT_FALSE(FaceWidgets(h.face()).printButton->isVisible());  // not validated yet
  h.validate();
  QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Bénéficiaire : Société Immobilière\r\n")))
      << h.journal().toStdString();
  // Once validated and printed, the amount "650,5" is journalled with two decimals.
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Somme en euros : 650,50\r\n")));
}

// The default beneficiary's controls of "Préférences 3", by their names.
struct DefaultBeneficiaryParts {
  // Each control is found by object name on the given page. The struct is rebuilt after every
  // restart, because the old window's widgets go with it.
  explicit DefaultBeneficiaryParts(const Preferences3Page *page)
      : edit(part<QLineEdit>(*page, QStringLiteral("EditBenefPrioritaire"))),
        eraser(part<QToolButton>(*page, QStringLiteral("GommeEditBenefPrioritaire"))),
        box(part<QCheckBox>(*page, QStringLiteral("CheckBoxActiveBenef"))) {}
  QLineEdit *edit;
  QToolButton *eraser;
  QCheckBox *box;
};

// The default beneficiary of "Préférences 3" fills the cheque as it is
// typed and at start when active; it stays active only with a text.
TEST(DefaultBeneficiary, FillsTheChequeAndIsKeptActiveOnlyWithAText) {
  // These keys fall into the [SHOW] section that kBnpWithJournal ends with, which is where the
  // test later reads them.
  ListsHarness h(QByteArray(kBnpWithJournal) + "BenefPrior=1\r\nBenefPriorText=EDF\r\n");
  DefaultBeneficiaryParts page(h.window->findChild<OptionsPanel *>()->preferences3());
  EXPECT_TRUE(page.box->isChecked());
  EXPECT_EQ(page.edit->text(), QStringLiteral("EDF"));
  EXPECT_EQ(page.edit->maxLength(), 50);
  EXPECT_EQ(FaceWidgets(h.face()).beneficiaryEdit->text(), QStringLiteral("EDF"));
  // Printed as it stands, the default is what the journal records.
  h.setAmount(QStringLiteral("30"));
  h.validate();
  QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(h.journal().contains(QStringLiteral("Bénéficiaire : EDF\r\n"))) << h.journal().toStdString();

  h.sounds.played.clear();
  QTest::keyClicks(page.edit, QStringLiteral(" Gaz"));
  QTest::keyClick(page.edit, Qt::Key_Return);
  EXPECT_EQ(FaceWidgets(h.face()).beneficiaryEdit->text(), QStringLiteral("EDF Gaz"));
  // Typing " Gaz" is four keystrokes and gives four Son007 sounds, so Return plays none. The
  // cheque's beneficiary follows the edit.
  EXPECT_EQ(h.sounds.played, QList<Sound>(4, Sound::Son007));
  page.eraser->click();
  EXPECT_TRUE(page.edit->text().isEmpty());
  // The eraser empties the text and plays Son003.
  EXPECT_EQ(h.sounds.played.last(), Sound::Son003);
  h.restart();
  // With the text erased, the default is not kept active: BenefPrior is written as "0".
  EXPECT_EQ(h.stored(QStringLiteral("SHOW"), QStringLiteral("BenefPrior")), QStringLiteral("0"));
  EXPECT_EQ(h.stored(QStringLiteral("SHOW"), QStringLiteral("BenefPriorText")), QString());
  page = DefaultBeneficiaryParts(h.window->findChild<OptionsPanel *>()->preferences3());
  EXPECT_FALSE(page.box->isChecked());

  // Ticking fills an empty beneficiary with the text; an inactive default is
  // only restored at start.
  FaceWidgets(h.face()).beneficiaryEdit->clear();
  // The cheque's beneficiary is emptied first, since ticking fills only an empty beneficiary.
  page.edit->setText(QStringLiteral("Mairie"));
  page.box->click();
  EXPECT_EQ(FaceWidgets(h.face()).beneficiaryEdit->text(), QStringLiteral("Mairie"));
  page.box->click();
  h.restart();
  EXPECT_EQ(h.stored(QStringLiteral("SHOW"), QStringLiteral("BenefPriorText")), QStringLiteral("Mairie"));
  EXPECT_EQ(DefaultBeneficiaryParts(h.window->findChild<OptionsPanel *>()->preferences3()).edit->text(),
            QStringLiteral("Mairie"));
  // The unticked text survives the restart in the settings and on the page, but it does not fill
  // the cheque at start.
  EXPECT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->text().isEmpty());
}

}  // namespace
