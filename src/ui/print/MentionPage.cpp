#include "ui/print/MentionPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtMath>
#include <array>
#include <cmath>

#include "base/Confirmations.h"
#include "base/Prompts.h"
#include "print/ChequeExtras.h"
#include "print/PrintTexts.h"
#include "settings/AppSettings.h"
#include "ui/print/AdvancedPages.h"

namespace {

constexpr int kSizeChoices = 6;
// In the order of the colour choices 1 to 5.
constexpr std::array<const char16_t *, 5> kColourNames = {u"Noire", u"Bleue foncée", u"Grise", u"Rouge",
                                                          u"Bleue claire"};

QString defaultOf(Key key) {
  return QString::fromUtf16(AppSettings::definition(key).defaultValue);
}

// Screen pixels of a point size at the fixed 96 dpi of the face.
int screenPixels(int pointSize) {
  return (pointSize * 96 + 36) / 72;
}

}  // namespace

MentionPreview::MentionPreview(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LabelAngleTO"));
  m_font = QFont(QStringLiteral("Arial"));
  m_font.setBold(true);
}

void MentionPreview::setMention(const QString &text, int pointSize, int angleDegrees, const QColor &colour) {
  m_text = text;
  m_angle = angleDegrees;
  m_colour = colour;
  m_font.setPixelSize(screenPixels(pointSize));
  const QFontMetrics metrics(m_font);
  m_textWidth = metrics.horizontalAdvance(text);
  const double a = qDegreesToRadians(double(angleDegrees));
  const double w = m_textWidth;
  const double h = text.isEmpty() ? 0 : metrics.height();
  // The box of the turned cell.
  resize(int(std::ceil(w * std::cos(a) + h * std::sin(a))),
         int(std::ceil(w * std::sin(a) + h * std::cos(a))));
  update();
}

