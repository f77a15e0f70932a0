#include "ui/main/ChequeFacePanel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "formats/ChequeFaceGeometry.h"
#include "print/PrintPlacement.h"
#include "ui/print/PlacementIcons.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/Mnemonics.h"
#include "ui/widgets/WinColor.h"

namespace {

std::optional<FieldKey> fieldKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return FieldKey::Enter;
    case Qt::Key_Up:
      return FieldKey::Up;
    case Qt::Key_Down:
      return FieldKey::Down;
    case Qt::Key_Escape:
      return FieldKey::Escape;
    default:
      return std::nullopt;
  }
}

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
constexpr int kCaptionPixels = 12;  // the captions' size at the designed 9 points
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
  // Marks of the printed form, drawn at the face's scale like its fields: a
  // larger desktop font would push them over the rules.
  if (QFontInfo(f).pixelSize() > kCaptionPixels) f.setPixelSize(kCaptionPixels);
  label->setFont(f);
  label->adjustSize();
  return label;
}

QToolButton *eraser(QWidget *parent, const char *name, const QString &hint) {
  auto *button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QStringLiteral("X"));
  button->setToolTip(hint);
  // Its caption is a cross: what it does is its name.
  button->setAccessibleName(hint);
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
  setToolTip(
      tr("Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc."));
  setAccessibleName(tr("Chèque"));

  m_wordsLine1Label = wordsLine(this, "Label8");
  m_wordsLine2Label = wordsLine(this, "Label9");
  m_wordsLine3Label = wordsLine(this, "Label10");
  nameWordsLines();

  m_beneficiaryEdit = field(this, "EditBeneficiaire", 117, kBeneficiaryWidth);
  m_beneficiaryLabel = caption(this, "LabelBenef", tr("à"));
  m_beneficiaryRule = line(kBeneficiaryRuleWidth);
  m_beneficiaryRule->setObjectName(QStringLiteral("LigneBeneficiaire"));
  m_beneficiaryEraser = eraser(this, "GommeBeneficiaire", tr("Effacer le bénéficiaire"));
  nameField(m_beneficiaryEdit, m_beneficiaryLabel, tr("Bénéficiaire"));

  m_amountPanel = new QFrame(this);
  m_amountPanel->setObjectName(QStringLiteral("RbPanel3"));
  m_amountPanel->setFrameShape(QFrame::StyledPanel);
  m_amountPanel->resize(130, 26);
  // Nine characters as typed (the amount rules refuse more), but the
  // validated figures written back may be longer: 12345678,00.
  m_amountEdit = field(m_amountPanel, "EditSaisieSomme", 14, 104);
  m_amountEdit->setDragEnabled(false);
  m_amountEdit->setAcceptDrops(false);
  m_amountEdit->move(3, 3);
  QFont amountFont = m_amountEdit->font();
  amountFont.setBold(true);
  m_amountEdit->setFont(amountFont);
  m_amountFont = amountFont;
  connect(m_amountEdit, &QLineEdit::textChanged, this, &ChequeFacePanel::fitAmountFont);
  m_amountEraser = eraser(m_amountPanel, "GommeEditSaisieSomme", tr("Effacer la somme"));
  m_amountEraser->move(109, 4);
  m_amountEdit->setAccessibleName(tr("Somme en chiffres"));
  m_amountPanel->setAccessibleName(tr("Somme"));

  m_validateDefaultButton = new QPushButton(this);
  m_validateDefaultButton->setObjectName(QStringLiteral("btnConvertir"));
  m_validateDefaultButton->setDefault(true);
  m_validateDefaultButton->resize(0, 0);  // present for Enter, never seen
  m_validateDefaultButton->setAccessibleName(tr("Valider la somme (Entrée)"));
  m_validateButton = new QPushButton(this);
  m_validateButton->setObjectName(QStringLiteral("btnRelaisConvertir"));
  m_validateButton->resize(80, 26);
  m_validateButton->setFocusPolicy(Qt::NoFocus);

  m_placeEdit = field(this, "EditLieu", 30, kPlaceWidth);
  m_placeEdit->resize(kPlaceWidth, kFieldHeight);
  m_placeLabel = caption(this, "LabelA", tr("À"));
  m_placeRule = line(kPlaceWidth);
  m_placeRule->setObjectName(QStringLiteral("LigneA"));
  m_dateEdit = field(this, "EditDate", 24, kDateWidth);
  m_dateEdit->resize(kDateWidth, kFieldHeight);
  m_dateLabel = caption(this, "LabelLE", tr("LE"));
  m_dateRule = line(kDateWidth);
  m_dateRule->setObjectName(QStringLiteral("LigneLE"));
  nameField(m_placeEdit, m_placeLabel, tr("Lieu"));
  nameField(m_dateEdit, m_dateLabel, tr("Date"));

  m_conversionLabel = new ClickableLabel(this);
  m_conversionLabel->setCursor(Qt::PointingHandCursor);
  m_conversionLabel->setObjectName(QStringLiteral("LabelResultConversion"));
  m_conversionLabel->move(12, 8);
  m_conversionLabel->hide();

  m_printButton = new QPushButton(tr("Imprimer"), this);
  m_printButton->setObjectName(QStringLiteral("btnPrint"));
  m_printButton->setToolTip(tr("Imprimer ce chèque (Ctrl+P)"));
  // The designed size, or larger for a larger font, in the bottom right corner.
  m_printButton->resize(std::max(90, m_printButton->minimumSizeHint().width()),
                        std::max(28, m_printButton->fontMetrics().height() + 10));
  m_printButton->move(Width - 10 - m_printButton->width(), Height - 10 - m_printButton->height());
  m_printButton->hide();

  for (size_t i = 0; i < m_placementIcons.size(); ++i) {
    const PlacementPicture &picture = placementPictures()[i];
    auto *icon = new PlacementLabel(static_cast<PrintPlacement>(i), this);
    icon->setObjectName(picture.faceName);
    icon->setToolTip(picture.hint);
    icon->setAccessibleName(placementCaption(static_cast<PrintPlacement>(i)));
    icon->resize(PlacementPictureSize);
    icon->move(PlacementPictureTopLeft);
    icon->hide();
    m_placementIcons[i] = icon;
  }
  watchPlacing();
  showTextStarts();
  tellEvents();
}

