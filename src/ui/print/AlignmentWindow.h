#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "print/FieldAlignment.h"
#include "qtdevice/PictureFile.h"

class AlignmentView;
class Prompts;
class QLabel;
class QPushButton;
class QScrollArea;

// What the alignment window of one format needs, given by its opener.
struct AlignmentSetup {
  FormatId format = FormatId::BNP;
  QString formatName;
  FormatLayout layout;
  ChequeFonts fonts;
  QImage keptPicture;  // the straightened picture kept from last time; may be null
  Prompts *prompts = nullptr;
  // Runs work away from the window's thread; then finished on the window's
  // thread. Tests run both at once.
  std::function<void(const std::function<PictureRead()> &work,
                     const std::function<void(const PictureRead &)> &finished)>
      readInBackground;
  // Chooses a picture file; empty when the user gives up.
  std::function<QString()> choosePicture;
  // Writes the layout and keeps the straightened picture; false when the
  // write failed (the opener has told the user).
  std::function<bool(const FormatLayout &, const QImage &)> validate;
  // Prints the calibration page of the format with layout.
  std::function<void(const FormatLayout &)> printCalibration;
};

// Aligning the fields of one format on the user's own cheque: a scan or a
// photo of a blank cheque, straightened by its four corners, under the
// fields, which are dragged or moved by the arrow keys. "Valider" writes the
// new layout; "Annuler" and Escape leave everything as it was.
class AlignmentWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AlignmentWindow(AlignmentSetup setup, QWidget *parent = nullptr);
  ~AlignmentWindow() override;

  // Reads a picture file and shows it for its corners.
  void openPicture(const QString &path);
  // The corners step's picture straightened by its corners; a refusal is told.
  void straighten();
  void printCalibrationPage();
  void validateLayout();

 private:
  void choosePicture();
  void pictureRead(const QString &path, const PictureRead &read);
  void undo();
  void showStep();
  QPushButton *button(const QString &text, const char *name, void (AlignmentWindow::*slot)());

  AlignmentSetup m_setup;
  FieldAlignment m_alignment;
  QImage m_straightened;
  AlignmentView *m_view = nullptr;
  QScrollArea *m_scroll = nullptr;
  QLabel *m_status = nullptr;
  QLabel *m_help = nullptr;
  QPushButton *m_straightenButton = nullptr;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
