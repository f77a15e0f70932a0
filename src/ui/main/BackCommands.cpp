/*
 * Shows and edits the back of the cheque in the main window, and prints it. BackCommands builds a
 * BackPanel the first time the back is shown and inserts it into the central layout just after the
 * face. It also builds the "Dos chèque" options page through BuiltOnShow. Showing the back hides
 * the face, turns the bank switches off and loads the lines and logo paths stored in the settings
 * file for the current format and account. Showing the front saves them first. m_loaded records
 * which format and account the panel holds, so followCurrentSlot can save the old back before
 * loading the new one. Printing runs in place, with an event filter on the application so that
 * Escape can cancel it.
 */
#include "ui/main/BackCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/AtomicFile.h"
#include "base/PictureTexts.h"
#include "formats/BankFormat.h"
#include "formats/FormatSelection.h"
#include "lists/RecordLists.h"
#include "print/BackFace.h"
#include "print/CentralTemplatePage.h"
#include "print/PrintTexts.h"
#include "qtdevice/PictureFile.h"
#include "qtdevice/QtPageDevice.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/lists/RecordListWindow.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/PrintPages.h"
#include "ui/print/BackOptionsPage.h"
#include "ui/print/BackPanel.h"
#include "ui/print/StubPanel.h"
#include "ui/widgets/BuiltOnShow.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// The translated name of a logo end, put into dialog titles and messages.
QString endName(LogoEnd end) {
  return end == LogoEnd::Top ? BackCommands::tr("haut") : BackCommands::tr("bas");
}

QString pictureFilter() {
  return BackCommands::tr("Fichiers images (*.bmp *.png *.jpg *.jpeg)");
}

// The default ChoosePicture. setPictureChooser can replace it without any change to openLogo.
QString openPictureDialog(QWidget *parent, const QString &title, const QString &folder,
                          const QString &filter) {
  return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

// The notice shown after openLogo copies a picture into the user folder; it names the logo end and
// that folder.
QString copiedNotice(LogoEnd end, const Folders &folders) {
  return PictureTexts::copiedNotice(BackCommands::tr("ce logo ") + endName(end), folders.user);
}

// The end name fills every %1, so the message leads to the Logos > Ouvrir entry for the same end
// as the missing file.
QString missingLogoText(LogoEnd end) {
  const QString name = endName(end);
  return BackCommands::tr(
             "Le chemin du logo %1 est introuvable !\r\n\r\nAfin de neutraliser ce message d'erreur :\r\n"
             "veuillez affecter une image BMP en logo %1,\r\nsuivant ce chemin :\r\n"
             "Clic droite dans cette interface du dos > Logos > Ouvrir > Logo %1\r\n"
             "et enfin, de choisir une nouvelle image BMP...")
      .arg(name);
}

// One text per ChequeBack line. lineEdited puts these on the panel when a line is typed while no
// format is chosen, which replaces what the user typed.
std::array<QString, ChequeBack::LineCount> guidanceLines() {
  return {
      BackCommands::tr("Veuillez déjà choisir un format bancaire."),
      BackCommands::tr("Ensuite les options de ce dos de chèque,"),
      BackCommands::tr("seront toutes opérationnelles ; y compris"),
      BackCommands::tr("la disposition de deux logos, haut et bas."),
  };
}

QString helpText() {
  return BackCommands::tr(
      "INFORMATIONS DOS DE CHEQUE\r\n\r\n"
      "Si vous tapez au moins un caractère, le bouton \"Imprimer\" apparaîtra.\r\n\r\n"
      "N'oubliez pas le menu contextuel (clic droite souris), afin de découvrir\r\n"
      "les diverses possibilités de réglage de cette interface du dos de chèques.\r\n\r\n"
      "Tous les formats bancaires et tous les comptes disposent de leurs\r\n"
      "propres mémoires des quatre lignes de libellés du dos de chèques,\r\n"
      "mais également valable ; pour le logo haut et le logo bas.\r\n\r\n"
      "Vous avez réalisé un logo en image BMP, auquel figure également le numéro de votre compte bancaire "
      "?\r\n"
      "Et vous souhaitez tout de même, ne rien inscrire sur les lignes ; mais que le bouton \"Imprimer\" "
      "soit "
      "visible ?\r\n"
      "Il vous suffit tout simplement d'ajouter un signe \"espace\" sur une seule des trois lignes en tapant "
      " "
      ": Alt + 0160.\r\n"
      "Ce sera mémorisé lors du prochain lancement de ce programme, et le bouton \"Imprimer\" deviendra "
      "visible.");
}

}  // namespace

