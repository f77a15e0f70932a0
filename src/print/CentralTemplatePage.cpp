/*
 * Prints the A4 template of the Central placement and provides the caption and question asked
 * before it. The ruler's position comes from plain millimetres, converted by a PageGeometry with
 * no placement offsets, less the device's physical offsets. The two captions go to fixed device
 * points. All three texts use the same Arial 12 font.
 */
#include "print/CentralTemplatePage.h"

#include <QCoreApplication>

#include "print/PageGeometry.h"

QString centralTemplateCaption() {
  return QCoreApplication::translate("CentralTemplatePage", "Gabarit d'impression...");
}

QString centralTemplateQuestion() {
  return QCoreApplication::translate("CentralTemplatePage",
                                     "Désirez-vous imprimer un gabarit d'impression centrale ?\r\n\r\n"
                                     "Si oui, veuillez placer une feuille A4 dans votre imprimante.");
}

PrintOutcome printCentralTemplate(PageDevice &device) {
  device.setOrientation(PageOrientation::Portrait);
  device.setTitle(centralTemplateCaption());
  device.setCopies(1);
  if (!device.begin()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  // untranslated: font name
  const DeviceFont font{QStringLiteral("Arial"), 12, 0, false, false};
  // Horizontal with zero offsets and no stub gives the plain millimetre conversion; this geometry
  // is used only for mmToDotsX and mmToDotsY.
  const PageGeometry plain(device, PrintPlacement::Horizontal, PlacementOffsets{}, false);
  const QPoint rulerAt(plain.mmToDotsX(17) - device.physicalOffsetX(),
                       plain.mmToDotsY(190) - device.physicalOffsetY());
  // The ruler is "|", then 74 underscores, then "|".
  const QString ruler = u'|' + QString(74, u'_') + u'|';
  device.drawText(rulerAt, ruler, font, DeviceColours::Black);
  // The leading spaces push each caption to the right of its fixed point: 33 spaces here, 35 for
  // the other.
  device.drawText(
      QPoint(400, 4300),
      QString(33, u' ') + QCoreApplication::translate("CentralTemplatePage",
                                                      "Cette ligne délimite le DESSOUS de votre chèque"),
      font, DeviceColours::Black);
  device.drawText(
      QPoint(380, 10),
      QString(35, u' ') + QCoreApplication::translate("CentralTemplatePage",
                                                      "Côté à entrer en PREMIER dans votre imprimante"),
      font, DeviceColours::Black);
  // A failure at end reports the device's own error text.
  if (!device.end()) return {PrintOutcome::Status::PrintFailed, device.errorText()};
  return {PrintOutcome::Status::Printed, {}};
}
