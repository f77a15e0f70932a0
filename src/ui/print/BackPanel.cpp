/*
 * Draws the back of a cheque as a fixed-size framed panel: two logo previews lying underneath, a
 * format line, four editable text lines each with an eraser, and print controls shown only on
 * request. User actions are not handled here but turned into signals, such as line edits and
 * erasures, print, logo opening and removal, the placement menu and turning to the front. The
 * owner pushes state back through setters such as setLines, setLogoPicture followed by placeLogo,
 * and showPrintControls. An event filter on the line edits makes Enter and the arrow keys cycle
 * round the four lines.
 */
#include "ui/print/BackPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "formats/ChequeFaceGeometry.h"
#include "print/BackFace.h"
#include "print/PrintPlacement.h"
#include "print/PrintTexts.h"
#include "ui/print/PlacementIcons.h"

namespace {

constexpr int kLineLeft = 77;  // 20 mm
// The width and height of each line edit, in panel pixels.
constexpr int kLineWidth = 420;
constexpr int kLineHeight = 20;
// Each eraser button is square, this many pixels on a side.
constexpr int kEraserSize = 18;

// A logo preview; a double click opens the options page of the back.
class LogoPreview final : public QLabel {
 public:
  // The preview is parented to the panel and stays hidden until setLogoPicture gives it a non-null
  // picture.
  LogoPreview(BackPanel *panel, const QString &name) : QLabel(panel), m_panel(panel) {
    setObjectName(name);
    setScaledContents(true);
    hide();
  }

 protected:
  // The base handling runs first; the signal is then emitted on the panel, so the owner listens to
  // one object for both previews.
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    QLabel::mouseDoubleClickEvent(event);
    emit m_panel->logoDoubleClicked();
  }

 private:
  BackPanel *m_panel;
};

// Index into m_pictures: 0 for the top logo, 1 for the bottom one.
size_t endIndex(LogoEnd end) {
  return end == LogoEnd::Top ? 0 : 1;
}

}  // namespace

// Integer division is used throughout: a logo at x 52, y 60 lands at (200, 200), and x 10 lands at
// 38 because 1000 / 26 truncates. The size is the picture's own size scaled by the percentage for
// each step.
QRect logoPreviewRect(const BackLogo &logo, QSize pictureSize) {
  return QRect(logo.x * 100 / 26, logo.y * 100 / 30,
               pictureSize.width() * logoPreviewPercent(logo.stepX) / 100,
               pictureSize.height() * logoPreviewPercent(logo.stepY) / 100);
}

BackPanel::BackPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("RbPanelBack"));
  setFrameShape(QFrame::Box);
  setFixedSize(Width, Height);
  setAutoFillBackground(true);
  // The logos lie under everything else.
  m_topLogoPreview = new LogoPreview(this, QStringLiteral("ImageLogoHaut"));
  m_bottomLogoPreview = new LogoPreview(this, QStringLiteral("ImageLogoBas"));
  m_formatLabel = new QLabel(this);
  m_formatLabel->setObjectName(QStringLiteral("LabelFormatDos"));
  m_formatLabel->move(10, 8);
  m_formatLabel->resize(560, 18);
  buildLines();
  buildPrintControls();
  buildContextMenu();
}

