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

  // "Format en cours : ..."
  void showFormatLine(const QString &text);
  // The "Fonte déjà choisie" box, set without reporting it.
  void showFontChosen(bool chosen);
  bool fontChosen() const;
  int copies() const;
  bool printControlsShown() const;
  void focusFirstLine();
  // The logo entries of the context menu: their sub-menu and "Revoir le
  // recto" with a chosen format, each removal while its logo is set.
  void enableLogoEntries(bool formatChosen, bool topSet, bool bottomSet);

 signals:
  // A line changed by the user (typing, erasing).
  void lineEdited(int index);
  // A key typed in a line.
  void keyTyped();
  // An eraser emptied a line that held text.
  void lineErased();
  void logoDoubleClicked();
  void fontChoiceToggled(bool chosen);
  void frontRequested();
  void helpRequested();
  void printRequested();
  void profilesRequested();
  void settingsRequested();
  void openLogoRequested(LogoEnd end);
  void removeLogoRequested(LogoEnd end);
  // The print button or the placement picture asked for the placement menu.
  void placementMenuRequested(const QPoint &globalPos);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildLines();
  void buildPrintControls();
  void connectPrintControls();
  void buildContextMenu();
  void eraseLine(int index);
  QLabel *logoPreview(LogoEnd end) const {
    return end == LogoEnd::Top ? m_topLogoPreview : m_bottomLogoPreview;
  }

  QLabel *m_formatLabel = nullptr;
  std::array<QLineEdit *, ChequeBack::LineCount> m_lineEdits{};
  QPushButton *m_printButton = nullptr;
  QLabel *m_copiesLabel = nullptr;
  QSpinBox *m_copiesSpin = nullptr;
  QCheckBox *m_fontBox = nullptr;
  std::array<QLabel *, 6> m_placementIcons{};
  QLabel *m_topLogoPreview = nullptr;
  QLabel *m_bottomLogoPreview = nullptr;
  QMenu *m_contextMenu = nullptr;
  QMenu *m_logosMenu = nullptr;
  QAction *m_removeTopLogoAction = nullptr;
  QAction *m_removeBottomLogoAction = nullptr;
  QAction *m_frontAction = nullptr;

  std::array<QImage, 2> m_pictures;
};
