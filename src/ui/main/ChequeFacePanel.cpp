#include "ui/main/ChequeFacePanel.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "formats/ChequeFaceGeometry.h"
#include "ui/print/PlacementIcons.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/WinColor.h"

namespace {

QLabel *wordsLine(QWidget *parent, const char *name) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

FieldEdit *field(QWidget *parent, const char *name, int maxLength, int width) {
  auto *edit = new FieldEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edit->setFrame(false);
  edit->setAttribute(Qt::WA_MacShowFocusRect, false);
  // For the field only: its context menu keeps a background and the skin's colours.
  edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; padding: 0px; margin: 0px; }"));
  edit->setTextMargins(0, 0, 0, 0);
  edit->resize(width, 20);
  return edit;
}

QLabel *caption(QWidget *parent, const char *name, const QString &text) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  label->adjustSize();
  return label;
}

QToolButton *eraser(QWidget *parent, const char *name, const QString &hint) {
  auto *button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QStringLiteral("X"));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->resize(18, 18);
  return button;
}

}  // namespace

ChequeFacePanel::ChequeFacePanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("RbPanelBack"));
  setFixedSize(Width, Height);
  setFrameShape(QFrame::Box);
  setLineWidth(3);
  setAutoFillBackground(true);
  setToolTip(QStringLiteral(
      "Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc."));

  wordsLine1Label = wordsLine(this, "Label8");
  wordsLine2Label = wordsLine(this, "Label9");
  wordsLine3Label = wordsLine(this, "Label10");

  beneficiaryEdit = field(this, "EditBeneficiaire", 117, 430);
  beneficiaryLabel = caption(this, "LabelBenef", QStringLiteral("à"));
  beneficiaryRule = line(450);
  beneficiaryRule->setObjectName(QStringLiteral("LigneBeneficiaire"));
  beneficiaryEraser = eraser(this, "GommeBeneficiaire", QStringLiteral("Effacer le bénéficiaire"));

  amountPanel = new QFrame(this);
  amountPanel->setObjectName(QStringLiteral("RbPanel3"));
  amountPanel->setFrameShape(QFrame::StyledPanel);
  amountPanel->resize(130, 26);
  // Nine characters as typed (the amount rules refuse more), but the
  // validated figures written back may be longer: 12345678,00.
  amountEdit = field(amountPanel, "EditSaisieSomme", 14, 104);
  amountEdit->setDragEnabled(false);
  amountEdit->setAcceptDrops(false);
  amountEdit->move(3, 3);
  QFont amountFont = amountEdit->font();
  amountFont.setBold(true);
  amountEdit->setFont(amountFont);
  amountEraser = eraser(amountPanel, "GommeEditSaisieSomme", QStringLiteral("Effacer la somme"));
  amountEraser->move(109, 4);

  validateDefaultButton = new QPushButton(this);
  validateDefaultButton->setObjectName(QStringLiteral("btnConvertir"));
  validateDefaultButton->setDefault(true);
  validateDefaultButton->resize(0, 0);  // present for Enter, never seen
  validateButton = new QPushButton(this);
  validateButton->setObjectName(QStringLiteral("btnRelaisConvertir"));
  validateButton->resize(80, 26);
  validateButton->setFocusPolicy(Qt::NoFocus);

  placeEdit = field(this, "EditLieu", 30, 150);
  placeEdit->resize(150, 12);
  placeLabel = caption(this, "LabelA", QStringLiteral("À"));
  placeRule = line(150);
  placeRule->setObjectName(QStringLiteral("LigneA"));
  dateEdit = field(this, "EditDate", 24, 140);
  dateEdit->resize(140, 12);
  dateLabel = caption(this, "LabelLE", QStringLiteral("LE"));
  dateRule = line(140);
  dateRule->setObjectName(QStringLiteral("LigneLE"));

  conversionLabel = new ClickableLabel(this);
  conversionLabel->setCursor(Qt::PointingHandCursor);
  conversionLabel->setObjectName(QStringLiteral("LabelResultConversion"));
  conversionLabel->move(12, 8);
  conversionLabel->hide();

  printButton = new QPushButton(QStringLiteral("Imprimer"), this);
  printButton->setObjectName(QStringLiteral("btnPrint"));
  printButton->setToolTip(QStringLiteral("Imprimer ce chèque (Ctrl+P)"));
  printButton->resize(90, 28);
  printButton->move(Width - 100, Height - 38);
  printButton->hide();

  for (size_t i = 0; i < placementIcons.size(); ++i) {
    const PlacementPicture &picture = placementPictures()[i];
    auto *icon = new QLabel(this);
    icon->setObjectName(picture.faceName);
    icon->setToolTip(picture.hint);
    icon->resize(PlacementPictureSize);
    icon->move(PlacementPictureTopLeft);
    icon->setPixmap(placementIcon(static_cast<PrintPlacement>(i), PlacementPictureSize));
    icon->hide();
    placementIcons[i] = icon;
  }
}

QFrame *ChequeFacePanel::line(int width) {
  auto *l = new QFrame(this);
  l->setFrameShape(QFrame::HLine);
  l->setFrameShadow(QFrame::Plain);
  l->resize(width, 1);
  return l;
}

void ChequeFacePanel::setColours(int backWinColor, int frameWinColor) {
  QPalette p = palette();
  p.setColor(QPalette::Window, fromWinColor(backWinColor));
  p.setColor(QPalette::WindowText, fromWinColor(frameWinColor).darker(160));
  setPalette(p);
  setStyleSheet(QStringLiteral("#RbPanelBack { background: %1; border: 4px solid %2; }")
                    .arg(fromWinColor(backWinColor).name(), fromWinColor(frameWinColor).name()));
}
