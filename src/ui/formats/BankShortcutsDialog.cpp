/*
 * Implements the window that configures the bank shortcuts. It has a row of picture cells, one per
 * position, a link that opens the picture chooser, lists for position and format, a preview,
 * "Valider" and "Aide". Choosing a readable picture sets m_source and the preview; once a picture,
 * a position and a format are all chosen, "Valider" becomes enabled. Validating reads the picture
 * again, copies it into the user folder, writes the settings, then shows the cell and calls the
 * shortcutStored hook. Clicking a configured cell asks for confirmation, removes the shortcut from
 * the settings, hides the cell and calls shortcutRemoved. m_configured records which cells hold a
 * shortcut.
 */
#include "ui/formats/BankShortcutsDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "base/AtomicFile.h"
#include "base/PictureTexts.h"
#include "base/Prompts.h"
#include "base/Sounds.h"
#include "settings/SettingsStore.h"
#include "ui/formats/BankShortcutBar.h"

namespace {

// A label that reports a left click, for the link text and the picture cells.
class ClickLabel final : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  void mousePressEvent(QMouseEvent *event) override {
    // The base handler runs first, and the callback fires only for the left button.
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && clicked) clicked();
  }
};

// The cell is 6 pixels larger than the glyph, 25 + 6 = 31, leaving room for the sunken frame.
constexpr int kCellSize = BankShortcutBar::GlyphSize + 6;
constexpr std::array<const char16_t *, BankShortcuts::Count> kCellNames = {
    u"ImageUne", u"ImageDeux", u"ImageTrois", u"ImageQuatre", u"ImageCinq", u"ImageSix", u"ImageSept"};

QString errorTitle() {
  return BankShortcutsDialog::tr("Erreur...");
}

QString notStored() {
  // Appended after an error text; the leading line breaks leave a blank line before it.
  return BankShortcutsDialog::tr("\r\n\r\nCe raccourci n'a pas été mémorisé.");
}

QString unreadablePicture(const QString &path, const QString &reason) {
  return PictureTexts::unreadable(path) + QStringLiteral("\r\n") + reason + u'.';
}

QString openPictureDialog(QWidget *parent, const QString &filter) {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // Falls back to the home folder when no desktop location is known.
  if (desktop.isEmpty()) desktop = QDir::homePath();
  return QFileDialog::getOpenFileName(parent, BankShortcutsDialog::tr("Image du raccourci"), desktop, filter);
}

QLabel *pictureCellLabel(QWidget *parent) {
  auto *cell = new ClickLabel(parent);
  cell->setFixedSize(kCellSize, kCellSize);
  cell->setFrameShape(QFrame::Panel);
  cell->setFrameShadow(QFrame::Sunken);
  cell->setAlignment(Qt::AlignCenter);
  return cell;
}

}  // namespace

