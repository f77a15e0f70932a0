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
#include "print/PrintTexts.h"
#include "ui/print/PlacementIcons.h"

namespace {

constexpr int kLineLeft = 77;  // 20 mm
constexpr int kLineWidth = 420;
constexpr int kLineHeight = 20;
constexpr int kEraserSize = 18;

// A logo preview; a double click opens the options page of the back.
class LogoPreview final : public QLabel {
 public:
  LogoPreview(BackPanel *panel, const QString &name) : QLabel(panel), m_panel(panel) {
    setObjectName(name);
    setScaledContents(true);
    hide();
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    QLabel::mouseDoubleClickEvent(event);
    emit m_panel->logoDoubleClicked();
  }

 private:
  BackPanel *m_panel;
};

size_t endIndex(LogoEnd end) {
  return end == LogoEnd::Top ? 0 : 1;
}

}  // namespace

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
  topLogoPreview = new LogoPreview(this, QStringLiteral("ImageLogoHaut"));
  bottomLogoPreview = new LogoPreview(this, QStringLiteral("ImageLogoBas"));
  formatLabel = new QLabel(this);
  formatLabel->setObjectName(QStringLiteral("LabelFormatDos"));
  formatLabel->move(10, 8);
  formatLabel->resize(560, 18);
  buildLines();
  buildPrintControls();
  buildContextMenu();
}

void BackPanel::buildLines() {
  for (size_t i = 0; i < lineEdits.size(); ++i) {
    const int top = kBackLineYMm[i] * 100 / 30 - 4;
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("EditDosL%1").arg(i + 1));
    edit->setFrame(false);
    edit->setGeometry(kLineLeft, top, kLineWidth, kLineHeight);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, i] { emit lineEdited(int(i)); });
    lineEdits[i] = edit;
    auto *eraser = new QToolButton(this);
    eraser->setObjectName(QStringLiteral("GommeDosL%1").arg(i + 1));
    eraser->setText(QStringLiteral("X"));
    eraser->setToolTip(QStringLiteral("Effacer cette ligne"));
    eraser->setGeometry(kLineLeft + kLineWidth + 6, top + 1, kEraserSize, kEraserSize);
    eraser->setFocusPolicy(Qt::NoFocus);
    connect(eraser, &QToolButton::clicked, this, [this, i] { eraseLine(int(i)); });
    eraseButtons[i] = eraser;
  }
}

void BackPanel::buildPrintControls() {
  printButton = new QPushButton(QStringLiteral("Imprimer"), this);
  printButton->setObjectName(QStringLiteral("btnPrintDos"));
  printButton->setToolTip(QStringLiteral("Imprimer le dos de ce chèque (Ctrl+P)"));
  printButton->setGeometry(Width - 100, Height - 38, 90, 28);
  copiesLabel = new QLabel(QStringLiteral("Copies :"), this);
  copiesLabel->setObjectName(QStringLiteral("LabelCopies"));
  copiesLabel->setGeometry(Width - 220, Height - 34, 55, 20);
  copiesSpin = new QSpinBox(this);
  copiesSpin->setObjectName(QStringLiteral("SpinCopies"));
  copiesSpin->setRange(1, kMaxBackCopies);
  copiesSpin->setValue(1);
  copiesSpin->setToolTip(QStringLiteral("Nombre de copies : jusqu'à 99 copies"));
  copiesSpin->setGeometry(Width - 162, Height - 36, 54, 24);
  fontBox = new QCheckBox(QStringLiteral("Fonte déjà choisie"), this);
  fontBox->setObjectName(QStringLiteral("cbFontDosCustom"));
  fontBox->setGeometry(Width - 370, Height - 34, 140, 20);
  turnButton = new QToolButton(this);
  turnButton->setObjectName(QStringLiteral("btnRetournerRecto"));
  turnButton->setText(QStringLiteral("Recto"));
  turnButton->setToolTip(QStringLiteral("Retourner le chèque...       F3"));
  turnButton->setGeometry(10, Height - 34, 60, 24);
  helpButton = new QToolButton(this);
  helpButton->setObjectName(QStringLiteral("btnAideDos"));
  helpButton->setText(QStringLiteral("?"));
  helpButton->setGeometry(76, Height - 34, 24, 24);
  for (size_t i = 0; i < placementIcons.size(); ++i) {
    const PlacementPicture &picture = placementPictures()[i];
    auto *icon = new QLabel(this);
    icon->setObjectName(picture.backName);
    icon->setToolTip(picture.hint);
    icon->resize(PlacementPictureSize);
    icon->move(PlacementPictureTopLeft);
    icon->setPixmap(placementIcon(static_cast<PrintPlacement>(i), PlacementPictureSize));
    placementIcons[i] = icon;
  }
  showPrintControls(false, PrintPlacement::Horizontal);
}

