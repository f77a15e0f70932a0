#pragma once

#include <QString>
#include <QStringList>

class Shell;

// A restart the user asked for. The window ends the program, after its
// closing save or at once (a restored settings file must not be overwritten by
// the settings in memory); once the event loop has returned and the program
// no longer answers later starts, the new process is started.
class ProgramRestart {
 public:
  enum class Ending {
    AfterClosingSave,  // the settings are written as at every close
    AtOnce,            // nothing is written
  };

  void request(Ending ending) {
    m_requested = true;
    m_ending = ending;
  }
  bool requested() const { return m_requested; }
  bool skipsClosingSave() const { return m_requested && m_ending == Ending::AtOnce; }

  // Starts the program file again, with the arguments it was started with
  // (its own file name excluded). False when nothing was requested or the
  // start failed.
  [[nodiscard]] bool startAgain(Shell &starter, const QString &programFile,
                                const QStringList &arguments) const;

 private:
  bool m_requested = false;
  Ending m_ending = Ending::AfterClosingSave;
};
