#pragma once

#include "ui/main/MainWindow.h"
