#include "formats/BankFormat.h"
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QSet>

#include <map>
#include <set>

namespace {

QString q(const char16_t *s) { return QString::fromUtf16(s); }

struct CatalogueRow {
  FormatId id;
  int code;
  const char16_t *display, *prefix, *suffix, *back, *journal, *csv;
  int accounts;
  const char16_t *menu, *letter, *page, *hint, *resetName;
};

class CatalogueRows : public testing::TestWithParam<CatalogueRow> {};

TEST_P(CatalogueRows, MatchTheCatalogue) {
  const CatalogueRow &r = GetParam();
  const BankFormat &f = bankFormat(r.id);
  EXPECT_EQ(f.id, r.id);
  EXPECT_EQ(f.code, r.code);
  EXPECT_EQ(f.displayName, q(r.display));
  EXPECT_EQ(f.layoutPrefix, q(r.prefix));
  EXPECT_EQ(f.accountSuffix, q(r.suffix));
  EXPECT_EQ(f.backPrefix, q(r.back));
  EXPECT_EQ(f.journalCode, q(r.journal));
  EXPECT_EQ(f.csvPart, q(r.csv));
  EXPECT_EQ(f.accounts, r.accounts);
  EXPECT_EQ(f.menuEntry, q(r.menu));
  EXPECT_EQ(f.pageLetter, q(r.letter));
  EXPECT_EQ(f.pageCaption, q(r.page));
  EXPECT_EQ(f.pageHint, q(r.hint));
  EXPECT_EQ(f.resetName, q(r.resetName));
}

INSTANTIATE_TEST_SUITE_P(
    SomeFormats, CatalogueRows,
    testing::Values(
        CatalogueRow{FormatId::BanquePopulaire, 2, u"BANQUE POPULAIRE", u"BP", u"BanquePopulaire", u"BP", u"BPOPU",
                     u"BPop", 3, u"Format Banque Populaire", u"B", u"Banque Populaire",
                     u"Format Banque Populaire", u"Banque Populaire"},
        CatalogueRow{FormatId::BNP, 4, u"BNP PARIBAS", u"BNP", u"BNP", u"BNP", u"BABNP", u"BNP", 3,
                     u"Format BNP PARIBAS", u"B", u"BNP Paribas ", u"Format BNP Paribas", u"BNP"},
        CatalogueRow{FormatId::CreditMutuel, 8, u"CRÉDIT MUTUEL", u"CM", u"CreditMutuel", u"CredMutu", u"CMUTU",
                     u"CMut", 3, u"Format Crédit Mutuel", u"C", u"Crédit Mutuel", u"Formar Crédit Mutuel",
                     u"Crédit Mutuel"},
        CatalogueRow{FormatId::SocieteGenerale, 12, u"SOCIÉTÉ GÉNÉRALE", u"SG", u"SocieteGenerale", u"SocGener",
                     u"SG", u"SGener", 9, u"Format Société Générale [-- --]", u"S", u"Société Générale [-- --]",
                     u"Format Société Générale [Lieu et Date disposition horizontale]",
                     u"Société Générale en axe Lieu / Date horizontal"},
        CatalogueRow{FormatId::CreditAgricole3L, 16, u"CRÉDIT AGRICOLE [3 lignes en lettres]", u"CA3L",
                     u"CreditAgricole3L", u"CredAgric3L", u"CA", u"CA", 3, u"Format CA [3 lignes en lettres]", u"C",
                     u"CA [3lignes]", u"Format Crédit Agricole [3 lignes]",
                     u"Crédit Agricole, en trois lignes de somme en lettres"},
        CatalogueRow{FormatId::CreditAgricole_, 23, u"CRÉDIT AGRICOLE", u"CA_", u"CreditAgricole_", u"CredAgric_",
                     u"CA", u"CA", 3, u"Format Crédit Agricole [-- --]", u"C", u"Crédit Agricole [--  --]",
                     u"Format Crédit Agricole [Lieu et Date disposition horizontale]",
                     u"Crédit Agricole en axe Lieu / Date horizontal"},
        CatalogueRow{FormatId::CreditLyonnais_, 24, u"CRÉDIT LYONNAIS LCL", u"LCL_", u"CreditLyonnais_",
                     u"CredLyon_", u"LCL", u"CLyo", 3, u"Format Crédit Lyonnais LCL [--  --]", u"L", u"LCL [-- --]",
                     u"Format LCL [Lieu et Date disposition horizontale]",
                     u"Le Crédit Lyonnais en axe Lieu / Date horizontal"},
        CatalogueRow{FormatId::Adaptable1, 26, u"", u"Adapt1H", u"Adaptable1", u"Adapt1", u"ADAPH", u"AdaptH", 3,
                     u"Format adaptable 1 [--  --]", u"Adaptables", u"Adaptable 1 [-- --]",
                     u"Format Adaptable 1 [Lieu et Date disposition horizontale]",
                     u"\"Adaptable\" en axe Lieu / Date horizontal"},
        CatalogueRow{FormatId::CESU, 28, u"Chèque Emploi Service Universel", u"CESU", u"CESU", u"CESU", u"CESU",
                     u"CESU", 3, u"Format Chèque Emploi Service Universel (CESU) ", u"CESU", u"", u"Format CESU",
                     u"CESU Chèque Emploi Service"},
        CatalogueRow{FormatId::SocieteGeneraleV, 29, u"SOCIÉTÉ GÉNÉRALE", u"SG_V", u"SocieteGeneraleV",
                     u"SocGenerV", u"SG", u"SGener", 9, u"Format Société Générale [ = ]", u"S",
                     u"Société Générale [ = ]", u"Format Société Générale [Lieu et Date disposition verticale]",
                     u"Société Générale en axe Lieu / Date vertical"}));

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
  EXPECT_FALSE(formatFromName(u"CreditAgricole__"));
}

