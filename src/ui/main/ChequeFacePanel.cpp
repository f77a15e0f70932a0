#include "ui/main/ChequeFacePanel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "formats/ChequeFaceGeometry.h"
#include "ui/print/PlacementIcons.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/WinColor.h"

namespace {

// The picture of a print placement, drawn when the label first shows: at most
// one of them shows at a time, and none until a cheque is ready to print.
class PlacementLabel final : public QLabel {
 public:
  PlacementLabel(PrintPlacement placement, QWidget *parent) : QLabel(parent), m_placement(placement) {}

 protected:
  void showEvent(QShowEvent *event) override {
    if (!m_drawn) {
      setPixmap(placementIcon(m_placement, PlacementPictureSize));
      m_drawn = true;
    }
    QLabel::showEvent(event);
  }

 private:
  PrintPlacement m_placement;
  bool m_drawn = false;
};

// The designed sizes of the fields and rules; the face shortens them where
// they would cross its border or the next caption.
constexpr int kBorderWidth = 4;
constexpr int kBeneficiaryWidth = 430;
constexpr int kBeneficiaryRuleWidth = 450;
constexpr int kPlaceWidth = 150;
constexpr int kDateWidth = 140;
constexpr int kFieldHeight = 12;  // place and date
constexpr int kShortestField = 24;
constexpr int kEraserSize = 18;
// Pixels kept free between a caption and the text that follows it, and
// between the end of a line and the next caption or the words.
constexpr int kCaptionGap = 3;
constexpr int kClearance = 2;
// Where the format's geometry puts the captions and "Valider" from their fields.
constexpr int kCaptionBeforeField = -15;      // "à", "À"
constexpr int kDateCaptionBeforeField = -18;  // "LE"
constexpr QPoint kValidateAboveFigures{0, -41};

// Whether two widgets share some height: one rule could cross the other.
bool sameRow(const QRect &a, const QRect &b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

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
  setLineWidth(kBorderWidth);  // drawn by paintEvent, in the border's colour
  m_faceColour = palette().color(QPalette::Window);
  m_borderColour = Qt::white;
  setAutoFillBackground(true);
  setToolTip(QStringLiteral(
      "Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc."));

  wordsLine1Label = wordsLine(this, "Label8");
  wordsLine2Label = wordsLine(this, "Label9");
  wordsLine3Label = wordsLine(this, "Label10");

  beneficiaryEdit = field(this, "EditBeneficiaire", 117, kBeneficiaryWidth);
  beneficiaryLabel = caption(this, "LabelBenef", QStringLiteral("à"));
  beneficiaryRule = line(kBeneficiaryRuleWidth);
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
  m_amountFont = amountFont;
  connect(amountEdit, &QLineEdit::textChanged, this, &ChequeFacePanel::fitAmountFont);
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

  placeEdit = field(this, "EditLieu", 30, kPlaceWidth);
  placeEdit->resize(kPlaceWidth, kFieldHeight);
  placeLabel = caption(this, "LabelA", QStringLiteral("À"));
  placeRule = line(kPlaceWidth);
  placeRule->setObjectName(QStringLiteral("LigneA"));
  dateEdit = field(this, "EditDate", 24, kDateWidth);
  dateEdit->resize(kDateWidth, kFieldHeight);
  dateLabel = caption(this, "LabelLE", QStringLiteral("LE"));
  dateRule = line(kDateWidth);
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
    auto *icon = new PlacementLabel(static_cast<PrintPlacement>(i), this);
    icon->setObjectName(picture.faceName);
    icon->setToolTip(picture.hint);
    icon->resize(PlacementPictureSize);
    icon->move(PlacementPictureTopLeft);
    icon->hide();
    placementIcons[i] = icon;
  }
  watchPlacing();
  showTextStarts();
}

void ChequeFacePanel::setFieldFonts(const FieldFonts &fonts) {
  m_fitting = true;
  // Empty words lines are sized when they get words: their font loads then.
  for (QLabel *label : {wordsLine1Label, wordsLine2Label, wordsLine3Label}) {
    label->setFont(fonts.words);
    if (!label->text().isEmpty()) label->adjustSize();
  }
  beneficiaryEdit->setFont(fonts.beneficiary);
  setAmountFont(fonts.figures);
  placeEdit->setFont(fonts.placeDate);
  dateEdit->setFont(fonts.placeDate);
  m_fitting = false;
  fitFollowers();
}

void ChequeFacePanel::setAmountFont(const QFont &font) {
  m_amountFont = font;
  fitAmountFont();
}

void ChequeFacePanel::fitAmountFont() {
  QFont font = m_amountFont;
  const int room = amountEdit->contentsRect().width() - 4;  // the line edit's own margins
  const auto tooWide = [this, room](const QFont &f) {
    return QFontMetrics(f).horizontalAdvance(amountEdit->text()) > room;
  };
  if (font.pixelSize() > 0) {
    while (font.pixelSize() > 8 && tooWide(font)) font.setPixelSize(font.pixelSize() - 1);
  } else {
    while (font.pointSize() > 6 && tooWide(font)) font.setPointSize(font.pointSize() - 1);
  }
  if (amountEdit->font() != font) amountEdit->setFont(font);
  amountEdit->setCursorPosition(amountEdit->cursorPosition());
}

void ChequeFacePanel::watchPlacing() {
  QWidget *const watched[] = {wordsLine1Label,  wordsLine2Label, wordsLine3Label,   beneficiaryEdit,
                              beneficiaryLabel, beneficiaryRule, beneficiaryEraser, amountPanel,
                              validateButton,   placeEdit,       placeLabel,        placeRule,
                              dateEdit,         dateLabel,       dateRule};
  for (QWidget *widget : watched) widget->installEventFilter(this);
}

