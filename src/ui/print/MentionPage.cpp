/*
 * Builds the "Libellé incliné" settings page and keeps a preview of the slanted mention on the
 * cheque face in step with the settings. The constructor creates the preview as a hidden child of
 * the face, clamps the stored angle and position, and places it, so the preview follows the
 * settings before any field exists. The fields are built only once, on the first show or through
 * makeFields(). Each field change writes its setting and calls placePreview(), which re-reads
 * every value through MentionPrint::fromSettings and redraws and moves the preview.
 */
#include "ui/print/MentionPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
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
#include "ui/widgets/DrawnAccessible.h"

namespace {

// Ranges of the angle (0 to 90) and of X and Y (0 to 175, 0 to 80): the constructor clamps the
// stored values to them, and settingSpin builds the spin boxes from them.
constexpr SettingRange kMentionAngle{Key::AngleTO, 0, 90};
constexpr SettingRange kMentionX{Key::AngleTOX, 0, 175};
constexpr SettingRange kMentionY{Key::AngleTOY, 0, 80};

// Stored size choices run from 1 to 6, so a choice sits at combo index choice − 1.
constexpr int kSizeChoices = 6;
// In the order of the colour choices 1 to 5.
constexpr std::array<const char *, 5> kColourNames = {
    QT_TRANSLATE_NOOP("MentionPage", "Noire"), QT_TRANSLATE_NOOP("MentionPage", "Bleue foncée"),
    QT_TRANSLATE_NOOP("MentionPage", "Grise"), QT_TRANSLATE_NOOP("MentionPage", "Rouge"),
    QT_TRANSLATE_NOOP("MentionPage", "Bleue claire")};

// The default comes as UTF-16 text; the reset slots turn it into a number with toInt().
QString defaultOf(Key key) {
  return QString::fromUtf16(AppSettings::definition(key).defaultValue);
}

// Screen pixels of a point size at the fixed 96 dpi of the face.
int screenPixels(int pointSize) {
  // Adds half of 72 before the integer division, so the result is rounded: 10 pt gives (960 + 36)
  // / 72 = 13 px, and 12 pt gives exactly 16 px.
  return (pointSize * 96 + 36) / 72;
}

}  // namespace

MentionPreview::MentionPreview(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LabelAngleTO"));
  // untranslated: font family
  m_font = QFont(QStringLiteral("Arial"));
  m_font.setBold(true);
  // The facts are computed each time they are asked for, so they always hold the current angle and
  // text; the second callback runs the same doubleClicked hook as a mouse double-click.
  speakAs(
      this,
      [this] {
        return DrawnFacts{QAccessible::Graphic, MentionPage::tr("Libellé incliné"),
                          MentionPage::tr("Incliné de %1°").arg(m_angle), m_text};
      },
      [this] {
        // The hook may be left empty, so it is checked before each call.
        if (doubleClicked) doubleClicked();
      });
}

void MentionPreview::setMention(const QString &text, int pointSize, int angleDegrees, const QColor &colour) {
  m_text = text;
  m_angle = angleDegrees;
  m_colour = colour;
  // A pixel size keeps the drawn text the same size whatever the screen's dpi.
  m_font.setPixelSize(screenPixels(pointSize));
  const QFontMetrics metrics(m_font);
  m_textWidth = metrics.horizontalAdvance(text);
  const double a = qDegreesToRadians(double(angleDegrees));
  const double w = m_textWidth;
  // With empty text the width is already 0, and the height is set to 0 as well, so the box shrinks
  // to nothing.
  const double h = text.isEmpty() ? 0 : metrics.height();
  // The box of the turned cell.
  resize(int(std::ceil(w * std::cos(a) + h * std::sin(a))),
         int(std::ceil(w * std::sin(a) + h * std::cos(a))));
  update();
  tellValueChanged(this);
}

