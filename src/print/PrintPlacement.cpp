/*
 * Keeps one table row per placement, tying its enum value to a menu-entry name, an untranslated
 * caption, the code stored in the settings and the page orientation, and answers every lookup by
 * scanning that table. placementInfo falls back to the first row, Horizontal, for a value with no
 * row, so placementCaption, placementCode and pageOrientation then give Horizontal's values;
 * placementFromCode likewise gives Horizontal for 0 or any unknown code.
 */
#include "print/PrintPlacement.h"

#include <QCoreApplication>

namespace {

using P = PrintPlacement;
constexpr PageOrientation kPortrait = PageOrientation::Portrait;
constexpr PageOrientation kLandscape = PageOrientation::Landscape;

// Row order is not enum order (Vertical2 comes fifth, after CenterLaser), and codes 1 to 6 follow
// the rows; changing a code changes what already stored settings read back as.
const std::array<PlacementInfo, 6> kPlacements = {{
    {P::Horizontal, u"PrintHorizontal",
     QT_TRANSLATE_NOOP("PrintPlacement", "Impression horizontale (par défaut)"), 1, kPortrait},
    {P::Vertical, u"PrintVertical", QT_TRANSLATE_NOOP("PrintPlacement", "Impression verticale standard"), 2,
     kLandscape},
    {P::Central, u"PrintCentral", QT_TRANSLATE_NOOP("PrintPlacement", "Impression centrale A4 via scotchage"),
     3, kPortrait},
    {P::CenterLaser, u"PrintCenterLaser",
     QT_TRANSLATE_NOOP("PrintPlacement", "Impression centrale verticale spéciale laser"), 4, kLandscape},
    {P::Vertical2, u"PrintVertical2", QT_TRANSLATE_NOOP("PrintPlacement", "Impression verticale 2"), 5,
     kLandscape},
    {P::A4Bottom, u"PrintA4Bas", QT_TRANSLATE_NOOP("PrintPlacement", "Impression basse A4 sur préimprimé "),
     6, kPortrait},
}};

}  // namespace

const std::array<PlacementInfo, 6> &placements() {
  return kPlacements;
}

const PlacementInfo &placementInfo(PrintPlacement placement) {
  for (const PlacementInfo &info : kPlacements) {
    if (info.placement == placement) return info;
  }
  return kPlacements.front();
}

QString placementCaption(PrintPlacement placement) {
  // The context must stay "PrintPlacement", the one the table marks its captions with, or the
  // translation is not found.
  return QCoreApplication::translate("PrintPlacement", placementInfo(placement).caption);
}

int placementCode(PrintPlacement placement) {
  return placementInfo(placement).code;
}

PrintPlacement placementFromCode(int code) {
  for (const PlacementInfo &info : kPlacements) {
    if (info.code == code) return info.placement;
  }
  return PrintPlacement::Horizontal;
}

PageOrientation pageOrientation(PrintPlacement placement) {
  return placementInfo(placement).orientation;
}