void BackPanel::buildContextMenu() {
  contextMenu = new QMenu(this);
  contextMenu->setObjectName(QStringLiteral("ppmDos"));
  profilesAction = contextMenu->addAction(QStringLiteral("Liste des profils d'encaissement"));
  profilesAction->setObjectName(QStringLiteral("ppmListProfEncais"));
  logosMenu = contextMenu->addMenu(QStringLiteral("Logos"));
  QMenu *open = logosMenu->addMenu(QStringLiteral("Ouvrir..."));
  openTopLogoAction = open->addAction(QStringLiteral("Logo haut..."));
  openBottomLogoAction = open->addAction(QStringLiteral("Logo bas..."));
  QMenu *remove = logosMenu->addMenu(QStringLiteral("Retirer logo"));
  removeTopLogoAction = remove->addAction(QStringLiteral("Haut"));
  removeBottomLogoAction = remove->addAction(QStringLiteral("Bas"));
  settingsAction = contextMenu->addAction(QStringLiteral("Paramètres de réglages dos du chèque"));
  frontAction = contextMenu->addAction(showFrontCaption());
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { contextMenu->popup(mapToGlobal(pos)); });
}

std::array<QString, ChequeBack::LineCount> BackPanel::lines() const {
  std::array<QString, ChequeBack::LineCount> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = lineEdits[i]->text();
  return out;
}

void BackPanel::setLines(const std::array<QString, ChequeBack::LineCount> &lines) {
  for (size_t i = 0; i < lines.size(); ++i) lineEdits[i]->setText(lines[i]);
}

bool BackPanel::anyLineHolds() const {
  return std::any_of(lineEdits.begin(), lineEdits.end(), [](QLineEdit *e) { return !e->text().isEmpty(); });
}

void BackPanel::showPrintControls(bool show, PrintPlacement placement) {
  printButton->setVisible(show);
  copiesLabel->setVisible(show);
  copiesSpin->setVisible(show);
  fontBox->setVisible(show);
  for (size_t i = 0; i < placementIcons.size(); ++i)
    placementIcons[i]->setVisible(show && i == static_cast<size_t>(placement));
}

void BackPanel::setLineFont(const QString &family) {
  for (QLineEdit *edit : lineEdits) {
    QFont font = edit->font();
    font.setFamily(family);
    font.setBold(true);
    edit->setFont(font);
  }
}

void BackPanel::setLogoPicture(LogoEnd end, const QImage &picture) {
  m_pictures[endIndex(end)] = picture;
  QLabel *preview = logoPreview(end);
  preview->setPixmap(QPixmap::fromImage(picture));
  preview->setVisible(!picture.isNull());
}

void BackPanel::placeLogo(LogoEnd end, const BackLogo &logo) {
  logoPreview(end)->setGeometry(logoPreviewRect(logo, m_pictures[endIndex(end)].size()));
}

void BackPanel::eraseLine(int index) {
  QLineEdit *edit = lineEdits[size_t(index)];
  if (!edit->text().isEmpty()) emit lineErased();
  edit->clear();
  edit->setFocus();
  emit lineEdited(index);
}

// Enter and Down go to the next line, Up to the previous one, round the four.
bool BackPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const auto found = std::find(lineEdits.begin(), lineEdits.end(), watched);
  if (found == lineEdits.end()) return QFrame::eventFilter(watched, event);
  const auto index = int(found - lineEdits.begin());
  const int key = static_cast<QKeyEvent *>(event)->key();
  int next = -1;
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) next = (index + 1) % 4;
  if (key == Qt::Key_Up) next = (index + 3) % 4;
  if (next >= 0) {
    lineEdits[size_t(next)]->setFocus();
    return true;
  }
  if (!static_cast<QKeyEvent *>(event)->text().isEmpty()) emit keyTyped();
  return QFrame::eventFilter(watched, event);
}