// m_choosePicture starts as the file dialog. The tab is registered now, but its page is only built
// when the tab is first asked for its content. The builder lambda stores the page in m_page, so
// page() and the logoChanged connection rely on it having run.
BackCommands::BackCommands(AppSettings &settings, const MainWindowServices &services,
                           const FormatSelector &formats, Parts parts, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_parts(std::move(parts)),
      m_window(window),
      m_choosePicture(openPictureDialog) {
  m_pageTab = new BuiltOnShow([this] {
    m_page = new BackOptionsPage(*m_services.prompts);
    connect(m_page, &BackOptionsPage::logoChanged, this, &BackCommands::placeLogo);
    return m_page;
  });
  const QString title = tr("Dos chèque");
  // With PrintPages present the tab goes before its signature page; otherwise it is added to the
  // fold-out panel.
  if (m_parts.printPages) {
    m_parts.printPages->insertBeforeSignature(m_pageTab, title);
  } else {
    m_parts.foldOut->addPage(m_pageTab, title);
  }
  addFrontTurnButton();
  addMenuEntries(m_parts.optionsMenu);
}

// The "Verso" button sits at the bottom left of the face. Its top is Height - 30, so 6 pixels stay
// below the 24-pixel-high button. NoFocus stops a click from taking focus away from the cheque
// fields.
void BackCommands::addFrontTurnButton() {
  m_frontTurnButton = new QToolButton(m_parts.face);
  m_frontTurnButton->setObjectName(QStringLiteral("btnRetournerVerso"));
  m_frontTurnButton->setText(tr("Verso"));
  m_frontTurnButton->setToolTip(tr("Retourner le chèque...       F2"));
  m_frontTurnButton->setFocusPolicy(Qt::NoFocus);
  m_frontTurnButton->setGeometry(6, ChequeFacePanel::Height - 30, 50, 24);
  connect(m_frontTurnButton, &QToolButton::clicked, this, &BackCommands::showBack);
}

// Every use of the panel goes through here, so the first call creates it, places it and binds its
// signals.
BackPanel *BackCommands::panel() {
  if (!m_panel) buildPanel();
  return m_panel;
}

// Asking the tab for its content runs the builder lambda from the constructor, and that lambda is
// what sets m_page; the return depends on that side effect.
BackOptionsPage *BackCommands::page() {
  if (!m_page) m_pageTab->content();
  return m_page;
}

void BackCommands::buildPanel() {
  // Created hidden; showBack reveals it. The index after the face puts the panel directly below
  // it, centred, with no stretch.
  m_panel = new BackPanel;
  m_panel->hide();
  m_parts.centralLayout->insertWidget(m_parts.centralLayout->indexOf(m_parts.face) + 1, m_panel, 0,
                                      Qt::AlignHCenter);
  bindPanel();
}

void BackCommands::bindPanel() {
  // The font toggle is both saved as a setting and applied at once. The custom font name is only
  // used when the toggle is on, through backFontName.
  m_panel->showFontChosen(m_settings.boolean(Key::FontDosCustom));
  connect(m_panel, &BackPanel::fontChoiceToggled, this, [this](bool on) {
    m_settings.setBoolean(Key::FontDosCustom, on);
    m_panel->setLineFont(backFontName(on, m_settings.text(Key::FontName)));
  });
  connect(m_panel, &BackPanel::lineEdited, this, &BackCommands::lineEdited);
  connect(m_panel, &BackPanel::keyTyped, this,
          [this] { playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son007); });
  connect(m_panel, &BackPanel::lineErased, this,
          [this] { playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son003); });
  // A double click on a logo and the settings request both open or close the same "Dos chèque"
  // page in the fold-out panel.
  connect(m_panel, &BackPanel::logoDoubleClicked, this, [this] { m_parts.foldOut->toggle(m_pageTab); });
  connect(m_panel, &BackPanel::frontRequested, this, &BackCommands::showFront);
  connect(m_panel, &BackPanel::helpRequested, this, &BackCommands::showHelp);
  connect(m_panel, &BackPanel::printRequested, this, &BackCommands::printBack);
  connect(m_panel, &BackPanel::openLogoRequested, this, &BackCommands::openLogo);
  connect(m_panel, &BackPanel::removeLogoRequested, this, &BackCommands::removeLogo);
  connect(m_panel, &BackPanel::settingsRequested, this, [this] { m_parts.foldOut->toggle(m_pageTab); });
  connect(m_panel, &BackPanel::profilesRequested, this, &BackCommands::chooseProfile);

  // The placement chosen from the menu shows here too.
  QMenu *placements = m_parts.placementMenu;
  connect(m_panel, &BackPanel::placementMenuRequested, placements,
          [placements](const QPoint &globalPos) { placements->popup(globalPos); });
  // A placement picked from the shared menu refreshes the print controls only while the back is on
  // show with those controls visible, so the placement they show stays current.
  connect(placements, &QMenu::triggered, this, [this] {
    if (backShown() && m_panel->printControlsShown()) showPrintControls();
  });
}