BankShortcutsDialog::BankShortcutsDialog(QString settingsFile, QString userFolder, Prompts &prompts,
                                         Sounds &sounds, Hooks hooks, QWidget *parent)
    : QDialog(parent),
      m_settingsFile(std::move(settingsFile)),
      m_userFolder(std::move(userFolder)),
      m_prompts(prompts),
      m_sounds(sounds),
      m_hooks(std::move(hooks)) {
  setObjectName(QStringLiteral("RaccourcisBq"));
  setWindowTitle(tr("Setp raccourcis aux formats bancaires"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // Without a chooser hook, the file dialog on the desktop is used.
  if (!m_hooks.choosePicture) m_hooks.choosePicture = openPictureDialog;

  auto *title = new QLabel(tr("Chemin des raccourcis de formats bancaires à mémoriser"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);

  auto *link =
      new ClickLabel(tr("Chercher une image BMB en 22x22 pixels, par exemple sur votre bureau..."), this);
  link->setObjectName(QStringLiteral("ChercherBMP"));
  link->setToolTip(tr("Première étape : choisir une image BMP représentative du format bancaire choisi"));
  link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  link->setCursor(Qt::PointingHandCursor);
  link->clicked = [this] { searchPicture(); };
  m_searchLink = link;

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(buildPictureRow());
  layout->addWidget(m_searchLink);
  layout->addWidget(buildChoices());
  // The window's size follows its content, so showing or hiding the row resizes it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The cells are filled only after buildPictureRow has created them; "Valider" starts disabled
  // because m_source is empty and both lists have no selection.
  loadPictureCells();
  updateValidateButton();
}

QWidget *BankShortcutsDialog::buildPictureRow() {
  m_row = new QWidget(this);
  m_row->setObjectName(QStringLiteral("PictureRow"));
  auto *row = new QHBoxLayout(m_row);
  row->setContentsMargins(0, 0, 0, 0);
  for (int position = BankShortcuts::FirstPosition; position <= BankShortcuts::LastPosition; ++position) {
    auto *column = new QVBoxLayout;
    auto *number = new QLabel(QString::number(position), m_row);
    number->setAlignment(Qt::AlignCenter);
    QLabel *cell = pictureCellLabel(m_row);
    cell->setObjectName(QString::fromUtf16(kCellNames[size_t(position - 1)]));
    cell->setAccessibleName(tr("Image du raccourci %1").arg(position));
    // The cast holds because pictureCellLabel always makes a ClickLabel.
    static_cast<ClickLabel *>(cell)->clicked = [this, position] { pictureCellClicked(position); };
    // A hidden cell keeps its place in the row.
    QSizePolicy policy = cell->sizePolicy();
    // Keeping the size of hidden cells stops the shown ones from shifting left.
    policy.setRetainSizeWhenHidden(true);
    cell->setSizePolicy(policy);
    cell->hide();
    m_cells[size_t(position - 1)] = cell;
    column->addWidget(number);
    column->addWidget(cell, 0, Qt::AlignHCenter);
    row->addLayout(column);
  }
  return m_row;
}

QWidget *BankShortcutsDialog::buildChoices() {
  auto *box = new QWidget(this);
  auto *form = new QFormLayout(box);
  form->setContentsMargins(0, 0, 0, 0);
  m_positionList = new QComboBox(box);
  m_positionList->setObjectName(QStringLiteral("cbbNumero"));
  m_positionList->addItems(BankShortcuts::positionListItems());
  // An index of -1 leaves no selection, so "Valider" stays disabled until the user picks.
  m_positionList->setCurrentIndex(-1);
  m_positionList->setToolTip(tr("Deuxième étape : choisir l'ordre de raccourci de 1 à 7"));
  m_formatList = new QComboBox(box);
  m_formatList->setObjectName(QStringLiteral("cbbFormatBq"));
  m_formatList->addItems(BankShortcuts::formatListItems());
  m_formatList->setCurrentIndex(-1);
  m_formatList->setMaxVisibleItems(BankShortcuts::ListedNumberCount);
  m_formatList->setToolTip(tr("Troisième étape, choisir le format bancaire correspondant à ce raccourci"));
  form->addRow(tr("Son ordre de raccourci :"), m_positionList);
  form->addRow(tr("Son format bancaire :"), m_formatList);
  connect(m_positionList, &QComboBox::currentIndexChanged, this, &BankShortcutsDialog::updateValidateButton);
  connect(m_formatList, &QComboBox::currentIndexChanged, this, &BankShortcutsDialog::updateValidateButton);

  m_preview = pictureCellLabel(box);
  m_preview->setObjectName(QStringLiteral("ImageApercu"));
  m_validateButton = new QPushButton(tr("Valider"), box);
  m_validateButton->setObjectName(QStringLiteral("btnAfficheBMP"));
  m_validateButton->setToolTip(
      tr("Dernière étape, celle de validation de ce raccourci ; l'image choisie sera affichée et "
         "mémorisée en barre des outils"));
  connect(m_validateButton, &QPushButton::clicked, this, &BankShortcutsDialog::validateShortcut);
  m_helpButton = new QPushButton(tr("Aide"), box);
  m_helpButton->setObjectName(QStringLiteral("BtnAideInterfaceRacBq"));
  m_helpButton->setToolTip(tr("Aide de cette interface des raccourcis bancaires..."));
  // Keeps "Aide" from becoming the default button that Enter would press.
  m_helpButton->setAutoDefault(false);
  connect(m_helpButton, &QPushButton::clicked, this, &BankShortcutsDialog::showHelp);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(m_preview);
  buttons->addStretch();
  buttons->addWidget(m_validateButton);
  buttons->addWidget(m_helpButton);
  form->addRow(buttons);
  return box;
}

QString BankShortcutsDialog::helpText() {
  return tr(
      "PRINCIPE DE FONCTIONNEMENT\r\n\r\n"
      "Pour ajouter un raccourci, effectuer ces quatre opérations :\r\n\r\n"
      "1. cliquer sur la ligne vous invitant à chercher une image BMP en 22x22,\r\n"
      "2. choisir l'ordre de votre raccourci en ouvrant la boîte de ces choix,\r\n"
      "3. choisir votre format bancaire en ouvrant la boîte de ces choix,\r\n"
      "4. enfin, cliquer sur la bouton de validation devenant alors visible.\r\n\r\n"
      "Pour supprimer un raccourci, cliquer sur l'image correspondante.\r\n"
      "Ces images, sont enregistrées dans un dossier utilisateur personnel.\r\n"
      "Elles seront conservées ; même si Ondrevo est désinstallé ;\r\n"
      "et même si elles ont été supprimées en raccourcis.");
}

QString BankShortcutsDialog::pictureFilter() {
  return tr("Fichier image (*.bmp *.BMP *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)");
}

// The row shows only once the settings file has the section, each configured
// position with its picture.
void BankShortcutsDialog::loadPictureCells() {
  const SettingsStore store(m_settingsFile);
  // The row stays hidden until the settings file has the shortcuts section.
  m_row->setVisible(store.sectionExists(BankShortcuts::section()));
  const BankShortcuts::Pictures pictures = BankShortcuts::readPictures(store);
  for (int position = BankShortcuts::FirstPosition; position <= BankShortcuts::LastPosition; ++position) {
    const std::optional<QString> &path = pictures[size_t(position - 1)];
    if (!path) continue;
    QString reason;
    showInCell(position, readShortcutPicture(*path, &reason));
  }
}

// A configured position whose picture cannot be read shows "?" so that it can
// still be removed.
void BankShortcutsDialog::showInCell(int position, const QImage &picture) {
  QLabel *cell = pictureCell(position);
  if (picture.isNull()) {
    cell->setPixmap({});
    cell->setText(QStringLiteral("?"));
  } else {
    cell->setText({});
    cell->setPixmap(QPixmap::fromImage(shortcutGlyph(picture)));
  }
  cell->show();
  // Set even for a "?" cell, so that an unreadable shortcut can still be removed.
  m_configured[size_t(position - 1)] = true;
}

void BankShortcutsDialog::searchPicture() {
  const QString chosen = m_hooks.choosePicture(this, pictureFilter());
  // An empty path means the chooser was cancelled; the earlier choice stays.
  if (chosen.isEmpty()) return;
  QString reason;
  const QImage picture = readShortcutPicture(chosen, &reason);
  // On failure m_source and the preview keep the previous picture.
  if (picture.isNull()) {
    m_prompts.error(errorTitle(), unreadablePicture(chosen, reason));
  } else {
    m_source = chosen;
    m_preview->setPixmap(QPixmap::fromImage(shortcutGlyph(picture)));
  }
  updateValidateButton();
}

void BankShortcutsDialog::updateValidateButton() {
  m_validateButton->setEnabled(!m_source.isEmpty() && m_positionList->currentIndex() >= 0 &&
                               m_formatList->currentIndex() >= 0);
}

// The picture is read again: the file may have changed since it was chosen.
// Nothing is stored unless it reads, its copy is complete and the settings
// file took both keys.
void BankShortcutsDialog::validateShortcut() {
  // Returns at once unless a picture, a position and a format are all chosen.
  if (!m_validateButton->isEnabled()) return;
  // The list index is zero-based, so index 0 is position 1; the format number is the list index
  // itself.
  const int position = m_positionList->currentIndex() + 1;
  const int number = m_formatList->currentIndex();
  QString reason;
  const QImage picture = readShortcutPicture(m_source, &reason);
  if (picture.isNull()) {
    m_prompts.error(errorTitle(), unreadablePicture(m_source, reason) + notStored());
    return;
  }
  // The copy takes the source's file name in the user folder: "pics/bq.bmp" becomes m_userFolder +
  // "/bq.bmp".
  const QString copy = m_userFolder + u'/' + QFileInfo(m_source).fileName();
  if (!copyIntoUserFolder(copy)) return;
  const bool written = writeSettings(
      [&](SettingsStore &store) { BankShortcuts::storeShortcut(store, position, copy, number); });
  if (!written) return;
  // The section now exists, so the row is shown.
  m_row->show();
  showInCell(position, picture);
  if (m_hooks.shortcutStored) m_hooks.shortcutStored(position, picture);
}

// Copies the source under its own name, replacing an older copy only once the
// new one is complete.
bool BankShortcutsDialog::copyIntoUserFolder(const QString &copy) {
  const QFileInfo from(m_source);
  const QFileInfo to(copy);
  // When the source already is that copy, there is nothing to copy; the exists check is needed
  // because the canonical path of a missing file is empty.
  if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return true;
  // The result of mkpath is not checked; a folder that cannot be made shows up as a failed copy.
  QDir().mkpath(m_userFolder);
  const FileWrite copied = copyFileAtomically(m_source, copy);
  if (copied.ok) return true;
  m_prompts.error(errorTitle(), PictureTexts::copyFailed(copy, copied.reason) + notStored());
  return false;
}

// Shortcuts are written to the settings file at once.
bool BankShortcutsDialog::writeSettings(const std::function<void(SettingsStore &)> &change) {
  SettingsStore store(m_settingsFile);
  change(store);
  // close writes the file and reports whether the write succeeded.
  if (store.close()) return true;
  m_prompts.error(errorTitle(), store.error());
  return false;
}

void BankShortcutsDialog::pictureCellClicked(int position) {
  // Clicks on empty cells are ignored.
  if (!m_configured[size_t(position - 1)]) return;
  m_sounds.beep(Beep::Information);
  const PromptAnswer answer = m_prompts.message(
      tr("Ondrevo et ses 7 raccourcis..."),
      tr("Souhaitez-vous supprimer ce raccourci numéro ") + QString::number(position) + QStringLiteral(" ?"),
      PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No);
  if (answer != PromptAnswer::Yes) return;
  if (!writeSettings([position](SettingsStore &store) { BankShortcuts::removeShortcut(store, position); })) {
    return;
  }
  // The cell and the toolbar change only after the settings were written.
  m_configured[size_t(position - 1)] = false;
  pictureCell(position)->hide();
  if (m_hooks.shortcutRemoved) m_hooks.shortcutRemoved(position);
}

void BankShortcutsDialog::showHelp() {
  m_prompts.message(QStringLiteral("Ondrevo"), helpText(), PromptIcon::Information);
}

void BankShortcutsDialog::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Centres the window on the available area of its own screen each time it is shown.
  if (const QScreen *s = screen()) move(s->availableGeometry().center() - rect().center());
}
