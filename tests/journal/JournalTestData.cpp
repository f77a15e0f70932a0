/*
 * Supplies what the journal tests share. It gives the path and bytes of fixture files, and the two
 * entries whose journal is the two-entry fixture. It also gives a home whose user folder already
 * exists, and a device whose writes stop after a set number of bytes.
 */
#include "JournalTestData.h"

#include <QDir>

#include "TestPaths.h"

QString journalFixturePath(const QString &name) {
  // ONDREVO_TEST_DATA_DIR comes from TestPaths.h and is pasted as a literal next to "/journal/".
  return QStringLiteral(ONDREVO_TEST_DATA_DIR "/journal/") + name;
}

QByteArray journalFixture(const QString &name) {
  return TempHome::readFile(journalFixturePath(name));
}

JournalEntryData firstEntry() {
  JournalEntryData d;
  // The stamp falls in ISO week 53; with tags 1 it checks the week and the identical-characters
  // fill text.
  d.stamp(QDateTime(QDate(2020, 12, 31), QTime(9, 5, 3)));  // ISO week 53
  d.tags = 1;
  d.optionalLine = QStringLiteral("Loyer janvier");
  d.accountNumber = QStringLiteral("12345678901");
  d.chequeNumber = QStringLiteral("0001234");
  d.line1 = QStringLiteral("*** Mille deux cent trente-quatre euros et ");
  d.line2 = QStringLiteral("cinquante-six centimes\u00A0*****************");
  d.currencyPlural = QStringLiteral("euros");
  d.amountFigures = QStringLiteral("1234,56");
  // The typed beneficiary: the printed field carries "Dupont ******..." with identical-character tags.
  d.beneficiary = QStringLiteral("Dupont");
  d.place = QStringLiteral("Saint-Rémy-lès-Chevreuse Ouest");  // 30 characters
  d.date = QStringLiteral("31 décembre 2020");
  return d;
}

JournalEntryData secondEntry() {
  JournalEntryData d;
  d.stamp(QDateTime(QDate(2021, 1, 2), QTime(14, 30, 0)));
  d.tags = 2;
  d.optionalLine = QStringLiteral("Facture 12; acompte, solde");
  d.accountNumber = QStringLiteral("12345678901");
  d.chequeNumber = QStringLiteral("1235");
  d.line1 = QStringLiteral("*** Quinze euros\u00A0*****************");
  d.line2 = QStringLiteral("*****************************");
  d.currencyPlural = QStringLiteral("euros");
  d.amountFigures = QStringLiteral("15,00");
  d.beneficiary = QStringLiteral("Martin, Jean");
  d.place = QStringLiteral("Paris");
  d.date = QStringLiteral("2 janvier 2021");
  return d;
}

// The user folder is created at once so that writes into it work; the emptiness checks look at
// this folder.
JournalHome::JournalHome() {
  QDir().mkpath(user());
}

JournalPlace JournalHome::place(FormatId id, int account, bool unique) const {
  return {unique, user(), FormatNames::of(id), account};
}

// room is the limit minus the bytes already kept. Once room reaches zero, -1 reports the error;
// otherwise at most room bytes are kept and their count returned. With a limit of 5, writes of 3
// then 4 bytes return 3 and then 2, and any later write returns -1.
qint64 FailingDevice::writeData(const char *data, qint64 size) {
  const qint64 room = m_limit - written.size();
  if (room <= 0) return -1;
  const qint64 n = std::min(room, size);
  written.append(data, n);
  return n;
}
