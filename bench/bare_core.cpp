// The floor of the command line's start: a bare QCoreApplication program
// that writes one line and ends.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
  const QCoreApplication app(argc, argv);
  std::puts("12");
  return 0;
}
