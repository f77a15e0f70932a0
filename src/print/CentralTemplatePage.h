#pragma once

#include <QString>

#include "print/PageDevice.h"
#include "print/PrintJob.h"

// The template page of the Central placement: an A4 sheet that marks where
// the cheque is taped and which side enters the printer first.

// The question asked before printing it, and its caption.
QString centralTemplateCaption();   // "Gabarit d'impression..."
QString centralTemplateQuestion();  // "Désirez-vous imprimer un gabarit d'impression centrale ? ..."

// Portrait page titled "Gabarit d'impression...", "Arial" 12: the ruler "|",
// 74 underscores, "|" with its top-left at 17 mm, 190 mm (plain millimetres,
// no placement offset, less the physical offsets), then the two captions at
// the raw device points (400, 4300) and (380, 10). Nothing is journalled.
PrintOutcome printCentralTemplate(PageDevice &device);
