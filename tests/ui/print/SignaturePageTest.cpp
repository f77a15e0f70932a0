/*
 * Tests the signature page of the print settings, which places a signature picture on a cheque
 * face. Choosing a picture copies it into the user folder and stores its path at once. The print
 * box needs a stored picture and shows or hides a preview on the face. Spin boxes set X, Y and a
 * scale step, each with a confirmed reset. Each test uses a SignatureHarness: a temporary home, a
 * 654 x 267 face widget, and hooks standing in for the file dialog and for a double click on the
 * preview. Settings are read back both from AppSettings and from the file on disk, and the fields
 * exist only once makeFields has run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

#include "PrintPagesSupport.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/FifoFeeder.h"
#include "support/TempHome.h"
#include "support/ViewParts.h"
#include "ui/print/SignaturePage.h"

namespace {

// The page's fields, by their names.
QPushButton *openPictureButton(SignaturePage &page) {
  // Each accessor calls makeFields first, because open() builds no fields (the last test finds no
  // spin box before this call); the accessors are called many times in one test, so a repeated
  // makeFields is expected to leave the named fields in place.
  page.makeFields();
  return part<QPushButton>(page, QStringLiteral("BtnOuvrirSignature"));
}
QCheckBox *printSignatureBox(SignaturePage &page) {
  page.makeFields();
  return part<QCheckBox>(page, QStringLiteral("cbImprimerSignature"));
}
QSpinBox *signatureXSpin(SignaturePage &page) {
  page.makeFields();
  return part<QSpinBox>(page, QStringLiteral("EditSignAxeX"));
}
QSpinBox *signatureYSpin(SignaturePage &page) {
  page.makeFields();
  return part<QSpinBox>(page, QStringLiteral("EditSignAxeY"));
}
QSpinBox *signatureScaleSpin(SignaturePage &page) {
  page.makeFields();
  return part<QSpinBox>(page, QStringLiteral("EditSignAmpl"));
}
QPushButton *signaturePositionResetButton(SignaturePage &page) {
  page.makeFields();
  return part<QPushButton>(page, QStringLiteral("BtnSignPositionDefaut"));
}
QPushButton *signatureScaleResetButton(SignaturePage &page) {
  page.makeFields();
  return part<QPushButton>(page, QStringLiteral("BtnSignAmplDefaut"));
}

// Writes a solid RGB32 BMP of the given size, creating its folder first, and returns the file's
// bytes so that a copy can be compared byte for byte.
QByteArray savePicture(const QString &path, int width, int height, Qt::GlobalColor colour) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  EXPECT_TRUE(picture.save(path, "BMP"));
  return TempHome::readFile(path);
}

// One page on a cheque face in a private home; the picture dialog answers
// from `chosen` and records what it was asked.
struct SignatureHarness {
  TempHome home;
  AppSettings settings;
  FakePrompts prompts;
  QWidget face;
  // The path the picture hook returns; left empty it acts as a cancelled dialog.
  QString chosen;
  // Record the arguments the page passed to the picture hook.
  QString askedFolder;
  QString askedFilter;
  int previewDoubleClicks = 0;
  // Built by open() only, so that a test can write settings first; held by pointer so that a test
  // can destroy the page alone.
  std::unique_ptr<SignaturePage> page;

  SignatureHarness() {
    // The user folder must exist, since every copied picture lands there.
    QDir().mkpath(home.folders().user);
    // All preview positions are checked in this face's coordinates.
    face.resize(654, 267);
  }
  QString onDesktop(const QString &name) const { return home.folders().desktop + u'/' + name; }
  QString inUser(const QString &name) const { return home.folders().inUser(name); }

  // The hooks go in through the constructor, so they are set before the page is built; settings
  // written before this call are read when the page starts.
  SignaturePage &open() {
    SignaturePage::Hooks hooks;
    hooks.previewDoubleClicked = [this] { ++previewDoubleClicks; };
    hooks.choosePicture = [this](QWidget *, const QString &folder, const QString &filter) {
      askedFolder = folder;
      askedFilter = filter;
      return chosen;
    };
    page = std::make_unique<SignaturePage>(settings, prompts, home.folders(), face, hooks);
    return *page;
  }
  // The signature's preview, on the face.
  QWidget *preview() const { return face.findChild<QWidget *>(QStringLiteral("ImageSignature")); }
  // Reads the file on disk, not the in-memory settings, with "<absent>" marking a key never
  // written, which an empty path would not show.
  QString storedPath() const {
    const SettingsStore store(home.folders().settingsFile());
    return store.readString(QStringLiteral("SIGNATURE"), QStringLiteral("PathSign"),
                            QStringLiteral("<absent>"));
  }
};

TEST(SignaturePage, OpeningCopiesThePictureIntoTheUserFolderAndStoresItsPathAtOnce) {
  SignatureHarness h;
  // The blue 40 x 20 picture on the desktop is the one chosen below.
  const QByteArray bytes = savePicture(h.onDesktop(QStringLiteral("ma signature.bmp")), 40, 20, Qt::blue);
  // An older copy of the same name is replaced.
  savePicture(h.inUser(QStringLiteral("ma signature.bmp")), 5, 5, Qt::red);
  SignaturePage &page = h.open();
  h.chosen = h.onDesktop(QStringLiteral("ma signature.bmp"));

  // Clicking the button runs the picture hook, the copy and the information prompt in one step.
  openPictureButton(page)->click();

  const QString copy = h.inUser(QStringLiteral("ma signature.bmp"));
  // The picture dialog starts in the desktop folder.
  EXPECT_EQ(h.askedFolder, h.home.folders().desktop);
  EXPECT_TRUE(h.askedFilter.startsWith(QStringLiteral("Bitmaps (*.bmp)")));
  // Equal bytes prove the older red 5 x 5 copy of the same name was overwritten.
  EXPECT_EQ(TempHome::readFile(copy), bytes);
  EXPECT_EQ(h.settings.text(Key::PathSign), copy);
  // The copy's path, not the desktop path, is stored both in memory and on disk without any
  // separate save.
  EXPECT_EQ(h.storedPath(), copy);
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Ouverture d'une image signature..."));
  EXPECT_EQ(h.prompts.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(
      h.prompts.shown[0].text,
      QStringLiteral("Une copie de l'image de cette signature, a été automatiquement déposée, dans votre "
                     "dossier utilisateur personnel d'Ondrevo, suivant ce chemin : \r\n\r\n") +
          QDir::toNativeSeparators(h.home.path() + QStringLiteral("/data/Ondrevo/")) +
          QStringLiteral("\r\n\r\nMême en cas de désinstallation d'Ondrevo ; cette image sera précieusement "
                         "conservée exactement au même endroit. \r\n\r\nPour plus amples détails ; veuillez "
                         "consulter la Foire Aux Questions d'Ondrevo au n°30."));
  // Printing it can now be asked for.
  printSignatureBox(page)->setChecked(true);
  EXPECT_TRUE(h.preview()->isVisibleTo(&h.face));
  // The preview keeps the picture's own 40 x 20 size, which fits the default scale step 5 giving
  // 100 percent.
  EXPECT_EQ(h.preview()->size(), QSize(40, 20));
}

// A pipe named as the signature's picture is refused at once with its
// reason, even when it would hand over a picture; nothing is stored.
TEST(SignaturePage, APictureThatIsNoRegularFileIsRefusedAtOnce) {
  SignatureHarness h;
  const QByteArray bytes = savePicture(h.onDesktop(QStringLiteral("modele.bmp")), 4, 4, Qt::blue);
  h.chosen = h.onDesktop(QStringLiteral("tube.bmp"));
  // Makes a named pipe at the chosen path that would feed the blue picture's bytes.
  FifoFeeder pipe(h.chosen, bytes);
  ASSERT_TRUE(pipe.made());
  SignaturePage &page = h.open();
  page.openPicture();
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].icon, PromptIcon::Error);
  EXPECT_EQ(h.prompts.shown[0].text, QStringLiteral("Cette image ne peut être lue :\r\n\r\n") + h.chosen +
                                         QStringLiteral("\r\nce n'est pas un fichier ordinaire."));
  // No path reaches the settings file.
  EXPECT_EQ(h.storedPath(), QStringLiteral("<absent>"));
}

// Choosing the copy already in the user folder must leave its bytes whole and store its own path.
TEST(SignaturePage, ChoosingTheCopyItselfKeepsIt) {
  SignatureHarness h;
  const QByteArray bytes = savePicture(h.inUser(QStringLiteral("sig.bmp")), 8, 4, Qt::black);
  SignaturePage &page = h.open();
  h.chosen = h.inUser(QStringLiteral("sig.bmp"));
  page.openPicture();
  EXPECT_EQ(TempHome::readFile(h.chosen), bytes);
  EXPECT_EQ(h.storedPath(), h.chosen);
}

TEST(SignaturePage, CancelOrAnUnreadablePictureChangesNothing) {
  SignatureHarness h;
  TempHome::writeFile(h.onDesktop(QStringLiteral("faux.bmp")), "not a picture");
  SignaturePage &page = h.open();

  h.chosen.clear();
  // An empty answer from the hook is a cancel: no prompt at all.
  page.openPicture();
  EXPECT_TRUE(h.prompts.shown.isEmpty());

  h.chosen = h.onDesktop(QStringLiteral("faux.bmp"));
  page.openPicture();
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Erreur..."));
  EXPECT_EQ(h.prompts.shown[0].icon, PromptIcon::Error);
  // A file that does not load as a picture leaves no copy, and the path stays empty both in memory
  // and on disk.
  EXPECT_FALSE(QFileInfo::exists(h.inUser(QStringLiteral("faux.bmp"))));
  EXPECT_TRUE(h.settings.text(Key::PathSign).isEmpty());
  EXPECT_EQ(h.storedPath(), QStringLiteral("<absent>"));
}

TEST(SignaturePage, PrintBoxWithoutAPictureIsRefused) {
  SignatureHarness h;
  SignaturePage &page = h.open();
  // With no stored path the click is undone: the box unchecks itself, SignChecked stays false and
  // a single error prompt is shown.
  printSignatureBox(page)->click();
  EXPECT_FALSE(printSignatureBox(page)->isChecked());
  EXPECT_FALSE(h.settings.boolean(Key::SignChecked));
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Erreur..."));
  EXPECT_EQ(
      h.prompts.shown[0].text,
      QStringLiteral("IMAGE SIGNATURE ABSENTE !\r\n\r\nL'image de la signature doit être auparavant ouverte "
                     "et visible..."));
}

TEST(SignaturePage, PrintBoxShowsAndHidesTheStoredPicture) {
  SignatureHarness h;
  savePicture(h.inUser(QStringLiteral("sig.bmp")), 10, 10, Qt::black);
  h.settings.setText(Key::PathSign, h.inUser(QStringLiteral("sig.bmp")));
  SignaturePage &page = h.open();
  // SignChecked was never set, so the preview starts hidden even though the picture exists.
  EXPECT_FALSE(h.preview()->isVisibleTo(&h.face));
  printSignatureBox(page)->click();
  EXPECT_TRUE(h.settings.boolean(Key::SignChecked));
  EXPECT_TRUE(h.preview()->isVisibleTo(&h.face));
  printSignatureBox(page)->click();
  EXPECT_FALSE(h.settings.boolean(Key::SignChecked));
  EXPECT_FALSE(h.preview()->isVisibleTo(&h.face));
  // Toggling with a picture present writes SignChecked each time and prompts nothing.
  EXPECT_TRUE(h.prompts.shown.isEmpty());
}

// The first three flags are the stored state, the last two are what the page must show; for
// example checked with the picture deleted keeps the box checked but shows no preview, while
// checked with no path ever unchecks the box.
struct StartCase {
  const char *name;
  bool checked;
  bool pathStored;
  bool fileThere;
  bool boxChecked;
  bool previewShown;
};

class SignatureStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SignatureStart, StoredSettingsSetTheBoxAndThePreview) {
  const StartCase &c = GetParam();
  SignatureHarness h;
  const QString path = h.inUser(QStringLiteral("sig.bmp"));
  if (c.fileThere) savePicture(path, 100, 50, Qt::black);
  h.settings.setBoolean(Key::SignChecked, c.checked);
  if (c.pathStored) h.settings.setText(Key::PathSign, path);
  SignaturePage &page = h.open();
  EXPECT_EQ(printSignatureBox(page)->isChecked(), c.boxChecked) << c.name;
  // The stored flag must end equal to the box, so in the no-path case the page writes false back.
  EXPECT_EQ(h.settings.boolean(Key::SignChecked), c.boxChecked) << c.name;
  EXPECT_EQ(h.preview()->isVisibleTo(&h.face), c.previewShown) << c.name;
  EXPECT_TRUE(h.prompts.shown.isEmpty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Start, SignatureStart,
    ::testing::Values(StartCase{"checked with picture", true, true, true, true, true},
                      StartCase{"unchecked with picture", false, true, true, false, false},
                      StartCase{"checked, picture deleted", true, true, false, true, false},
                      StartCase{"checked, no picture ever", true, false, false, false, false}));

// The expected rectangle follows left = x * 100 / 26 and top = y * 100 / 30, with the picture size
// times the step's percent over 100, all truncated: x 77, y 44 and step 5 give 296, 146 and 100 x
// 50; step 1 gives 35 percent, so 35 x 17.
struct PreviewCase {
  int x, y, step;
  QRect expected;  // picture of 100 x 50
};

class SignaturePreviewPlace : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(SignaturePreviewPlace, FollowsPositionAndScale) {
  const PreviewCase &c = GetParam();
  SignatureHarness h;
  savePicture(h.inUser(QStringLiteral("sig.bmp")), 100, 50, Qt::black);
  h.settings.setText(Key::PathSign, h.inUser(QStringLiteral("sig.bmp")));
  h.settings.setBoolean(Key::SignChecked, true);
  SignaturePage &page = h.open();
  signatureXSpin(page)->setValue(c.x);
  signatureYSpin(page)->setValue(c.y);
  signatureScaleSpin(page)->setValue(c.step);
  EXPECT_EQ(h.preview()->geometry(), c.expected);
  // Each spin box writes its value into the settings as soon as it changes.
  EXPECT_EQ(h.settings.integer(Key::SignAxeX), c.x);
  EXPECT_EQ(h.settings.integer(Key::SignAxeY), c.y);
  EXPECT_EQ(h.settings.integer(Key::SignAmpl), c.step);
}

INSTANTIATE_TEST_SUITE_P(Signature, SignaturePreviewPlace,
                         ::testing::Values(PreviewCase{77, 44, 5, QRect(296, 146, 100, 50)},
                                           PreviewCase{0, 0, 1, QRect(0, 0, 35, 17)},
                                           PreviewCase{175, 80, 10, QRect(673, 266, 190, 95)},
                                           PreviewCase{26, 30, 6, QRect(100, 100, 118, 59)}));

TEST(SignaturePage, PreviewPercentOfEachStep) {
  // Steps 1 to 5 rise by 16 to reach 100, steps 6 to 10 rise by 18 to reach 190, and steps 0 and
  // 11, outside that range, give 0.
  const int expected[] = {0, 35, 51, 67, 83, 100, 118, 136, 154, 172, 190, 0};
  for (int step = 0; step <= 11; ++step) EXPECT_EQ(signaturePreviewPercent(step), expected[step]) << step;
}

TEST(SignaturePage, EmptiedPositionFieldBecomesZero) {
  SignatureHarness h;
  SignaturePage &page = h.open();
  h.face.show();
  retype(signatureYSpin(page), QString());
  // An emptied Y field shows 0 and stores "0" rather than an empty text.
  EXPECT_EQ(signatureYSpin(page)->text(), QStringLiteral("0"));
  EXPECT_EQ(h.settings.text(Key::SignAxeY), QStringLiteral("0"));
  retype(signatureXSpin(page), QStringLiteral("999"));
  // X is capped at 175, the same limit the stored X is brought down to in the last test.
  EXPECT_LE(signatureXSpin(page)->value(), 175);
}

struct SignatureResetCase {
  const char *button;  // "position" or "scale"
  QString question;
};

class SignatureReset : public ::testing::TestWithParam<SignatureResetCase> {};

TEST_P(SignatureReset, AsksFirstThenPutsTheOriginalValuesBack) {
  const SignatureResetCase &c = GetParam();
  SignatureHarness h;
  SignaturePage &page = h.open();
  // Values away from the defaults, so that a reset can be seen.
  signatureXSpin(page)->setValue(10);
  signatureYSpin(page)->setValue(20);
  signatureScaleSpin(page)->setValue(9);
  QPushButton *button = QByteArray(c.button) == "position" ? signaturePositionResetButton(page)
                                                           : signatureScaleResetButton(page);

  // The prompt's answers are queued before each click; No must leave every value as it was.
  h.prompts.answers = {PromptAnswer::No};
  button->click();
  EXPECT_EQ(h.settings.text(Key::SignAxeX), QStringLiteral("10"));
  EXPECT_EQ(h.settings.text(Key::SignAmpl), QStringLiteral("9"));

  h.prompts.answers = {PromptAnswer::Yes};
  button->click();
  const bool position = QByteArray(c.button) == "position";
  // Yes restores only the button's own group: position gives back X 77 and Y 44, scale gives back
  // step 5, and the other group keeps 10, 20 or 9.
  EXPECT_EQ(h.settings.text(Key::SignAxeX), position ? QStringLiteral("77") : QStringLiteral("10"));
  EXPECT_EQ(h.settings.text(Key::SignAxeY), position ? QStringLiteral("44") : QStringLiteral("20"));
  EXPECT_EQ(h.settings.text(Key::SignAmpl), position ? QStringLiteral("9") : QStringLiteral("5"));

  // One confirmation per click; it defaults to No, and only the first text is checked against the
  // six-line advice.
  ASSERT_EQ(h.prompts.shown.size(), 2);
  EXPECT_EQ(h.prompts.shown[0].title, QStringLiteral("Votre attention s'il vous plaît..."));
  EXPECT_EQ(h.prompts.shown[0].defaultAnswer, PromptAnswer::No);
  EXPECT_EQ(
      h.prompts.shown[0].text,
      expectedResetAdvice(
          QStringLiteral("également les données de ces réglages de disposition de signature."), c.question));
}

INSTANTIATE_TEST_SUITE_P(
    Signature, SignatureReset,
    ::testing::Values(
        SignatureResetCase{"position",
                           QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D'ORIGINE ?")},
        SignatureResetCase{"scale",
                           QStringLiteral("SOUHAITEZ-VOUS REMETTRE LA VALEUR D'AMPLITUDE D'ORIGINE ?")}));

TEST(SignaturePage, DoubleClickOnThePreviewAsksForThePage) {
  SignatureHarness h;
  h.open();
  // The double click goes to the preview on the face, not to the page, and reaches the hook
  // exactly once.
  doubleClick(h.preview());
  EXPECT_EQ(h.previewDoubleClicks, 1);
}

TEST(SignaturePage, PreviewLiesUnderTheFaceFieldsAndLeavesWithThePage) {
  SignatureHarness h;
  auto *field = new QLineEdit(&h.face);
  h.open();
  // The preview is a child of the face and comes before the line edit made earlier; Qt stacks
  // children in this order, so the preview lies beneath the face's fields.
  ASSERT_EQ(h.face.children().size(), 2);
  EXPECT_EQ(h.face.children().first(), h.preview());
  // Destroying the page alone takes the preview off the face and leaves the other field.
  h.page.reset();
  EXPECT_EQ(h.face.children(), QObjectList{field});
}

}  // namespace

// Before its fields are made, the page shows the stored signature on the face
// at its stored place, with a hand-edited place brought within the fields' range.
TEST(SignaturePage, ThePreviewFollowsTheSettingsBeforeTheFieldsAreMade) {
  SignatureHarness h;
  savePicture(h.inUser(QStringLiteral("sig.bmp")), 40, 20, Qt::blue);
  h.settings.setText(Key::PathSign, h.inUser(QStringLiteral("sig.bmp")));
  h.settings.setBoolean(Key::SignChecked, true);
  h.settings.setInteger(Key::SignAxeX, 500);
  h.settings.setInteger(Key::SignAxeY, 30);
  h.settings.setInteger(Key::SignAmpl, 1);
  // Opening the page only, with no fields made yet.
  SignaturePage &page = h.open();

  EXPECT_EQ(page.findChild<QSpinBox *>(), nullptr);
  // The stored X of 500 is already brought down to 175 and written back, before any field exists.
  EXPECT_EQ(h.settings.integer(Key::SignAxeX), 175);
  EXPECT_TRUE(h.preview()->isVisibleTo(&h.face));
  // Step 1 is 35 percent, so the 40 x 20 picture shows as 14 x 7 at 673, 100 (175 * 100 / 26 and
  // 30 * 100 / 30).
  EXPECT_EQ(h.preview()->geometry(), QRect(175 * 100 / 26, 100, 40 * 35 / 100, 20 * 35 / 100));

  EXPECT_TRUE(printSignatureBox(page)->isChecked());
  EXPECT_EQ(signatureXSpin(page)->value(), 175);
  signatureYSpin(page)->setValue(60);
  // Once the fields exist they still move the preview: Y 60 gives 60 * 100 / 30 = 200.
  EXPECT_EQ(h.preview()->y(), 200);
}
