#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

// The present moment and the passing of time, injectable so that dates are
// fixed and delays stepped in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
  QDate today() const { return now().date(); }
  // Runs task once on the calling thread after the delay, unless context is
  // gone by then.
  virtual void runAfter(int milliseconds, const QObject *context, std::function<void()> task) const = 0;
};

class SystemClock final : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
  // A precise timer never ends a delay early; a coarse one may by 5 %.
  void runAfter(int milliseconds, const QObject *context, std::function<void()> task) const override {
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, context, std::move(task));
  }
};
