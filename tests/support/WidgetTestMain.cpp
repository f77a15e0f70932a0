// The main function of the test programs that show widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char **argv) {
  // No printer: prints go to a PDF file on the test's desktop.
  qputenv("CUPS_SERVER", "/nonexistent/ondrevo-test-cups.sock");
  QApplication app(argc, argv);
  // A desktop font of another size, for the layout checks at large text.
  if (const int points = qEnvironmentVariableIntValue("ONDREVO_TEST_FONT_POINTS"); points > 0) {
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