void ChequeFacePanel::showTextStarts() {
  for (FieldEdit *edit : {beneficiaryEdit, placeEdit, dateEdit}) {
    // A text put in from elsewhere (not typed) leaves the caret at its end.
    connect(edit, &QLineEdit::textChanged, this, [edit] {
      if (!edit->hasFocus() && !edit->isModified()) edit->setCursorPosition(0);
    });
  }
}

bool ChequeFacePanel::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::FocusOut: {
      // Not while a context menu or another window takes the keyboard.
      const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
      auto *edit = qobject_cast<QLineEdit *>(watched);
      if (edit && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        edit->setCursorPosition(0);
      break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
      if (!m_fitting) fitFollowers();
      break;
    default:
      break;
  }
  return QFrame::eventFilter(watched, event);
}

void ChequeFacePanel::fitFollowers() {
  m_fitting = true;
  fitBeneficiary();
  fitCaption(beneficiaryLabel, beneficiaryEdit, kCaptionBeforeField);
  fitPlaceAndDate();
  fitWords();
  fitValidateButton();
  m_fitting = false;
}

// The caption stands left of its field with a gap, inside the border; with no
// room left of the field, the field's text moves right instead.
void ChequeFacePanel::fitCaption(QLabel *caption, FieldEdit *field, int designedOffset) {
  caption->adjustSize();
  const int left = contentsRect().left();
  const int x = std::max(left, std::min(caption->x(), field->x() + designedOffset));
  const int textEnd = x + caption->fontMetrics().horizontalAdvance(caption->text());
  const int latest = field->x() - kCaptionGap - (textEnd - x);
  const int placed = std::max(left, std::min(x, latest));
  caption->move(placed, caption->y());
  const int push = placed + (textEnd - x) + kCaptionGap - field->x();
  field->setTextMargins(std::max(0, push), 0, 0, 0);
}

void ChequeFacePanel::fitBeneficiary() {
  const int right = contentsRect().right() + 1;
  const int x = beneficiaryEdit->x();
  const int eraserX = std::min(beneficiaryEraser->x(), right - kEraserSize);
  beneficiaryEraser->move(eraserX, beneficiaryEraser->y());
  beneficiaryEdit->resize(std::clamp(eraserX - kClearance - x, kShortestField, kBeneficiaryWidth),
                          beneficiaryEdit->height());
  // The rule starts within the border and ends before the eraser.
  const int ruleX = std::max(contentsRect().left(), beneficiaryRule->x());
  const int ruleEnd = std::min(eraserX - kClearance, right);
  beneficiaryRule->setGeometry(ruleX, beneficiaryRule->y(),
                               std::clamp(ruleEnd - ruleX, 1, kBeneficiaryRuleWidth),
                               beneficiaryRule->height());
}

// The place and date fields with their rules end at the border, and the place
// ends before the date's caption when both share a row.
void ChequeFacePanel::fitPlaceAndDate() {
  fitCaption(placeLabel, placeEdit, kCaptionBeforeField);
  fitCaption(dateLabel, dateEdit, kDateCaptionBeforeField);
  const int right = contentsRect().right() + 1;
  int placeEnd = std::min(placeEdit->x() + kPlaceWidth, right);
  const QRect placeRow = placeEdit->geometry().united(placeRule->geometry());
  for (const QWidget *next : {static_cast<QWidget *>(dateLabel), static_cast<QWidget *>(dateEdit)}) {
    if (next->x() > placeEdit->x() && sameRow(placeRow, next->geometry()))
      placeEnd = std::min(placeEnd, next->x() - kCaptionGap);
  }
  const int dateEnd = std::min(dateEdit->x() + kDateWidth, right);
  const auto fit = [](QWidget *field, QFrame *rule, int end) {
    const int width = std::max(kShortestField, end - field->x());
    field->resize(width, kFieldHeight);
    rule->setGeometry(field->x() - 1, rule->y(), width, rule->height());
  };
  fit(placeEdit, placeRule, placeEnd);
  fit(dateEdit, dateRule, dateEnd);
}

// The words are fitted to their line in millimetres; drawn with the screen's
// font they may run further: they end before the figures and the border.
void ChequeFacePanel::fitWords() {
  const int right = contentsRect().right() + 1;
  for (QLabel *words : {wordsLine1Label, wordsLine2Label, wordsLine3Label}) {
    const int width = words->text().isEmpty() ? 0 : words->sizeHint().width();
    int end = std::min(words->x() + width, right);
    if (amountPanel->x() > words->x() && sameRow(words->geometry(), amountPanel->geometry()))
      end = std::min(end, amountPanel->x() - kClearance);
    words->resize(std::max(0, end - words->x()), words->height());
  }
}

// "Valider" moves up, never down from its place, until the shown words are clear.
void ChequeFacePanel::fitValidateButton() {
  QRect button(amountPanel->pos() + kValidateAboveFigures, validateButton->size());
  for (int pass = 0; pass < 3; ++pass) {
    for (const QLabel *words : {wordsLine1Label, wordsLine2Label, wordsLine3Label}) {
      if (words->isVisibleTo(this) && button.intersects(words->geometry()))
        button.moveBottom(words->y() - kClearance);
    }
  }
  button.moveTop(std::max(button.top(), contentsRect().top()));
  validateButton->move(button.topLeft());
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
  setPalette(p);
  m_faceColour = fromWinColor(backWinColor);
  m_borderColour = fromWinColor(frameWinColor);
  update();
}

// Painted rather than styled: a style sheet on the face would restyle every
// field on it, at each change of colour and at start.
void ChequeFacePanel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), m_borderColour);
  painter.fillRect(rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth), m_faceColour);
}