void BackCommands::printKeyPressed() {
  // Ignored when the back is hidden or its print controls are not shown, which is when nothing has
  // been typed.
  if (backShown() && m_panel->printControlsShown()) printBack();
}

void BackCommands::addMenuEntries(QMenu *optionsMenu) {
  optionsMenu->addSeparator();
  // F2 shows the back and F3 the front. The toggle entry has no key of its own.
  QAction *back = optionsMenu->addAction(tr("Voir le dos du chèque"), this, &BackCommands::showBack);
  back->setObjectName(QStringLiteral("MenuVoirDos"));
  back->setShortcut(QKeySequence(Qt::Key_F2));
  QAction *front = optionsMenu->addAction(showFrontCaption(), this, &BackCommands::showFront);
  front->setObjectName(QStringLiteral("MenuVoirRecto"));
  front->setShortcut(QKeySequence(Qt::Key_F3));
  QAction *toggle = optionsMenu->addAction(tr("Retourner le chèque"), this, &BackCommands::turnOver);
  toggle->setObjectName(QStringLiteral("MenuRetourner"));
  // The keys work while the menu is closed.
  m_window->addAction(back);
  m_window->addAction(front);
  // The template entry does not depend on which side is shown.
  optionsMenu
      ->addAction(tr("Imprimer le gabarit d'impression centrale"), this,
                  &BackCommands::printCentralTemplatePage)
      ->setObjectName(QStringLiteral("ItemGabarit"));
}

// False until the panel exists, so asking does not build it.
bool BackCommands::backShown() const {
  return m_panel != nullptr && !m_panel->isHidden();
}

// A slot is the current format paired with the Compte setting. With no format chosen the result is
// empty, which later stops saving and opening logos.
std::optional<BackCommands::Slot> BackCommands::currentSlot() const {
  const std::optional<FormatId> id = m_formats.currentFormat();
  if (!id) return std::nullopt;
  return Slot{*id, m_settings.integer(Key::Compte)};
}

void BackCommands::setSwitchesEnabled(bool enabled) {
  // Either callback may be empty, and each is called only when set.
  if (m_parts.enableBankChoice) m_parts.enableBankChoice(enabled);
  if (m_parts.enableShortcuts) m_parts.enableShortcuts(enabled);
}

void BackCommands::turnOver() {
  if (backShown()) {
    showFront();
  } else {
    showBack();
  }
}

