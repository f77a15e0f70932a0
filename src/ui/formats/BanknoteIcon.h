#pragma once

#include <QIcon>

// The bank formats button's picture: a green banknote.
QIcon banknoteIcon();
