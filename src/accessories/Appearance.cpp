#include "accessories/Appearance.h"

namespace Appearance {

QString soundsTitle() {
  return QStringLiteral("Gestion des ressources sonores...");
}

QString soundsOnText() {
  return QStringLiteral("\r\nLes ressources sonores sont replacées.");
}

QString soundsOffText() {
  return QStringLiteral("\r\nLes ressources sonores sont neutralisées.");
}

}  // namespace Appearance
