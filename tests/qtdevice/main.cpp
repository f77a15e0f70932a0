/*
 * Runs all registered Google Tests inside a QApplication, with font substitutions installed first.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "qtdevice/FontSubstitution.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  installFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