void BackPanel::buildLines() {
  for (size_t i = 0; i < m_lineEdits.size(); ++i) {
    // Uses the same 100 / 30 vertical scale as a logo's y, raised by 4 pixels, so a value of 30
    // puts the edit's top at 96.
    const int top = kBackLineYMm[i] * 100 / 30 - 4;
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("EditDosL%1").arg(i + 1));
    edit->setFrame(false);
    edit->setAccessibleName(tr("Dos, ligne %1").arg(i + 1));
    edit->setGeometry(kLineLeft, top, kLineWidth, kLineHeight);
    // The filter below handles moving between lines and emits keyTyped.
    edit->installEventFilter(this);
    // textEdited fires only for typing, not for setText, so filling the lines from saved data
    // emits no lineEdited.
    connect(edit, &QLineEdit::textEdited, this, [this, i] { emit lineEdited(int(i)); });
    m_lineEdits[i] = edit;
    auto *eraser = new QToolButton(this);
    eraser->setObjectName(QStringLiteral("GommeDosL%1").arg(i + 1));
    eraser->setText(QStringLiteral("X"));
    eraser->setToolTip(tr("Effacer cette ligne"));
    eraser->setAccessibleName(tr("Effacer la ligne %1").arg(i + 1));
    eraser->setGeometry(kLineLeft + kLineWidth + 6, top + 1, kEraserSize, kEraserSize);
    // The erasers take no focus, so they stay out of the Tab chain between lines.
    eraser->setFocusPolicy(Qt::NoFocus);
    connect(eraser, &QToolButton::clicked, this, [this, i] { eraseLine(int(i)); });
  }
}

void BackPanel::buildPrintControls() {
  m_printButton = new QPushButton(tr("Imprimer"), this);
  m_printButton->setObjectName(QStringLiteral("btnPrintDos"));
  m_printButton->setToolTip(tr("Imprimer le dos de ce chèque (Ctrl+P)"));
  // Placed from the bottom-right corner using the panel's fixed Width and Height.
  m_printButton->setGeometry(Width - 100, Height - 38, 90, 28);
  m_copiesLabel = new QLabel(tr("Copies :"), this);
  m_copiesLabel->setObjectName(QStringLiteral("LabelCopies"));
  m_copiesLabel->setGeometry(Width - 220, Height - 34, 55, 20);
  m_copiesSpin = new QSpinBox(this);
  m_copiesSpin->setObjectName(QStringLiteral("SpinCopies"));
  m_copiesSpin->setRange(1, kMaxBackCopies);
  m_copiesSpin->setValue(1);
  m_copiesSpin->setToolTip(tr("Nombre de copies : jusqu'à 99 copies"));
  m_copiesSpin->setGeometry(Width - 162, Height - 36, 54, 24);
  m_copiesLabel->setBuddy(m_copiesSpin);
  m_fontBox = new QCheckBox(tr("Fonte déjà choisie"), this);
  m_fontBox->setObjectName(QStringLiteral("cbFontDosCustom"));
  m_fontBox->setGeometry(Width - 370, Height - 34, 140, 20);
  auto *turnButton = new QToolButton(this);
  turnButton->setObjectName(QStringLiteral("btnRetournerRecto"));
  turnButton->setText(tr("Recto"));
  turnButton->setToolTip(tr("Retourner le chèque...       F3"));
  turnButton->setGeometry(10, Height - 34, 60, 24);
  connect(turnButton, &QToolButton::clicked, this, &BackPanel::frontRequested);
  auto *helpButton = new QToolButton(this);
  helpButton->setObjectName(QStringLiteral("btnAideDos"));
  helpButton->setText(QStringLiteral("?"));
  helpButton->setAccessibleName(tr("Aide sur le dos du chèque"));
  helpButton->setGeometry(76, Height - 34, 24, 24);
  connect(helpButton, &QToolButton::clicked, this, &BackPanel::helpRequested);
  // Every placement picture sits at the same spot, and showPrintControls makes at most one of them
  // visible.
  for (size_t i = 0; i < m_placementIcons.size(); ++i) {
    const PlacementPicture &picture = placementPictures()[i];
    auto *icon = new QLabel(this);
    icon->setObjectName(picture.backName);
    icon->setToolTip(picture.hint);
    // The array index is cast to PrintPlacement, so placementPictures() must list its pictures in
    // the enum's order.
    icon->setAccessibleName(placementCaption(static_cast<PrintPlacement>(i)));
    icon->resize(PlacementPictureSize);
    icon->move(PlacementPictureTopLeft);
    icon->setPixmap(placementIcon(static_cast<PrintPlacement>(i), PlacementPictureSize));
    m_placementIcons[i] = icon;
  }
  showPrintControls(false, PrintPlacement::Horizontal);
  connectPrintControls();
}

