#include <gtest/gtest.h>

#include <QLabel>

#include "WindowHarness.h"
#include "print/JobFollower.h"
#include "support/FakePrintQueue.h"
#include "ui/main/PrintCommands.h"

namespace {

const QByteArray kBnp =
    "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
    "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n";

struct FollowedWindow {
  WindowHarness h{WindowHarness::NoWindow{}};
  std::shared_ptr<FakePrintQueue> queue = std::make_shared<FakePrintQueue>();

  FollowedWindow() {
    TempHome::writeFile(h.settingsFile(), kBnp);
    MainWindowServices services = h.services();
    services.printQueue = queue;
    h.window = std::make_unique<MainWindow>(services);
    h.window->show();
    QCoreApplication::processEvents();
    h.field()->setFocus();
  }
  PrintCommands *print() const { return h.window->findChild<PrintCommands *>(); }
  QLabel *printingLabel() const {
    return h.window->findChild<QLabel *>(QStringLiteral("LabelImpressionEnCours"));
  }
  // One interval of the follower, its answer taken.
  void step() {
    h.clock.advance(JobFollower::kIntervalMilliseconds);
    ASSERT_TRUE(h.window->findChild<JobFollower *>()->waitForAnswers(60000));
  }
};

}  // namespace

// A job that never ends is followed off the window's thread: the band says a
// cheque is printing, and the window keeps taking keys meanwhile.
TEST(PrintJobFollow, TheWindowAnswersKeysWhileAJobNeverEnds) {
  FollowedWindow w;
  w.queue->states = {{JobState::Stage::Processing, {}}};
  w.print()->followPrintedCheque({QStringLiteral("Bureau"), 1}, {}, {}, {});
  ASSERT_NE(w.printingLabel(), nullptr);
  EXPECT_FALSE(w.printingLabel()->isHidden());
  w.h.erase();
  for (int i = 1; i <= 9; ++i) {
    w.step();
    w.h.type(QString::number(i));
  }
  EXPECT_EQ(w.h.field()->text(), QStringLiteral("123456789"));
  EXPECT_EQ(w.queue->readings(), 9);
  EXPECT_EQ(w.print()->chequesPrinting(), 1);
  EXPECT_FALSE(w.printingLabel()->isHidden());
  EXPECT_EQ(w.h.prompts.texts().filter(QStringLiteral("Le travail")), QStringList());
}

// A job that ends clears the band; one that fails is reported with the
// printer's reason, and the cheque is taken back when asked.
TEST(PrintJobFollow, AFailedJobIsReportedAndTheBandCleared) {
  for (const JobState::Stage end : {JobState::Stage::Completed, JobState::Stage::Aborted}) {
    const bool failed = end == JobState::Stage::Aborted;
    SCOPED_TRACE(failed ? "aborted" : "completed");
    FollowedWindow w;
    w.queue->states = {{JobState::Stage::Processing, {}}, {end, QStringLiteral("bourrage de papier")}};
    w.h.prompts.answers = {PromptAnswer::No};
    w.print()->followPrintedCheque({QStringLiteral("Bureau"), 4}, {}, {}, {});
    w.step();
    w.step();
    EXPECT_TRUE(w.printingLabel()->isHidden());
    EXPECT_EQ(w.print()->failedJobs(), failed ? 1 : 0);
    const QStringList texts = w.h.prompts.texts().filter(QStringLiteral("Le travail"));
    ASSERT_EQ(texts.isEmpty(), !failed);
    if (failed) {
      EXPECT_TRUE(texts.first().startsWith(
          QStringLiteral("Le travail 4 de l'imprimante « Bureau » a échoué (bourrage de papier)")));
    }
  }
}
