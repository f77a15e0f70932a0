/*
 * Drives the program's look from the options menu: skins applied as the application style sheet,
 * the face and frame colours, the sounds switch, the tip of the day and a floating big-digits
 * window showing the amount. Values live in AppSettings; those that must persist at once go
 * through writeAtOnce, which opens the settings file, lets a lambda write keys and reports a
 * failed close. The big-digits window is made lazily, either ahead of time after the first paint
 * or on the first amount shown. Its settings page is built only when its fold-out tab is first
 * shown, and its signals are bound then.
 */
#include "ui/main/AppearanceCommands.h"

#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "accessories/Appearance.h"
#include "accessories/Skin.h"
#include "accessories/TipsOfTheDay.h"
#include "settings/AppSettings.h"
#include "ui/accessories/BigDigitsPage.h"
#include "ui/accessories/BigDigitsWindow.h"
#include "ui/accessories/TipDialog.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/widgets/BuiltOnShow.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/WinColor.h"

namespace {

// Asks for a font, then a colour; cancelling either returns nothing, so a font is never kept
// without its colour.
std::optional<BigDigitsFont> fontFromDialogs(QWidget *parent, const BigDigitsFont &initial) {
  QFont start(initial.name.trimmed());
  start.setPointSize(initial.size);
  start.setBold(initial.bold());
  start.setItalic(initial.italic());
  bool ok = false;
  const QFont font =
      QFontDialog::getFont(&ok, start, parent, AppearanceCommands::tr("Fonte de l'afficheur géant"));
  if (!ok) return std::nullopt;
  const QColor colour = QColorDialog::getColor(fromWinColor(initial.color), parent,
                                               AppearanceCommands::tr("Couleur de l'afficheur géant"));
  if (!colour.isValid()) return std::nullopt;
  BigDigitsFont chosen;
  chosen.name = font.family();
  // QFont::pointSize is -1 for a font sized in pixels, so the initial size is kept then.
  chosen.size = font.pointSize() > 0 ? font.pointSize() : initial.size;
  chosen.style = BigDigits::styleOf(font.bold(), font.italic());
  chosen.color = toWinColor(colour);
  return chosen;
}

}  // namespace

AppearanceCommands::AppearanceCommands(AppSettings &settings, const MainWindowServices &services,
                                       const Parts &parts)
    : QObject(parts.window),
      m_settings(settings),
      m_services(services),
      m_parts(parts),
      m_pageTab(new BuiltOnShow([] { return new BigDigitsPage; })) {
  QWidget *window = parts.window;
  // The dialog callbacks capture only the window, and tests may replace them after construction.
  chooseColour = [window](const QColor &initial, const QString &title) -> std::optional<QColor> {
    const QColor colour = QColorDialog::getColor(initial, window, title);
    if (!colour.isValid()) return std::nullopt;
    return colour;
  };
  chooseSkinFile = [window](const QString &folder) {
    return QFileDialog::getOpenFileName(window, Skin::chooserTitle(), folder,
                                        tr("Fichiers skin (*.skn *.SKN)"));
  };
  chooseBigDigitsFont = [window](const BigDigitsFont &initial) { return fontFromDialogs(window, initial); };
  m_parts.foldOut->addPage(m_pageTab, BigDigitsPage::tabTitle());
  buildMenu();
  // Colours are applied now; the page's binding waits until the page exists.
  showSettings();
  addTipEntry(m_parts.faceMenu);
}

