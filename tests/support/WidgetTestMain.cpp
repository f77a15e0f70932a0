// The main function of the test programs that show widgets.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv) {
  // No printer: prints go to a PDF file on the test's desktop.
  qputenv("CUPS_SERVER", "/nonexistent/ondrevo-test-cups.sock");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
