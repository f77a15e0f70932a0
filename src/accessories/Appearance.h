#pragma once

#include <QString>

// The colours of the cheque face and its frame, and the sounds switch.
namespace Appearance {

// Windows colour values (blue in the high byte).
inline constexpr int FaceColourWithoutCustom = 15859687;   // F1FFE7, "Annuler cette personnalisation"
inline constexpr int FrameColourWithoutCustom = 16777215;  // white

QString soundsTitle();                                 // "Gestion des ressources sonores..."
QString soundsOnText();                                // "\r\nLes ressources sonores sont replacées."
QString soundsOffText();                               // "\r\nLes ressources sonores sont neutralisées."
inline constexpr int SoundsNoticeMilliseconds = 2010;  // 201 pauses of 10 ms

}  // namespace Appearance
