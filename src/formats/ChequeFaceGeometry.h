#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"

// The cheque face on screen: a panel whose top-left corner is the cheque's,
// fields placed from the current format's millimetres at fixed scales.
namespace ChequeFace {
inline constexpr QSize PanelSize{654, 267};
inline const QString PanelName = QStringLiteral("RbPanelBack");
inline QString panelHint() {
  return QCoreApplication::translate(
      "ChequeFaceGeometry",
      "Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc.");
}
inline QString beneficiaryLabelText() {
  return QCoreApplication::translate("ChequeFaceGeometry", "à");
}
inline QString placeLabelText() {
  return QCoreApplication::translate("ChequeFaceGeometry", "À");
}
inline QString dateLabelText() {
  return QCoreApplication::translate("ChequeFaceGeometry", "LE");
}
inline const QString EraserText = QStringLiteral("X");
inline QString validateText() {
  return QCoreApplication::translate("ChequeFaceGeometry", "Valider");
}
}  // namespace ChequeFace

// Screen pixels from millimetres: x = mm × 100 ÷ 26, y = mm × 100 ÷ 30, integer
// division. Results are kept within ±1 000 000 pixels, so that a hand-edited
// huge value cannot overflow.
int mmToScreenX(int millimetres);
int mmToScreenY(int millimetres);

// One control of the face and where its top-left corner goes.
struct FacePosition {
  QString objectName;
  QPoint topLeft;
};

// Where every movable control of the face stands for one format's layout.
struct ChequeFaceGeometry {
  QPoint wordsLine1;                 // wordsLine1Label: (1, 7)
  QPoint wordsLine2;                 // wordsLine2Label: (2, 8)
  std::optional<QPoint> wordsLine3;  // wordsLine3Label: (30, 31), three-line format only
  QPoint beneficiary;                // beneficiaryEdit: (3, 9)
  QPoint beneficiaryLabel;           // "à"
  QPoint beneficiaryRule;
  QPoint beneficiaryEraser;  // eraser "X"
  QPoint figures;            // amountPanel, holding the amount field: (4, 10), 7 pixels up
  QPoint validateDefaultButton;
  QPoint validateButton;
  QPoint place;       // placeEdit: (5, 11 + 3 mm)
  QPoint placeLabel;  // "À"
  QPoint placeRule;
  QPoint date;       // dateEdit: (6, 12 + 3 mm)
  QPoint dateLabel;  // "LE"
  QPoint dateRule;

  // Every position above with its control's object name, in placing order;
  // wordsLine3Label only for the three-line format (the others leave it where it is).
  QList<FacePosition> positions() const;
};

// placeFaceFields for format id with its layout (not called while the home entry is current).
ChequeFaceGeometry faceGeometry(FormatId id, const FormatLayout &layout);

// The six placement pictures, in the order Horizontal, Vertical, Vertical2,
// Central, CenterLaser, A4Bottom. They do not move with the layout: all six stand
// at one place at the right of the face and only the one in force shows.
struct PlacementPicture {
  QString faceName;  // on the face ("ImgHoriz")
  QString backName;  // on the back panel ("ImgHoriz_")
  QString hint;
};
const std::array<PlacementPicture, 6> &placementPictures();
inline constexpr QPoint PlacementPictureTopLeft{618, 6};
inline constexpr QSize PlacementPictureSize{30, 30};
