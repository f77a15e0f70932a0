#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running program per user: a second start asks the first to raise its
// window and then ends.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString name, QObject *parent = nullptr);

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
  QString m_name;
  QLocalServer *m_server = nullptr;
};
