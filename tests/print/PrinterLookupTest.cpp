#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <memory>

#include "print/PrinterLookup.h"

namespace {

// Two printers; says on which thread it was asked and how often the list was.
class CountingPrinters final : public PrinterSystem {
 public:
  QStringList printerNames() const override {
    note();
    ++m_listings;
    return {QStringLiteral("Bureau"), QStringLiteral("Laser")};
  }
  QString defaultPrinterName() const override {
    note();
    return QStringLiteral("Bureau");
  }
  PrinterDetails details(const QString &name) const override {
    note();
    return {name, {}, {}, {}, {}, name == u"Laser" ? QList<int>{300, 1200} : QList<int>{600}, false, {}};
  }
  int listings() const { return m_listings; }
  bool askedHere() const { return m_askedHere; }

 private:
  void note() const {
    if (QThread::currentThread() == m_here) m_askedHere = true;
  }
  QThread *m_here = QThread::currentThread();
  mutable std::atomic<int> m_listings{0};
  mutable std::atomic<bool> m_askedHere{false};
};

}  // namespace

// What a question finds: the printer in use, its resolution, the list asked
// only when not given, and whether a printer was found by its position alone.
TEST(PrinterLookup, FindsThePrinterInUseAndItsResolution) {
  const struct {
    const char *name;
    QString use;
    RememberedPrinter remembered;
    int resolution;
    int listings;
    bool listed;
    bool byPositionOnly;
  } cases[] = {
      {"by name",
       QStringLiteral("Laser"),
       {QStringLiteral("Laser"), QStringLiteral("0")},
       1200,
       1,
       false,
       false},
      {"by position only", QStringLiteral("Laser"), {{}, QStringLiteral("1")}, 1200, 1, false, true},
      {"position gone", QStringLiteral("Bureau"), {{}, QStringLiteral("7")}, 600, 1, false, false},
      {"nothing remembered", QStringLiteral("Bureau"), {}, 600, 1, false, false},
      {"list given", QStringLiteral("Bureau"), {{}, QStringLiteral("0")}, 600, 0, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const CountingPrinters printers;
    const std::optional<ListedPrinters> listed =
        c.listed ? std::optional(ListedPrinters{{QStringLiteral("Bureau")}, QStringLiteral("Bureau")})
                 : std::nullopt;
    const PrinterFacts facts = askPrinterSystem(printers, c.remembered, listed);
    EXPECT_EQ(facts.use.name, c.use);
    EXPECT_EQ(facts.resolution, c.resolution);
    EXPECT_EQ(facts.foundByPositionOnly(), c.byPositionOnly);
    EXPECT_EQ(printers.listings(), c.listings);
  }
}

// The print system is asked on another thread; a newer question drops the
// answer of the older one.
TEST(PrinterLookup, AsksOffTheCallersThreadAndTheNewestQuestionWins) {
  const auto printers = std::make_shared<CountingPrinters>();
  PrinterLookup lookup;
  QStringList answered;
  QObject::connect(&lookup, &PrinterLookup::answered,
                   [&answered](const PrinterFacts &facts) { answered << facts.use.name; });
  lookup.ask(printers, {QStringLiteral("Bureau"), {}});
  lookup.ask(printers, {QStringLiteral("Laser"), {}});
  EXPECT_TRUE(lookup.pending());
  ASSERT_TRUE(lookup.waitForAnswer(60000));
  EXPECT_EQ(answered, QStringList{QStringLiteral("Laser")});
  EXPECT_FALSE(lookup.pending());
  EXPECT_FALSE(printers->askedHere());
}
