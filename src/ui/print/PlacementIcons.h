#pragma once

#include "print/PrintPlacement.h"

#include <QPixmap>

// A small picture of the sheet with the cheque where the placement lays it.
QPixmap placementIcon(PrintPlacement placement, QSize size);
