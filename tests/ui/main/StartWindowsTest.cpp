/*
 * Checks what the start of the main window, built by WindowHarness from stored settings text,
 * makes and shows. A show-event spy on the whole application checks that no top-level widget but
 * the main window appears during construction. Further tests check that hidden pages are only made
 * when a fold-out panel toggles their tab, and that a page made late reflects both the stored
 * settings and what the window computed meanwhile. The last test checks that only the visible
 * placement icon gets a picture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include "WindowHarness.h"
#include "amount/AmountTexts.h"
#include "amount/LineFitting.h"
#include "formats/ChequeFaceGeometry.h"
#include "support/ViewParts.h"
#include "ui/accessories/BigDigitsPage.h"
#include "ui/formats/AdaptableNamesPage.h"
#include "ui/formats/FormatPage.h"
#include "ui/lists/ListDropDown.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/AdvancedPages.h"
#include "ui/print/BackOptionsPage.h"
#include "ui/print/BackPanel.h"
#include "ui/print/PlacementIcons.h"

namespace {

// Names every top-level widget that is shown, but the main window.
class WindowShowSpy : public QObject {
 public:
  // One entry per window shown, as class, quoted object name and size; a QDialog named Foo of 300
  // by 200 gives QDialog "Foo" 300x200.
  QStringList shown;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *widget = qobject_cast<QWidget *>(watched);
      // The main window is told apart only by its object name Form1, so any other top-level
      // window, whatever its class, is recorded.
      if (widget && widget->isWindow() && widget->objectName() != QStringLiteral("Form1")) {
        shown.append(QStringLiteral("%1 \"%2\" %3x%4")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                         .arg(widget->width())
                         .arg(widget->height()));
      }
    }
    // Handing the event on to the base class means the spy only watches and never swallows a Show
    // event.
    return QObject::eventFilter(watched, event);
  }
};

// The start opens the main window and nothing else: no widget without a
// parent is shown on the way, even for an instant.
TEST(StartWindows, OnlyTheMainWindowAppears) {
  WindowShowSpy spy;
  // The filter goes on before the harness is built, so shows that happen inside the window's
  // construction are caught too.
  qApp->installEventFilter(&spy);
  WindowHarness harness;
  // Running the queued events while the spy is still installed also catches windows that are shown
  // from posted or deferred work.
  QCoreApplication::processEvents();
  qApp->removeEventFilter(&spy);

  EXPECT_TRUE(spy.shown.isEmpty()) << spy.shown.join(QStringLiteral(", ")).toStdString();
  QStringList visible;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    // This second check catches widgets still visible at the end even if their Show event was
    // missed, leaving out the harness's own window.
    if (widget->isVisible() && widget != harness.window.get()) visible.append(widget->objectName());
  }
  EXPECT_TRUE(visible.isEmpty()) << visible.join(QStringLiteral(", ")).toStdString();
}

// What is hidden costs nothing at start: the format and options pages, the list drop-downs
// and the list of every installed font are made when first shown, and then
// show the stored choices.
TEST(StartWindows, TheFoldedPagesAreMadeWhenFirstShown) {
  struct Case {
    const char *defaultFont;
    bool listShown;
  };
  // The last installed family is a font the system surely has, so the stored FontName can be
  // matched by the combo box.
  const QString family = QFontDatabase::families().constLast();
  // With FontDefault=1 the font list is made but stays hidden; with FontDefault=0 it is shown and
  // must select the stored family.
  for (const Case c : {Case{"1", false}, Case{"0", true}}) {
    SCOPED_TRACE(c.defaultFont);
    // The settings are given as file text with CRLF line ends, in the same sections a stored file
    // has.
    WindowHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n[SHOW]\r\nFontName=" + family.toUtf8() +
                    "\r\nFontDefault=" + c.defaultFont + "\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(h.window->findChild<QFontComboBox *>(), nullptr);
    EXPECT_EQ(h.window->findChild<FormatPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<ListDropDown *>(), nullptr);
    EXPECT_EQ(h.window->findChild<OffsetPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<BackPanel *>(), nullptr);
    EXPECT_EQ(h.window->findChild<BackOptionsPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<ControlPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<Control2Page *>(), nullptr);
    EXPECT_EQ(h.window->findChild<PreferencesPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<Preferences3Page *>(), nullptr);
    EXPECT_EQ(h.window->findChild<FontPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<BigDigitsPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<AdaptableNamesPage *>(), nullptr);

    // Toggling the fold-out with the Font tab is the step that makes the font page and its font
    // list.
    h.window->findChild<FoldOutPanel *>()->toggle(
        h.window->findChild<OptionsPanel *>()->tab(OptionsPage::Font));
    const auto *list = h.window->findChild<QFontComboBox *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->isVisible(), c.listShown);
    if (c.listShown) {
      EXPECT_EQ(list->currentFont().family(), family);
    }

    OptionsPanel *pages = h.window->findChild<OptionsPanel *>();
    // The advanced tab is found by its caption; opening it must make AdvancedPage alone, while
    // Advanced2Page stays unmade.
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->tabText(i) == QStringLiteral("Paramètres avancés"))
        h.window->findChild<FoldOutPanel *>()->toggle(pages->widget(i));
    }
    EXPECT_NE(h.window->findChild<AdvancedPage *>(), nullptr);
    EXPECT_EQ(h.window->findChild<Advanced2Page *>(), nullptr);
  }
}

}  // namespace

// An options page made after the window has worked shows what the window
// computed meanwhile and the stored choices, and its boxes write the settings.
TEST(StartWindows, AnOptionsPageMadeLateShowsTheWindowsState) {
  WindowHarness h(
      "[CHOIX BANQUE]\r\nBanque=4\r\n[SHOW]\r\nThreeDecimal=1\r\nJournalUnique=1\r\n"
      "UMonaie=dollar\r\n[PRINT]\r\nTags=2\r\n");
  // The amount and beneficiary are entered before the control page exists, so its preview can only
  // come from the window's own state.
  h.fill(QStringLiteral("12,5"), QStringLiteral("DUPONT"));
  OptionsPanel *pages = h.window->findChild<OptionsPanel *>();
  ASSERT_FALSE(pages->isMade(OptionsPage::Control));

  h.window->findChild<FoldOutPanel *>()->toggle(pages->tab(OptionsPage::Control));
  ControlPage *control = pages->control();
  EXPECT_TRUE(control->isVisible());
  const QString preview = part<QLabel>(*control, QStringLiteral("lblFormatPrint"))->text();
  // The preview must start with the figures caption followed by the amount padded with asterisks,
  // here ***12,5.
  EXPECT_TRUE(preview.startsWith(AmountTexts::figuresPreviewCaption() + QStringLiteral("***12,5")))
      << preview.toStdString();
  EXPECT_TRUE(part<QCheckBox>(*control, QStringLiteral("cb3decimal"))->isChecked());
  QCheckBox *singleJournal = part<QCheckBox>(*control, QStringLiteral("CheckBoxJournalUnique"));
  EXPECT_TRUE(singleJournal->isChecked());
  // One click clears the box and must clear JournalUnique at once, showing that the late page
  // writes the settings.
  singleJournal->click();
  EXPECT_FALSE(h.window->settings().boolean(Key::JournalUnique));

  Control2Page *control2 = pages->control2();
  EXPECT_FALSE(part<QLabel>(*control2, QStringLiteral("lblCTRL_L1"))->text().isEmpty());
  // The stored Tags=2 is expected to check the Refuse button.
  EXPECT_TRUE(withText<QRadioButton>(*control2, tagModeCaption(TagMode::Refuse))->isChecked());
  QLineEdit *unit = part<QLineEdit>(*pages->preferences(), QStringLiteral("EditUnite"));
  EXPECT_EQ(unit->text(), QStringLiteral("dollar"));
  unit->setText(QStringLiteral("franc"));
  EXPECT_EQ(h.window->settings().text(Key::UMonaie), QStringLiteral("franc"));
}

// The print placement's picture is drawn when the cheque is ready to print,
// the others never.
TEST(StartWindows, OnlyTheShownPlacementPictureIsDrawn) {
  WindowHarness h("[CHOIX BANQUE]\r\nBanque=4\r\n");
  // The icons are taken before the fill, when none of them may have a picture yet.
  const auto icons = FaceWidgets(h.face()).placementIcons;
  for (const QLabel *icon : icons) EXPECT_TRUE(icon->pixmap().isNull());
  h.fill(QStringLiteral("12,5"), QStringLiteral("DUPONT"));
  int shown = 0;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (!icons[i]->isVisibleTo(h.face())) {
      EXPECT_TRUE(icons[i]->pixmap().isNull()) << i;
      continue;
    }
    ++shown;
    // Icon i is compared with the picture for placement i, so the icons must follow the order of
    // PrintPlacement.
    EXPECT_EQ(icons[i]->pixmap().toImage(),
              placementIcon(static_cast<PrintPlacement>(i), PlacementPictureSize).toImage());
  }
  // Exactly one placement icon is visible once the cheque is ready to print.
  EXPECT_EQ(shown, 1);
}