TEST(Catalogue, NineAccountsOnlyForTheTwoSocieteGeneraleFormats) {
  for (const BankFormat &f : bankFormats()) {
    const bool sg = f.id == FormatId::SocieteGenerale || f.id == FormatId::SocieteGeneraleV;
    EXPECT_EQ(f.accounts, sg ? 9 : 3) << f.name.toStdString();
  }
}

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
  QSet<QString> layoutKeys, suffixes, backPrefixes;
  for (const BankFormat &f : bankFormats()) {
    for (const int n : f.parameters()) layoutKeys.insert(layoutKey(f.id, n).toLower());
    suffixes.insert(f.accountSuffix.toLower());
    backPrefixes.insert(f.backPrefix.toLower());
  }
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
  const std::set<FormatId> ca{FormatId::CreditAgricole, FormatId::CreditAgricole_, FormatId::CreditAgricole3L};
  const std::set<FormatId> lcl{FormatId::CreditLyonnais, FormatId::CreditLyonnais_};
  const std::set<FormatId> sg{FormatId::SocieteGenerale, FormatId::SocieteGeneraleV};
  EXPECT_EQ(byJournal[QStringLiteral("CA")], ca);
  EXPECT_EQ(byJournal[QStringLiteral("LCL")], lcl);
  EXPECT_EQ(byJournal[QStringLiteral("SG")], sg);
  EXPECT_EQ(byJournal.size(), size_t(kFormatCount - 4));
  for (const auto &[journal, csvParts] : csvByJournal) EXPECT_EQ(csvParts.size(), 1) << journal.toStdString();
  EXPECT_EQ(csvByJournal[QStringLiteral("LCL")], QSet<QString>{QStringLiteral("CLyo")});
  EXPECT_EQ(csvByJournal[QStringLiteral("SG")], QSet<QString>{QStringLiteral("SGener")});
}

TEST(Catalogue, NamesBuiltFromTheParts) {
  EXPECT_EQ(layoutKey(FormatId::BanquePopulaire, 16), QStringLiteral("BP16"));
  EXPECT_EQ(layoutKey(FormatId::CreditAgricole3L, 30), QStringLiteral("CA3L30"));
  EXPECT_EQ(layoutKey(FormatId::SocieteGeneraleV, 1), QStringLiteral("SG_V1"));
  EXPECT_EQ(accountKey(FormatId::BNP, 1), QStringLiteral("Compte1BNP"));
  EXPECT_EQ(accountKey(FormatId::CreditAgricole_, 2), QStringLiteral("Compte2CreditAgricole_"));
  EXPECT_EQ(chequeKey(FormatId::CreditAgricole_, 3), QStringLiteral("Cheque3CreditAgricole_"));
  EXPECT_EQ(backKey(FormatId::AXA, 1, QStringLiteral("LogoH")), QStringLiteral("AXACpt1LogoH"));
  EXPECT_EQ(backKey(FormatId::BanquePopulaire, 2, QStringLiteral("DosChqL1")), QStringLiteral("BPCpt2DosChqL1"));
  EXPECT_EQ(journalFileName(FormatId::BNP, 1), QStringLiteral("J_BABNP1.TXT"));
  EXPECT_EQ(journalFileName(FormatId::CreditAgricole_, 1), journalFileName(FormatId::CreditAgricole, 1));
  EXPECT_EQ(journalFileName(FormatId::SocieteGeneraleV, 9), QStringLiteral("J_SG9.TXT"));
  EXPECT_EQ(csvFileName(FormatId::BNP, 1), QStringLiteral("JournalBNP1.csv"));
}

TEST(Catalogue, AdaptableFormatsTakeTheUserLabel) {
  AppSettings settings;
  AdaptableLabels labels = AdaptableLabels::fromSettings(settings);
  EXPECT_EQ(displayName(FormatId::Adaptable1, labels), QStringLiteral("Adaptable 1 [--  --]"));
  EXPECT_EQ(menuCaption(FormatId::Adaptable2, labels), QStringLiteral("Format Adaptable 2 [ = ]"));
  settings.setText(Key::Adaptable2, QStringLiteral("Ma banque"));
  labels = AdaptableLabels::fromSettings(settings);
  EXPECT_EQ(displayName(FormatId::Adaptable2, labels), QStringLiteral("Ma banque"));
  EXPECT_EQ(menuCaption(FormatId::Adaptable2, labels), QStringLiteral("Format Ma banque"));
  EXPECT_EQ(displayName(FormatId::BNP, labels), QStringLiteral("BNP PARIBAS"));
  EXPECT_EQ(menuCaption(FormatId::BNP, labels), QStringLiteral("Format BNP PARIBAS"));
}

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
