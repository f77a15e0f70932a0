#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/UserMessage.h"
#include "series/SeriesDesk.h"
#include "series/SeriesFile.h"

enum class SeriesMode { Debug, Direct };

// A run of a series file as a state machine. The window's run timer calls
// tick() at each expiry and sets itself from timerOn() and interval(); tests
// call tick() directly. Messages go to the caller's tell function, which
// returns once the user has seen them; cheques go through the desk.
//
// A debug run converts each line's cheque without printing and checks each
// line as it comes. A direct run first checks the whole file and every
// cheque it makes, and starts only when all pass; then each tick converts,
// prints, journals and advances the number of one cheque, and a failure
// stops the run at that cheque.
class SeriesRun {
  Q_DECLARE_TR_FUNCTIONS(SeriesRun)

 public:
  enum class Phase { Idle, Running, Stopped, Failed, Finished };
  static constexpr int kOpeningInterval = 5000;
  static constexpr int kDebugInterval = 1000;
  static constexpr int kDirectInterval = 10000;

  using Tell = std::function<void(const UserMessage &)>;
  SeriesRun(Tell tell, SeriesDesk &desk);

  // Reads the file and runs the launch checks, then captures the first
  // cheque line; true when the run is under way.
  bool launch(const QString &path, SeriesMode mode, bool threeDecimals);
  // One expiry of the run timer.
  void tick();
  // "Pause": acted on at the next tick.
  void requestPause();
  // The stop picture.
  void stop();

  Phase phase() const { return m_phase; }
  SeriesMode mode() const { return m_mode; }
  bool running() const { return m_phase == Phase::Running; }
  bool pauseRequested() const { return m_pauseRequested; }
  bool timerOn() const { return m_timerOn; }
  int interval() const { return m_interval; }
  int processed() const { return m_processed; }
  int total() const { return m_total; }
  // The line of the cheque to come, as captured.
  const SeriesLine &currentCheque() const { return m_cheque; }
  // The file was gone at launch: the launch buttons hide until it is chosen again.
  bool fileGone() const { return m_fileGone; }
  // The label that stays after a stop, an error or a pause; empty while it blinks.
  QString haltedLabel() const { return m_haltedLabel; }
  // The blinking label's text at a blink (alternating), and the status bar's.
  QString blinkText(bool first) const;
  QString statusText() const;

  // Called at each change of state, before any message is shown.
  void setChangeHandler(std::function<void()> changed) { m_changed = std::move(changed); }

 private:
  bool load(const QString &path);
  bool checkStart();
  bool checkEnd();
  bool checkWholeFile(bool threeDecimals);
  void capture();
  bool amountPasses();
  void processCheque();
  void finish();
  void fail(const QString &title, const QString &text);
  void failWithStatus(const QString &status);
  void notify();
  void tellError(const QString &text);

  Tell m_tell;
  SeriesDesk &m_desk;
  std::function<void()> m_changed;
  QStringList m_lines;
  SeriesStructure m_structure;
  SeriesLine m_cheque;
  Phase m_phase = Phase::Idle;
  SeriesMode m_mode = SeriesMode::Debug;
  bool m_threeDecimals = false;
  bool m_pauseRequested = false;
  bool m_timerOn = false;
  bool m_fileGone = false;
  int m_interval = kOpeningInterval;
  int m_current = 0;
  int m_processed = 0;
  int m_total = 0;
  QString m_haltedLabel;
  QString m_status;  // a status that stays: the cheque where a run failed
};
