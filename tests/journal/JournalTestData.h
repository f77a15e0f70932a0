#pragma once

#include <QByteArray>
#include <QIODevice>

#include "journal/Journal.h"
#include "support/TempHome.h"

// Shared pieces of the journal tests: fixtures, the two entries of
// "deux_ecritures.TXT" and a device that fails part-way.
QString journalFixturePath(const QString &name);
QByteArray journalFixture(const QString &name);

JournalEntryData firstEntry();   // BNP, week 53 of 2020, place of 30 characters
JournalEntryData secondEntry();  // a beneficiary with a comma, an optional line with "," and ";"

// A home with its user folder created.
struct JournalHome {
  TempHome home;
  JournalHome();
  QString user() const { return home.folders().user; }
  QString desktop() const { return home.folders().desktop; }
  QString settingsFile() const { return home.folders().settingsFile(); }
  JournalPlace place(FormatId id, int account, bool unique = false) const;
};

// Accepts the first `limit` bytes, then fails every write.
class FailingDevice final : public QIODevice {
 public:
  explicit FailingDevice(qint64 limit) : m_limit(limit) {}
  QByteArray written;

 protected:
  qint64 readData(char *, qint64) override { return -1; }
  qint64 writeData(const char *data, qint64 size) override;

 private:
  qint64 m_limit;
};