void BackCommands::showBack() {
  if (backShown()) return;
  // The page of the face being left folds away with it.
  if (m_parts.printPages && m_parts.printPages->signatureShown()) m_parts.foldOut->fold();
  m_parts.face->hide();
  panel()->show();
  m_parts.stub->setFrontShown(false);
  setSwitchesEnabled(false);
  loadBack();
}

void BackCommands::showFront() {
  if (!backShown()) return;
  // The save happens before the paths are cleared, because saveBack decides from m_topPath,
  // m_bottomPath and m_content whether there is anything to store.
  saveBack();
  m_topPath.clear();
  m_bottomPath.clear();
  setSwitchesEnabled(true);
  // The fold-out is only folded when the page it shows is the "Dos chèque" tab; other pages stay
  // open.
  if (m_parts.foldOut->shows(m_pageTab)) m_parts.foldOut->fold();
  panel()->hide();
  m_parts.face->show();
  m_parts.stub->setFrontShown(true);
  m_parts.face->focusAmount();
}

void BackCommands::loadBack() {
  // Skipped while the interfaceReady callback reports false; with no callback set the load always
  // goes ahead.
  if (m_parts.interfaceReady && !m_parts.interfaceReady()) return;
  panel()->setLineFont(backFontName(panel()->fontChosen(), m_settings.text(Key::FontName)));
  // The panel and paths are reset before reading, so a slot with nothing stored shows blank lines
  // and no logos rather than the previous slot's.
  panel()->setLines({});
  m_topPath.clear();
  m_bottomPath.clear();
  panel()->focusFirstLine();
  // m_loaded is set even when the settings hold no back for this slot, so a later save can write
  // one.
  m_loaded = currentSlot();
  if (!m_loaded) {
    panel()->showFormatLine(tr("Format en cours : <non affecté>"));
  } else {
    const SettingsStore store(m_services.folders.settingsFile());
    if (const std::optional<ChequeBack> back = readChequeBack(store, m_loaded->format, m_loaded->account)) {
      panel()->setLines(back->lines);
      m_topPath = back->top.path;
      m_bottomPath = back->bottom.path;
      page()->showLogos(*back);
    }
    panel()->showFormatLine(tr("Format en cours : ") +
                            displayName(m_loaded->format, AdaptableLabels::fromSettings(m_settings)));
  }
  // m_content is only cleared when the loaded back is fully empty. A back that holds lines or a
  // logo keeps the flag as it was.
  if (!panel()->anyLineHolds() && m_topPath.isEmpty() && m_bottomPath.isEmpty()) m_content = false;
  showPrintControls();
  // Both ends are checked with reportMissing set, so a stored path whose file has gone produces
  // one error per end at each load.
  refreshLogo(LogoEnd::Top, true);
  refreshLogo(LogoEnd::Bottom, true);
  updateLogoEntries();
}

void BackCommands::saveBack() {
  if (m_parts.interfaceReady && !m_parts.interfaceReady()) return;
  // Nothing is written without a loaded slot. Nothing is written either when both logo paths are
  // empty and no line was edited under a format. Example: opening the back of an unused account
  // and turning it back writes nothing, because m_content stays false and both paths stay empty.
  if (!m_loaded || (m_topPath.isEmpty() && m_bottomPath.isEmpty() && !m_content)) return;
  ChequeBack back;
  back.lines = panel()->lines();
  back.top = page()->logo(LogoEnd::Top);
  back.bottom = page()->logo(LogoEnd::Bottom);
  SettingsStore store(m_services.folders.settingsFile());
  writeChequeBack(store, m_loaded->format, m_loaded->account, back);
  // A failed close reports the store's error but does not undo the panel state.
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}

void BackCommands::followCurrentSlot() {
  // The optional slots compare both format and account. If either differs while the back shows,
  // the old slot (still in m_loaded) is saved, then the new one is loaded.
  if (!backShown() || currentSlot() == m_loaded) return;
  saveBack();
  loadBack();
}