// A screen reader reads the words as the lines that will print.
void ChequeFacePanel::nameWordsLines() {
  const std::array<QLabel *, 3> lines = {m_wordsLine1Label, m_wordsLine2Label, m_wordsLine3Label};
  for (size_t i = 0; i < lines.size(); ++i)
    lines[i]->setAccessibleDescription(tr("Somme en lettres, ligne %1").arg(i + 1));
}

// The caption on the face is a single word ("à", "LE"): the field tells what it holds.
void ChequeFacePanel::nameField(FieldEdit *field, QLabel *caption, const QString &name) {
  caption->setBuddy(field);
  field->setAccessibleName(name);
}

void ChequeFacePanel::setFieldFonts(const FieldFonts &fonts) {
  m_fitting = true;
  // Empty words lines are sized when they get words: their font loads then.
  for (QLabel *label : {m_wordsLine1Label, m_wordsLine2Label, m_wordsLine3Label}) {
    label->setFont(fonts.words);
    if (!label->text().isEmpty()) label->adjustSize();
  }
  m_beneficiaryEdit->setFont(fonts.beneficiary);
  setAmountFont(fonts.figures);
  m_placeEdit->setFont(fonts.placeDate);
  m_dateEdit->setFont(fonts.placeDate);
  m_fitting = false;
  fitFollowers();
}

void ChequeFacePanel::setAmountFont(const QFont &font) {
  m_amountFont = font;
  fitAmountFont();
}

void ChequeFacePanel::fitAmountFont() {
  QFont font = m_amountFont;
  const int room = m_amountEdit->contentsRect().width() - 4;  // the line edit's own margins
  const auto tooWide = [this, room](const QFont &f) {
    return QFontMetrics(f).horizontalAdvance(m_amountEdit->text()) > room;
  };
  if (font.pixelSize() > 0) {
    while (font.pixelSize() > 8 && tooWide(font)) font.setPixelSize(font.pixelSize() - 1);
  } else {
    while (font.pointSize() > 6 && tooWide(font)) font.setPointSize(font.pointSize() - 1);
  }
  if (m_amountEdit->font() != font) m_amountEdit->setFont(font);
  m_amountEdit->setCursorPosition(m_amountEdit->cursorPosition());
}

