#pragma once

#include <QFrame>
#include <QImage>
#include <array>

#include "print/ChequeBackSettings.h"
#include "print/PrintPlacement.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

// Screen rectangle of a logo on the back panel: left X mm × 100 / 26, top
// Y mm × 100 / 30, the picture's size at the preview percentage of each
// scale step.
QRect logoPreviewRect(const BackLogo &logo, QSize pictureSize);

// The back of the cheque as the window shows it instead of the front: the
// four lines with their erasers, the two logo previews, the print button
// with its copies and font box, the placement pictures, the buttons that
// turn the cheque and show the help, and the context menu. It shows what it
// is given; the window decides.
class BackPanel final : public QFrame {
  Q_OBJECT
 public:
  static constexpr int Width = 654;
  static constexpr int Height = 267;

  explicit BackPanel(QWidget *parent = nullptr);

  std::array<QString, ChequeBack::LineCount> lines() const;
  // Puts texts in the lines without reporting them as edits.
  void setLines(const std::array<QString, ChequeBack::LineCount> &lines);
  bool anyLineHolds() const;
  // The print button, the copies, the font box and the picture of the
  // placement, shown together.
  void showPrintControls(bool show, PrintPlacement placement);
  void setLineFont(const QString &family);

  void setLogoPicture(LogoEnd end, const QImage &picture);
  void placeLogo(LogoEnd end, const BackLogo &logo);
  QLabel *logoPreview(LogoEnd end) const { return end == LogoEnd::Top ? topLogoPreview : bottomLogoPreview; }

  QLabel *formatLabel = nullptr;  // "Format en cours : ..."
  std::array<QLineEdit *, ChequeBack::LineCount> lineEdits{};
  std::array<QToolButton *, ChequeBack::LineCount> eraseButtons{};
  QPushButton *printButton = nullptr;
  QLabel *copiesLabel = nullptr;
  QSpinBox *copiesSpin = nullptr;
  QCheckBox *fontBox = nullptr;  // "Fonte déjà choisie"
  QToolButton *turnButton = nullptr;
  QToolButton *helpButton = nullptr;
  std::array<QLabel *, 6> placementIcons{};
  QLabel *topLogoPreview = nullptr;
  QLabel *bottomLogoPreview = nullptr;

  QMenu *contextMenu = nullptr;
  QAction *profilesAction = nullptr;  // "Liste des profils d'encaissement"
  QMenu *logosMenu = nullptr;
  QAction *openTopLogoAction = nullptr;
  QAction *openBottomLogoAction = nullptr;
  QAction *removeTopLogoAction = nullptr;
  QAction *removeBottomLogoAction = nullptr;
  QAction *settingsAction = nullptr;  // "Paramètres de réglages dos du chèque"
  QAction *frontAction = nullptr;     // "Revoir le recto du chèque"

 signals:
  // A line changed by the user (typing, erasing).
  void lineEdited(int index);
  // A key typed in a line.
  void keyTyped();
  // An eraser emptied a line that held text.
  void lineErased();
  void logoDoubleClicked();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildLines();
  void buildPrintControls();
  void buildContextMenu();
  void eraseLine(int index);

  std::array<QImage, 2> m_pictures;
};