void MentionPreview::paintEvent(QPaintEvent *) {
  // Nothing is drawn for an empty mention, which keeps the widget blank even while it is shown.
  if (m_text.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(m_font);
  painter.setPen(m_colour);
  // The cell's top-left corner ends up w × sin(a) below the top of the box.
  painter.translate(0, m_textWidth * std::sin(qDegreesToRadians(double(m_angle))));
  // A negative angle turns the text counter-clockwise in Qt's y-down coordinates, so it rises to
  // the right from the corner set by the translation.
  painter.rotate(-m_angle);
  // The baseline sits at the ascent, so the top of the text cell is at the turned origin.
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
  // The preview is a child of the cheque face, not of the page, so the page's destructor deletes
  // it itself.
  m_preview = new MentionPreview(&chequeFace);
  m_preview->setObjectName(QStringLiteral("MentionPreview"));
  m_preview->hide();
  // Under the face's fields, which stay clickable.
  for (QObject *child : chequeFace.children()) {
    if (auto *widget = qobject_cast<QWidget *>(child); widget && widget != m_preview) widget->raise();
  }
  // Forwards the preview's double-click to the page's hook, which may be empty.
  m_preview->doubleClicked = [this] {
    if (m_hooks.previewDoubleClicked) m_hooks.previewDoubleClicked();
  };
  // The settings as the page's fields would hold them, for the preview and
  // the print, until the fields are made.
  for (const SettingRange &range : {kMentionAngle, kMentionX, kMentionY}) keepInRange(m_settings, range);
  // Runs before any field is made, so the preview reflects the stored settings from the start.
  placePreview();
}

void MentionPage::makeFields() {
  fields();
}

MentionPage::Fields &MentionPage::fields() {
  // A null activateRadio means the fields were never built; the guard keeps repeated calls from
  // building a second layout.
  if (!m_fields.activateRadio) {
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buildMentionBox(), 1);
    layout->addWidget(buildLookBox());
    layout->addWidget(buildPlaceBox());
    // Connected only after every widget holds its stored value, so the initial setChecked and
    // setCurrentIndex calls neither write settings nor refresh the preview.
    bindFields();
  }
  return m_fields;
}

void MentionPage::showEvent(QShowEvent *event) {
  // The fields are built before the base handler runs, so they exist when the page first shows.
  fields();
  QWidget::showEvent(event);
}

MentionPage::~MentionPage() {
  // The QPointer is null if the face already destroyed the preview, and deleting null does
  // nothing.
  delete m_preview;
}

QWidget *MentionPage::buildMentionBox() {
  auto *box = new QGroupBox(tr(" Libellé incliné "));
  auto *column = new QVBoxLayout(box);
  auto *activation = new QHBoxLayout;
  m_fields.activateRadio = new QRadioButton(tr("Activer"));
  m_fields.activateRadio->setObjectName(QStringLiteral("rbActiver"));
  m_fields.deactivateRadio = new QRadioButton(tr("Désactiver"));
  m_fields.deactivateRadio->setObjectName(QStringLiteral("rbDesactiver"));
  auto *group = new QButtonGroup(box);
  group->addButton(m_fields.activateRadio);
  group->addButton(m_fields.deactivateRadio);
  (m_settings.boolean(Key::AngleTOShow) ? m_fields.activateRadio : m_fields.deactivateRadio)
      ->setChecked(true);
  activation->addWidget(m_fields.activateRadio);
  activation->addWidget(m_fields.deactivateRadio);
  activation->addStretch();
  column->addLayout(activation);
  m_fields.mentionTextEdit = new QLineEdit(m_settings.text(Key::AngleTOString));
  m_fields.mentionTextEdit->setObjectName(QStringLiteral("EditAngleTOString"));
  column->addWidget(m_fields.mentionTextEdit);
  column->addStretch();
  return box;
}

QWidget *MentionPage::buildLookBox() {
  const MentionPrint stored = MentionPrint::fromSettings(m_settings);
  auto *box = new QGroupBox(tr(" Apparence "));
  auto *form = new QFormLayout(box);
  m_fields.mentionSizeBox = new QComboBox;
  m_fields.mentionSizeBox->setObjectName(QStringLiteral("cbAngleTOSize"));
  for (int choice = 1; choice <= kSizeChoices; ++choice) {
    m_fields.mentionSizeBox->addItem(QString::number(mentionPointSize(choice)));
  }
  // Stored choices are 1-based: choice 3 selects index 2.
  m_fields.mentionSizeBox->setCurrentIndex(stored.sizeChoice - 1);
  m_fields.mentionColourBox = new QComboBox;
  m_fields.mentionColourBox->setObjectName(QStringLiteral("cbAngleTOColor"));
  // QT_TRANSLATE_NOOP only marks the names for extraction; they are translated here, at run time.
  for (const char *name : kColourNames)
    m_fields.mentionColourBox->addItem(QCoreApplication::translate("MentionPage", name));
  m_fields.mentionColourBox->setCurrentIndex(stored.colourChoice - 1);
  m_fields.mentionAngleSpin = settingSpin(m_settings, kMentionAngle, true);
  m_fields.mentionResetButton = new QPushButton(tr("Par défaut"));
  m_fields.mentionResetButton->setObjectName(QStringLiteral("BtnAngleDefaut"));
  form->addRow(tr("Taille :"), m_fields.mentionSizeBox);
  form->addRow(tr("Couleur :"), m_fields.mentionColourBox);
  form->addRow(tr("Angle :"), m_fields.mentionAngleSpin);
  form->addRow(m_fields.mentionResetButton);
  return box;
}

