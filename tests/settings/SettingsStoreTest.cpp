#include <gtest/gtest.h>

#include <QFile>

#include "TestPaths.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/TempHome.h"

namespace {

QString fixture(const char *name) {
  return QStringLiteral(ONDREVO_TEST_DATA_DIR "/settings/") + QLatin1String(name);
}

struct ReadCase {
  const char *section;
  const char *key;
  const char *expected;  // read as a string with default "<def>"
};

class WindowsFixtureRead : public ::testing::TestWithParam<ReadCase> {};

// The fixture is written the Windows way: Windows-1252, CR LF, sections and keys
// in mixed case, blanks around values, a duplicated section and key.
TEST_P(WindowsFixtureRead, ReadsAsPrivateProfile) {
  const SettingsStore store(fixture("windows.ini"));
  const ReadCase c = GetParam();
  EXPECT_EQ(store.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<def>")),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsFixtureRead,
    ::testing::Values(ReadCase{"SHOW", "AngleTOString", "CHÈQUE ANNULÉ"},
                      ReadCase{"show", "angletostring", "CHÈQUE ANNULÉ"},  // case of names ignored
                      ReadCase{"SHOW", "UMonaie", "euro"},                 // blanks around the value
                      ReadCase{"SAISIE LIEU", "Lieu", "Besançon"},
                      ReadCase{"SHOW", "Devise", "€"},      // 0x80 in Windows-1252
                      ReadCase{"SHOW", "Dup", "first"},     // first duplicated key wins
                      ReadCase{"PRINT", "LaserX", "1500"},  // first duplicated section wins
                      ReadCase{"PRINT", "OnlyInSecond", "<def>"}, ReadCase{"SHOW", "Missing", "<def>"},
                      ReadCase{"NOSECTION", "UMonaie", "<def>"}, ReadCase{"SHOW", "Empty", ""},
                      ReadCase{"SHOW", "NoEquals", "<def>"},  // a line without "=" holds no key
                      ReadCase{"SHOW", "; comment", "<def>"}));

TEST(SettingsStore, IntegersAndBooleans) {
  const SettingsStore store(fixture("windows.ini"));
  EXPECT_EQ(store.readInteger(QStringLiteral("PRINT"), QStringLiteral("LaserX"), 7), 1500);
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Negative"), 7), -12);
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("UMonaie"), 7), 7);  // not an integer
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Mixed"), 7), 7);    // "12abc"
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Huge"), 7), 7);     // out of range
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Empty"), 7), 7);
  EXPECT_TRUE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("FontMaj"), false));  // "2" is true
  EXPECT_FALSE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("Wav"), true));      // "0"
  EXPECT_TRUE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("UMonaie"), true));   // default
  EXPECT_TRUE(store.keyExists(QStringLiteral("show"), QStringLiteral("FONTMAJ")));
  EXPECT_TRUE(store.sectionExists(QStringLiteral("saisie lieu")));
  EXPECT_FALSE(store.sectionExists(QStringLiteral("LIEU")));
}

TEST(SettingsStore, MissingFileReadsDefaultsAndWritesNothing) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/absent.ini");
  {
    SettingsStore store(path);
    EXPECT_EQ(store.readString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_TRUE(store.close());
  }
  EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsStore, WritesInPlaceKeepingEveryOtherLine) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  const QByteArray original =
      "; kept comment\r\n[SHOW]\r\nUMonaie=euro\r\nUnknown = kept \r\n\r\n[PRINT] ; note\r\nLaserX=1\r\n";
  TempHome::writeFile(path, original);
  {
    SettingsStore store(path);
    store.writeString(QStringLiteral("show"), QStringLiteral("umonaie"), QStringLiteral("écu"));
    store.writeInteger(QStringLiteral("SHOW"), QStringLiteral("New"), -3);
    store.writeBool(QStringLiteral("NEWSECTION"), QStringLiteral("Flag"), true);
    ASSERT_TRUE(store.close());
  }
  EXPECT_EQ(TempHome::readFile(path),
            QByteArray("; kept comment\r\n[SHOW]\r\nUMonaie=\xE9"
                       "cu\r\nUnknown = kept \r\nNew=-3\r\n\r\n"
                       "[PRINT] ; note\r\nLaserX=1\r\n\r\n[NEWSECTION]\r\nFlag=1\r\n"));
}