void ChequeFacePanel::watchPlacing() {
  QWidget *const watched[] = {m_wordsLine1Label,  m_wordsLine2Label, m_wordsLine3Label,   m_beneficiaryEdit,
                              m_beneficiaryLabel, m_beneficiaryRule, m_beneficiaryEraser, m_amountPanel,
                              m_validateButton,   m_placeEdit,       m_placeLabel,        m_placeRule,
                              m_dateEdit,         m_dateLabel,       m_dateRule};
  for (QWidget *widget : watched) widget->installEventFilter(this);
}

void ChequeFacePanel::showTextStarts() {
  for (FieldEdit *edit : {m_beneficiaryEdit, m_placeEdit, m_dateEdit}) {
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
  fitCaption(m_beneficiaryLabel, m_beneficiaryEdit, kCaptionBeforeField);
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
  const int textEnd = x + caption->fontMetrics().horizontalAdvance(Mnemonics::plain(caption->text()));
  const int latest = field->x() - kCaptionGap - (textEnd - x);
  const int placed = std::max(left, std::min(x, latest));
  caption->move(placed, caption->y());
  const int push = placed + (textEnd - x) + kCaptionGap - field->x();
  field->setTextMargins(std::max(0, push), 0, 0, 0);
}

void ChequeFacePanel::fitBeneficiary() {
  const int right = contentsRect().right() + 1;
  const int x = m_beneficiaryEdit->x();
  const int eraserX = std::min(m_beneficiaryEraser->x(), right - kEraserSize);
  m_beneficiaryEraser->move(eraserX, m_beneficiaryEraser->y());
  m_beneficiaryEdit->resize(std::clamp(eraserX - kClearance - x, kShortestField, kBeneficiaryWidth),
                            m_beneficiaryEdit->height());
  // The rule starts within the border and ends before the eraser.
  const int ruleX = std::max(contentsRect().left(), m_beneficiaryRule->x());
  const int ruleEnd = std::min(eraserX - kClearance, right);
  m_beneficiaryRule->setGeometry(ruleX, m_beneficiaryRule->y(),
                                 std::clamp(ruleEnd - ruleX, 1, kBeneficiaryRuleWidth),
                                 m_beneficiaryRule->height());
}

// The place and date fields with their rules end at the border, and the place
// ends before the date's caption when both share a row.
void ChequeFacePanel::fitPlaceAndDate() {
  fitCaption(m_placeLabel, m_placeEdit, kCaptionBeforeField);
  fitCaption(m_dateLabel, m_dateEdit, kDateCaptionBeforeField);
  const int right = contentsRect().right() + 1;
  int placeEnd = std::min(m_placeEdit->x() + kPlaceWidth, right);
  const QRect placeRow = m_placeEdit->geometry().united(m_placeRule->geometry());
  for (const QWidget *next : {static_cast<QWidget *>(m_dateLabel), static_cast<QWidget *>(m_dateEdit)}) {
    if (next->x() > m_placeEdit->x() && sameRow(placeRow, next->geometry()))
      placeEnd = std::min(placeEnd, next->x() - kCaptionGap);
  }
  const int dateEnd = std::min(m_dateEdit->x() + kDateWidth, right);
  const auto fit = [](QWidget *field, QFrame *rule, int end) {
    const int width = std::max(kShortestField, end - field->x());
    field->resize(width, kFieldHeight);
    rule->setGeometry(field->x() - 1, rule->y(), width, rule->height());
  };
  fit(m_placeEdit, m_placeRule, placeEnd);
  fit(m_dateEdit, m_dateRule, dateEnd);
}

// The words are fitted to their line in millimetres; drawn with the screen's
// font they may run further: they end before the figures and the border.
void ChequeFacePanel::fitWords() {
  const int right = contentsRect().right() + 1;
  for (QLabel *words : {m_wordsLine1Label, m_wordsLine2Label, m_wordsLine3Label}) {
    const int width = words->text().isEmpty() ? 0 : words->sizeHint().width();
    int end = std::min(words->x() + width, right);
    if (m_amountPanel->x() > words->x() && sameRow(words->geometry(), m_amountPanel->geometry()))
      end = std::min(end, m_amountPanel->x() - kClearance);
    words->resize(std::max(0, end - words->x()), words->height());
  }
}

// "Valider" moves up, never down from its place, until the shown words are clear.
void ChequeFacePanel::fitValidateButton() {
  QRect button(m_amountPanel->pos() + kValidateAboveFigures, m_validateButton->size());
  for (int pass = 0; pass < 3; ++pass) {
    for (const QLabel *words : {m_wordsLine1Label, m_wordsLine2Label, m_wordsLine3Label}) {
      if (words->isVisibleTo(this) && button.intersects(words->geometry()))
        button.moveBottom(words->y() - kClearance);
    }
  }
  button.moveTop(std::max(button.top(), contentsRect().top()));
  m_validateButton->move(button.topLeft());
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
  const QRect inside = rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
  painter.fillRect(inside, m_faceColour);
  if (!m_backgroundPicture.isNull()) {
    painter.setOpacity(0.25);
    painter.drawImage(inside, m_backgroundPicture);
  }
}

void ChequeFacePanel::setBackgroundPicture(const QImage &picture) {
  m_backgroundPicture = picture;
  update();
}

// --- What the user does --------------------------------------------------------

void ChequeFacePanel::tellEvents() {
  // The erasers and the hidden default button take no keyboard focus: Tab
  // goes from field to field (the window's reading order puts them first).
  for (QWidget *button : {static_cast<QWidget *>(m_amountEraser), static_cast<QWidget *>(m_beneficiaryEraser),
                          static_cast<QWidget *>(m_validateDefaultButton)}) {
    button->setFocusPolicy(Qt::NoFocus);
  }
  m_amountEdit->setKeyHandler([this](QKeyEvent *event) { return amountKeyPress(event); });
  // An edit made another way (Delete, undo, a drop): the usual change rules.
  connect(m_amountEdit, &QLineEdit::textEdited, &m_events, &ChequeFaceEvents::amountEdited);
  connect(m_amountEdit, &FieldEdit::doubleClicked, &m_events, &ChequeFaceEvents::fontsRequested);
  connect(m_validateDefaultButton, &QPushButton::clicked, &m_events, &ChequeFaceEvents::validateRequested);
  connect(m_validateButton, &QPushButton::clicked, &m_events, &ChequeFaceEvents::validateRequested);
  connect(m_amountEraser, &QToolButton::clicked, &m_events, &ChequeFaceEvents::amountEraseRequested);
  // The field's own menu, filled by the controllers.
  m_amountEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_amountEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    QMenu menu(m_amountEdit);
    emit m_events.amountMenuOpening(&menu);
    menu.exec(m_amountEdit->mapToGlobal(pos));
  });
  tellFieldEvents();
  connect(m_conversionLabel, &ClickableLabel::clicked, &m_events, &ChequeFaceEvents::conversionClicked);
  connect(m_printButton, &QPushButton::clicked, &m_events, &ChequeFaceEvents::printRequested);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { emit m_events.menuRequested(mapToGlobal(pos)); });
  // A right click on the print button and on the placement pictures opens the placement menu.
  QList<QWidget *> targets{m_printButton};
  for (QLabel *icon : m_placementIcons) targets.append(icon);
  for (QWidget *target : targets) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this, [this, target](const QPoint &pos) {
      emit m_events.placementMenuRequested(target->mapToGlobal(pos));
    });
  }
}

