// Killing the program at any point of a print's writes: the settings file is
// the old one or the new one, and no two journal entries share a number.
#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <csignal>

#include "JournalTestData.h"
#include "journal/Journal.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/Fakes.h"

namespace {

constexpr int kFillerLines = 3000;  // makes each settings write long enough to be cut

QByteArray initialSettings() {
  QByteArray bytes =
      "[CHOIX BANQUE]\r\nCompte=1\r\nCompte1BNP=12345678901\r\nCheque1BNP=1000\r\n"
      "NumChqEnCours=1000\r\n[MES NOTES]\r\n";
  for (int i = 0; i < kFillerLines; ++i)
    bytes += "Note" + QByteArray::number(i) +
             "=gard\xE9"
             "e\r\n";
  return bytes + "[FIN]\r\nDernier=1\r\n";
}

// The child: prints cheque after cheque, as fast as it can, until it has
// used the given processor time; SIGPROF then ends it wherever it is, in the
// middle of a write as well as between two.
[[noreturn]] void printForever(const JournalHome &home, int microseconds) {
  itimerval budget{};
  budget.it_value.tv_sec = microseconds / 1000000;
  budget.it_value.tv_usec = microseconds % 1000000;
  if (::setitimer(ITIMER_PROF, &budget, nullptr) != 0) ::_exit(4);
  const JournalPlace place = home.place(FormatId::BNP, 1);
  for (;;) {
    const SettingsStore store(home.settingsFile());
    AccountSelection selection{
        1, QStringLiteral("12345678901"),
        store.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"))};
    JournalEntryData data = firstEntry();
    data.chequeNumber = selection.chequeNumber;
    if (!recordPrint(true, place, data, selection, home.settingsFile()).ok) ::_exit(3);
  }
}

TEST(AbnormalEnd, KilledDuringWritesLosesNothingAndRepeatsNoNumber) {
  JournalHome home;
  TempHome::writeFile(home.settingsFile(), initialSettings());
  const QString journal = home.place(FormatId::BNP, 1).filePath();
  const QRegularExpression numberLine(QStringLiteral("^Chèque n° (\\d+)\\r?$"),
                                      QRegularExpression::MultilineOption);
  QRandomGenerator random(20240611);
  qsizetype entries = 0;
  for (int run = 0; run < 200; ++run) {
    // The moment of the end is a random amount of the child's own work, the
    // same on a busy machine as on an idle one.
    const int budget = int(random.bounded(100u, 3000u));
    const pid_t pid = ::fork();
    if (pid == 0) printForever(home, budget);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended by itself";
    ASSERT_EQ(WTERMSIG(status), SIGPROF) << run;

    const SettingsStore settings(home.settingsFile());
    ASSERT_TRUE(settings.loadError().isEmpty()) << run;
    const QString current = settings.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"));
    ASSERT_EQ(settings.readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("NumChqEnCours")), current)
        << run;
    ASSERT_EQ(settings.keys(QStringLiteral("MES NOTES")).size(), kFillerLines) << run;
    ASSERT_EQ(settings.readString(QStringLiteral("MES NOTES"), QStringLiteral("Note2999")),
              QStringLiteral("gardée"))
        << run;
    ASSERT_EQ(settings.readString(QStringLiteral("FIN"), QStringLiteral("Dernier")), QStringLiteral("1"))
        << run;

    QSet<int> numbers;
    auto it = numberLine.globalMatch(TextCodec::decode(TempHome::readFile(journal)));
    while (it.hasNext()) {
      const int number = it.next().captured(1).toInt();
      ASSERT_FALSE(numbers.contains(number)) << "number " << number << " journalled twice, run " << run;
      ASSERT_LT(number, current.toInt()) << "number " << number << " printed again next, run " << run;
      numbers.insert(number);
    }
    entries = numbers.size();
  }
  // The kills fell while cheques were being recorded, not only before the first.
  EXPECT_GT(entries, 10);
}

}  // namespace
