/*
 * Tests how a cheque's back is stored in kChequeBackSection. backHasKeys decides which format and
 * account pairs have keys at all. writeChequeBack and readChequeBack keep the lines and logo
 * positions under a prefix built from the format and account number. writeLogoPath and logoPathKey
 * handle each logo's file path separately. Every test writes through one SettingsStore, closes it,
 * then opens a fresh store on the same file in the fixture's temporary directory to read.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "formats/BankFormat.h"
#include "print/ChequeBackSettings.h"
#include "settings/SettingsStore.h"

namespace {

class ChequeBackKeys : public ::testing::Test {
 protected:
  // The file lives in the fixture's temporary directory, which is removed with the fixture.
  QString file() const { return dir.filePath(QStringLiteral("Tesmar.ini")); }

  static ChequeBack sample() {
    ChequeBack back;
    back.lines = {QStringLiteral("Un"), QString(), QStringLiteral("Trois"), QStringLiteral("Quatre")};
    // BackLogo holds path, x, y, horizontal step and vertical step; the LogoAmpYH check below
    // reads the top's fifth value. The paths are left empty because paths are stored apart.
    back.top = {QString(), 12, 3, 9, 1};
    back.bottom = {QString(), 175, 80, 2, 8};
    return back;
  }

  QTemporaryDir dir;
};

TEST_F(ChequeBackKeys, AccountsWithKeysByFormat) {
  for (const BankFormat &format : bankFormats()) {
    const bool societeGenerale =
        format.id == FormatId::SocieteGenerale || format.id == FormatId::SocieteGeneraleV;
    // Accounts 1 to 3 have keys, or 1 to 9 for the two formats tested as societeGenerale. Account
    // 0 and accounts past the limit have none.
    for (int account = 0; account <= 10; ++account) {
      const bool expected = account >= 1 && account <= (societeGenerale ? 9 : 3);
      EXPECT_EQ(backHasKeys(format.id, account), expected) << format.name.toStdString() << ' ' << account;
    }
  }
}

TEST_F(ChequeBackKeys, WrittenUnderThePrefixAndReadBack) {
  {
    SettingsStore store(file());
    writeChequeBack(store, FormatId::BNP, 2, sample());
    writeChequeBack(store, FormatId::SocieteGeneraleV, 9, sample());
    writeLogoPath(store, FormatId::BNP, 2, LogoEnd::Bottom, QStringLiteral("/home/u/Ondrevo/bas.bmp"));
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(file());
  EXPECT_EQ(store.readString(kChequeBackSection, QStringLiteral("BNPCpt2DosChqL3")), QStringLiteral("Trois"));
  // An empty line is still written as a key, not skipped.
  EXPECT_TRUE(store.keyExists(kChequeBackSection, QStringLiteral("BNPCpt2DosChqL2")));  // written empty
  EXPECT_EQ(store.readInteger(kChequeBackSection, QStringLiteral("BNPCpt2LogoXB"), 0), 175);
  EXPECT_EQ(store.readInteger(kChequeBackSection, QStringLiteral("BNPCpt2LogoAmpYH"), 0), 1);
  EXPECT_EQ(store.readString(kChequeBackSection, QStringLiteral("SocGenerVCpt9DosChqL4")),
            QStringLiteral("Quatre"));
  // writeChequeBack writes no logo path, so only writeLogoPath creates the LogoH and LogoB keys.
  EXPECT_FALSE(store.keyExists(kChequeBackSection, QStringLiteral("BNPCpt2LogoH")));

  ChequeBack expected = sample();
  expected.bottom.path = QStringLiteral("/home/u/Ondrevo/bas.bmp");
  EXPECT_EQ(readChequeBack(store, FormatId::BNP, 2), expected);
  EXPECT_EQ(readChequeBack(store, FormatId::SocieteGeneraleV, 9), sample());
}

// Lines without a key read as empty. The non-numeric "abc" falls back to the default bottom y of
// 55. Backslashes in a logo path come back as forward slashes. The defaults are (10, 10) for the
// top logo, (100, 55) for the bottom and step 5 on both axes.
TEST_F(ChequeBackKeys, AbsentKeysReadAsDefaultsAndEmptyLines) {
  {
    SettingsStore store(file());
    store.writeString(kChequeBackSection, QStringLiteral("CICCpt1DosChqL2"), QStringLiteral("Deux"));
    store.writeString(kChequeBackSection, QStringLiteral("CICCpt1LogoYB"), QStringLiteral("abc"));
    store.writeString(kChequeBackSection, QStringLiteral("CICCpt1LogoH"),
                      QStringLiteral("C:\\Ondrevo\\a.bmp"));
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(file());
  const std::optional<ChequeBack> back = readChequeBack(store, FormatId::CIC, 1);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->lines, (std::array<QString, 4>{QString(), QStringLiteral("Deux"), QString(), QString()}));
  EXPECT_EQ(back->top, (BackLogo{QStringLiteral("C:/Ondrevo/a.bmp"), 10, 10, 5, 5}));
  EXPECT_EQ(back->bottom, (BackLogo{QString(), 100, 55, 5, 5}));  // "abc" reads as the default
}

// Accounts 4 and 5 of this format have no keys. Writing to them adds nothing and leaves the stray
// key alone, reading returns nullopt, and logoPathKey is empty.
TEST_F(ChequeBackKeys, AccountsWithoutKeysReadAndWriteNothing) {
  {
    SettingsStore store(file());
    store.writeString(kChequeBackSection, QStringLiteral("BNPCpt5DosChqL1"), QStringLiteral("égaré"));
    writeChequeBack(store, FormatId::BNP, 4, sample());
    writeLogoPath(store, FormatId::BNP, 5, LogoEnd::Top, QStringLiteral("/x.bmp"));
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(file());
  EXPECT_EQ(store.keys(kChequeBackSection), QStringList{QStringLiteral("BNPCpt5DosChqL1")});
  for (int account = 4; account <= 9; ++account) {
    EXPECT_FALSE(readChequeBack(store, FormatId::BNP, account).has_value()) << account;
    EXPECT_TRUE(logoPathKey(FormatId::BNP, account, LogoEnd::Top).isEmpty()) << account;
  }
}

// Writing an empty path deletes only that logo's key. The other logo of the same account and the
// logo of another account stay, in their file order.
TEST_F(ChequeBackKeys, RemovingALogoDeletesItsOwnKey) {
  {
    SettingsStore store(file());
    writeLogoPath(store, FormatId::RhoneAlpes, 2, LogoEnd::Top, QStringLiteral("/h.bmp"));
    writeLogoPath(store, FormatId::RhoneAlpes, 2, LogoEnd::Bottom, QStringLiteral("/b.bmp"));
    writeLogoPath(store, FormatId::RhoneAlpes, 1, LogoEnd::Top, QStringLiteral("/h1.bmp"));
    ASSERT_TRUE(store.close());
  }
  {
    SettingsStore store(file());
    writeLogoPath(store, FormatId::RhoneAlpes, 2, LogoEnd::Top, QString());
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(file());
  EXPECT_EQ(logoPathKey(FormatId::RhoneAlpes, 2, LogoEnd::Top), QStringLiteral("BRAlCpt2LogoH"));
  EXPECT_EQ(store.keys(kChequeBackSection),
            (QStringList{QStringLiteral("BRAlCpt2LogoB"), QStringLiteral("BRAlCpt1LogoH")}));
}

}  // namespace