QWidget *MentionPage::buildPlaceBox() {
  auto *box = new QGroupBox(tr(" Position "));
  auto *form = new QFormLayout(box);
  m_fields.mentionXSpin = settingSpin(m_settings, kMentionX);
  m_fields.mentionYSpin = settingSpin(m_settings, kMentionY);
  m_fields.mentionPositionResetButton = new QPushButton(tr("Par défaut"));
  m_fields.mentionPositionResetButton->setObjectName(QStringLiteral("BtnAnglePositionDefaut"));
  form->addRow(tr("X :"), m_fields.mentionXSpin);
  form->addRow(tr("Y :"), m_fields.mentionYSpin);
  form->addRow(m_fields.mentionPositionResetButton);
  return box;
}

void MentionPage::bindFields() {
  const auto refresh = [this] { placePreview(); };
  // Only the activate radio is watched: checking "Désactiver" unchecks it in the group, and its
  // toggled(false) stores the setting as off.
  connect(m_fields.activateRadio, &QRadioButton::toggled, this, [this, refresh](bool on) {
    m_settings.setBoolean(Key::AngleTOShow, on);
    refresh();
  });
  connect(m_fields.mentionTextEdit, &QLineEdit::textChanged, this, [this, refresh](const QString &text) {
    m_settings.setText(Key::AngleTOString, text);
    refresh();
  });
  connect(m_fields.mentionSizeBox, &QComboBox::currentIndexChanged, this, [this, refresh](int index) {
    // Back to the 1-based choice: index 0 stores 1.
    m_settings.setInteger(Key::AngleTOSize, index + 1);
    refresh();
  });
  connect(m_fields.mentionColourBox, &QComboBox::currentIndexChanged, this, [this, refresh](int index) {
    m_settings.setInteger(Key::AngleTOColor, index + 1);
    refresh();
  });
  // These three only refresh the preview here; no setting is written by these connections.
  for (QSpinBox *spin : {m_fields.mentionAngleSpin, m_fields.mentionXSpin, m_fields.mentionYSpin})
    connect(spin, &QSpinBox::valueChanged, this, refresh);
  connect(m_fields.mentionResetButton, &QPushButton::clicked, this, &MentionPage::resetAngle);
  connect(m_fields.mentionPositionResetButton, &QPushButton::clicked, this, &MentionPage::resetPosition);
}

// Places the preview: left X mm × 100 / 26, top Y mm × 100 / 30 + k less its
// height; shown only while the mention is activated, and measured only then,
// so that its font is loaded with the first mention shown.
void MentionPage::placePreview() {
  const MentionPrint mention = MentionPrint::fromSettings(m_settings);
  // An inactive mention is hidden without being measured, so its font is not loaded until a
  // mention is shown.
  if (!mention.active) {
    m_preview->hide();
    return;
  }
  const int pointSize = mentionPointSize(mention.sizeChoice);
  m_preview->setMention(mention.text, pointSize, mention.angle,
                        QColor::fromRgb(mentionColour(mention.colourChoice)));
  // Moved after setMention because the position depends on the preview's new height.
  m_preview->move(mentionScreenPoint(mention.x, mention.y, pointSize, mention.angle, m_preview->height()));
  m_preview->show();
}

void MentionPage::resetAngle() {
  // Declining the prompt leaves the field and the setting as they are.
  if (!m_prompts.confirm(attentionTitle(),
                         printResetAdvice(PrintResetSubject::Mention,
                                          tr("souhaitez-vous remettre la valeur d'angle d'origine ?")))) {
    return;
  }
  // setValue emits valueChanged, which refreshes the preview; if the value is already the default,
  // nothing is emitted.
  m_fields.mentionAngleSpin->setValue(defaultOf(Key::AngleTO).toInt());
}

void MentionPage::resetPosition() {
  if (!m_prompts.confirm(attentionTitle(),
                         printResetAdvice(PrintResetSubject::Mention,
                                          tr("souhaitez-vous remettre la valeur X et Y d'origine ?")))) {
    return;
  }
  // Each setValue refreshes the preview on its own, so it may be moved twice.
  m_fields.mentionXSpin->setValue(defaultOf(Key::AngleTOX).toInt());
  m_fields.mentionYSpin->setValue(defaultOf(Key::AngleTOY).toInt());
}