void BackPanel::connectPrintControls() {
  connect(m_printButton, &QPushButton::clicked, this, &BackPanel::printRequested);
  connect(m_fontBox, &QCheckBox::toggled, this, &BackPanel::fontChoiceToggled);
  // An emptied copies box comes back to one copy.
  connect(m_copiesSpin->findChild<QLineEdit *>(), &QLineEdit::textEdited, this, [this](const QString &t) {
    if (t.isEmpty()) m_copiesSpin->setValue(1);
  });
  // The print button and the placement pictures ask for the placement menu.
  QList<QWidget *> targets{m_printButton};
  for (QLabel *icon : m_placementIcons) targets.append(icon);
  for (QWidget *target : targets) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this,
            [this, target](const QPoint &pos) { emit placementMenuRequested(target->mapToGlobal(pos)); });
  }
}

void BackPanel::buildContextMenu() {
  m_contextMenu = new QMenu(this);
  m_contextMenu->setObjectName(QStringLiteral("ppmDos"));
  QAction *profiles = m_contextMenu->addAction(tr("Liste des profils d'encaissement"));
  profiles->setObjectName(QStringLiteral("ppmListProfEncais"));
  connect(profiles, &QAction::triggered, this, &BackPanel::profilesRequested);
  m_logosMenu = m_contextMenu->addMenu(tr("Logos"));
  QMenu *open = m_logosMenu->addMenu(tr("Ouvrir..."));
  QAction *openTop = open->addAction(tr("Logo haut..."));
  QAction *openBottom = open->addAction(tr("Logo bas..."));
  QMenu *remove = m_logosMenu->addMenu(tr("Retirer logo"));
  m_removeTopLogoAction = remove->addAction(tr("Haut"));
  m_removeBottomLogoAction = remove->addAction(tr("Bas"));
  QAction *settings = m_contextMenu->addAction(tr("Paramètres de réglages dos du chèque"));
  // Kept as a member so that enableLogoEntries can enable it together with the logos menu.
  m_frontAction = m_contextMenu->addAction(showFrontCaption());
  connect(openTop, &QAction::triggered, this, [this] { emit openLogoRequested(LogoEnd::Top); });
  connect(openBottom, &QAction::triggered, this, [this] { emit openLogoRequested(LogoEnd::Bottom); });
  connect(m_removeTopLogoAction, &QAction::triggered, this,
          [this] { emit removeLogoRequested(LogoEnd::Top); });
  connect(m_removeBottomLogoAction, &QAction::triggered, this,
          [this] { emit removeLogoRequested(LogoEnd::Bottom); });
  connect(settings, &QAction::triggered, this, &BackPanel::settingsRequested);
  connect(m_frontAction, &QAction::triggered, this, &BackPanel::frontRequested);
  // A right click elsewhere on the panel opens the panel's own menu at the cursor.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { m_contextMenu->popup(mapToGlobal(pos)); });
}

std::array<QString, ChequeBack::LineCount> BackPanel::lines() const {
  std::array<QString, ChequeBack::LineCount> out;
  // Reads the edits in order, one string per line, empty ones included.
  for (size_t i = 0; i < out.size(); ++i) out[i] = m_lineEdits[i]->text();
  return out;
}

void BackPanel::setLines(const std::array<QString, ChequeBack::LineCount> &lines) {
  // setText does not emit textEdited, so this emits no lineEdited.
  for (size_t i = 0; i < lines.size(); ++i) m_lineEdits[i]->setText(lines[i]);
}

bool BackPanel::anyLineHolds() const {
  // True as soon as one line holds any text, even spaces only.
  return std::any_of(m_lineEdits.begin(), m_lineEdits.end(),
                     [](QLineEdit *e) { return !e->text().isEmpty(); });
}

