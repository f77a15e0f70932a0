#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// One running program per user: a second start asks the first to raise its
// window and then ends. They speak over a local socket in the temporary
// folder, and each side checks that the other is the same user.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // name: a file name in the temporary folder, or an absolute path.
  explicit SingleInstance(const QString &name, QObject *parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance &) = delete;
  SingleInstance &operator=(const SingleInstance &) = delete;

  // True when another instance answered (and was asked to raise its window).
  bool notifyRunning();
  // Starts answering later starts; returns false when the name cannot be taken.
  bool listen();
  // Stops answering, so that a program started next takes the name over.
  void stopListening();

  static QString defaultName();

 signals:
  void raiseRequested();

 private:
  void acceptWaiting();
  void readRequest(int connection, QSocketNotifier *notifier);

  QString m_path;
  int m_listener = -1;
  QSocketNotifier *m_notifier = nullptr;
};
