#pragma once

#include "print/PrinterChoice.h"

// The printers of the system's print service (CUPS) and its default one, the
// same list as the print dialogs show, read with the print service's client
// library alone, loaded only when asked: none of the graphic and print
// libraries. Without that library, no printer, as for the print dialogs.
ListedPrinters systemPrinters();