TEST(SettingsStore, EraseSectionDeleteKeyAndKeysInOrder) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  TempHome::writeFile(path, "[LISTBENEF]\nLB0=a\nLB1=b\nlb0=dup\n[Other]\nx=1\n[listbenef]\nLB9=z\n");
  {
    SettingsStore store(path);
    EXPECT_EQ(store.keys(QStringLiteral("LISTBENEF")),
              (QStringList{QStringLiteral("LB0"), QStringLiteral("LB1")}));
    store.deleteKey(QStringLiteral("Other"), QStringLiteral("X"));
    store.eraseSection(QStringLiteral("ListBenef"));  // every section of that name
    store.writeString(QStringLiteral("LISTBENEF"), QStringLiteral("LB0"), QStringLiteral("c"));
    ASSERT_TRUE(store.close());
  }
  EXPECT_EQ(TempHome::readFile(path), QByteArray("[Other]\r\n\r\n[LISTBENEF]\r\nLB0=c\r\n"));
}

TEST(SettingsStore, ValueWithLineBreakStaysOnOneLine) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  {
    SettingsStore store(path);
    store.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[EVIL]\nb"));
  }
  const SettingsStore store(path);
  EXPECT_FALSE(store.sectionExists(QStringLiteral("EVIL")));
  EXPECT_EQ(store.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("a  [EVIL] b"));
}

TEST(SettingsStore, Utf8AndLfFilesAreReadToo) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/u.ini");
  TempHome::writeFile(path, "\xEF\xBB\xBF[SHOW]\nAngleTOString=CHÈQUE ANNULÉ\n");
  const SettingsStore store(path);
  EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("AngleTOString")),
            QStringLiteral("CHÈQUE ANNULÉ"));
}

// Broken files: the store reads what it can and never loses the lines it does not understand.
TEST(SettingsStore, BadFilesReadDefaultsAndKeepTheirLines) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/bad.ini");
  static const char head[] = "\x00\x01garbage\r\n[SHOW\r\nnokey\r\n=novalue\r\n";
  static const char body[] = "[SHOW]\r\nWav=1\x00x\r\nLieu=ok\r\n";
  QByteArray bytes(head, sizeof head - 1);
  bytes.append(body, sizeof body - 1);
  bytes.append(QByteArray(10 * 1024 * 1024, 'x'));
  TempHome::writeFile(path, bytes);
  {
    SettingsStore store(path);
    EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Wav"), 5), 5);
    EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("Lieu")), QStringLiteral("ok"));
    store.writeString(QStringLiteral("SHOW"), QStringLiteral("Lieu"), QStringLiteral("Lyon"));
    ASSERT_TRUE(store.close());
  }
  const QByteArray after = TempHome::readFile(path);
  EXPECT_TRUE(after.startsWith(QByteArray(head, sizeof head - 1)));
  EXPECT_TRUE(after.contains("Lieu=Lyon\r\n"));
  EXPECT_TRUE(after.contains(QByteArray("Wav=1\x00x\r\n", 9)));
}

TEST(SettingsStore, UnwritableFileReportsInFrench) {
  TempHome home;
  SettingsStore store(home.path() + QStringLiteral("/missing-folder/t.ini"));
  store.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
  EXPECT_FALSE(store.close());
  EXPECT_TRUE(store.error().startsWith(QStringLiteral("Impossible d'écrire")));
}

TEST(TextCodec, Windows1252RoundTripAndUtf8Detection) {
  const QString text = QStringLiteral("€ é È œ “x” …");
  const QByteArray cp = TextCodec::encodeWindows1252(text);
  EXPECT_EQ(cp, QByteArray("\x80 \xE9 \xC8 \x9C \x93x\x94 \x85"));
  EXPECT_EQ(TextCodec::decode(cp), text);
  EXPECT_EQ(TextCodec::decode(text.toUtf8()), text);
  EXPECT_EQ(TextCodec::encodeWindows1252(QStringLiteral("日")), QByteArray("?"));
  EXPECT_EQ(
      TextCodec::splitLines(QStringLiteral("a\r\nb\nc\rd")),
      (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

}  // namespace
