/*
 * These tests build a StubPanel between two line edits in a shown, active window and check how it
 * follows the stored stub settings. The include and exclude arrows show and hide the panel, and
 * each change is reported through its hook. The panel also hides its fields while the front face
 * is not shown, moves the focus with keys, plays the key sound and clamps the stored height to the
 * field range. StubHarness writes the settings before it builds the panel, so each test picks the
 * starting state through the constructor arguments.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "PrintPagesSupport.h"
#include "settings/AppSettings.h"
#include "support/Fakes.h"
#include "support/ViewParts.h"
#include "ui/print/StubPanel.h"

namespace {

// The panel between an amount field and a beneficiary field, in a shown window.
struct StubHarness {
  // Written in the constructor before the panel exists, so the panel takes its starting inclusion
  // and height from them.
  AppSettings settings;
  FakePrompts prompts;
  FakeSounds sounds;
  QWidget window;
  QLineEdit *amount = new QLineEdit(&window);
  QLineEdit *beneficiary = new QLineEdit(&window);
  // Every value passed to the stubChanged hook, in order, so tests check both how many reports
  // came and which way each went.
  QList<bool> reported;
  std::unique_ptr<StubPanel> owned;
  // Parented to window, which deletes it, so the raw pointer needs no owner of its own.
  StubPanel *panel = nullptr;

  // By default the stub is excluded and the stored height is the text "17".
  explicit StubHarness(bool included = false, const QString &height = QStringLiteral("17")) {
    settings.setBoolean(Key::SoucheHaute, included);
    settings.setText(Key::HauteurSouche, height);
    StubPanel::Hooks hooks;
    // The lambda captures this, so it relies on the harness outliving the panel, which it does
    // because the harness holds the window.
    hooks.stubChanged = [this](bool on) { reported.append(on); };
    // The two edits are the panel's neighbours: the key cases below send the focus up to amount
    // and down to beneficiary.
    hooks.amountField = amount;
    hooks.beneficiaryField = beneficiary;
    panel = new StubPanel(settings, prompts, sounds, hooks, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(amount);
    layout->addWidget(panel);
    layout->addWidget(beneficiary);
    // Focus is only given inside an active window, so the hasFocus and focusWidget checks need the
    // window shown and activated first.
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // The parts are found by the object names the panel gives its children, and not by keeping
  // pointers.
  QLineEdit *stubLine1Edit() const { return part<QLineEdit>(*panel, QStringLiteral("EditSouche1")); }
  QLineEdit *stubLine2Edit() const { return part<QLineEdit>(*panel, QStringLiteral("EditSouche2")); }
  QSpinBox *stubHeightSpin() const { return part<QSpinBox>(*panel, QStringLiteral("EditHauteurSouche")); }
  QToolButton *stubHelpButton() const { return part<QToolButton>(*panel, QStringLiteral("BtnAideSouche")); }
  QToolButton *includeStubButton() const {
    return part<QToolButton>(*panel, QStringLiteral("BtnInclureSouche"));
  }
  QToolButton *excludeStubButton() const {
    return part<QToolButton>(*panel, QStringLiteral("BtnExclureSouche"));
  }
};

// isHidden reads a widget's own hide flag and not its parent's, so the arrows' flags can be
// checked while the panel itself is hidden.
TEST(StubPanel, StartsAsStoredAndTheArrowsIncludeAndExcludeTheStub) {
  StubHarness h;
  EXPECT_FALSE(h.panel->stubIncluded());
  EXPECT_TRUE(h.panel->isHidden());
  EXPECT_FALSE(h.includeStubButton()->isHidden());
  EXPECT_TRUE(h.excludeStubButton()->isHidden());
  EXPECT_EQ(h.includeStubButton()->toolTip(), QStringLiteral("Inclure la souche supérieure"));
  EXPECT_EQ(h.excludeStubButton()->toolTip(), QStringLiteral("Exclure la souche supérieure"));

  // Including the stub shows the panel, swaps the arrows, stores true and puts the focus on the
  // first line, all from one click.
  h.includeStubButton()->click();
  EXPECT_TRUE(h.panel->isVisible());
  EXPECT_TRUE(h.includeStubButton()->isHidden());
  EXPECT_FALSE(h.excludeStubButton()->isHidden());
  EXPECT_TRUE(h.settings.boolean(Key::SoucheHaute));
  EXPECT_TRUE(h.stubLine1Edit()->hasFocus());

  h.excludeStubButton()->click();
  EXPECT_TRUE(h.panel->isHidden());
  EXPECT_FALSE(h.settings.boolean(Key::SoucheHaute));
  // One report per click: true for the include, false for the exclude.
  EXPECT_EQ(h.reported, (QList<bool>{true, false}));

  // Asking for the state it is already in reports nothing.
  h.panel->setStubIncluded(false);
  EXPECT_EQ(h.reported.size(), 2);
}

// A stub already stored is shown by the constructor, and the hook stays silent because it reports
// changes only.
TEST(StubPanel, StoredStubIsShownAtOnceWithoutAReport) {
  StubHarness h(true);
  EXPECT_TRUE(h.panel->stubIncluded());
  EXPECT_TRUE(h.panel->isVisible());
  EXPECT_TRUE(h.reported.isEmpty());
}

// With the front face hidden, including the stub swaps the arrows but keeps the fields hidden and
// leaves the focus on amount, so the arrows follow the inclusion while the fields follow the face
// as well.
TEST(StubPanel, FieldsShowOnlyWithTheFrontFace) {
  StubHarness h;
  h.amount->setFocus();
  h.panel->setFrontShown(false);
  h.panel->setStubIncluded(true);
  EXPECT_TRUE(h.panel->isHidden());
  EXPECT_TRUE(h.amount->hasFocus());
  EXPECT_FALSE(h.excludeStubButton()->isHidden());
  h.panel->setFrontShown(true);
  EXPECT_TRUE(h.panel->isVisible());
}

struct KeyCase {
  const char *name;
  // Index into the fields array built in the test, so it must match that array's order.
  int from;  // 0 line 1, 1 line 2, 2 height
  Qt::Key key;
  // Compared by name with the targets list; a name that matches nothing leaves the expected widget
  // null.
  const char *to;  // "line1", "line2", "height", "amount", "beneficiary"
};

class StubKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StubKeys, MoveTheFocus) {
  const KeyCase &c = GetParam();
  StubHarness h(true);
  // The order here is the meaning of KeyCase::from: 0, 1 and 2.
  QWidget *const fields[] = {h.stubLine1Edit(), h.stubLine2Edit(), h.stubHeightSpin()};
  const std::pair<const char *, QWidget *> targets[] = {{"line1", h.stubLine1Edit()},
                                                        {"line2", h.stubLine2Edit()},
                                                        {"height", h.stubHeightSpin()},
                                                        {"amount", h.amount},
                                                        {"beneficiary", h.beneficiary}};
  fields[c.from]->setFocus();
  QTest::keyClick(fields[c.from], c.key);
  QWidget *expected = nullptr;
  for (const auto &[name, widget] : targets) {
    // The last matching name wins; each name is listed once, so only one can match.
    if (QByteArray(name) == c.to) expected = widget;
  }
  EXPECT_EQ(QApplication::focusWidget(), expected) << c.name;
  // The navigation keys must move the focus without typing anything into either line.
  EXPECT_TRUE(h.stubLine1Edit()->text().isEmpty());
  EXPECT_TRUE(h.stubLine2Edit()->text().isEmpty());
}

// Both Return and the keypad Enter are handled: "line2 Enter" sends Key_Enter and reaches the
// height, while "height Enter" sends Key_Return and leaves the stub for amount.
INSTANTIATE_TEST_SUITE_P(Stub, StubKeys,
                         ::testing::Values(KeyCase{"line1 Enter", 0, Qt::Key_Return, "line2"},
                                           KeyCase{"line1 Down", 0, Qt::Key_Down, "line2"},
                                           KeyCase{"line1 Up", 0, Qt::Key_Up, "amount"},
                                           KeyCase{"line2 Up", 1, Qt::Key_Up, "line1"},
                                           KeyCase{"line2 Down", 1, Qt::Key_Down, "beneficiary"},
                                           KeyCase{"line2 Enter", 1, Qt::Key_Enter, "height"},
                                           KeyCase{"height Enter", 2, Qt::Key_Return, "amount"}));

// Five letters typed give five key sounds; once Key::Wav is set to true, three more letters add
// none, so the count stays at five.
TEST(StubPanel, TypingInALinePlaysTheKeySoundUnlessMuted) {
  StubHarness h(true);
  QTest::keyClicks(h.stubLine1Edit(), QStringLiteral("Loyer"));
  EXPECT_EQ(h.panel->line1(), QStringLiteral("Loyer"));
  EXPECT_EQ(h.sounds.played, QList<Sound>(5, Sound::Son007));

  h.settings.setBoolean(Key::Wav, true);
  QTest::keyClicks(h.stubLine2Edit(), QStringLiteral("mai"));
  EXPECT_EQ(h.panel->line2(), QStringLiteral("mai"));
  EXPECT_EQ(h.sounds.played.size(), 5);
}

struct HeightCase {
  QString stored;
  int shown;
  // The stored text after construction, which shows whether the panel writes the shown value back.
  QString kept;  // the setting once the field shows it
};

class StubHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(StubHeight, StoredHeightIsShownWithinTheFieldRange) {
  const HeightCase &c = GetParam();
  StubHarness h(false, c.stored);
  EXPECT_EQ(h.stubHeightSpin()->value(), c.shown);
  EXPECT_EQ(h.settings.text(Key::HauteurSouche), c.kept);
}

// A value over the range is written back clamped, as "25" becomes 20 and "20"; text that is not a
// number, "abc", falls to 17; "5" is kept unchanged.
INSTANTIATE_TEST_SUITE_P(Stub, StubHeight,
                         ::testing::Values(HeightCase{QStringLiteral("14"), 14, QStringLiteral("14")},
                                           HeightCase{QStringLiteral("5"), 5, QStringLiteral("5")},
                                           HeightCase{QStringLiteral("25"), 20, QStringLiteral("20")},
                                           HeightCase{QStringLiteral("abc"), 17, QStringLiteral("17")}));

// Each edit of the field is written to the setting as the text the field shows.
TEST(StubPanel, HeightTypedIsWrittenAsShown) {
  StubHarness h(true);
  retype(h.stubHeightSpin(), QStringLiteral("19"));
  EXPECT_EQ(h.settings.text(Key::HauteurSouche), QStringLiteral("19"));
  // An emptied field keeps no height: the stub then shifts nothing.
  retype(h.stubHeightSpin(), QString());
  EXPECT_EQ(h.settings.text(Key::HauteurSouche), QString());
  // Above 20 cannot be typed.
  retype(h.stubHeightSpin(), QStringLiteral("25"));
  // The typed "25" may be refused part way, so only the ceiling of 20 is checked, not an exact
  // value.
  EXPECT_LE(h.stubHeightSpin()->value(), 20);
}

TEST(StubPanel, HelpButtonExplainsTheStub) {
  StubHarness h(true);
  h.stubHelpButton()->click();
  // ASSERT rather than EXPECT, because the checks below index the first prompt.
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Ondrevo"));
  // Compared as a whole, including the CRLF line breaks the prompt text keeps.
  EXPECT_EQ(h.prompts.shown[0].text,
            QStringLiteral(
                " PERMETTRE DE\r\n\r\n-  Régler et mémoriser la hauteur de la souche supérieure entre\r\n"
                "    14 et 20 millimètres.\r\n\r\n-  Décaler les champs d'impression du chèque, "
                "inhérents à\r\n    cette souche.\r\n\r\n-  Possibilité d'éditer en cette souche ; "
                "jusqu'à deux lignes de texte..."));
}

}  // namespace
