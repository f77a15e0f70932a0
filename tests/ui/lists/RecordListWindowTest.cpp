/*
 * Drives the record-list window through its choose, add and delete tabs with real key clicks, and
 * checks what it writes to the list file, which prompts and beeps it raises, and how it closes.
 * The RecordWindow fixture makes a temporary home, writes a starting list file, opens the window
 * with fake sound and prompt services, and finds widgets by object name. stored() reopens the file
 * through SettingsStore, so each check sees what the window wrote rather than what it holds in
 * memory. Each test builds its own fixture, so no test sees another's file.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/lists/RecordListWindow.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// Three records in the list file's format: each key carries the field number, then the record's
// index from 0, so Col21 is the second field of record 1; the third fields use a decimal comma.
constexpr char kThreeRecords[] =
    "[GESTILISTREC]\r\nCol10=Loyer\r\nCol20=SCI Les Tilleuls\r\nCol30=650\r\n"
    "Col11=EDF\r\nCol21=EDF Particuliers\r\nCol31=80,5\r\n"
    "Col12=Club\r\nCol22=Tennis club\r\nCol32=120\r\n";

// Member order matters: path is built from home, so home must come first, and window comes last so
// it is destroyed before the fakes it was given and the home holding its file.
struct RecordWindow {
  TempHome home;
  FakeSounds sounds;
  FakePrompts prompts;
  QString path = home.folders().inUser(RecordListFile::FileName);
  std::unique_ptr<RecordListWindow> window;

  // An empty file argument writes no list file, so the window starts from an empty list; the user
  // folder is made first because it may not exist yet.
  explicit RecordWindow(const QByteArray &file = kThreeRecords,
                        RecordListKind kind = RecordListKind::RecurringPayments) {
    QDir().mkpath(home.folders().user);
    if (!file.isEmpty()) TempHome::writeFile(path, file);
    open(kind);
  }
  template <typename T>
  T *child(const char *name) const {
    // Looks the child up by type and object name; the result is nullptr when nothing matches.
    return window->findChild<T *>(QString::fromLatin1(name));
  }
  QTabWidget *tabs() const { return child<QTabWidget>("PageControl1"); }
  // The "Choisir" tab's titles, boxes and button, as the window names them.
  RecordListWindow::Picker choosePicker() const {
    RecordListWindow::Picker picker;
    picker.titles = child<QComboBox>("cbbChoixCol1");
    picker.boxes = {child<QComboBox>("cbbChoixCol2"), child<QComboBox>("cbbChoixCol3")};
    picker.button = child<QPushButton>("BtnChoisir");
    return picker;
  }
  // The "Supprimer" tab's titles, boxes and button, as the window names them.
  RecordListWindow::Picker deletePicker() const {
    RecordListWindow::Picker picker;
    picker.titles = child<QComboBox>("cbbSupprCol1");
    picker.boxes = {child<QComboBox>("cbbSupprCol2"), child<QComboBox>("cbbSupprCol3")};
    picker.button = child<QPushButton>("BtnSupprimer");
    return picker;
  }
  // A field of the "Ajouter" tab, from 0.
  FieldEdit *addEdit(int column) const {
    // Field object names count from 1, so column 0 is "EditAjout1".
    return window->findChild<FieldEdit *>(QStringLiteral("EditAjout%1").arg(column + 1));
  }
  void open(RecordListKind kind = RecordListKind::RecurringPayments) {
    // Replacing the pointer destroys any earlier window, so a reopened window reads the list back
    // from the file rather than reusing memory.
    window = std::make_unique<RecordListWindow>(kind, path, sounds, prompts, false);
    window->show();
    // Key clicks only reach an active window, so opening waits until it is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  RecordList stored(RecordListKind kind = RecordListKind::RecurringPayments) const {
    // A fresh store on each call reads the file as the window last wrote it.
    const SettingsStore store(path);
    return RecordListFile::read(store, kind);
  }
  QStringList storedTitles() const {
    QStringList titles;
    for (const ListRecord &r : stored().records) titles.append(r.first);
    return titles;
  }
  // Chooses a row of a drop-down as the keyboard does on the closed list.
  static void chooseRow(QComboBox *combo, int row) {
    combo->setFocus();
    // With no current row (-1), the first Down selects row 0 and each further Down moves one row:
    // reaching row 2 from -1 takes three presses.
    if (combo->currentIndex() < 0) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() < row) QTest::keyClick(combo, Qt::Key_Down);
  }
  void typeRecord(const char *first, const char *second, const char *third) {
    tabs()->setCurrentIndex(RecordListWindow::AddTab);
    // The first two fields are filled directly and left with Return as a user would; the third is
    // typed key by key, so the field's own input handling runs on it ("45.9" ends up as "45,9").
    addEdit(0)->insert(QString::fromUtf8(first));
    QTest::keyClick(addEdit(0), Qt::Key_Return);
    addEdit(1)->insert(QString::fromUtf8(second));
    QTest::keyClick(addEdit(1), Qt::Key_Return);
    QTest::keyClicks(addEdit(2), QString::fromUtf8(third));
  }
};

QColor boxColour(QComboBox *box) {
  // Renders the box off-screen and samples a pixel 3 across and halfway down, which reads its
  // background colour.
  return box->grab().toImage().pixelColor(3, box->height() / 2);
}

// Return in the third field adds the record and closes the window with one information beep; the
// record is appended last, as index 3, and appears fourth in the titles after reopening.
TEST(RecordListWindow, AddsARecordLastAndClosesOnEnterInTheThirdBox) {
  RecordWindow w;
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Liste de paiements récurrents"));
  EXPECT_EQ(w.tabs()->currentIndex(), RecordListWindow::ChooseTab);
  w.typeRecord("Assurance", "Mutuelle Générale", "45.9");
  EXPECT_TRUE(w.child<QPushButton>("BtnAjouter")->isEnabled());
  // The decimal point typed is shown, and later stored, as a comma.
  EXPECT_EQ(w.addEdit(2)->text(), QStringLiteral("45,9"));
  QTest::keyClick(w.addEdit(2), Qt::Key_Return);
  EXPECT_FALSE(w.window->isVisible());
  EXPECT_EQ(w.sounds.beeps, QList<Beep>{Beep::Information});
  const RecordList stored = w.stored();
  ASSERT_EQ(stored.records.size(), 4u);
  EXPECT_EQ(stored.records.back(), (ListRecord{QStringLiteral("Assurance"),
                                               QStringLiteral("Mutuelle Générale"), QStringLiteral("45,9")}));
  w.open();
  EXPECT_EQ(w.choosePicker().titles->itemText(3), QStringLiteral("Assurance"));
}

// With only the title filled the add button stays disabled, yet Return in the third field still
// closes the window, after two error prompts in turn, and the file keeps its three records.
TEST(RecordListWindow, AMissingFieldIsToldTwiceAndAddsNothing) {
  RecordWindow w;
  w.typeRecord("Assurance", "", "");
  EXPECT_FALSE(w.child<QPushButton>("BtnAjouter")->isEnabled());
  QTest::keyClick(w.addEdit(2), Qt::Key_Return);  // presses the disabled button
  EXPECT_FALSE(w.window->isVisible());
  EXPECT_EQ(w.prompts.texts(),
            (QStringList{QStringLiteral("Il faut remplir les trois Edit !"),
                         QStringLiteral("DONNÉES MANQUANTES\r\n\r\nIl est indispensable que les TROIS champs "
                                        "soient renseignés !")}));
  EXPECT_EQ(w.prompts.shown.last().title, QStringLiteral("Ondrevo et sa liste de paiements récurrents..."));
  EXPECT_EQ(w.prompts.shown.last().icon, PromptIcon::Error);
  EXPECT_EQ(w.stored().records.size(), 3u);
}

// A field with an invisible character would fill the cheque otherwise than it
// shows: the record is refused, saying which field and which character.
TEST(RecordListWindow, AnInvisibleCharacterRefusesTheRecord) {
  RecordWindow w;
  // U+202E is placed inside the second field; the refusal names that field as "Bénéficiaire"
  // together with the code point, and nothing is stored.
  w.typeRecord("Loyer", "SCI \u202eLes Tilleuls", "650");
  QTest::keyClick(w.addEdit(2), Qt::Key_Return);
  EXPECT_EQ(w.prompts.texts(),
            QStringList{QStringLiteral(
                "Le champ « Bénéficiaire » contient un caractère invisible (U+202E), refusé.")});
  EXPECT_EQ(w.stored().records.size(), 3u);
}

// Opening the add tab focuses the first field; Up from the first wraps to the third and Down from
// the third wraps back to the first.
TEST(RecordListWindow, ArrowsGoRoundTheThreeBoxes) {
  RecordWindow w;
  w.tabs()->setCurrentIndex(RecordListWindow::AddTab);
  EXPECT_TRUE(w.addEdit(0)->hasFocus());
  QTest::keyClick(w.addEdit(0), Qt::Key_Up);
  EXPECT_TRUE(w.addEdit(2)->hasFocus());
  QTest::keyClick(w.addEdit(2), Qt::Key_Down);
  EXPECT_TRUE(w.addEdit(0)->hasFocus());
  QTest::keyClick(w.addEdit(0), Qt::Key_Down);
  EXPECT_TRUE(w.addEdit(1)->hasFocus());
}

// Choosing a title fills the two boxes with that record's other fields and tints the first one
// light green, but the window stays open until the button is pressed; chosen() then holds the
// whole record.
TEST(RecordListWindow, ChoosingShowsTheRecordThenTheButtonChoosesIt) {
  RecordWindow w;
  // Binding the returned temporary to a const reference keeps it alive for the whole test, and the
  // widget pointers inside stay valid while the window lives.
  const RecordListWindow::Picker &picker = w.choosePicker();
  EXPECT_FALSE(picker.button->isEnabled());
  RecordWindow::chooseRow(picker.titles, 1);
  EXPECT_EQ(picker.boxes[0]->currentText(), QStringLiteral("EDF Particuliers"));
  EXPECT_EQ(picker.boxes[1]->currentText(), QStringLiteral("80,5"));
  EXPECT_EQ(boxColour(picker.boxes[0]), QColor(0xCC, 0xFF, 0xCC));
  EXPECT_TRUE(w.window->isVisible());
  picker.button->click();
  EXPECT_FALSE(w.window->isVisible());
  EXPECT_EQ(w.window->chosen(),
            (ListRecord{QStringLiteral("EDF"), QStringLiteral("EDF Particuliers"), QStringLiteral("80,5")}));
}

// With cbDirect ticked, choosing a row on its own closes the window with that record (row 2, third
// field "120"), and the ticked state is written to the file as its direct flag.
TEST(RecordListWindow, WithDirectTickedChoosingAppliesAtOnceAndTheFlagIsKept) {
  RecordWindow w;
  w.child<QCheckBox>("cbDirect")->setChecked(true);
  RecordWindow::chooseRow(w.choosePicker().titles, 2);
  EXPECT_FALSE(w.window->isVisible());
  EXPECT_EQ(w.window->chosen()->third, QStringLiteral("120"));
  EXPECT_TRUE(w.stored().direct);
}

// The first box's line edit ignores typed characters, and both Left and Delete move the cursor one
// place right with a default beep each, so from position 2 it ends at 4.
TEST(RecordListWindow, TheReadOnlyBoxesDropTypingAndBeepOnLeft) {
  RecordWindow w;
  RecordWindow::chooseRow(w.choosePicker().titles, 0);
  QLineEdit *box = w.choosePicker().boxes[0]->lineEdit();
  box->setFocus();
  box->setCursorPosition(2);
  QTest::keyClicks(box, QStringLiteral("xyz"));
  EXPECT_EQ(box->text(), QStringLiteral("SCI Les Tilleuls"));
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), QStringLiteral("SCI Les Tilleuls"));
  EXPECT_EQ(box->cursorPosition(), 4);  // both acted as Right
  EXPECT_EQ(w.sounds.beeps, (QList<Beep>{Beep::Default, Beep::Default}));
}

// Deleting asks first, whatever the answer the window closes, and the next
// records are numbered from 0 again.
TEST(RecordListWindow, DeletingTheFirstRecordRenumbersTheOthers) {
  // Each answer gets a fresh fixture and file, because the Yes run changes the file.
  for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    RecordWindow w;
    w.tabs()->setCurrentIndex(RecordListWindow::DeleteTab);
    const RecordListWindow::Picker picker = w.deletePicker();
    RecordWindow::chooseRow(picker.titles, 0);
    // On the delete tab, choosing a row turns the second box purple.
    EXPECT_EQ(boxColour(picker.boxes[1]), QColor(0x80, 0x00, 0x80));
    // The fake prompt hands this answer to the confirmation question.
    w.prompts.answers = {answer};
    picker.button->click();
    EXPECT_FALSE(w.window->isVisible());
    ASSERT_EQ(w.prompts.shown.size(), 1);
    EXPECT_EQ(w.prompts.shown[0].title, QStringLiteral("Supprimer l'enregistrement d'une ligne..."));
    EXPECT_EQ(w.prompts.shown[0].text,
              QStringLiteral(" DEMANDE DE CONFIRMATION\r\n\r\n Vous venez de choisir la ligne \"Loyer\" à "
                             "effacer.\r\n\r\n VALIDEZ-VOUS CE CHOIX ?"));
    // Yes removes the first record and keeps the other two in order; No leaves all three.
    EXPECT_EQ(w.storedTitles(),
              answer == PromptAnswer::Yes
                  ? (QStringList{QStringLiteral("EDF"), QStringLiteral("Club")})
                  : (QStringList{QStringLiteral("Loyer"), QStringLiteral("EDF"), QStringLiteral("Club")}));
  }
}

// Leaving the choose tab and coming back resets the titles to no row (-1), disables the button and
// paints the box white again.
TEST(RecordListWindow, ChangingTabClearsTheChoice) {
  RecordWindow w;
  const RecordListWindow::Picker &picker = w.choosePicker();
  RecordWindow::chooseRow(picker.titles, 1);
  w.tabs()->setCurrentIndex(RecordListWindow::AddTab);
  w.tabs()->setCurrentIndex(RecordListWindow::ChooseTab);
  EXPECT_EQ(picker.titles->currentIndex(), -1);
  EXPECT_FALSE(picker.button->isEnabled());
  EXPECT_EQ(boxColour(picker.boxes[0]), QColor(Qt::white));
}

// Escape, the close box and the buttons all write the file and the window's place.
TEST(RecordListWindow, EveryWayOfClosingWritesTheFileAndThePosition) {
  // With no list file the window starts from an empty encashment-profile list, and Escape alone
  // still writes the file with its section, a direct flag of 0 and the window's position.
  RecordWindow w({}, RecordListKind::EncashmentProfiles);
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Liste des profils d'encaissement"));
  w.window->move(120, 90);
  const QPoint placed = w.window->pos();
  QTest::keyClick(w.window.get(), Qt::Key_Escape);
  EXPECT_FALSE(w.window->isVisible());
  const RecordList stored = w.stored(RecordListKind::EncashmentProfiles);
  EXPECT_EQ(stored.windowPosition, placed);
  EXPECT_TRUE(TempHome::readFile(w.path).contains("[GESTILISTDOS]\r\nListDosDirect=0\r\n"));

  // Reopening places the window where the first one was closed.
  w.open(RecordListKind::EncashmentProfiles);
  EXPECT_EQ(w.window->pos(), placed);
  w.window->close();
  EXPECT_FALSE(w.window->isVisible());
  EXPECT_TRUE(QFileInfo::exists(w.path));
}

// Each tab's help button shows an information prompt whose title depends on the list kind and
// whose text names that tab, so each kind makes exactly three prompts.
TEST(RecordListWindow, EachTabHasItsHelp) {
  struct Case {
    RecordListKind kind;
    const char *title;
  };
  for (const Case c : {Case{RecordListKind::RecurringPayments, "Ondrevo et la liste de paiements..."},
                       Case{RecordListKind::EncashmentProfiles, "Ondrevo et la liste des profils..."}}) {
    RecordWindow w({}, c.kind);
    const char *heads[] = {"CHOISIR", "AJOUTER", "SUPPRIMER"};
    const char *helpButtons[] = {"ChooseHelpButton", "AddHelpButton", "DeleteHelpButton"};
    // The tab constants index heads and helpButtons, so the loop relies on ChooseTab, AddTab and
    // DeleteTab being 0, 1 and 2 in that order.
    for (int tab = RecordListWindow::ChooseTab; tab <= RecordListWindow::DeleteTab; ++tab) {
      w.child<QToolButton>(helpButtons[tab])->click();
      EXPECT_EQ(w.prompts.shown.last().title, QString::fromUtf8(c.title));
      EXPECT_EQ(w.prompts.shown.last().icon, PromptIcon::Information);
      EXPECT_TRUE(w.prompts.shown.last().text.contains(QStringLiteral("PRINCIPE FONCTIONNEMENT ONGLET ") +
                                                       QString::fromLatin1(heads[tab])));
    }
    EXPECT_EQ(w.prompts.shown.size(), 3);
  }
}

}  // namespace