void ChequeFacePanel::tellFieldEvents() {
  for (const ChequeField field : {ChequeField::Beneficiary, ChequeField::Place, ChequeField::Date}) {
    FieldEdit *edit = fieldEdit(field);
    connect(edit, &QLineEdit::textChanged, &m_events,
            [this, field](const QString &text) { emit m_events.fieldChanged(field, text); });
    edit->setKeyHandler([this, field](QKeyEvent *event) { return fieldKeyPress(field, event); });
  }
  connect(m_beneficiaryEdit, &QLineEdit::textEdited, &m_events, &ChequeFaceEvents::beneficiaryEdited);
  for (FieldEdit *edit : {m_beneficiaryEdit, m_placeEdit})
    connect(edit, &FieldEdit::doubleClicked, &m_events, &ChequeFaceEvents::fontsRequested);
  connect(m_dateEdit, &FieldEdit::doubleClicked, &m_events, &ChequeFaceEvents::calendarRequested);
  connect(m_beneficiaryEraser, &QToolButton::clicked, &m_events,
          &ChequeFaceEvents::beneficiaryEraseRequested);
}

// Every key that types goes through the amount's rules; the others keep their
// usual meaning (arrows, Delete).
bool ChequeFacePanel::amountKeyPress(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    emit m_events.closeRequested();
    return true;
  }
  // Enter validates, as the window's default button does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    m_validateDefaultButton->click();
    return true;
  }
  if (event->matches(QKeySequence::Paste)) {
    emit m_events.amountPasteRequested();
    return true;
  }
  if (event->matches(QKeySequence::Cut)) {
    emit m_events.amountCutRequested();
    return true;
  }
  QChar ch;
  if (event->key() == Qt::Key_Backspace) {
    ch = kBackspace;
  } else {
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier)) return false;
    ch = text.at(0);
  }
  emit m_events.amountCharacterTyped(ch);
  return true;
}