void MentionPreview::paintEvent(QPaintEvent *) {
  if (m_text.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(m_font);
  painter.setPen(m_colour);
  // The cell's top-left corner ends up w × sin(a) below the top of the box.
  painter.translate(0, m_textWidth * std::sin(qDegreesToRadians(double(m_angle))));
  painter.rotate(-m_angle);
  painter.drawText(0, QFontMetrics(m_font).ascent(), m_text);
}

void MentionPreview::mouseDoubleClickEvent(QMouseEvent *event) {
  QWidget::mouseDoubleClickEvent(event);
  if (doubleClicked) doubleClicked();
}

MentionPage::MentionPage(AppSettings &settings, Prompts &prompts, QWidget &chequeFace, Hooks hooks,
                         QWidget *parent)
    : QWidget(parent), m_settings(settings), m_prompts(prompts), m_hooks(std::move(hooks)) {
  setObjectName(QStringLiteral("TabLibelleIncline"));
  m_preview = new MentionPreview(&chequeFace);
  m_preview->hide();
  // Under the face's fields, which stay clickable.
  for (QObject *child : chequeFace.children()) {
    if (auto *widget = qobject_cast<QWidget *>(child); widget && widget != m_preview) widget->raise();
  }
  m_preview->doubleClicked = [this] {
    if (m_hooks.previewDoubleClicked) m_hooks.previewDoubleClicked();
  };
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(buildMentionBox(), 1);
  layout->addWidget(buildLookBox());
  layout->addWidget(buildPlaceBox());
  bindFields();
  placePreview();
}

MentionPage::~MentionPage() {
  delete m_preview;
}

QWidget *MentionPage::buildMentionBox() {
  auto *box = new QGroupBox(QStringLiteral(" Libellé incliné "));
  auto *column = new QVBoxLayout(box);
  auto *activation = new QHBoxLayout;
  activateRadio = new QRadioButton(QStringLiteral("Activer"));
  activateRadio->setObjectName(QStringLiteral("rbActiver"));
  deactivateRadio = new QRadioButton(QStringLiteral("Désactiver"));
  deactivateRadio->setObjectName(QStringLiteral("rbDesactiver"));
  auto *group = new QButtonGroup(box);
  group->addButton(activateRadio);
  group->addButton(deactivateRadio);
  (m_settings.boolean(Key::AngleTOShow) ? activateRadio : deactivateRadio)->setChecked(true);
  activation->addWidget(activateRadio);
  activation->addWidget(deactivateRadio);
  activation->addStretch();
  column->addLayout(activation);
  mentionTextEdit = new QLineEdit(m_settings.text(Key::AngleTOString));
  mentionTextEdit->setObjectName(QStringLiteral("EditAngleTOString"));
  column->addWidget(mentionTextEdit);
  column->addStretch();
  return box;
}

QWidget *MentionPage::buildLookBox() {
  const MentionPrint stored = MentionPrint::fromSettings(m_settings);
  auto *box = new QGroupBox(QStringLiteral(" Apparence "));
  auto *form = new QFormLayout(box);
  mentionSizeBox = new QComboBox;
  mentionSizeBox->setObjectName(QStringLiteral("cbAngleTOSize"));
  for (int choice = 1; choice <= kSizeChoices; ++choice) {
    mentionSizeBox->addItem(QString::number(mentionPointSize(choice)));
  }
  mentionSizeBox->setCurrentIndex(stored.sizeChoice - 1);
  mentionColourBox = new QComboBox;
  mentionColourBox->setObjectName(QStringLiteral("cbAngleTOColor"));
  for (const char16_t *name : kColourNames) mentionColourBox->addItem(QString::fromUtf16(name));
  mentionColourBox->setCurrentIndex(stored.colourChoice - 1);
  mentionAngleSpin = settingSpin(m_settings, Key::AngleTO, 0, 90, true);
  mentionResetButton = new QPushButton(QStringLiteral("Par défaut"));
  mentionResetButton->setObjectName(QStringLiteral("BtnAngleDefaut"));
  form->addRow(QStringLiteral("Taille :"), mentionSizeBox);
  form->addRow(QStringLiteral("Couleur :"), mentionColourBox);
  form->addRow(QStringLiteral("Angle :"), mentionAngleSpin);
  form->addRow(mentionResetButton);
  return box;
}

QWidget *MentionPage::buildPlaceBox() {
  auto *box = new QGroupBox(QStringLiteral(" Position "));
  auto *form = new QFormLayout(box);
  mentionXSpin = settingSpin(m_settings, Key::AngleTOX, 0, 175);
  mentionYSpin = settingSpin(m_settings, Key::AngleTOY, 0, 80);
  mentionPositionResetButton = new QPushButton(QStringLiteral("Par défaut"));
  mentionPositionResetButton->setObjectName(QStringLiteral("BtnAnglePositionDefaut"));
  form->addRow(QStringLiteral("X :"), mentionXSpin);
  form->addRow(QStringLiteral("Y :"), mentionYSpin);
  form->addRow(mentionPositionResetButton);
  return box;
}

void MentionPage::bindFields() {
  const auto refresh = [this] { placePreview(); };
  connect(activateRadio, &QRadioButton::toggled, this, [this, refresh](bool on) {
    m_settings.setBoolean(Key::AngleTOShow, on);
    refresh();
  });
  connect(mentionTextEdit, &QLineEdit::textChanged, this, [this, refresh](const QString &text) {
    m_settings.setText(Key::AngleTOString, text);
    refresh();
  });
  connect(mentionSizeBox, &QComboBox::currentIndexChanged, this, [this, refresh](int index) {
    m_settings.setInteger(Key::AngleTOSize, index + 1);
    refresh();
  });
  connect(mentionColourBox, &QComboBox::currentIndexChanged, this, [this, refresh](int index) {
    m_settings.setInteger(Key::AngleTOColor, index + 1);
    refresh();
  });
  for (QSpinBox *spin : {mentionAngleSpin, mentionXSpin, mentionYSpin})
    connect(spin, &QSpinBox::valueChanged, this, refresh);
  connect(mentionResetButton, &QPushButton::clicked, this, &MentionPage::resetAngle);
  connect(mentionPositionResetButton, &QPushButton::clicked, this, &MentionPage::resetPosition);
}

// Places the preview: left X mm × 100 / 26, top Y mm × 100 / 30 + k less its
// height; shown only while the mention is activated, and measured only then,
// so that its font is loaded with the first mention shown.
void MentionPage::placePreview() {
  if (!activateRadio->isChecked()) {
    m_preview->hide();
    return;
  }
  const int pointSize = mentionPointSize(mentionSizeBox->currentIndex() + 1);
  const int angle = mentionAngleSpin->value();
  m_preview->setMention(mentionTextEdit->text(), pointSize, angle,
                        QColor::fromRgb(mentionColour(mentionColourBox->currentIndex() + 1)));
  m_preview->move(mentionScreenPoint(mentionXSpin->value(), mentionYSpin->value(), pointSize, angle,
                                     m_preview->height()));
  m_preview->show();
}

void MentionPage::resetAngle() {
  if (!m_prompts.confirm(
          attentionTitle(),
          printResetAdvice(PrintResetSubject::Mention,
                           QStringLiteral("souhaitez-vous remettre la valeur d'angle d'origine ?")))) {
    return;
  }
  mentionAngleSpin->setValue(defaultOf(Key::AngleTO).toInt());
}

void MentionPage::resetPosition() {
  if (!m_prompts.confirm(
          attentionTitle(),
          printResetAdvice(PrintResetSubject::Mention,
                           QStringLiteral("souhaitez-vous remettre la valeur X et Y d'origine ?")))) {
    return;
  }
  mentionXSpin->setValue(defaultOf(Key::AngleTOX).toInt());
  mentionYSpin->setValue(defaultOf(Key::AngleTOY).toInt());
}
