/*
 * Tests the list windows for beneficiaries and amounts, the row painter and the drop-down.
 * ListWindow wraps a shown ListDialog with its own fake sounds and prompts, and finds children by
 * object name, so each case starts from a fresh window. Cases cover the prompt text in the box,
 * sorted display against the kept order, refusal of invisible characters, deletion and Escape.
 * Others cover the amount filter, pixel checks of ListRowDelegate on an offscreen image, and the
 * 17-row height of popups.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <functional>

#include "support/Fakes.h"
#include "ui/lists/ListDialog.h"
#include "ui/lists/ListDropDown.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// Decodes each literal as UTF-8, so accented names such as "Zoé" compare equal to the window's
// strings.
QStringList list(std::initializer_list<const char *> items) {
  QStringList result;
  for (const char *item : items) result.append(QString::fromUtf8(item));
  return result;
}

// Members are built in declaration order, so the fakes exist before dialog receives them; moving
// dialog above them would hand it unconstructed objects.
struct ListWindow {
  FakeSounds sounds;
  FakePrompts prompts;
  ListDialog dialog;
  ListWindow(ListKind kind, const QStringList &entries) : dialog(kind, entries, sounds, prompts) {
    dialog.show();
  }
  template <typename T>
  T *child(const char *name) const {
    return dialog.findChild<T *>(QString::fromLatin1(name));
  }
  FieldEdit *box() const { return child<FieldEdit>("EditSaisie"); }
  QComboBox *entries() const { return child<QComboBox>("cbbListe"); }
  QPushButton *addButton() const { return child<QPushButton>("BtnAjouter"); }
  QPushButton *deleteButton() const { return child<QPushButton>("BtnSupprimer"); }
  // A click on the box clears the prompt text, which tests need before typing.
  void clickBox() { QTest::mouseClick(box(), Qt::LeftButton); }
  // Reads the combo's items as displayed, which are sorted, unlike dialog.list(), which keeps
  // insertion order.
  QStringList shown() const {
    QStringList items;
    for (int i = 0; i < entries()->count(); ++i) items.append(entries()->itemText(i));
    return items;
  }
};

TEST(ListWindows, OpenWithTheirPromptAndTheSortedList) {
  ListWindow names(ListKind::Beneficiaries, list({"Martin", "dupont"}));
  EXPECT_EQ(names.dialog.windowTitle(), QStringLiteral("Gestion liste de bénéficiaires"));
  EXPECT_EQ(names.box()->text(),
            QStringLiteral(" Saisir un nom de bénéficiaire à ajouter et ensuite validez ==>"));
  // Sorting ignores case: "dupont" comes before "Martin".
  EXPECT_EQ(names.shown(), list({"dupont", "Martin"}));
  EXPECT_FALSE(names.deleteButton()->isEnabled());
  names.clickBox();
  EXPECT_TRUE(names.box()->text().isEmpty());
  // With the box empty, Ajouter is disabled.
  EXPECT_FALSE(names.addButton()->isEnabled());

  ListWindow amounts(ListKind::Amounts, {});
  EXPECT_EQ(amounts.dialog.windowTitle(), QStringLiteral("Gestion liste de sommes"));
  EXPECT_EQ(amounts.box()->text(),
            QStringLiteral("        Saisir une somme à ajouter et ensuite validez ==>"));
}

// The prompt and an empty box are refused with a beep; a name is added with
// Enter or "Ajouter", duplicates included, and the box is emptied.
TEST(ListWindows, AddsWhatIsTypedButNotThePrompt) {
  ListWindow w(ListKind::Beneficiaries, list({"Martin"}));
  // Clicking Ajouter while the box still holds the prompt adds nothing and plays the Default beep.
  w.addButton()->click();
  EXPECT_EQ(w.dialog.list(), list({"Martin"}));
  EXPECT_EQ(w.sounds.beeps, QList<Beep>{Beep::Default});
  w.clickBox();
  QTest::keyClicks(w.box(), QStringLiteral("Albert"));
  QTest::keyClick(w.box(), Qt::Key_Return);
  EXPECT_TRUE(w.box()->text().isEmpty());
  QTest::keyClicks(w.box(), QStringLiteral("MARTIN"));
  w.addButton()->click();
  EXPECT_EQ(w.dialog.list(), list({"Martin", "Albert", "MARTIN"}));
  // The kept list holds insertion order with the duplicate; the shown list is sorted ignoring
  // case, with Martin still before MARTIN.
  EXPECT_EQ(w.shown(), list({"Albert", "Martin", "MARTIN"}));
  EXPECT_EQ(w.sounds.beeps, (QList<Beep>{Beep::Default, Beep::Information, Beep::Information}));
}

// An entry with an invisible character is refused with a message naming it.
TEST(ListWindows, RefusesAnEntryWithAnInvisibleCharacter) {
  const struct {
    ListKind kind;
    QString typed;
    QString message;
  } cases[] = {
      {ListKind::Beneficiaries, QStringLiteral("Jean \u202eevil"),
       QStringLiteral("L'entrée contient un caractère invisible (U+202E), refusé.")},
      {ListKind::Beneficiaries, QStringLiteral("\u2066Martin\u2069"),
       QStringLiteral("L'entrée contient un caractère invisible (U+2066), refusé.")},
  };
  for (const auto &c : cases) {
    ListWindow w(c.kind, list({"Martin"}));
    w.clickBox();
    // insert puts the characters in without key events, so the refusal comes when adding.
    w.box()->insert(c.typed);
    w.addButton()->click();
    EXPECT_EQ(w.dialog.list(), list({"Martin"}));
    // The message names the first invisible code point: U+2066, not the U+2069 that ends the
    // entry.
    EXPECT_EQ(w.prompts.texts(), QStringList{c.message});
  }
}

// Choosing an entry allows deleting it once; the kept list is then the window's.
TEST(ListWindows, DeletesTheChosenEntry) {
  ListWindow w(ListKind::Beneficiaries, list({"Zoé", "Albert", "Martin"}));
  w.entries()->setCurrentIndex(1);
  // Setting the index alone is not a user choice; emitting activated is what enables deletion.
  emit w.entries()->activated(1);
  ASSERT_TRUE(w.deleteButton()->isEnabled());
  w.deleteButton()->click();
  EXPECT_FALSE(w.deleteButton()->isEnabled());
  // After deletion nothing is chosen (index -1), so a new choice is needed before deleting again.
  EXPECT_EQ(w.entries()->currentIndex(), -1);
  // The kept list now matches the sorted window: Zoé, first before, comes after Albert.
  EXPECT_EQ(w.dialog.list(), list({"Albert", "Zoé"}));
}

TEST(ListWindows, EscapeCloses) {
  ListWindow w(ListKind::Amounts, {});
  QTest::keyClick(w.box(), Qt::Key_Escape);
  EXPECT_FALSE(w.dialog.isVisible());
  // Escape rejects the dialog rather than accepting it.
  EXPECT_EQ(w.dialog.result(), QDialog::Rejected);
}

// The amount box takes digits and commas ("." becomes ","), nine at most,
// never a leading "0" or ",", nor two commas one or two places apart, and
// keeps two decimals.
TEST(ListWindows, TheAmountBoxTakesAmountsOnly) {
  struct Case {
    const char *typed;
    const char *kept;
    const char *message;  // nullptr when none
  };
  // Traces: "12,345" stops at two decimals as "12,34". "1,2," clears the box with a message.
  // "1,23," silently drops the comma three places after. "1234567890" loses its tenth digit. A
  // leading "." is reported as ",".
  const std::vector<Case> cases = {
      {"12,345", "12,34", nullptr},
      {"1,2,", "", "Saisie incorrecte !"},
      {"1,,", "", "Saisie incorrecte !"},
      {"1,23,", "1,23", nullptr},
      {"12.5", "12,5", nullptr},
      {"12a-4 ", "124", nullptr},
      {"1234567890", "123456789", nullptr},
      {"0", "", "Saisie non valide : \"0\" au début d'une somme !"},
      {",", "", "Saisie non valide : \",\" au début d'une somme !"},
      {".", "", "Saisie non valide : \",\" au début d'une somme !"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    ListWindow w(ListKind::Amounts, {});
    w.clickBox();
    QTest::keyClicks(w.box(), QString::fromUtf8(c.typed));
    EXPECT_EQ(w.box()->text(), QString::fromUtf8(c.kept));
    if (c.message) {
      EXPECT_EQ(w.prompts.texts(), QStringList{QString::fromUtf8(c.message)});
      EXPECT_EQ(w.prompts.titles(), QStringList{QStringLiteral("Gestion liste de sommes...")});
      EXPECT_EQ(w.sounds.beeps, QList<Beep>{Beep::Information});
    } else {
      EXPECT_TRUE(w.prompts.texts().isEmpty());
    }
  }
}

// Rows drawn by the program: odd rows tinted per list, even rows white, the
// selected row yellow, black text 7 pixels in and 2 down.
TEST(ListRows, AreDrawnTintedAndSelectedInYellow) {
  struct Case {
    ListKind kind;
    QColor odd;
  };
  const std::vector<Case> cases = {{ListKind::Beneficiaries, QColor(0xDD, 0xEE, 0xFF)},
                                   {ListKind::Amounts, QColor(0xFF, 0xE8, 0xCC)}};
  for (const Case &c : cases) {
    // Three rows of the same wide text, 20 pixels high each, are drawn on gray, so any unpainted
    // pixel would show.
    QStringListModel model(list({"MMMM", "MMMM", "MMMM"}));
    ListRowDelegate delegate(c.kind, nullptr);
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row) {
      QStyleOptionViewItem option;
      option.rect = QRect(0, row * 20, 200, 20);
      // Rows 0 and 1 test the even and odd tints; row 2 is selected.
      option.state = row == 2 ? QStyle::State_Selected : QStyle::State_None;
      delegate.paint(&painter, option, model.index(row));
    }
    painter.end();
    // x=190 lies right of the text, so it samples only background: row 0 white, row 1 the list's
    // tint, row 2 yellow.
    EXPECT_EQ(image.pixelColor(190, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(190, 30), c.odd);
    EXPECT_EQ(image.pixelColor(190, 50), QColor(Qt::yellow));
    // Nothing of the text left of 7 pixels or above 2; some of it just after.
    for (int row = 0; row < 3; ++row) {
      const int top = row * 20;
      const QColor back = image.pixelColor(190, top + 10);
      for (int x = 0; x < 7; ++x) EXPECT_EQ(image.pixelColor(x, top + 10), back) << x;
      // The whole line at y=top+1 must be background, so no text reaches above 2 pixels down.
      for (int x = 0; x < 200; ++x) EXPECT_EQ(image.pixelColor(x, top + 1), back) << x;
      bool inked = false;
      // Some pixel from x=7 to 39 at y=top+8 must differ from the background, showing text was
      // drawn.
      for (int x = 7; x < 40 && !inked; ++x) inked = image.pixelColor(x, top + 8) != back;
      EXPECT_TRUE(inked) << row;
    }
  }
  ListDropDown dropDown(ListKind::Amounts, nullptr);
  EXPECT_EQ(dropDown.maxVisibleItems(), 17);
  EXPECT_EQ(dropDown.objectName(), QStringLiteral("cbbListSom"));
  EXPECT_FALSE(dropDown.isVisible());
}

// A long list opens on 17 rows, whatever the desktop's style.
TEST(ListDropDowns, ShowSeventeenRowsOfALongList) {
  QStringList names;
  // 400 zero-padded names, far more than fit, so the popup has to limit its height.
  for (int i = 0; i < 400; ++i) names << QStringLiteral("Nom %1").arg(i, 3, 10, QLatin1Char('0'));
  QWidget face;
  face.resize(600, 300);
  face.show();
  ListDropDown dropDown(ListKind::Beneficiaries, &face);
  // The drop-down sits inside a shown parent so its popup can open.
  dropDown.setGeometry(20, 40, 400, 24);
  ListWindow window(ListKind::Beneficiaries, names);
  struct Case {
    const char *name;
    QComboBox *box;
    std::function<void()> open;
  } cases[] = {
      {"drop-down", &dropDown, [&] { dropDown.showEntries(names); }},
      {"list window", window.entries(), [&] { window.entries()->showPopup(); }},
  };
  for (const Case &c : cases) {
    c.open();
    QAbstractItemView *view = c.box->view();
    ASSERT_TRUE(view->isVisible()) << c.name;
    const int row = view->visualRect(c.box->model()->index(0, 0)).height();
    ASSERT_GT(row, 0) << c.name;
    // Viewport height divided by row height counts whole visible rows, which must equal
    // VisibleRows for both boxes.
    EXPECT_EQ(view->viewport()->height() / row, ListDropDown::VisibleRows) << c.name;
    // The popup is hidden so the next case opens its own.
    c.box->hidePopup();
  }
}

}  // namespace