void AppearanceCommands::buildMenu() {
  QMenu *options = m_parts.optionsMenu;
  // The entry opens the fold-out on the big-digits page and greys itself.
  m_bigDigitsEntry = options->addAction(tr("Affichage géant de la somme en chiffres"), this, [this] {
    m_parts.foldOut->openOn(m_pageTab);
    m_bigDigitsEntry->setEnabled(false);
  });
  m_bigDigitsEntry->setObjectName(QStringLiteral("ppmBigAffichage"));

  QMenu *skins = options->addMenu(tr("Habillage et skins"));
  skins->setObjectName(QStringLiteral("MenuHabillage"));
  skins->addAction(tr("Changer de skin"), this, &AppearanceCommands::changeSkin)
      ->setObjectName(QStringLiteral("ChangerSkin"));
  skins->addAction(tr("Retirer ou restituer le skin"), this, &AppearanceCommands::toggleSkin)
      ->setObjectName(QStringLiteral("VoirSkin"));
  QMenu *face = skins->addMenu(tr("Couleur du fond central"));
  face->addAction(tr("Personnaliser la couleur du fond"), this, &AppearanceCommands::customiseFaceColour)
      ->setObjectName(QStringLiteral("PersonnaliserFond"));
  face->addAction(tr("Annuler cette personnalisation"), this, &AppearanceCommands::resetFaceColour)
      ->setObjectName(QStringLiteral("AnnulColorPerso"));
  QMenu *frame = skins->addMenu(tr("Couleur du cadre"));
  frame->addAction(tr("Personnaliser la couleur du cadre"), this, &AppearanceCommands::customiseFrameColour)
      ->setObjectName(QStringLiteral("PersoColorFrame"));
  frame->addAction(tr("Annuler cette personnalisation"), this, &AppearanceCommands::resetFrameColour)
      ->setObjectName(QStringLiteral("AnnulColorPersoFrame"));

  // On the cheque, beside the button that turns it: the tool bar is full.
  auto *skinButton = new QToolButton(m_parts.face);
  skinButton->setObjectName(QStringLiteral("BtnLoadSkin"));
  skinButton->setText(tr("Skins"));
  skinButton->setToolTip(tr("Réserve directe de skins"));
  skinButton->setFocusPolicy(Qt::NoFocus);
  // Sits 60 pixels from the face's left edge and 30 above its bottom, 50 by 24.
  skinButton->setGeometry(60, ChequeFacePanel::Height - 30, 50, 24);
  connect(skinButton, &QToolButton::clicked, this, &AppearanceCommands::changeSkin);

  // The entry's checked state is passed as off, so a checked entry means sounds off.
  connect(m_parts.soundsEntry, &QAction::triggered, this, &AppearanceCommands::switchSounds);
}

void AppearanceCommands::showSettings() {
  applyColours();
  m_pageTab->whenBuilt([this](QWidget *) { bindPage(); });
}

BigDigitsPage *AppearanceCommands::bigDigitsPage() const {
  // The cast holds because the constructor's factory only ever makes a BigDigitsPage.
  return static_cast<BigDigitsPage *>(m_pageTab->content());
}

int AppearanceCommands::bigDigitsAlpha() const {
  // A stored 300 gives 255 and -5 gives 0.
  return std::clamp(m_settings.integer(Key::BigChiffres_TranspAlpha), 0, 255);
}

// The page shows the settings and keeps them from when it is first made.
void AppearanceCommands::bindPage() {
  BigDigitsPage *page = bigDigitsPage();
  page->showSettings(m_settings.boolean(Key::BigChiffres_Show), bigDigitsAlpha());
  connect(page, &BigDigitsPage::displayOffToggled, this, [this](bool off) {
    // The key is true when the display is switched off; showAmount and prepareBigDigits stop on
    // true.
    m_settings.setBoolean(Key::BigChiffres_Show, off);
    if (off && m_bigDigits) m_bigDigits->hide();
  });
  connect(page, &BigDigitsPage::alphaChanged, this, [this](int alpha) {
    m_settings.setInteger(Key::BigChiffres_TranspAlpha, alpha);
    // Page changes apply live and go into memory only, not to the settings file.
    if (m_bigDigits) m_bigDigits->setAlpha(alpha);
  });
  connect(page, &BigDigitsPage::fontRequested, this, &AppearanceCommands::configureBigDigitsFont);
  connect(page, &BigDigitsPage::fontResetRequested, this, &AppearanceCommands::resetBigDigitsFont);
}

void AppearanceCommands::writeAtOnce(const std::function<void(SettingsStore &)> &write) {
  SettingsStore store(m_services.folders.settingsFile());
  write(store);
  // The in-memory settings are kept even when the file cannot be closed; only an error is shown.
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}

// Skins

bool AppearanceCommands::applySkin(const QString &path) {
  const Skin::Loaded loaded = Skin::load(path);
  if (!loaded.ok()) {
    // On failure the current style sheet stays as it was.
    m_services.prompts->error(Skin::errorTitle(), loaded.error);
    return false;
  }
  useStyleSheet(loaded.styleSheet);
  return true;
}