void BackCommands::lineEdited() {
  // Without a format the typed text is replaced by the guidance lines and m_content stays false,
  // so saveBack does not keep them.
  if (!m_formats.currentFormat()) {
    panel()->setLines(guidanceLines());
    m_content = false;
    return;
  }
  m_content = true;
  showPrintControls();
}

// A profile chosen while the back shows becomes its four endorsement lines,
// dated today.
void BackCommands::chooseProfile() {
  // The profile is picked from the encashment list in the user folder. The back must still be on
  // show when the dialog returns; otherwise the choice is dropped.
  const std::optional<ListRecord> profile = chooseFromRecordList(
      RecordListKind::EncashmentProfiles, m_services.folders.inUser(RecordListFile::FileName),
      *m_services.sounds, *m_services.prompts, false, m_parts.face->window());
  if (!profile || !backShown()) return;
  // The date uses the French short format of the date taken from the services' clock.
  const QString today = QLocale(QLocale::French, QLocale::France)
                            .toString(m_services.clock->now().date(), QLocale::ShortFormat);
  panel()->setLines(endorsementLines(*profile, panel()->fontChosen(), today));
  // Passing through lineEdited applies the same format check and m_content rule as typing.
  lineEdited();
}

void BackCommands::showPrintControls() {
  // The print controls appear only when some line holds text, with the placement read from the
  // Orientation setting.
  panel()->showPrintControls(panel()->anyLineHolds(),
                             placementFromCode(m_settings.integer(Key::Orientation)));
}

// The picture of a logo path on the panel; a path whose file is gone is told.
void BackCommands::refreshLogo(LogoEnd end, bool reportMissing) {
  const QString &path = logoPath(end);
  const QFileInfo file(path);
  // A path counts as missing when it is set but is not a regular file, or the file is empty. An
  // empty path is not an error; it just clears the picture.
  if (!path.isEmpty() && (!file.isFile() || file.size() == 0) && reportMissing) {
    m_services.prompts->error(tr("ERREUR FICHIER INTROUVABLE"), missingLogoText(end));
  }
  panel()->setLogoPicture(end, path.isEmpty() ? QImage() : readPicture(path).image);
  placeLogo(end);
}

// The position comes from the options page, which also calls this on logoChanged; building the
// page here is what page() allows.
void BackCommands::placeLogo(LogoEnd end) {
  panel()->placeLogo(end, page()->logo(end));
}

// Passes whether a format is chosen and whether each end currently has a path.
void BackCommands::updateLogoEntries() {
  const bool chosen = m_formats.currentFormat().has_value();
  panel()->enableLogoEntries(chosen, !m_topPath.isEmpty(), !m_bottomPath.isEmpty());
}

void BackCommands::openLogo(LogoEnd end) {
  // Needs a loaded slot, since the chosen path is written under that slot.
  if ((m_parts.interfaceReady && !m_parts.interfaceReady()) || !m_loaded) return;
  const QString title = tr("Ouvrir le fichier image .BMP du logo %1...").arg(endName(end));
  const QString chosen = m_choosePicture(m_window, title, m_services.folders.desktop, pictureFilter());
  if (chosen.isEmpty()) return;
  // The picture is read before anything is copied, so an unreadable file never reaches the user
  // folder.
  const PictureRead picture = readPicture(chosen);
  if (!picture.ok()) {
    m_services.prompts->error(tr("Ouverture image logo..."),
                              tr("Cette image ne peut être lue (BMP, PNG ou JPEG attendu) :\r\n\r\n") +
                                  QDir::toNativeSeparators(chosen) + QStringLiteral("\r\n") + picture.reason +
                                  u'.');
    return;
  }
  // The copy keeps the file's name in the user folder, and an existing file of that name becomes
  // the copy. Equal canonical paths mean the chosen file already is that copy, so no copy is made.
  // A copy that does not exist yet has an empty canonical path, so it always differs from the
  // chosen file.
  const QString copy = m_services.folders.inUser(QFileInfo(chosen).fileName());
  if (QFileInfo(copy).canonicalFilePath() != QFileInfo(chosen).canonicalFilePath()) {
    QDir().mkpath(m_services.folders.user);
    const FileWrite copied = copyFileAtomically(chosen, copy);
    if (!copied.ok) {
      m_services.prompts->error(tr("Ouverture image logo..."), PictureTexts::copyFailed(copy, copied.reason));
      return;
    }
  }
  // The new path is shown without the missing-file check, then only this end's path is written
  // under the loaded slot at once, without waiting for saveBack.
  logoPath(end) = copy;
  refreshLogo(end, false);
  updateLogoEntries();
  m_services.prompts->information(tr("Ouverture image logo..."), copiedNotice(end, m_services.folders));
  SettingsStore store(m_services.folders.settingsFile());
  writeLogoPath(store, m_loaded->format, m_loaded->account, end, copy);
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}

