/*
 * Supplies the translated title of the sounds switch and the two notices shown when the sounds are
 * put back or silenced; each notice text begins with a line break.
 */
#include "accessories/Appearance.h"

#include <QCoreApplication>

namespace Appearance {

QString soundsTitle() {
  return QCoreApplication::translate("Appearance", "Gestion des ressources sonores...");
}

QString soundsOnText() {
  return QCoreApplication::translate("Appearance", "\r\nLes ressources sonores sont replacées.");
}

QString soundsOffText() {
  return QCoreApplication::translate("Appearance", "\r\nLes ressources sonores sont neutralisées.");
}

}  // namespace Appearance
