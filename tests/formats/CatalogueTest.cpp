/*
 * Checks the format catalogue against a tab-separated fixture and against the naming rules the
 * settings file relies on. Those rules cover codes in order, account counts, which format has
 * extra parameters, key names that must not clash when compared without regard to case, journal
 * groups, adaptable labels, menu order and letter pages. fixtureRows turns the fixture into maps
 * keyed by column name, which MatchesTheFixture compares field by field; the other tests walk
 * bankFormats() directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

#include "TestPaths.h"
#include "formats/BankFormat.h"
#include "settings/AppSettings.h"

// Lets gtest print QString values as quoted UTF-8 in failure messages. It is defined at global
// scope, beside QString, so that argument-dependent lookup finds it.
inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;

// The catalogue as written down in the fixture: a header line naming the
// columns, then one line per format, tab-separated, UTF-8.
std::vector<std::map<QString, QString>> fixtureRows() {
  QFile file(QStringLiteral(ONDREVO_TEST_DATA_DIR "/formats/catalogue.tsv"));
  // An unreadable file yields no rows, and the size assertion in MatchesTheFixture then reports
  // the failure.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  const QStringList header = lines.value(0).split(u'\t');
  std::vector<std::map<QString, QString>> rows;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList cells = lines.at(i).split(u'\t');
    std::map<QString, QString> row;
    // QStringList::value returns an empty string past the end, so a line with fewer cells than the
    // header gives empty values instead of crashing.
    for (qsizetype c = 0; c < header.size(); ++c) row[header.at(c)] = cells.value(c);
    rows.push_back(row);
  }
  return rows;
}

TEST(Catalogue, MatchesTheFixture) {
  const std::vector<std::map<QString, QString>> rows = fixtureRows();
  // This assertion stops the test before any row is used if the fixture is missing or holds the
  // wrong number of formats.
  ASSERT_EQ(rows.size(), size_t(kFormatCount));
  std::set<FormatId> seen;
  for (const std::map<QString, QString> &r : rows) {
    // Every failure inside the loop then names the fixture row it came from.
    SCOPED_TRACE(r.at(u"name"_s).toStdString());
    const std::optional<FormatId> id = formatFromName(r.at(u"name"_s));
    ASSERT_TRUE(id);
    seen.insert(*id);
    const BankFormat &f = bankFormat(*id);
    EXPECT_EQ(f.code, r.at(u"code"_s).toInt());
    EXPECT_EQ(f.displayName, r.at(u"displayName"_s));
    EXPECT_EQ(f.layoutPrefix, r.at(u"layoutPrefix"_s));
    EXPECT_EQ(f.accountSuffix, r.at(u"accountSuffix"_s));
    EXPECT_EQ(f.backPrefix, r.at(u"backPrefix"_s));
    EXPECT_EQ(f.journalCode, r.at(u"journalCode"_s));
    EXPECT_EQ(f.csvPart, r.at(u"csvPart"_s));
    EXPECT_EQ(f.accounts, r.at(u"accounts"_s).toInt());
    EXPECT_EQ(f.menuEntry, r.at(u"menuEntry"_s));
    EXPECT_EQ(f.pageLetter, r.at(u"pageLetter"_s));
    EXPECT_EQ(f.pageCaption, r.at(u"pageCaption"_s));
    EXPECT_EQ(f.pageHint, r.at(u"pageHint"_s));
    EXPECT_EQ(f.resetName, r.at(u"resetName"_s));
    EXPECT_EQ(f.fieldSuffix, r.at(u"fieldSuffix"_s));
    EXPECT_EQ(f.resetButton, r.at(u"resetButton"_s));
    EXPECT_EQ(f.longName, r.at(u"longName"_s));
  }
  // kFormatCount distinct ids out of kFormatCount rows means that no two rows name the same
  // format.
  EXPECT_EQ(seen.size(), size_t(kFormatCount));
}

// Codes start at 2 and rise by one in catalogue order. Each entry must also be found again by its
// code, its id (the very same object) and its name.
TEST(Catalogue, CodesRunFromTwoToTwentyNineInOrder) {
  ASSERT_EQ(bankFormats().size(), size_t(kFormatCount));
  int expected = 2;
  for (const BankFormat &f : bankFormats()) {
    EXPECT_EQ(f.code, expected);
    EXPECT_EQ(FormatCode::fromCode(f.code), f.id);
    EXPECT_EQ(&bankFormat(f.id), &f);
    EXPECT_EQ(formatFromName(f.name), f.id);
    EXPECT_EQ(f.accountSuffix, f.name);  // the account keys end with the identifier itself
    ++expected;
  }
  // A name with one underscore too many is rejected, so formatFromName needs an exact match, not a
  // prefix.
  EXPECT_FALSE(formatFromName(u"CreditAgricole__"));
}

TEST(Catalogue, NineAccountsOnlyForTheTwoSocieteGeneraleFormats) {
  for (const BankFormat &f : bankFormats()) {
    const bool sg = f.id == FormatId::SocieteGenerale || f.id == FormatId::SocieteGeneraleV;
    EXPECT_EQ(f.accounts, sg ? 9 : 3) << f.name.toStdString();
  }
}

// The three-word-lines flag goes together with parameters 15, 30 and 31. Every format has
// parameter 16 and none has 17. Summed over all formats there are 423 parameters, the same count
// the key tests below and the layout round trip rely on.
TEST(Catalogue, OnlyTheThreeLineFormatHasParameters15_30_31) {
  int keys = 0;
  for (const BankFormat &f : bankFormats()) {
    const bool three = f.id == FormatId::CreditAgricole3L;
    EXPECT_EQ(f.threeWordLines, three);
    for (const int n : {15, 30, 31}) EXPECT_EQ(f.hasParameter(n), three) << f.name.toStdString() << ' ' << n;
    EXPECT_TRUE(f.hasParameter(16));
    EXPECT_FALSE(f.hasParameter(17));
    keys += int(f.parameters().size());
  }
  EXPECT_EQ(keys, 423);
}

// The settings store compares keys without regard to case: no two formats may
// share a layout key, an account key or a back-of-cheque prefix.
TEST(Catalogue, StoredNamesNeverCollide) {
  // Each name is lowercased before insertion, so names differing only in case fall into one entry
  // and the set comes out short.
  QSet<QString> layoutKeys, suffixes, backPrefixes;
  for (const BankFormat &f : bankFormats()) {
    for (const int n : f.parameters()) layoutKeys.insert(layoutKey(f.id, n).toLower());
    suffixes.insert(f.accountSuffix.toLower());
    backPrefixes.insert(f.backPrefix.toLower());
  }
  // The sets are full only if nothing collided: 423 layout keys, and one suffix and one back
  // prefix per format.
  EXPECT_EQ(layoutKeys.size(), 423);
  EXPECT_EQ(suffixes.size(), kFormatCount);
  EXPECT_EQ(backPrefixes.size(), kFormatCount);
}

TEST(Catalogue, OnlyTheThreeGroupsShareJournalAndCsvNames) {
  std::map<QString, std::set<FormatId>> byJournal;
  std::map<QString, QSet<QString>> csvByJournal;
  for (const BankFormat &f : bankFormats()) {
    byJournal[f.journalCode].insert(f.id);
    csvByJournal[f.journalCode].insert(f.csvPart);
  }
  const std::set<FormatId> ca{FormatId::CreditAgricole, FormatId::CreditAgricole_,
                              FormatId::CreditAgricole3L};
  const std::set<FormatId> lcl{FormatId::CreditLyonnais, FormatId::CreditLyonnais_};
  const std::set<FormatId> sg{FormatId::SocieteGenerale, FormatId::SocieteGeneraleV};
  EXPECT_EQ(byJournal[QStringLiteral("CA")], ca);
  EXPECT_EQ(byJournal[QStringLiteral("LCL")], lcl);
  EXPECT_EQ(byJournal[QStringLiteral("SG")], sg);
  // Seven formats share journal codes in three groups (3 + 2 + 2), so the map has 7 - 3 = 4 fewer
  // entries than there are formats.
  EXPECT_EQ(byJournal.size(), size_t(kFormatCount - 4));
  // Each journal code has exactly one CSV part, so formats that share a journal also share a CSV
  // file name.
  for (const auto &[journal, csvParts] : csvByJournal) EXPECT_EQ(csvParts.size(), 1) << journal.toStdString();
  EXPECT_EQ(csvByJournal[QStringLiteral("LCL")], QSet<QString>{QStringLiteral("CLyo")});
  EXPECT_EQ(csvByJournal[QStringLiteral("SG")], QSet<QString>{QStringLiteral("SGener")});
}

// Each key joins the format's prefix or suffix with a number and sometimes a field name. Two
// formats in the same journal group produce the same journal file name.
TEST(Catalogue, NamesBuiltFromTheParts) {
  EXPECT_EQ(layoutKey(FormatId::BanquePopulaire, 16), QStringLiteral("BP16"));
  EXPECT_EQ(layoutKey(FormatId::CreditAgricole3L, 30), QStringLiteral("CA3L30"));
  EXPECT_EQ(layoutKey(FormatId::SocieteGeneraleV, 1), QStringLiteral("SG_V1"));
  EXPECT_EQ(accountKey(FormatId::BNP, 1), QStringLiteral("Compte1BNP"));
  EXPECT_EQ(accountKey(FormatId::CreditAgricole_, 2), QStringLiteral("Compte2CreditAgricole_"));
  EXPECT_EQ(chequeKey(FormatId::CreditAgricole_, 3), QStringLiteral("Cheque3CreditAgricole_"));
  EXPECT_EQ(backKey(FormatId::AXA, 1, QStringLiteral("LogoH")), QStringLiteral("AXACpt1LogoH"));
  EXPECT_EQ(backKey(FormatId::BanquePopulaire, 2, QStringLiteral("DosChqL1")),
            QStringLiteral("BPCpt2DosChqL1"));
  EXPECT_EQ(journalFileName(FormatId::BNP, 1), QStringLiteral("J_BABNP1.TXT"));
  EXPECT_EQ(journalFileName(FormatId::CreditAgricole_, 1), journalFileName(FormatId::CreditAgricole, 1));
  EXPECT_EQ(journalFileName(FormatId::SocieteGeneraleV, 9), QStringLiteral("J_SG9.TXT"));
  EXPECT_EQ(csvFileName(FormatId::BNP, 1), QStringLiteral("JournalBNP1.csv"));
}

TEST(Catalogue, AdaptableFormatsTakeTheUserLabel) {
  AppSettings settings;
  // With default settings, the adaptable formats show their built-in labels.
  AdaptableLabels labels = AdaptableLabels::fromSettings(settings);
  EXPECT_EQ(displayName(FormatId::Adaptable1, labels), QStringLiteral("Adaptable 1 [--  --]"));
  EXPECT_EQ(menuCaption(FormatId::Adaptable2, labels), QStringLiteral("Format Adaptable 2 [ = ]"));
  settings.setText(Key::Adaptable2, QStringLiteral("Ma banque"));
  // The labels are built again from the settings after the change, before they are read.
  labels = AdaptableLabels::fromSettings(settings);
  EXPECT_EQ(displayName(FormatId::Adaptable2, labels), QStringLiteral("Ma banque"));
  EXPECT_EQ(menuCaption(FormatId::Adaptable2, labels), QStringLiteral("Format Ma banque"));
  // A format that is not adaptable ignores the labels.
  EXPECT_EQ(displayName(FormatId::BNP, labels), QStringLiteral("BNP PARIBAS"));
  EXPECT_EQ(menuCaption(FormatId::BNP, labels), QStringLiteral("Format BNP PARIBAS"));
}

// The menu opens with the home entry and a separator, then the first format, and ends with the
// last format. It has three separators in all, and every format appears exactly once.
TEST(Catalogue, MenuListsHomeThenEveryFormatOnce) {
  const auto items = formatMenuOrder();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().kind, FormatMenuItem::Kind::Home);
  EXPECT_EQ(items[1].kind, FormatMenuItem::Kind::Separator);
  EXPECT_EQ(items.back().format, FormatId::CESU);
  std::set<FormatId> seen;
  int separators = 0;
  for (const FormatMenuItem &item : items) {
    if (item.kind == FormatMenuItem::Kind::Separator) ++separators;
    if (item.kind != FormatMenuItem::Kind::Format) continue;
    EXPECT_FALSE(seen.contains(item.format));
    seen.insert(item.format);
  }
  EXPECT_EQ(seen.size(), size_t(kFormatCount));
  EXPECT_EQ(separators, 3);
  EXPECT_EQ(items[2].format, FormatId::AXA);
  EXPECT_EQ(homeEntryCaption(), QStringLiteral("Accueil du choix de votre format bancaire de chèques..."));
}

// Each format sits in exactly one letter page, whose letter equals the format's own pageLetter. A
// format preselected when a page is shown must belong to that same letter.
TEST(Catalogue, EveryFormatPageLiesInItsLetterPage) {
  std::set<FormatId> seen;
  for (const AdjustmentLetterPage &page : adjustmentLetterPages()) {
    for (const FormatId id : page.formats) {
      EXPECT_EQ(bankFormat(id).pageLetter, page.letter) << bankFormat(id).name.toStdString();
      EXPECT_FALSE(seen.contains(id));
      seen.insert(id);
    }
    if (page.selectedOnShow) {
      EXPECT_EQ(bankFormat(*page.selectedOnShow).pageLetter, page.letter);
    }
  }
  EXPECT_EQ(seen.size(), size_t(kFormatCount));
}

}  // namespace
