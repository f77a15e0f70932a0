/*
 * Tests the toolbar of seven bank shortcut buttons and its configuration dialog inside a temporary
 * home. Settings are written as INI text and read back through SettingsStore, and picture files
 * are created on the desktop. In the RACTOOLBAR section, RacBqBMPn holds the picture path for
 * position n and BqRacnBMP holds its format number. The ShortcutButtons fixture builds a
 * BankShortcutBar on a QToolBar with fake prompts and sounds, records every selected format, and
 * replaces the file dialog with a chooser that returns chosenPicture. The tests cover which
 * buttons show, what clicks select, validation in the dialog, removal, and failures that must
 * leave the settings untouched.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "formats/BankShortcuts.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "support/ViewParts.h"
#include "ui/formats/BankShortcutBar.h"
#include "ui/formats/BankShortcutsDialog.h"

namespace {

// A picture whose top-left 25 × 25 pixels are of one colour and the rest of another.
QImage twoColourPicture(int size, QColor corner, QColor rest) {
  // RGB32 has no alpha channel. For size 40, the 25 × 25 corner is one colour and the remaining
  // pixels are the other.
  QImage picture(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) picture.setPixel(x, y, (x < 25 && y < 25 ? corner : rest).rgb());
  }
  return picture;
}

// Each channel may differ by less than 40. This tolerance serves JPEG pictures, whose lossy
// compression shifts colours slightly.
bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40;
}

class ShortcutButtons : public testing::Test {
 protected:
  // The user folder is created up front; validated pictures are copied into it.
  ShortcutButtons() { QDir().mkpath(folders.user); }

  // A picture file on the desktop.
  QString desktopPicture(const QString &name, const QImage &picture) const {
    QString path = folders.desktop + u'/' + name;
    // QImage::save picks the file format from the extension. EXPECT rather than ASSERT is used
    // because this function returns a value.
    EXPECT_TRUE(picture.save(path));
    return path;
  }

  void writeSettings(const QString &text) const {
    TempHome::writeFile(folders.settingsFile(), text.toUtf8());
  }

  QString stored(const QString &key) const {
    // The "-" default makes a missing key distinguishable from an empty value.
    return SettingsStore(folders.settingsFile())
        .readString(::BankShortcuts::section(), key, QStringLiteral("-"));
  }

  std::unique_ptr<BankShortcutBar> newBar() {
    auto bar = std::make_unique<BankShortcutBar>(
        &toolBar, folders.settingsFile(), folders.user, [this](FormatId id) { selected.append(id); }, prompts,
        sounds);
    // The chooser ignores its parent and returns whatever chosenPicture holds when it is called,
    // so tests set chosenPicture before searchPicture. Every filter it is given is recorded.
    bar->setPictureChooser([this](QWidget *, const QString &filter) {
      filters.append(filter);
      return chosenPicture;
    });
    return bar;
  }

  // The three steps and "Valider".
  static void validate(BankShortcutsDialog &dialog, int position, int number) {
    // Positions 1–7 map to number-combo indices 0–6, while the format combo's index is the stored
    // format number itself (26 is later stored as "26").
    dialog.searchPicture();
    part<QComboBox>(dialog, QStringLiteral("cbbNumero"))->setCurrentIndex(position - 1);
    part<QComboBox>(dialog, QStringLiteral("cbbFormatBq"))->setCurrentIndex(number);
    part<QPushButton>(dialog, QStringLiteral("btnAfficheBMP"))->click();
  }

  // Shortcut button n of a toolbar, found by its name.
  static QToolButton *shortcutButton(const QToolBar &bar, int position) {
    return part<QToolButton>(bar, QStringLiteral("btnRacBq%1").arg(position));
  }
  static QColor glyphColour(const QToolBar &bar, int position, QPoint at = {0, 0}) {
    // Reads the colour of the button's icon at its glyph size, by default at the top-left pixel.
    return shortcutButton(bar, position)->icon().pixmap(BankShortcutBar::GlyphSize).toImage().pixelColor(at);
  }

  TempHome home;
  Folders folders = home.folders();
  QToolBar toolBar;
  FakePrompts prompts;
  FakeSounds sounds;
  QList<FormatId> selected;
  QString chosenPicture;
  QStringList filters;
};

TEST_F(ShortcutButtons, StartShowsOnlyConfiguredButtonsWithTheirPictureCutNotScaled) {
  const QString big = desktopPicture(QStringLiteral("grand.bmp"), twoColourPicture(40, Qt::red, Qt::blue));
  // Position 2 has a real picture and position 6 a missing one; position 4 has only a format
  // number.
  writeSettings(QStringLiteral("[RACTOOLBAR]\nRacBqBMP2=%1\nRacBqBMP6=%2/disparue.bmp\nBqRac4BMP=3\n")
                    .arg(big, folders.user));
  const auto bar = newBar();
  for (int position = 1; position <= 7; ++position) {
    // A button shows only when a picture key exists, even if the file is missing, so position 4
    // with only a number stays hidden.
    EXPECT_EQ(bar->isShortcutShown(position), position == 2 || position == 6) << position;
    ASSERT_NE(shortcutButton(toolBar, position), nullptr) << position;  // named "btnRacBq" + n
    EXPECT_EQ(shortcutButton(toolBar, position)->toolTip(),
              QStringLiteral("Raccourci suivant votre format choisi"));
  }
  EXPECT_TRUE(bar->separator()->isSeparator());
  EXPECT_TRUE(bar->separator()->isVisible());
  // Only the top-left 25 × 25 pixels, all of the corner's colour.
  const QImage glyph = shortcutButton(toolBar, 2)->icon().pixmap(64).toImage();
  EXPECT_EQ(glyph.size(), QSize(25, 25));
  EXPECT_EQ(glyph.pixelColor(24, 24), QColor(Qt::red));
  // A picture gone from the disk leaves a usable button with its number.
  EXPECT_TRUE(shortcutButton(toolBar, 6)->icon().isNull());
  EXPECT_EQ(shortcutButton(toolBar, 6)->text(), QStringLiteral("6"));
  EXPECT_TRUE(prompts.shown.isEmpty());

  QToolBar emptyBar;
  // With only a format number and no picture keys, nothing shows and the separator is hidden.
  writeSettings(QStringLiteral("[SHOW]\nWav=0\n[RACTOOLBAR]\nBqRac1BMP=5\n"));
  const BankShortcutBar unconfigured(&emptyBar, folders.settingsFile(), folders.user, {}, prompts, sounds);
  EXPECT_FALSE(unconfigured.separator()->isVisible());
  for (int position = 1; position <= 7; ++position) EXPECT_FALSE(unconfigured.isShortcutShown(position));
}

TEST_F(ShortcutButtons, ClicksSelectTheStoredNumbersFormatAtThatMoment) {
  writeSettings(
      QStringLiteral("[RACTOOLBAR]\nBqRac1BMP=27\nBqRac2BMP=28\nBqRac4BMP=19\n"
                     "RacBqBMP1=a.bmp\nRacBqBMP2=b.bmp\nRacBqBMP3=c.bmp\nRacBqBMP4=d.bmp\n"));
  const auto bar = newBar();
  // Position 3 has a picture but no number, so its click selects nothing and three selections
  // remain.
  for (int position : {1, 2, 3, 4}) {
    ASSERT_TRUE(bar->isShortcutShown(position));
    shortcutButton(toolBar, position)->click();
  }
  EXPECT_EQ(selected, (QList<FormatId>{FormatId::SocieteGeneraleV, FormatId::AXA, FormatId::CCF}));
  // Read at each click, not at start.
  writeSettings(QStringLiteral("[RACTOOLBAR]\nBqRac1BMP=5\n"));
  selected.clear();
  bar->clickShortcut(1);
  EXPECT_EQ(selected, QList<FormatId>{FormatId::BNP});
}

TEST_F(ShortcutButtons, ValidatesAfterTheThreeStepsAndReplacesTheGlyph) {
  const auto bar = newBar();
  const auto dialog = bar->createConfiguration(nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Setp raccourcis aux formats bancaires"));
  const QWidget *pictureRow = dialog->findChild<QWidget *>(QStringLiteral("PictureRow"));
  // The picture row stays hidden while the settings have no shortcut section.
  EXPECT_FALSE(pictureRow->isVisibleTo(dialog.get()));  // no section yet
  EXPECT_FALSE(part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->isEnabled());
  // 27 format entries, at indices 0–26.
  EXPECT_EQ(part<QComboBox>(*dialog, QStringLiteral("cbbFormatBq"))->count(), 27);

  // Any order of the three steps; "Valider" only once all three are made.
  part<QComboBox>(*dialog, QStringLiteral("cbbNumero"))->setCurrentIndex(1);
  EXPECT_FALSE(part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->isEnabled());
  chosenPicture = desktopPicture(QStringLiteral("banque.bmp"), twoColourPicture(25, Qt::red, Qt::red));
  dialog->searchPicture();
  EXPECT_FALSE(part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->isEnabled());
  EXPECT_TRUE(filters.front().contains(QStringLiteral("*.bmp")));
  EXPECT_TRUE(filters.front().contains(QStringLiteral("*.png")));
  EXPECT_TRUE(filters.front().contains(QStringLiteral("*.jpg")));
  // With the position and the picture already chosen, the format is the third step and enables
  // "Valider".
  part<QComboBox>(*dialog, QStringLiteral("cbbFormatBq"))->setCurrentIndex(23);
  ASSERT_TRUE(part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->isEnabled());
  part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->click();

  // The chosen picture is copied into the user folder under its own file name, and the stored path
  // points to that copy.
  const QString firstCopy = folders.user + QStringLiteral("/banque.bmp");
  EXPECT_EQ(stored(QStringLiteral("RacBqBMP2")), firstCopy);
  EXPECT_EQ(stored(QStringLiteral("BqRac2BMP")), QStringLiteral("23"));
  EXPECT_EQ(TempHome::readFile(firstCopy), TempHome::readFile(chosenPicture));
  EXPECT_TRUE(bar->isShortcutShown(2));
  EXPECT_TRUE(bar->separator()->isVisible());
  EXPECT_EQ(glyphColour(toolBar, 2), QColor(Qt::red));
  // After validating, the picture row and the cell for position 2 appear.
  EXPECT_TRUE(pictureRow->isVisibleTo(dialog.get()));
  EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("ImageDeux"))->isVisibleTo(dialog.get()));

  // The same position again with a PNG: new glyph, both copies kept.
  chosenPicture = desktopPicture(QStringLiteral("autre.png"), twoColourPicture(30, Qt::green, Qt::green));
  // Validating position 2 again overwrites both keys. The earlier copy stays on disk.
  validate(*dialog, 2, 26);
  EXPECT_EQ(stored(QStringLiteral("RacBqBMP2")), folders.user + QStringLiteral("/autre.png"));
  EXPECT_EQ(stored(QStringLiteral("BqRac2BMP")), QStringLiteral("26"));
  EXPECT_EQ(glyphColour(toolBar, 2), QColor(Qt::green));
  EXPECT_TRUE(QFile::exists(firstCopy));
  EXPECT_TRUE(QFile::exists(folders.user + QStringLiteral("/autre.png")));
  bar->clickShortcut(2);
  // The stored number 26 selects CESU when clicked.
  EXPECT_EQ(selected, QList<FormatId>{FormatId::CESU});

  // A JPEG for position 7, and a picture already in the user folder.
  chosenPicture = desktopPicture(QStringLiteral("photo.jpg"), twoColourPicture(25, Qt::blue, Qt::blue));
  validate(*dialog, 7, 0);
  // The JPEG colour is compared with a tolerance.
  EXPECT_TRUE(near(glyphColour(toolBar, 7), Qt::blue));
  // A picture already in the user folder is its own copy target, and validating it raises no
  // prompt.
  chosenPicture = firstCopy;
  validate(*dialog, 3, 5);
  EXPECT_EQ(stored(QStringLiteral("RacBqBMP3")), firstCopy);
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join(u'\n').toStdString();

  // The next start shows the same.
  QToolBar nextStart;
  // A new bar built on the same settings shows the stored glyph and exactly positions 2, 3 and 7.
  const BankShortcutBar restarted(&nextStart, folders.settingsFile(), folders.user, {}, prompts, sounds);
  EXPECT_EQ(glyphColour(nextStart, 2), QColor(Qt::green));
  for (int position = 1; position <= 7; ++position) {
    EXPECT_EQ(restarted.isShortcutShown(position), position == 2 || position == 3 || position == 7)
        << position;
  }
}

TEST_F(ShortcutButtons, RemovalDeletesOnlyThePictureKeyAfterTheQuestion) {
  const QString five = desktopPicture(QStringLiteral("cinq.bmp"), twoColourPicture(25, Qt::red, Qt::red));
  const QString six = desktopPicture(QStringLiteral("six.bmp"), twoColourPicture(25, Qt::red, Qt::red));
  // CRLF line endings let the test compare the rewritten file byte for byte.
  const QString settings =
      QStringLiteral("[RACTOOLBAR]\r\nRacBqBMP5=%1\r\nBqRac5BMP=8\r\nRacBqBMP6=%2\r\nBqRac6BMP=2\r\n")
          .arg(five, six);
  writeSettings(settings);
  const auto bar = newBar();
  const auto dialog = bar->createConfiguration(nullptr);
  dialog->show();
  EXPECT_TRUE(dialog->findChild<QWidget *>(QStringLiteral("PictureRow"))->isVisible());
  // Position 4 has no shortcut, so its picture cell is hidden.
  EXPECT_FALSE(dialog->findChild<QLabel *>(QStringLiteral("ImageQuatre"))->isVisible());
  EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("ImageCinq"))->isVisible());

  // An empty cell does nothing; "No" (the default) changes nothing.
  dialog->pictureCellClicked(4);
  EXPECT_TRUE(prompts.shown.isEmpty());
  // No answer is queued before this click; the asserts below require that it leaves the file and
  // the button unchanged.
  QTest::mouseClick(dialog->findChild<QLabel *>(QStringLiteral("ImageCinq")), Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1);
  const FakePrompts::Shown &question = prompts.shown.front();
  EXPECT_EQ(question.title, QStringLiteral("Ondrevo et ses 7 raccourcis..."));
  EXPECT_EQ(question.text, QStringLiteral("Souhaitez-vous supprimer ce raccourci numéro 5 ?"));
  EXPECT_EQ(question.icon, PromptIcon::Question);
  EXPECT_EQ(question.buttons, PromptButtons::YesNo);
  EXPECT_EQ(question.defaultAnswer, PromptAnswer::No);
  // The question comes with an information beep.
  EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
  EXPECT_EQ(TempHome::readFile(folders.settingsFile()), settings.toUtf8());
  EXPECT_TRUE(bar->isShortcutShown(5));

  prompts.answers.push_back(PromptAnswer::Yes);
  QTest::mouseClick(dialog->findChild<QLabel *>(QStringLiteral("ImageCinq")), Qt::LeftButton);
  QString expected = settings;
  // Only the picture line goes away; the BqRac5BMP number line stays.
  expected.remove(QStringLiteral("RacBqBMP5=") + five + QStringLiteral("\r\n"));
  EXPECT_EQ(QString::fromUtf8(TempHome::readFile(folders.settingsFile())), expected);
  EXPECT_FALSE(dialog->findChild<QLabel *>(QStringLiteral("ImageCinq"))->isVisible());
  EXPECT_FALSE(bar->isShortcutShown(5));
  EXPECT_TRUE(bar->isShortcutShown(6));
  // The picture file itself is kept.
  EXPECT_TRUE(QFile::exists(five));

  QToolBar nextStart;
  const BankShortcutBar restarted(&nextStart, folders.settingsFile(), folders.user, {}, prompts, sounds);
  EXPECT_FALSE(restarted.isShortcutShown(5));
  EXPECT_TRUE(restarted.isShortcutShown(6));

  // The last one gone, the separator goes with it.
  prompts.answers.push_back(PromptAnswer::Yes);
  // With position 6 removed, no picture key remains, so the separator is hidden.
  dialog->pictureCellClicked(6);
  EXPECT_FALSE(bar->separator()->isVisible());
}

// Gives the test-name suffix, the step that spoils things, and the expected start of the error
// text.
struct Failure {
  const char *name;
  // Prepares the failure once the picture has been chosen.
  std::function<void(const Folders &folders, const QString &picture)> prepare;
  QString message;
};

class BankShortcutFailures : public ShortcutButtons, public testing::WithParamInterface<Failure> {};

// The settings already hold a number for position 4, so a failed validation must neither store a
// picture key nor show that button.
TEST_P(BankShortcutFailures, WriteNoKeyAndSayWhyInFrench) {
  const QString settings = QStringLiteral("[RACTOOLBAR]\r\nBqRac4BMP=9\r\n");
  writeSettings(settings);
  const auto bar = newBar();
  const auto dialog = bar->createConfiguration(nullptr);
  chosenPicture = desktopPicture(QStringLiteral("logo.bmp"), twoColourPicture(25, Qt::red, Qt::red));
  dialog->searchPicture();
  // Runs after searchPicture has accepted the picture, so the failure is caught at validation
  // rather than at choosing.
  GetParam().prepare(folders, chosenPicture);
  // Index 3 is position 4.
  part<QComboBox>(*dialog, QStringLiteral("cbbNumero"))->setCurrentIndex(3);
  part<QComboBox>(*dialog, QStringLiteral("cbbFormatBq"))->setCurrentIndex(5);
  part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->click();

  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown.front().icon, PromptIcon::Error);
  EXPECT_TRUE(prompts.shown.front().text.startsWith(GetParam().message))
      << prompts.shown.front().text.toStdString();
  EXPECT_TRUE(prompts.shown.front().text.endsWith(QStringLiteral("Ce raccourci n'a pas été mémorisé.")));
  EXPECT_EQ(TempHome::readFile(folders.settingsFile()), settings.toUtf8());
  EXPECT_FALSE(bar->isShortcutShown(4));
  EXPECT_FALSE(bar->separator()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BankShortcutFailures,
    testing::Values(Failure{"PictureSpoiled",
                            [](const Folders &, const QString &picture) {
                              // Overwrites the picture with bytes that are not an image.
                              TempHome::writeFile(picture, "ceci n'est pas une image");
                            },
                            QStringLiteral("Cette image ne peut être lue :")},
                    Failure{"PictureGone",
                            [](const Folders &, const QString &picture) { QFile::remove(picture); },
                            QStringLiteral("Cette image ne peut être lue :")},
                    Failure{"CopyFails",
                            [](const Folders &folders, const QString &) {
                              // A folder stands where the copy would go.
                              QDir().mkpath(folders.user + QStringLiteral("/logo.bmp/dedans"));
                            },
                            QStringLiteral("La copie de l'image dans votre dossier utilisateur a échoué :")}),
    [](const testing::TestParamInfo<Failure> &param) { return std::string(param.param.name); });

// A picture that cannot be read is rejected when chosen: the source path stays empty and "Valider"
// stays disabled even with the other two steps made. No settings file is written.
TEST_F(ShortcutButtons, AnUnreadablePictureIsNotKept) {
  const auto bar = newBar();
  const auto dialog = bar->createConfiguration(nullptr);
  chosenPicture = folders.desktop + QStringLiteral("/faux.png");
  TempHome::writeFile(chosenPicture, "PNG? non");
  part<QComboBox>(*dialog, QStringLiteral("cbbNumero"))->setCurrentIndex(0);
  part<QComboBox>(*dialog, QStringLiteral("cbbFormatBq"))->setCurrentIndex(0);
  dialog->searchPicture();
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown.front().title, QStringLiteral("Erreur..."));
  EXPECT_EQ(prompts.shown.front().text,
            QStringLiteral("Cette image ne peut être lue :\r\n\r\n") + chosenPicture +
                QStringLiteral("\r\nce n'est pas une image lisible (BMP, PNG ou JPEG)."));
  EXPECT_TRUE(dialog->sourcePath().isEmpty());
  EXPECT_FALSE(part<QPushButton>(*dialog, QStringLiteral("btnAfficheBMP"))->isEnabled());
  EXPECT_FALSE(QFile::exists(folders.settingsFile()));
}

TEST_F(ShortcutButtons, HelpAndEscape) {
  const auto bar = newBar();
  const auto dialog = bar->createConfiguration(nullptr);
  dialog->show();
  // The help button shows its text through the prompts under the title "Ondrevo".
  part<QPushButton>(*dialog, QStringLiteral("BtnAideInterfaceRacBq"))->click();
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown.front().title, QStringLiteral("Ondrevo"));
  EXPECT_TRUE(prompts.shown.front().text.startsWith(QStringLiteral(
      "PRINCIPE DE FONCTIONNEMENT\r\n\r\nPour ajouter un raccourci, effectuer ces quatre opérations :")));
  EXPECT_TRUE(prompts.shown.front().text.endsWith(
      QStringLiteral("et même si elles ont été supprimées en raccourcis.")));

  // The combo gets the focus so that Escape reaches the dialog through a child widget; the dialog
  // then closes as rejected.
  part<QComboBox>(*dialog, QStringLiteral("cbbFormatBq"))->setFocus();
  QTest::keyClick(part<QComboBox>(*dialog, QStringLiteral("cbbFormatBq")), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

}  // namespace
