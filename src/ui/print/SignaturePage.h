#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "base/Folders.h"

class AppSettings;
class Prompts;
class QCheckBox;
class QPushButton;
class QSpinBox;

// Preview scale of a signature scale step: 35 % for step 1 to 190 % for
// step 10, 100 % at step 5; 0 for any other step.
int signaturePreviewPercent(int step);

// The filter of the signature picture dialog: bitmaps first, then every
// other format the program can read.
QString signaturePictureFilter();

// The page "Signature": the picture of the signature, its position and scale
// on the cheque, and whether it is printed. The preview lies on the cheque face
// given in the constructor, at the position and scale of the fields.
class SignaturePage final : public QWidget {
  Q_OBJECT
 public:
  // Asks the user for a picture file; an empty result means cancelled.
  using ChoosePicture = std::function<QString(QWidget *parent, const QString &folder, const QString &filter)>;

  struct Hooks {
    std::function<void()> previewDoubleClicked;  // the window opens this page
    ChoosePicture choosePicture;                 // a file dialog when empty
  };

  SignaturePage(AppSettings &settings, Prompts &prompts, Folders folders, QWidget &chequeFace,
                Hooks hooks = {}, QWidget *parent = nullptr);
  ~SignaturePage() override;

  // "Ouvrir image signature".
  void openPicture();

  // The page's fields, made now when they were not yet; the page makes
  // them when it first shows. The preview follows the settings from the start.
  void makeFields();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  struct Fields {
    QPushButton *openPictureButton = nullptr;
    QCheckBox *printSignatureBox = nullptr;
    QSpinBox *signatureXSpin = nullptr;
    QSpinBox *signatureYSpin = nullptr;
    QSpinBox *signatureScaleSpin = nullptr;
    QPushButton *signaturePositionResetButton = nullptr;
    QPushButton *signatureScaleResetButton = nullptr;
  };
  Fields &fields();
  void buildFields();
  void bindFields();
  void printBoxToggled(bool checked);
  bool copyIntoUserFolder(const QString &source, QString *copy);
  void storePath(const QString &path);
  void loadPicture(const QString &path);
  void placePreview();
  void showPreview();
  void resetPosition();
  void resetScale();

  AppSettings &m_settings;
  Prompts &m_prompts;
  Folders m_folders;
  Hooks m_hooks;
  Fields m_fields;
  QPointer<QLabel> m_preview;  // on the cheque face, removed with the page
  QImage m_picture;
};
