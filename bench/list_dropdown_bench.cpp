// The kept lists' drop-downs opened with 10 000 entries against the same with
// 10: "Voir la liste de bénéficiaires" (the drop-down over the field, opened
// and painted, then closed) and the list of "Gérer la liste de bénéficiaires"
// (the window made with its list, shown, and its drop-down opened). Goal: a
// long list opens at most 2 times as slowly as a short one; the window, whose
// width follows its widest entry, is given for information.
//
// Run with --benchmark_repetitions=N for N rounds: each ratio takes the
// fastest repetition of each side, both measured in the same run.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <memory>

#include "RatioReporter.h"
#include "base/Prompts.h"
#include "base/Sounds.h"
#include "ui/lists/ListDialog.h"
#include "ui/lists/ListDropDown.h"

namespace {

class SilentSounds final : public Sounds {
 public:
  void play(Sound) override {}
  void beep(Beep) override {}
};

class SilentPrompts final : public Prompts {
 public:
  PromptAnswer message(const QString &, const QString &, PromptIcon, PromptButtons,
                       PromptAnswer defaultAnswer) override {
    return defaultAnswer;
  }
  std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
  void notice(const QString &, const QString &, int) override {}
};

void ensureApplication() {
  static std::unique_ptr<QApplication> app;
  if (app) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "list_dropdown_bench";
  static char *argv[] = {name, nullptr};
  app = std::make_unique<QApplication>(argc, argv);
}

// Names as a long kept list holds them: sorted, of varied lengths.
QStringList beneficiaries(int count) {
  QStringList names;
  names.reserve(count);
  for (int i = 0; i < count; ++i) {
    names << QStringLiteral("Bénéficiaire %1 %2").arg(i, 5, 10, QLatin1Char('0')).arg(QString(i % 23, u'x'));
  }
  return names;
}

// The drop-down is made, as at its first showing, opens over the field and is
// painted, then closes.
void BM_SeeList(benchmark::State &state) {
  ensureApplication();
  const QStringList entries = beneficiaries(int(state.range(0)));
  QWidget face;
  face.resize(800, 400);
  face.show();
  QApplication::processEvents();
  for (auto _ : state) {
    const std::unique_ptr<ListDropDown> dropDown =
        std::make_unique<ListDropDown>(ListKind::Beneficiaries, &face);
    dropDown->setGeometry(40, 120, 500, 24);
    dropDown->showEntries(entries);
    dropDown->view()->viewport()->repaint();
    QApplication::processEvents();
    dropDown->hidePopup();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SeeList)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// The window made with the list, shown, and its list opened and painted.
void BM_ManageList(benchmark::State &state) {
  ensureApplication();
  const QStringList entries = beneficiaries(int(state.range(0)));
  SilentSounds sounds;
  SilentPrompts prompts;
  for (auto _ : state) {
    ListDialog dialog(ListKind::Beneficiaries, entries, sounds, prompts);
    dialog.show();
    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cbbListe"));
    list->showPopup();
    list->view()->viewport()->repaint();
    QApplication::processEvents();
    list->hidePopup();
  }
}
BENCHMARK(BM_ManageList)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  return runWithRatios(
      argc, argv,
      {{"BM_SeeList/10000", "BM_SeeList/10", 2.0}, {"BM_ManageList/10000", "BM_ManageList/10", 0}});
}
