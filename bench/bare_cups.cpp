// The floor of the printers' listing: a bare QCoreApplication program that asks
// the print service's client library for its printers and writes one line.
#include <cups/cups.h>

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
  const QCoreApplication app(argc, argv);
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests(&dests);
  cupsFreeDests(count, dests);
  std::printf("%d\n", count);
  return 0;
}
