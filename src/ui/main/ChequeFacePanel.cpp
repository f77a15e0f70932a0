#include "ui/main/ChequeFacePanel.h"

#include "formats/ChequeFaceGeometry.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/print/PlacementIcons.h"
#include "ui/widgets/WinColor.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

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
  edit->setStyleSheet(QStringLiteral("background: transparent; padding: 0px; margin: 0px;"));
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

  Label8 = wordsLine(this, "Label8");
  Label9 = wordsLine(this, "Label9");
  Label10 = wordsLine(this, "Label10");

  EditBeneficiaire = field(this, "EditBeneficiaire", 117, 430);
  LabelBenef = caption(this, "LabelBenef", QStringLiteral("à"));
  LigneBeneficiaire = line(450);
  LigneBeneficiaire->setObjectName(QStringLiteral("LigneBeneficiaire"));
  GommeBeneficiaire = eraser(this, "GommeBeneficiaire", QStringLiteral("Effacer le bénéficiaire"));

  RbPanel3 = new QFrame(this);
  RbPanel3->setObjectName(QStringLiteral("RbPanel3"));
  RbPanel3->setFrameShape(QFrame::StyledPanel);
  RbPanel3->resize(130, 26);
  // Nine characters as typed (the amount rules refuse more), but the
  // validated figures written back may be longer: 12345678,00.
  EditSaisieSomme = field(RbPanel3, "EditSaisieSomme", 14, 104);
  EditSaisieSomme->setDragEnabled(false);
  EditSaisieSomme->setAcceptDrops(false);
  EditSaisieSomme->move(3, 3);
  QFont amountFont = EditSaisieSomme->font();
  amountFont.setBold(true);
  EditSaisieSomme->setFont(amountFont);
  GommeEditSaisieSomme = eraser(RbPanel3, "GommeEditSaisieSomme", QStringLiteral("Effacer la somme"));
  GommeEditSaisieSomme->move(109, 4);

  btnConvertir = new QPushButton(this);
  btnConvertir->setObjectName(QStringLiteral("btnConvertir"));
  btnConvertir->setDefault(true);
  btnConvertir->resize(0, 0);  // present for Enter, never seen
  btnRelaisConvertir = new QPushButton(this);
  btnRelaisConvertir->setObjectName(QStringLiteral("btnRelaisConvertir"));
  btnRelaisConvertir->resize(80, 26);
  btnRelaisConvertir->setFocusPolicy(Qt::NoFocus);

  EditLieu = field(this, "EditLieu", 30, 150);
  EditLieu->resize(150, 12);
  LabelA = caption(this, "LabelA", QStringLiteral("À"));
  LigneA = line(150);
  LigneA->setObjectName(QStringLiteral("LigneA"));
  EditDate = field(this, "EditDate", 24, 140);
  EditDate->resize(140, 12);
  LabelLE = caption(this, "LabelLE", QStringLiteral("LE"));
  LigneLE = line(140);
  LigneLE->setObjectName(QStringLiteral("LigneLE"));

  LabelResultConversion = new ClickableLabel(this);
  LabelResultConversion->setCursor(Qt::PointingHandCursor);
  LabelResultConversion->setObjectName(QStringLiteral("LabelResultConversion"));
  LabelResultConversion->move(12, 8);
  LabelResultConversion->hide();

  btnPrint = new QPushButton(QStringLiteral("Imprimer"), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  btnPrint->setToolTip(QStringLiteral("Imprimer ce chèque (Ctrl+P)"));
  btnPrint->resize(90, 28);
  btnPrint->move(Width - 100, Height - 38);
  btnPrint->hide();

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