void AppearanceCommands::useStyleSheet(const QString &styleSheet) {
  qApp->setStyleSheet(styleSheet);
  m_skinActive = true;
  // Only memory is updated here; changeSkin writes the path, and the flag is written with it only
  // when a skin is set aside.
  m_settings.setBoolean(Key::Skin, true);
}

// The stored skin; one that fails is set aside at once, so that the next
// start does not meet it again. A skin missing from the installation leaves
// the default look in silence at start.
void AppearanceCommands::applyStoredSkin(bool atStart) {
  // An empty path means the skin was set aside before.
  const QString path = Skin::filePath(m_settings.text(Key::PathSkin), m_services.folders.install);
  if (path.isEmpty()) {  // set aside before
    if (!atStart) m_services.prompts->information(Skin::errorTitle(), Skin::noneChosenText());
    return;
  }
  const Skin::Loaded loaded = Skin::load(path);
  if (loaded.ok()) {
    useStyleSheet(loaded.styleSheet);
    return;
  }
  // At start a missing file is silent and its path is kept, so the next start tries it again; any
  // other failure clears the path and the flag and writes both.
  if (atStart && !QFileInfo::exists(path)) return;
  m_settings.setText(Key::PathSkin, QString());
  m_settings.setBoolean(Key::Skin, false);
  writeAtOnce([this](SettingsStore &store) {
    m_settings.writeKey(store, Key::PathSkin);
    m_settings.writeKey(store, Key::Skin);
  });
  m_services.prompts->error(Skin::errorTitle(), loaded.error + Skin::setAsideText());
}

void AppearanceCommands::applySkinAtStart() {
  // The flag records whether a skin was on when the program last stored it.
  if (!m_settings.boolean(Key::Skin)) return;
  applyStoredSkin(true);
}

void AppearanceCommands::toggleSkin() {
  if (m_skinActive) {
    // An empty style sheet brings back the default look; the change stays in memory.
    qApp->setStyleSheet(QString());
    m_skinActive = false;
    m_settings.setBoolean(Key::Skin, false);
    return;
  }
  applyStoredSkin(false);
}

void AppearanceCommands::changeSkin() {
  // The chooser starts in the data folder; the path is written only once the skin has loaded.
  const QString path = chooseSkinFile(m_services.folders.data(QString()));
  if (path.isEmpty()) return;
  if (!applySkin(path)) return;
  m_settings.setText(Key::PathSkin, path);
  writeAtOnce([this](SettingsStore &store) { m_settings.writeKey(store, Key::PathSkin); });
}

// Colours

void AppearanceCommands::applyColours() {
  m_parts.face->setColours(m_settings.integer(Key::Back), m_settings.integer(Key::Frame));
  // The account band is optional and takes the face colour converted from its stored integer.
  if (m_parts.accountBand) m_parts.accountBand->setFaceColour(fromWinColor(m_settings.integer(Key::Back)));
}

void AppearanceCommands::customiseFaceColour() {
  const std::optional<QColor> colour =
      chooseColour(fromWinColor(m_settings.integer(Key::Back)), tr("Couleur du fond central"));
  if (colour) {
    m_settings.setInteger(Key::Back, toWinColor(*colour));
    writeAtOnce([this](SettingsStore &store) { m_settings.writeKey(store, Key::Back); });
  } else {
    // Cancelling reloads the stored value, with the in-memory one as the fallback; a reset not yet
    // written is undone this way.
    const SettingsStore store(m_services.folders.settingsFile());
    m_settings.setInteger(Key::Back,
                          AppSettings::storedInteger(store, Key::Back, m_settings.integer(Key::Back)));
  }
  applyColours();
}

void AppearanceCommands::resetFaceColour() {
  // The reset goes into memory only; the file still holds the custom colour until another write.
  m_settings.setInteger(Key::Back, Appearance::FaceColourWithoutCustom);
  applyColours();
}

