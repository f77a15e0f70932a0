#pragma once

#include <QIcon>

// The help button's picture: a book with a question mark.
QIcon helpBookIcon();
