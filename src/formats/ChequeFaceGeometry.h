#pragma once

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The cheque face on screen: a panel whose top-left corner is the cheque's,
// fields placed from the current format's millimetres at fixed scales.
namespace ChequeFace {
inline constexpr QSize PanelSize{654, 267};
inline const QString PanelName = QStringLiteral("RbPanelBack");
inline const QString PanelHint =
    QStringLiteral("Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc.");
inline const QString LabelBenefText = QStringLiteral("à");
inline const QString LabelAText = QStringLiteral("À");
inline const QString LabelLEText = QStringLiteral("LE");
inline const QString GommeText = QStringLiteral("X");
inline const QString ValiderText = QStringLiteral("Valider");
}  // namespace ChequeFace

// Screen pixels from millimetres: x = mm × 100 ÷ 26, y = mm × 100 ÷ 30, integer
// division. Results are kept within ±1 000 000 pixels, so that a hand-edited
// huge value cannot overflow.
int Millimetres2EcranX(int millimetres);
int Millimetres2EcranY(int millimetres);

// One control of the face and where its top-left corner goes.
struct FacePosition {
  QString objectName;
  QPoint topLeft;
};

// Where every movable control of the face stands for one format's layout.
struct ChequeFaceGeometry {
  QPoint wordsLine1;                  // Label8: (1, 7)
  QPoint wordsLine2;                  // Label9: (2, 8)
  std::optional<QPoint> wordsLine3;   // Label10: (30, 31), three-line format only
  QPoint beneficiary;                 // EditBeneficiaire: (3, 9)
  QPoint labelBenef;                  // "à"
  QPoint ligneBeneficiaire;
  QPoint gommeBeneficiaire;           // eraser "X"
  QPoint figures;                     // RbPanel3, holding the amount field: (4, 10), 7 pixels up
  QPoint btnConvertir;
  QPoint btnRelaisConvertir;
  QPoint place;                       // EditLieu: (5, 11 + 3 mm)
  QPoint labelA;                      // "À"
  QPoint ligneA;
  QPoint date;                        // EditDate: (6, 12 + 3 mm)
  QPoint labelLE;                     // "LE"
  QPoint ligneLE;

  // Every position above with its control's object name, in placing order;
  // Label10 only for the three-line format (the others leave it where it is).
  QList<FacePosition> positions() const;
};

// SeeScreenLines for format id with its layout (not called while the home entry is current).
ChequeFaceGeometry faceGeometry(FormatId id, const FormatLayout &layout);

// The six placement pictures, in the order Horizontal, Vertical, Vertical2,
// Central, CenterLaser, A4Bas. They do not move with the layout: all six stand
// at one place at the right of the face and only the one in force shows.
struct PlacementPicture {
  QString faceName;   // on the face ("ImgHoriz")
  QString backName;   // on the back panel ("ImgHoriz_")
  QString hint;
};
const std::array<PlacementPicture, 6> &placementPictures();
inline constexpr QPoint PlacementPictureTopLeft{618, 6};
inline constexpr QSize PlacementPictureSize{30, 30};