void AppearanceCommands::customiseFrameColour() {
  const std::optional<QColor> colour =
      chooseColour(fromWinColor(m_settings.integer(Key::Frame)), tr("Couleur du cadre"));
  if (colour) {
    m_settings.setInteger(Key::Frame, toWinColor(*colour));
    writeAtOnce([this](SettingsStore &store) { m_settings.writeKey(store, Key::Frame); });
  } else {
    const SettingsStore store(m_services.folders.settingsFile());
    m_settings.setInteger(Key::Frame,
                          AppSettings::storedInteger(store, Key::Frame, m_settings.integer(Key::Frame)));
  }
  applyColours();
}

void AppearanceCommands::resetFrameColour() {
  m_settings.setInteger(Key::Frame, Appearance::FrameColourWithoutCustom);
  applyColours();
}

// Sounds

void AppearanceCommands::switchSounds(bool off) {
  // The key is true when sounds are off.
  m_settings.setBoolean(Key::Wav, off);
  if (off) {
    m_services.sounds->stop();
    m_services.prompts->notice(Appearance::soundsTitle(), Appearance::soundsOffText(),
                               Appearance::SoundsNoticeMilliseconds);
  } else {
    m_services.sounds->beep(Beep::Information);
    m_services.prompts->notice(Appearance::soundsTitle(), Appearance::soundsOnText(),
                               Appearance::SoundsNoticeMilliseconds);
  }
}

// Tip of the day

void AppearanceCommands::openTipAtStart() {
  if (m_services.tipAtStart && m_settings.boolean(Key::TipOfDay_Show)) openTip();
}

void AppearanceCommands::addTipEntry(QMenu *menu) {
  connect(TipDialog::addMenuEntry(menu), &QAction::triggered, this, &AppearanceCommands::openTip);
}

void AppearanceCommands::openTip() {
  // The tip is picked from the day of the year, 1 to 366.
  auto *dialog = new TipDialog(m_services.clock->now().date().dayOfYear(), m_parts.window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    // However the dialog ends, its show-again choice is stored and written at once.
    m_settings.setBoolean(Key::TipOfDay_Show, dialog->showAgain());
    writeAtOnce([this](SettingsStore &store) { m_settings.writeKey(store, Key::TipOfDay_Show); });
  });
  dialog->open();
}

// Big digits

void AppearanceCommands::showAmount(const QString &amountText) {
  // Switched off, the amount is not shown and the window is not made.
  if (m_settings.boolean(Key::BigChiffres_Show)) return;
  if (!m_bigDigits) createBigDigits();
  m_bigDigits->setDigitsFont(m_bigFont);
  m_bigDigits->setText(BigDigits::shownText(amountText));
  // Position and printer line are refreshed only when the display becomes visible.
  if (!m_bigDigits->isVisible()) {
    m_bigDigits->setPrinterLine(printerLine());
    placeBigDigits(m_bigDigits->pos());
    m_bigDigits->show();
  }
}

void AppearanceCommands::prepareBigDigitsAfterFirstPaint() {
  // A negative delay turns off preparing the display ahead.
  if (m_services.bigDigitsAfterPaintMilliseconds >= 0) m_parts.window->installEventFilter(this);
}

bool AppearanceCommands::eventFilter(QObject *watched, QEvent *event) {
  if (watched == m_parts.window && event->type() == QEvent::Paint) {
    // The filter is removed on the first paint, so the delay starts only once.
    m_parts.window->removeEventFilter(this);
    QTimer::singleShot(m_services.bigDigitsAfterPaintMilliseconds, this,
                       &AppearanceCommands::prepareBigDigits);
  }
  return QObject::eventFilter(watched, event);
}

void AppearanceCommands::prepareBigDigits() {
  // Nothing to do if the display already exists or is switched off.
  if (m_bigDigits || m_settings.boolean(Key::BigChiffres_Show)) return;
  createBigDigits();
  m_bigDigits->setDigitsFont(m_bigFont);
  m_bigDigits->ensurePolished();
  // Asking for winId creates the native window while the display stays hidden.
  m_bigDigits->winId();  // its platform window, still hidden
  m_bigDigits->drawCharactersAhead();
}

