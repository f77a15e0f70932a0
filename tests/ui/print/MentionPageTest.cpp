/*
 * Checks the slanted-mention page: its fields, the settings it writes and the preview it puts on a
 * separate face widget. MentionHarness builds the page only in open(), so a test sets the settings
 * first and then opens; the page has no fields until makeFields is called, so every lookup helper
 * calls it first. The preview sits on the face, below the face's other children, and leaves it
 * when the page is destroyed. Parameterised cases pin the preview's position for several sizes and
 * angles, check that turned text stays inside its box, and drive both reset buttons through a fake
 * prompt.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

#include "PrintPagesSupport.h"
#include "settings/AppSettings.h"
#include "support/Fakes.h"
#include "support/ViewParts.h"
#include "ui/print/MentionPage.h"

namespace {

// The page's fields, by their names.
QRadioButton *activateRadio(MentionPage &page) {
  // makeFields runs before every lookup because the page has no fields until it is called.
  page.makeFields();
  return part<QRadioButton>(page, QStringLiteral("rbActiver"));
}
QRadioButton *deactivateRadio(MentionPage &page) {
  page.makeFields();
  return part<QRadioButton>(page, QStringLiteral("rbDesactiver"));
}
QLineEdit *mentionTextEdit(MentionPage &page) {
  page.makeFields();
  return part<QLineEdit>(page, QStringLiteral("EditAngleTOString"));
}
QSpinBox *mentionAngleSpin(MentionPage &page) {
  page.makeFields();
  return part<QSpinBox>(page, QStringLiteral("EditAngleTO"));
}
QSpinBox *mentionXSpin(MentionPage &page) {
  page.makeFields();
  return part<QSpinBox>(page, QStringLiteral("EditAngleTOX"));
}
QSpinBox *mentionYSpin(MentionPage &page) {
  page.makeFields();
  return part<QSpinBox>(page, QStringLiteral("EditAngleTOY"));
}
QComboBox *mentionSizeBox(MentionPage &page) {
  page.makeFields();
  return part<QComboBox>(page, QStringLiteral("cbAngleTOSize"));
}
QComboBox *mentionColourBox(MentionPage &page) {
  page.makeFields();
  return part<QComboBox>(page, QStringLiteral("cbAngleTOColor"));
}
QPushButton *mentionResetButton(MentionPage &page) {
  page.makeFields();
  return part<QPushButton>(page, QStringLiteral("BtnAngleDefaut"));
}
QPushButton *mentionPositionResetButton(MentionPage &page) {
  page.makeFields();
  return part<QPushButton>(page, QStringLiteral("BtnAnglePositionDefaut"));
}

// Owns what the page needs: the settings and prompts it reads, a face widget to carry the preview,
// and a counter for the preview's double-click hook.
struct MentionHarness {
  AppSettings settings;
  FakePrompts prompts;
  QWidget face;
  int previewDoubleClicks = 0;
  std::unique_ptr<MentionPage> page;

  // The face gets a fixed size before any page is opened.
  MentionHarness() { face.resize(654, 267); }
  // Builds a new page on each call, so settings changed before open() are what the page starts
  // from; the hook only counts.
  MentionPage &open() {
    MentionPage::Hooks hooks;
    hooks.previewDoubleClicked = [this] { ++previewDoubleClicks; };
    page = std::make_unique<MentionPage>(settings, prompts, face, hooks);
    return *page;
  }
  // The mention's preview, on the face.
  MentionPreview *preview() const {
    // Found by object name on the face, not on the page; gives null when no page has been opened.
    return dynamic_cast<MentionPreview *>(face.findChild<QWidget *>(QStringLiteral("MentionPreview")));
  }
};

TEST(MentionPage, StartsFromTheSettings) {
  MentionHarness h;
  MentionPage &page = h.open();
  EXPECT_TRUE(deactivateRadio(page)->isChecked());
  EXPECT_EQ(mentionTextEdit(page)->text(), QStringLiteral("CHÈQUE ANNULÉ"));
  EXPECT_EQ(mentionAngleSpin(page)->value(), 12);
  EXPECT_EQ(mentionXSpin(page)->value(), 27);
  EXPECT_EQ(mentionYSpin(page)->value(), 42);
  // Choice 0 keeps size 30 and red.
  EXPECT_EQ(mentionSizeBox(page)->currentText(), QStringLiteral("30"));
  EXPECT_EQ(mentionColourBox(page)->currentText(), QStringLiteral("Rouge"));
  // The preview already belongs to the face but stays hidden while the mention is off.
  EXPECT_FALSE(h.preview()->isVisibleTo(&h.face));
  EXPECT_EQ(h.preview()->parentWidget(), &h.face);
}

TEST(MentionPage, PreviewLiesUnderTheFaceFieldsAndLeavesWithThePage) {
  MentionHarness h;
  auto *field = new QLineEdit(&h.face);
  h.open();
  // The field is created first, yet the preview comes first among the face's children, so it is
  // stacked beneath the field.
  ASSERT_EQ(h.face.children().size(), 2);
  EXPECT_EQ(h.face.children().first(), h.preview());
  // Destroying the page takes the preview off the face and leaves the field alone.
  h.page.reset();
  EXPECT_EQ(h.face.children(), QObjectList{field});
}

TEST(MentionPage, StoredChoicesAndActivation) {
  MentionHarness h;
  h.settings.setBoolean(Key::AngleTOShow, true);
  // Stored choices are list positions plus one: size 2 shows the second entry, 12, and colour 5
  // the fifth, "Bleue claire".
  h.settings.setInteger(Key::AngleTOSize, 2);
  h.settings.setInteger(Key::AngleTOColor, 5);
  h.settings.setText(Key::AngleTOString, QStringLiteral("DUPLICATA"));
  h.settings.setInteger(Key::AngleTO, 200);  // hand-edited beyond the field's range
  MentionPage &page = h.open();
  // The preview follows the settings before the page's fields are made.
  EXPECT_EQ(page.findChild<QSpinBox *>(), nullptr);
  EXPECT_TRUE(h.preview()->isVisibleTo(&h.face));
  EXPECT_EQ(h.preview()->text(), QStringLiteral("DUPLICATA"));
  EXPECT_EQ(h.preview()->colour(), QColor(0, 0, 255));
  // The stored 200 is held to 90, in the preview now and in the spin box once the fields are made.
  EXPECT_EQ(h.preview()->angle(), 90);

  EXPECT_TRUE(activateRadio(page)->isChecked());
  EXPECT_EQ(mentionSizeBox(page)->currentText(), QStringLiteral("12"));
  EXPECT_EQ(mentionColourBox(page)->currentText(), QStringLiteral("Bleue claire"));
  EXPECT_EQ(mentionAngleSpin(page)->value(), 90);
}

TEST(MentionPage, EveryChangeIsWrittenAndShown) {
  MentionHarness h;
  MentionPage &page = h.open();
  // Every field writes its setting as it changes; no save step is needed.
  activateRadio(page)->click();
  EXPECT_TRUE(h.settings.boolean(Key::AngleTOShow));
  EXPECT_TRUE(h.preview()->isVisibleTo(&h.face));

  mentionTextEdit(page)->setText(QStringLiteral("PAYÉ"));
  // Size index 3 is stored as 4 and colour index 1 as 2, the same offset of one as when reading.
  mentionSizeBox(page)->setCurrentIndex(3);
  mentionColourBox(page)->setCurrentIndex(1);
  mentionAngleSpin(page)->setValue(45);
  mentionXSpin(page)->setValue(100);
  mentionYSpin(page)->setValue(3);
  EXPECT_EQ(h.settings.text(Key::AngleTOString), QStringLiteral("PAYÉ"));
  EXPECT_EQ(h.settings.integer(Key::AngleTOSize), 4);
  EXPECT_EQ(h.settings.integer(Key::AngleTOColor), 2);
  EXPECT_EQ(h.settings.integer(Key::AngleTO), 45);
  EXPECT_EQ(h.settings.integer(Key::AngleTOX), 100);
  EXPECT_EQ(h.settings.integer(Key::AngleTOY), 3);
  EXPECT_EQ(h.preview()->text(), QStringLiteral("PAYÉ"));
  EXPECT_EQ(h.preview()->angle(), 45);
  EXPECT_EQ(h.preview()->colour(), QColor(0, 0, 0x80));

  deactivateRadio(page)->click();
  EXPECT_FALSE(h.settings.boolean(Key::AngleTOShow));
  EXPECT_FALSE(h.preview()->isVisibleTo(&h.face));
}

// One placement case: size index, angle, position, and the vertical extra k expected for that size
// and angle, in preview pixels.
struct PlaceCase {
  int sizeIndex;  // 0..5: 10, 12, 14, 26, 28, 30
  int angle;
  int x, y;
  int k;
};

class MentionPreviewPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MentionPreviewPlace, LiesAtThePositionLessItsHeightPlusK) {
  const PlaceCase &c = GetParam();
  MentionHarness h;
  MentionPage &page = h.open();
  activateRadio(page)->click();  // placed while shown
  mentionSizeBox(page)->setCurrentIndex(c.sizeIndex);
  mentionAngleSpin(page)->setValue(c.angle);
  mentionXSpin(page)->setValue(c.x);
  mentionYSpin(page)->setValue(c.y);
  const MentionPreview *preview = h.preview();
  // Worked with the first case: x 27 gives 27 × 100 / 26 = 103 and y 42 gives 42 × 100 / 30 = 140,
  // then 21 is added and the preview's own height taken off, so the height is read back rather
  // than fixed.
  EXPECT_EQ(preview->x(), c.x * 100 / 26);
  EXPECT_EQ(preview->y(), c.y * 100 / 30 + c.k - preview->height());
}

// At size index 5, k falls from 42 at angle 0 to 36 at 12 and to 0 at 90.
INSTANTIATE_TEST_SUITE_P(Mention, MentionPreviewPlace,
                         ::testing::Values(PlaceCase{0, 45, 27, 42, 21}, PlaceCase{2, 0, 0, 0, 21},
                                           PlaceCase{5, 0, 27, 42, 42}, PlaceCase{5, 12, 27, 42, 36},
                                           PlaceCase{3, 25, 100, 60, 30}, PlaceCase{4, 71, 10, 80, 8},
                                           PlaceCase{5, 90, 175, 80, 0}));

struct TurnCase {
  int angle;
  bool tall;  // the box is taller than wide
};

class MentionPreviewTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MentionPreviewTurn, DrawsTheTurnedTextInsideItsBox) {
  const TurnCase &c = GetParam();
  // A preview built without a page or face, set directly with text, size 30, the case's angle and
  // red.
  MentionPreview preview;
  preview.setMention(QStringLiteral("CHÈQUE ANNULÉ"), 30, c.angle, Qt::red);
  EXPECT_EQ(preview.height() > preview.width(), c.tall);
  QImage image(preview.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Rendered on a transparent image so only the painted text has alpha.
  preview.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // Some red in each half of the box: the text runs across it, not outside it.
  const auto redIn = [&image](QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (p.alpha() > 128 && p.red() > 128 && p.green() < 100) return true;
      }
    }
    return false;
  };
  const QRect box = image.rect();
  // For a tall box the halves split bottom and top, otherwise left and right, along the box's long
  // side.
  const QRect firstHalf =
      c.tall ? box.adjusted(0, box.height() / 2, 0, 0) : box.adjusted(0, 0, -box.width() / 2, 0);
  const QRect secondHalf =
      c.tall ? box.adjusted(0, 0, 0, -box.height() / 2) : box.adjusted(box.width() / 2, 0, 0, 0);
  EXPECT_TRUE(redIn(firstHalf)) << c.angle;
  EXPECT_TRUE(redIn(secondHalf)) << c.angle;
}

INSTANTIATE_TEST_SUITE_P(Mention, MentionPreviewTurn,
                         ::testing::Values(TurnCase{0, false}, TurnCase{30, false}, TurnCase{90, true}));

TEST(MentionPage, EmptiedAngleBecomesZero) {
  MentionHarness h;
  MentionPage &page = h.open();
  h.face.show();
  // An emptied angle field shows 0 and stores the text "0", so nothing empty reaches the setting
  // or the preview.
  retype(mentionAngleSpin(page), QString());
  EXPECT_EQ(mentionAngleSpin(page)->text(), QStringLiteral("0"));
  EXPECT_EQ(h.settings.text(Key::AngleTO), QStringLiteral("0"));
  EXPECT_EQ(h.preview()->angle(), 0);
}

// Names which reset button to press and the question it must ask.
struct MentionResetCase {
  const char *button;  // "angle" or "position"
  QString question;
};

class MentionReset : public ::testing::TestWithParam<MentionResetCase> {};

TEST_P(MentionReset, AsksFirstThenPutsTheOriginalValuesBack) {
  const MentionResetCase &c = GetParam();
  MentionHarness h;
  MentionPage &page = h.open();
  mentionAngleSpin(page)->setValue(60);
  mentionXSpin(page)->setValue(1);
  mentionYSpin(page)->setValue(2);
  // The button name is compared as bytes to choose between the two buttons.
  const bool angle = QByteArray(c.button) == "angle";
  QPushButton *button = angle ? mentionResetButton(page) : mentionPositionResetButton(page);

  // No leaves the angle and X as changed.
  h.prompts.answers = {PromptAnswer::No};
  button->click();
  EXPECT_EQ(h.settings.integer(Key::AngleTO), 60);
  EXPECT_EQ(h.settings.integer(Key::AngleTOX), 1);

  h.prompts.answers = {PromptAnswer::Yes};
  button->click();
  // The angle button restores the angle alone to 12; the position button restores X and Y to 27
  // and 42 and leaves the angle at 60.
  EXPECT_EQ(h.settings.integer(Key::AngleTO), angle ? 12 : 60);
  EXPECT_EQ(h.settings.integer(Key::AngleTOX), angle ? 1 : 27);
  EXPECT_EQ(h.settings.integer(Key::AngleTOY), angle ? 2 : 42);

  ASSERT_EQ(h.prompts.shown.size(), 2);
  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Votre attention s'il vous plaît..."));
  EXPECT_EQ(h.prompts.shown[0].icon, PromptIcon::Warning);
  EXPECT_EQ(h.prompts.shown[0].text,
            expectedResetAdvice(
                QStringLiteral("également les données de ces réglages de disposition du libellé incliné."),
                c.question));
}

INSTANTIATE_TEST_SUITE_P(
    Mention, MentionReset,
    ::testing::Values(
        MentionResetCase{"angle", QStringLiteral("souhaitez-vous remettre la valeur d'angle d'origine ?")},
        MentionResetCase{"position",
                         QStringLiteral("souhaitez-vous remettre la valeur X et Y d'origine ?")}));

TEST(MentionPage, DoubleClickOnThePreviewAsksForThePage) {
  MentionHarness h;
  h.open();
  // A double click on the preview reaches the page's hook exactly once.
  doubleClick(h.preview());
  EXPECT_EQ(h.previewDoubleClicks, 1);
}

}  // namespace
