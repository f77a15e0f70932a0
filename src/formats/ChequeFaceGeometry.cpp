#include "formats/ChequeFaceGeometry.h"

#include <algorithm>

namespace {

constexpr qint64 kPixelLimit = 1'000'000;

int clampPixels(qint64 pixels) { return int(std::clamp(pixels, -kPixelLimit, kPixelLimit)); }

// Wide arithmetic so that offsets added to extreme values do not overflow.
int ecranX(qint64 mm) { return clampPixels(mm * 100 / 26); }
int ecranY(qint64 mm) { return clampPixels(mm * 100 / 30); }

QPoint at(const QPoint &p, int dx, int dy) { return p + QPoint(dx, dy); }

}  // namespace

int Millimetres2EcranX(int millimetres) { return ecranX(millimetres); }

int Millimetres2EcranY(int millimetres) { return ecranY(millimetres); }

ChequeFaceGeometry faceGeometry(FormatId id, const FormatLayout &l) {
  ChequeFaceGeometry g;
  g.wordsLine1 = {ecranX(l[1]), ecranY(l[7])};
  g.wordsLine2 = {ecranX(l[2]), ecranY(l[8])};
  if (id == FormatId::CreditAgricole3L) g.wordsLine3 = QPoint(ecranX(l[30]), ecranY(l[31]));

  g.beneficiary = {ecranX(l[3]), ecranY(l[9])};
  g.labelBenef = at(g.beneficiary, -15, 2);
  g.ligneBeneficiaire = at(g.beneficiary, -15, 20);
  g.gommeBeneficiaire = at(g.beneficiary, 437, 3);

  g.figures = {ecranX(l[4]), ecranY(l[10]) - 7};
  g.btnConvertir = g.figures;
  g.btnRelaisConvertir = at(g.figures, 0, -41);

  // Place and date stand 3 mm lower than their parameter, added before the conversion.
  g.place = {ecranX(l[5]), ecranY(qint64(l[11]) + 3)};
  g.labelA = at(g.place, -15, 2);
  g.ligneA = at(g.place, -1, 11);

  g.date = {ecranX(l[6]), ecranY(qint64(l[12]) + 3)};
  g.labelLE = at(g.date, -18, 2);
  g.ligneLE = at(g.date, -1, 11);
  return g;
}

QList<FacePosition> ChequeFaceGeometry::positions() const {
  QList<FacePosition> out{
      {QStringLiteral("Label8"), wordsLine1},
      {QStringLiteral("Label9"), wordsLine2},
  };
  if (wordsLine3) out.append({QStringLiteral("Label10"), *wordsLine3});
  out.append({
      {QStringLiteral("EditBeneficiaire"), beneficiary},
      {QStringLiteral("LabelBenef"), labelBenef},
      {QStringLiteral("LigneBeneficiaire"), ligneBeneficiaire},
      {QStringLiteral("GommeBeneficiaire"), gommeBeneficiaire},
      {QStringLiteral("RbPanel3"), figures},
      {QStringLiteral("btnConvertir"), btnConvertir},
      {QStringLiteral("btnRelaisConvertir"), btnRelaisConvertir},
      {QStringLiteral("EditLieu"), place},
      {QStringLiteral("LabelA"), labelA},
      {QStringLiteral("LigneA"), ligneA},
      {QStringLiteral("EditDate"), date},
      {QStringLiteral("LabelLE"), labelLE},
      {QStringLiteral("LigneLE"), ligneLE},
  });
  return out;
}

const std::array<PlacementPicture, 6> &placementPictures() {
  static const std::array<PlacementPicture, 6> pictures = {{
      {QStringLiteral("ImgHoriz"), QStringLiteral("ImgHoriz_"),
       QStringLiteral("Positionnement d'impression standard horizontale (clic droite pour changer)")},
      {QStringLiteral("ImgVert"), QStringLiteral("ImgVert_"),
       QStringLiteral("Positionnement d'impression standard verticale (clic droite pour changer)")},
      {QStringLiteral("ImgVert2"), QStringLiteral("ImgVert2_"),
       QStringLiteral("Positionnement d'impression verticale 2 (clic droite pour changer)")},
      {QStringLiteral("ImgCentr"), QStringLiteral("ImgCentr_"),
       QStringLiteral("Positionnement d'impression centrale via scotchage (clic droite pour changer)")},
      {QStringLiteral("ImgVertLaser"), QStringLiteral("ImgVertLaser_"),
       QStringLiteral("Positionnement d'impression centrale laser (clic droite pour changer)")},
      {QStringLiteral("ImgA4Bas"), QStringLiteral("ImgA4Bas_"),
       QStringLiteral("Positionnement d'impression  basse sur A4 préimprimé (clic droite pour changer)")},
  }};
  return pictures;
}