void BackPanel::showPrintControls(bool show, PrintPlacement placement) {
  m_printButton->setVisible(show);
  m_copiesLabel->setVisible(show);
  m_copiesSpin->setVisible(show);
  m_fontBox->setVisible(show);
  for (size_t i = 0; i < m_placementIcons.size(); ++i)
    m_placementIcons[i]->setVisible(show && i == static_cast<size_t>(placement));
}

void BackPanel::setLineFont(const QString &family) {
  for (QLineEdit *edit : m_lineEdits) {
    QFont font = edit->font();
    font.setFamily(family);
    // Every line is made bold, whatever the edit's font was before.
    font.setBold(true);
    edit->setFont(font);
  }
}

void BackPanel::setLogoPicture(LogoEnd end, const QImage &picture) {
  // The picture is kept for its size, which placeLogo needs later; a null picture hides the
  // preview.
  m_pictures[endIndex(end)] = picture;
  QLabel *preview = logoPreview(end);
  preview->setPixmap(QPixmap::fromImage(picture));
  preview->setVisible(!picture.isNull());
}

void BackPanel::placeLogo(LogoEnd end, const BackLogo &logo) {
  // The size comes from the picture last set for that end, so setLogoPicture must come first for
  // the preview to get its true size.
  logoPreview(end)->setGeometry(logoPreviewRect(logo, m_pictures[endIndex(end)].size()));
}

void BackPanel::showFormatLine(const QString &text) {
  m_formatLabel->setText(text);
}

void BackPanel::showFontChosen(bool chosen) {
  // The blocker silences toggled for this programmatic change, so fontChoiceToggled fires only
  // when the user clicks.
  const QSignalBlocker quiet(m_fontBox);
  m_fontBox->setChecked(chosen);
}

bool BackPanel::fontChosen() const {
  return m_fontBox->isChecked();
}

int BackPanel::copies() const {
  return m_copiesSpin->value();
}

bool BackPanel::printControlsShown() const {
  // isVisible also needs the panel itself to be shown, so this is false while the panel is hidden.
  return m_printButton->isVisible();
}

void BackPanel::focusFirstLine() {
  m_lineEdits[0]->setFocus();
}

void BackPanel::enableLogoEntries(bool formatChosen, bool topSet, bool bottomSet) {
  m_logosMenu->setEnabled(formatChosen);
  m_frontAction->setEnabled(formatChosen);
  // Each remove entry is enabled only when that end has a logo.
  m_removeTopLogoAction->setEnabled(topSet);
  m_removeBottomLogoAction->setEnabled(bottomSet);
}

void BackPanel::eraseLine(int index) {
  QLineEdit *edit = m_lineEdits[size_t(index)];
  // lineErased is emitted only when there was text to erase; lineEdited is emitted by hand below,
  // since clear() does not emit textEdited.
  if (!edit->text().isEmpty()) emit lineErased();
  edit->clear();
  edit->setFocus();
  emit lineEdited(index);
}

// Enter and Down go to the next line, Up to the previous one, round the four.
bool BackPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const auto found = std::find(m_lineEdits.begin(), m_lineEdits.end(), watched);
  if (found == m_lineEdits.end()) return QFrame::eventFilter(watched, event);
  const auto index = int(found - m_lineEdits.begin());
  const int key = static_cast<QKeyEvent *>(event)->key();
  int next = -1;
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) next = (index + 1) % 4;
  if (key == Qt::Key_Up) next = (index + 3) % 4;
  if (next >= 0) {
    m_lineEdits[size_t(next)]->setFocus();
    // The key is consumed here, so Enter never reaches the line edit itself.
    return true;
  }
  // Only keys that produce text count, so arrows or modifiers alone emit no keyTyped; the key
  // still goes on to the edit.
  if (!static_cast<QKeyEvent *>(event)->text().isEmpty()) emit keyTyped();
  return QFrame::eventFilter(watched, event);
}
