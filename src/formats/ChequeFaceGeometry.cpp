/*
 * Converts a format's millimetre layout parameters into screen points for the widgets of the
 * on-screen cheque face. faceGeometry turns each parameter pair into an anchor point and places
 * labels, rules, the eraser and the buttons at fixed pixel offsets around it. positions then pairs
 * each point with its widget's object name. placementPictures supplies the six placement images
 * with their texts.
 */
#include "formats/ChequeFaceGeometry.h"

#include <algorithm>

namespace {

// Bound applied to every converted value, so the narrowing to int cannot overflow whatever the
// stored millimetres.
constexpr qint64 kPixelLimit = 1'000'000;

int clampPixels(qint64 pixels) {
  return int(std::clamp(pixels, -kPixelLimit, kPixelLimit));
}

// Wide arithmetic so that offsets added to extreme values do not overflow.
int screenX(qint64 mm) {
  // Integer division truncates toward zero: 50 mm gives 5000/26 = 192 px horizontally, while
  // screenY gives 5000/30 = 166 px.
  return clampPixels(mm * 100 / 26);
}
int screenY(qint64 mm) {
  return clampPixels(mm * 100 / 30);
}

QPoint at(const QPoint &p, int dx, int dy) {
  return p + QPoint(dx, dy);
}

}  // namespace

int mmToScreenX(int millimetres) {
  return screenX(millimetres);
}

int mmToScreenY(int millimetres) {
  return screenY(millimetres);
}

// The layout is indexed by parameter number: x comes from 1 to 6 and y from 7 to 12, and the third
// words line comes from 30 and 31 for CreditAgricole3L only.
ChequeFaceGeometry faceGeometry(FormatId id, const FormatLayout &l) {
  ChequeFaceGeometry g;
  g.wordsLine1 = {screenX(l[1]), screenY(l[7])};
  g.wordsLine2 = {screenX(l[2]), screenY(l[8])};
  if (id == FormatId::CreditAgricole3L) g.wordsLine3 = QPoint(screenX(l[30]), screenY(l[31]));

  g.beneficiary = {screenX(l[3]), screenY(l[9])};
  g.beneficiaryLabel = at(g.beneficiary, -15, 2);
  g.beneficiaryRule = at(g.beneficiary, -15, 20);
  g.beneficiaryEraser = at(g.beneficiary, 437, 3);

  // The figures point sits 7 px above its parameter, the default validate button shares that
  // point, and the other validate button sits 41 px higher.
  g.figures = {screenX(l[4]), screenY(l[10]) - 7};
  g.validateDefaultButton = g.figures;
  g.validateButton = at(g.figures, 0, -41);

  // Place and date stand 3 mm lower than their parameter, added before the conversion.
  g.place = {screenX(l[5]), screenY(qint64(l[11]) + 3)};
  g.placeLabel = at(g.place, -15, 2);
  g.placeRule = at(g.place, -1, 11);

  // As for the place, l[12] = 20 gives screenY(23) = 76 px instead of screenY(20) = 66 px.
  g.date = {screenX(l[6]), screenY(qint64(l[12]) + 3)};
  g.dateLabel = at(g.date, -18, 2);
  g.dateRule = at(g.date, -1, 11);
  return g;
}

QList<FacePosition> ChequeFaceGeometry::positions() const {
  QList<FacePosition> out{
      {QStringLiteral("Label8"), wordsLine1},
      {QStringLiteral("Label9"), wordsLine2},
  };
  // Label10 is listed only when a third words line was set, so every other format returns one
  // entry fewer.
  if (wordsLine3) out.append({QStringLiteral("Label10"), *wordsLine3});
  out.append({
      {QStringLiteral("EditBeneficiaire"), beneficiary},
      {QStringLiteral("LabelBenef"), beneficiaryLabel},
      {QStringLiteral("LigneBeneficiaire"), beneficiaryRule},
      {QStringLiteral("GommeBeneficiaire"), beneficiaryEraser},
      {QStringLiteral("RbPanel3"), figures},
      {QStringLiteral("btnConvertir"), validateDefaultButton},
      {QStringLiteral("btnRelaisConvertir"), validateButton},
      {QStringLiteral("EditLieu"), place},
      {QStringLiteral("LabelA"), placeLabel},
      {QStringLiteral("LigneA"), placeRule},
      {QStringLiteral("EditDate"), date},
      {QStringLiteral("LabelLE"), dateLabel},
      {QStringLiteral("LigneLE"), dateRule},
  });
  return out;
}

// The function-local static is initialised once, in a thread-safe way, so its texts keep the
// language that was active at the first call.
const std::array<PlacementPicture, 6> &placementPictures() {
  // Built and translated once, at the first call.
  static const std::array<PlacementPicture, 6> pictures = {{
      {QStringLiteral("ImgHoriz"), QStringLiteral("ImgHoriz_"),
       QCoreApplication::translate(
           "ChequeFaceGeometry",
           "Positionnement d'impression standard horizontale (clic droite pour changer)")},
      {QStringLiteral("ImgVert"), QStringLiteral("ImgVert_"),
       QCoreApplication::translate(
           "ChequeFaceGeometry",
           "Positionnement d'impression standard verticale (clic droite pour changer)")},
      {QStringLiteral("ImgVert2"), QStringLiteral("ImgVert2_"),
       QCoreApplication::translate("ChequeFaceGeometry",
                                   "Positionnement d'impression verticale 2 (clic droite pour changer)")},
      {QStringLiteral("ImgCentr"), QStringLiteral("ImgCentr_"),
       QCoreApplication::translate(
           "ChequeFaceGeometry",
           "Positionnement d'impression centrale via scotchage (clic droite pour changer)")},
      {QStringLiteral("ImgVertLaser"), QStringLiteral("ImgVertLaser_"),
       QCoreApplication::translate("ChequeFaceGeometry",
                                   "Positionnement d'impression centrale laser (clic droite pour changer)")},
      {QStringLiteral("ImgA4Bas"), QStringLiteral("ImgA4Bas_"),
       QCoreApplication::translate(
           "ChequeFaceGeometry",
           "Positionnement d'impression  basse sur A4 préimprimé (clic droite pour changer)")},
  }};
  return pictures;
}