bool ChequeFacePanel::fieldKeyPress(ChequeField field, QKeyEvent *event) {
  emit m_events.fieldKeyPressed(field);
  if (const std::optional<FieldKey> key = fieldKey(event->key())) {
    emit m_events.fieldKeyUsed(field, *key);
    return true;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).isPrint()) {
    emit m_events.fieldCharacterTyped(text.at(0));
    return !fieldCharacterTyped(text.at(0)).accept;
  }
  return false;
}

// --- The keyboard road -------------------------------------------------------

FieldEdit *ChequeFacePanel::fieldEdit(ChequeField field) const {
  switch (field) {
    case ChequeField::Beneficiary:
      return m_beneficiaryEdit;
    case ChequeField::Place:
      return m_placeEdit;
    case ChequeField::Date:
      return m_dateEdit;
  }
  return m_beneficiaryEdit;
}

std::array<FieldEdit *, 4> ChequeFacePanel::keyboardRoad() const {
  return {m_amountEdit, m_beneficiaryEdit, m_placeEdit, m_dateEdit};
}

QList<QWidget *> ChequeFacePanel::fieldsInFillingOrder() const {
  const std::array<FieldEdit *, 4> road = keyboardRoad();
  return {road.begin(), road.end()};
}

void ChequeFacePanel::focusNextField(const QWidget *from, bool forward) {
  const std::array<FieldEdit *, 4> road = keyboardRoad();
  const auto at = std::find(road.begin(), road.end(), from);
  if (at == road.end()) return;
  const auto index = static_cast<size_t>(at - road.begin());
  const size_t next = (index + (forward ? 1 : road.size() - 1)) % road.size();
  if (next == 0) {
    focusAmountSelected();
    return;
  }
  road[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ChequeFacePanel::focusAfter(ChequeField field) {
  focusNextField(fieldEdit(field), true);
}

void ChequeFacePanel::focusField(ChequeField field) {
  fieldEdit(field)->setFocus();
}

// --- The amount --------------------------------------------------------------

QString ChequeFacePanel::amountText() const {
  return m_amountEdit->text();
}

AmountEditState ChequeFacePanel::amountState() const {
  AmountEditState state;
  state.text = m_amountEdit->text();
  state.caret = m_amountEdit->cursorPosition();
  if (m_amountEdit->hasSelectedText()) {
    state.selectionStart = m_amountEdit->selectionStart();
    state.selectionLength = int(m_amountEdit->selectedText().size());
  }
  return state;
}

void ChequeFacePanel::showAmountState(const AmountEditState &state) {
  const QSignalBlocker block(m_amountEdit);
  if (m_amountEdit->text() != state.text) {
    m_amountEdit->setText(state.text);
    fitAmountFont();
  }
  if (state.hasSelection()) {
    m_amountEdit->setSelection(state.selectionStart, state.selectionLength);
  } else {
    m_amountEdit->setCursorPosition(state.caret);
  }
}

void ChequeFacePanel::focusAmount() {
  m_amountEdit->setFocus();
}

// From the keyboard the amount field comes with its whole text selected, so
// that typing replaces it.
void ChequeFacePanel::focusAmountSelected() {
  m_amountEdit->setFocus(Qt::TabFocusReason);
  m_amountEdit->selectAll();
}

void ChequeFacePanel::focusAmountAt(int caret) {
  m_amountEdit->setFocus();
  m_amountEdit->setCursorPosition(caret);
}

QRect ChequeFacePanel::amountArea() const {
  return m_amountPanel->geometry();
}

QWidget *ChequeFacePanel::amountFocusTarget() const {
  return m_amountEdit;
}

// --- Beneficiary, place and date ---------------------------------------------

QString ChequeFacePanel::beneficiaryText() const {
  return m_beneficiaryEdit->text();
}

void ChequeFacePanel::setBeneficiary(const QString &text) {
  m_beneficiaryEdit->setText(text);
}

void ChequeFacePanel::setBeneficiaryFromStart(const QString &text) {
  m_beneficiaryEdit->setText(text);
  m_beneficiaryEdit->home(false);
}

void ChequeFacePanel::clearBeneficiary() {
  m_beneficiaryEdit->clear();
}

QRect ChequeFacePanel::beneficiaryArea() const {
  return m_beneficiaryEdit->geometry();
}

QWidget *ChequeFacePanel::beneficiaryFocusTarget() const {
  return m_beneficiaryEdit;
}

QString ChequeFacePanel::placeText() const {
  return m_placeEdit->text();
}

void ChequeFacePanel::setPlace(const QString &text) {
  m_placeEdit->setText(text);
}

QString ChequeFacePanel::dateText() const {
  return m_dateEdit->text();
}

void ChequeFacePanel::setDate(const QString &text) {
  m_dateEdit->setText(text);
}

void ChequeFacePanel::clearDate() {
  m_dateEdit->clear();
}

// --- The words, the conversion and the print offer ------------------------------

void ChequeFacePanel::showWords(const WordsLines &lines, const ShownLines &shown) {
  m_wordsLine1Label->setText(lines.line1);
  m_wordsLine2Label->setText(lines.line2);
  m_wordsLine3Label->setText(lines.line3);
  m_wordsLine1Label->setVisible(shown.line1);
  m_wordsLine2Label->setVisible(shown.line2);
  m_wordsLine3Label->setVisible(shown.line3);
  for (QLabel *label : {m_wordsLine1Label, m_wordsLine2Label, m_wordsLine3Label}) label->adjustSize();
}

void ChequeFacePanel::clearWords() {
  for (QLabel *label : {m_wordsLine1Label, m_wordsLine2Label, m_wordsLine3Label}) label->clear();
}

void ChequeFacePanel::hideWords() {
  m_wordsLine1Label->hide();
  m_wordsLine2Label->hide();
  m_wordsLine3Label->hide();
  m_conversionLabel->hide();
}

void ChequeFacePanel::followLineCount(bool threeLines) {
  m_wordsLine3Label->setVisible(threeLines && !m_wordsLine3Label->text().isEmpty());
}

void ChequeFacePanel::showConversion(const QString &line, bool shown) {
  m_conversionLabel->setText(line);
  m_conversionLabel->setVisible(shown);
}

void ChequeFacePanel::offerPrint(int placement) {
  m_printButton->show();
  showPlacement(placement);
}

void ChequeFacePanel::withdrawPrint() {
  m_printButton->hide();
  for (QLabel *icon : m_placementIcons) icon->hide();
}

bool ChequeFacePanel::printOffered() const {
  return m_printButton->isVisible();
}

void ChequeFacePanel::showPlacement(int placement) {
  for (size_t i = 0; i < m_placementIcons.size(); ++i) m_placementIcons[i]->setVisible(int(i) == placement);
}

void ChequeFacePanel::setPrintHint(const QString &hint) {
  m_printButton->setToolTip(hint);
}

void ChequeFacePanel::setValidateDefaultText(const QString &text) {
  m_validateDefaultButton->setText(text);
}

void ChequeFacePanel::setValidateCaption(const QString &text) {
  m_validateButton->setText(text);
}

void ChequeFacePanel::setValidateFlat(bool flat) {
  m_validateButton->setFlat(flat);
}

void ChequeFacePanel::placeField(const QString &objectName, const QPoint &topLeft) {
  if (QWidget *widget = findChild<QWidget *>(objectName)) widget->move(topLeft);
}
