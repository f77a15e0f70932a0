#include "cli/SystemPrinters.h"

#include <cups/cups.h>

#include <QLibrary>

namespace {

// "name", or "name/instance" for an instance of a queue.
QString printerId(const cups_dest_t &dest) {
  QString id = QString::fromLocal8Bit(dest.name);
  if (dest.instance) id += u'/' + QString::fromLocal8Bit(dest.instance);
  return id;
}

}  // namespace

ListedPrinters systemPrinters() {
  ListedPrinters listed;
  QLibrary cups(QStringLiteral("cups"), 2);
  using GetDests = decltype(&cupsGetDests);
  using FreeDests = decltype(&cupsFreeDests);
  using GetOption = decltype(&cupsGetOption);
  const auto getDests = reinterpret_cast<GetDests>(cups.resolve("cupsGetDests"));
  const auto freeDests = reinterpret_cast<FreeDests>(cups.resolve("cupsFreeDests"));
  const auto getOption = reinterpret_cast<GetOption>(cups.resolve("cupsGetOption"));
  if (!getDests || !freeDests || !getOption) return listed;
  cups_dest_t *dests = nullptr;
  const int count = getDests(&dests);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t &dest = dests[i];
    // A queue the server only discovered, not yet set up, has no address to print to.
    if (dest.instance || getOption("printer-uri-supported", dest.num_options, dest.options)) {
      listed.names << printerId(dest);
    }
    if (dest.is_default && listed.defaultName.isEmpty()) listed.defaultName = printerId(dest);
  }
  freeDests(count, dests);
  return listed;
}
