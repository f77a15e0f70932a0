#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>

class AppSettings;
class Prompts;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The slanted mention as the cheque face shows it: bold Arial at a screen
// point size (96 dpi), turned counter-clockwise, in a box just holding it.
class MentionPreview final : public QWidget {
 public:
  explicit MentionPreview(QWidget *parent = nullptr);

  void setMention(const QString &text, int pointSize, int angleDegrees, const QColor &colour);
  QString text() const { return m_text; }
  int angle() const { return m_angle; }
  QColor colour() const { return m_colour; }
  QFont textFont() const { return m_font; }

  std::function<void()> doubleClicked;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

 private:
  QString m_text;
  int m_angle = 0;
  QColor m_colour;
  QFont m_font;
  int m_textWidth = 0;
};

// The page "Libellé incliné": activation, text, angle, position, size and
// colour of the slanted mention, each written into the settings at once, and
// its preview on the cheque face given in the constructor.
class MentionPage final : public QWidget {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void()> previewDoubleClicked;  // the window opens this page
  };

  MentionPage(AppSettings &settings, Prompts &prompts, QWidget &chequeFace, Hooks hooks = {},
              QWidget *parent = nullptr);
  ~MentionPage() override;

  // The page's fields, made now when they were not yet; the page makes
  // them when it first shows. The preview follows the settings from the start.
  void makeFields();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  struct Fields {
    QRadioButton *activateRadio = nullptr;
    QRadioButton *deactivateRadio = nullptr;
    QLineEdit *mentionTextEdit = nullptr;
    QSpinBox *mentionAngleSpin = nullptr;
    QSpinBox *mentionXSpin = nullptr;
    QSpinBox *mentionYSpin = nullptr;
    QComboBox *mentionSizeBox = nullptr;    // 10, 12, 14, 26, 28, 30
    QComboBox *mentionColourBox = nullptr;  // black, navy, grey, red, blue
    QPushButton *mentionResetButton = nullptr;
    QPushButton *mentionPositionResetButton = nullptr;
  };
  Fields &fields();
  QWidget *buildMentionBox();
  QWidget *buildLookBox();
  QWidget *buildPlaceBox();
  void bindFields();
  void placePreview();
  void resetAngle();
  void resetPosition();

  AppSettings &m_settings;
  Prompts &m_prompts;
  Fields m_fields;
  Hooks m_hooks;
  QPointer<MentionPreview> m_preview;  // on the cheque face, removed with the page
};