void BackCommands::removeLogo(LogoEnd end) {
  // The panel is cleared even with no slot loaded; the settings only change when one is.
  logoPath(end).clear();
  panel()->setLogoPicture(end, QImage());
  updateLogoEntries();
  if (!m_loaded) return;
  SettingsStore store(m_services.folders.settingsFile());
  writeLogoPath(store, m_loaded->format, m_loaded->account, end, QString());
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
}

void BackCommands::showHelp() {
  m_services.prompts->information(QStringLiteral("Ondrevo"), helpText());
}

void BackCommands::printBack() {
  // m_printing blocks a second run, which could otherwise start from the events processed inside
  // the cancel callback.
  if (m_printing) return;
  m_services.sounds->beep(Beep::Information);
  if (m_services.prompts->message(
          tr("Lancement de l'Impression..."), tr("Votre chèque est-il correctement inséré sur son dos ?"),
          PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::Yes) != PromptAnswer::Yes) {
    return;
  }
  // The logos are taken from the page together with the current paths. The copy count, placement,
  // offsets and stub choice are read now, before printing starts.
  BackPrint print;
  print.back.lines = panel()->lines();
  print.back.top = page()->logo(LogoEnd::Top, m_topPath);
  print.back.bottom = page()->logo(LogoEnd::Bottom, m_bottomPath);
  print.fontName = backFontName(panel()->fontChosen(), m_settings.text(Key::FontName));
  print.copies = panel()->copies();
  print.placement = placementFromCode(m_settings.integer(Key::Orientation));
  print.offsets = PlacementOffsets::fromSettings(m_settings);
  print.stub = m_parts.stub->stubIncluded();

  const PrintTarget target = m_parts.printTarget();
  std::unique_ptr<QtPageDevice> device = QtPageDevice::forTarget(target);
  m_printing = true;
  m_cancelRequested = false;
  qApp->installEventFilter(this);
  // printBackPage calls this callback while printing. Each call processes pending events, so
  // Escape reaches the filter and the returned flag can stop the job.
  const PrintOutcome outcome = printBackPage(print, *device, [this] {
    QApplication::processEvents();
    return m_cancelRequested;
  });
  // The filter is removed and the flag cleared before the outcome is reported, so key presses
  // behave normally again during the report.
  qApp->removeEventFilter(this);
  m_printing = false;
  panel()->focusFirstLine();
  m_parts.report(outcome, target);
}

void BackCommands::printCentralTemplatePage() {
  m_services.sounds->beep(Beep::Information);
  // Unlike the back, this question defaults to No.
  if (m_services.prompts->message(centralTemplateCaption(), centralTemplateQuestion(), PromptIcon::Question,
                                  PromptButtons::YesNo, PromptAnswer::No) != PromptAnswer::Yes) {
    return;
  }
  const PrintTarget target = m_parts.printTarget();
  std::unique_ptr<QtPageDevice> device = QtPageDevice::forTarget(target);
  m_parts.report(printCentralTemplate(*device), target);
}

// Escape while the back prints cancels it.
bool BackCommands::eventFilter(QObject *watched, QEvent *event) {
  // Escape is swallowed only while printing. Every other event, and Escape at any other time, goes
  // to QObject's default handling.
  if (m_printing && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    m_cancelRequested = true;
    return true;
  }
  return QObject::eventFilter(watched, event);
}