void AppearanceCommands::createBigDigits() {
  m_bigDigits = new BigDigitsWindow(m_parts.window);
  std::optional<QPoint> kept;
  // The font and the kept position come from the settings file through the same store helper.
  writeAtOnce([this, &kept](SettingsStore &store) {
    m_bigFont = BigDigits::fontAtCreation(store);
    kept = BigDigits::storedPosition(store);
  });
  placeBigDigits(kept);
  m_bigDigits->setAlpha(bigDigitsAlpha());
  // The panel opening over the display sends it out of the way.
  connect(m_parts.foldOut, &FoldOutPanel::opened, m_bigDigits, [this] {
    if (m_bigDigits->isVisible()) placeBigDigits(m_bigDigits->pos());
  });
  connect(m_bigDigits, &BigDigitsWindow::closedByUser, this, [this](QPoint place) {
    // The place is written whenever the user closes the display.
    writeAtOnce([place](SettingsStore &store) { BigDigits::writePosition(store, place); });
  });
  connect(m_bigDigits, &BigDigitsWindow::clicked, this, &AppearanceCommands::toggleFoldOutFromDisplay);
}

void AppearanceCommands::placeBigDigits(std::optional<QPoint> kept) {
  QWidget *window = m_parts.window;
  // The main window as it stands with its fold-out panel open.
  QRect mainWindow = window->frameGeometry();
  // A window shorter than the open panel is stretched to the panel's height: a height of 300 with
  // ExpandedHeight 500 grows the rectangle by 200; a taller window adds 0.
  mainWindow.setHeight(mainWindow.height() + std::max(0, FoldOutPanel::ExpandedHeight - window->height()));
  const QScreen *screen = window->screen();
  // Without a screen, the main window's rectangle serves as the whole area.
  const QRect screenArea = screen ? screen->availableGeometry() : mainWindow;
  m_bigDigits->move(
      BigDigits::placeClearOf(kept, m_bigDigits->frameGeometry().size(), mainWindow, screenArea));
}

void AppearanceCommands::toggleFoldOutFromDisplay() {
  // A click on the display folds an open panel, or opens it on the big-digits page.
  if (m_parts.foldOut->isOpen()) {
    m_parts.foldOut->fold();
    return;
  }
  m_parts.foldOut->openOn(m_pageTab);
  m_bigDigitsEntry->setEnabled(false);
}

void AppearanceCommands::closeBigDigits() {
  // A display prepared but never shown is not closed, so it stores no position.
  if (m_bigDigits && m_bigDigits->isVisible()) m_bigDigits->closeKeepingPlace();
}

void AppearanceCommands::configureBigDigitsFont() {
  // The fallback takes the window's font, a colour of 0 and the font's bold and italic style.
  const QFont own = m_parts.window->font();
  BigDigitsFont fallback;
  fallback.name = own.family();
  fallback.size = own.pointSize() > 0 ? own.pointSize() : fallback.size;
  fallback.color = 0;
  fallback.style = BigDigits::styleOf(own.bold(), own.italic());
  BigDigitsFont start;
  {
    // The store is scoped so it is closed before the dialogs open.
    const SettingsStore store(m_services.folders.settingsFile());
    start = BigDigits::storedFont(store, fallback);
  }
  if (const std::optional<BigDigitsFont> chosen = chooseBigDigitsFont(start)) {
    m_bigFont = *chosen;
    writeAtOnce([this](SettingsStore &store) { BigDigits::writeFont(store, m_bigFont); });
  } else {
    // Cancelling still reloads the stored font into memory.
    m_bigFont = start;
  }
}

void AppearanceCommands::resetBigDigitsFont() {
  // Nothing changes unless the user confirms; then the default font is written and a beep confirms
  // it.
  if (!m_services.prompts->confirm(BigDigits::resetTitle(), BigDigits::resetQuestion())) return;
  writeAtOnce([](SettingsStore &store) { BigDigits::writeDefaultFont(store); });
  m_bigFont = BigDigitsFont();
  m_services.sounds->beep(Beep::Information);
}

QString AppearanceCommands::printerLine() const {
  // Empty when no callback was given.
  return m_parts.printerLine ? m_parts.printerLine() : QString();
}

void AppearanceCommands::refreshPrinterLine() {
  // Before the display exists there is nothing to update; it takes the line when first shown.
  if (m_bigDigits) m_bigDigits->setPrinterLine(printerLine());
}
