#pragma once

#include <QPixmap>

#include "print/PrintPlacement.h"

// A small picture of the sheet with the cheque where the placement lays it.
QPixmap placementIcon(PrintPlacement placement, QSize size);
