/*
 * Tests SettingsStore, which reads and rewrites a settings file the way Windows private profile
 * files are read: names match whatever their case, the first duplicated section or key wins,
 * values lose their surrounding blanks and integers are parsed strictly. Writing keeps each line
 * it did not change byte for byte, adds new keys at the end of their section and new sections at
 * the end of the file, and leaves the file as it was when the write cannot finish or the path is
 * not a regular file. Sections are parsed only when first looked up or written, so both parsed and
 * unparsed sections are tested. TextCodec chooses between Windows-1252 and UTF-8 when reading, and
 * a file turns to UTF-8 with a byte order mark only when a written character needs it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <functional>
#include <optional>

#include "TestPaths.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/ChildProcess.h"
#include "support/TempHome.h"

namespace {

// Path of a fixture file under the settings folder of the test data.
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
  // Integers are read from the trimmed value, 1500 coming from the first PRINT section and -12
  // from a negative; anything partly numeric, out of range or empty gives the default 7.
  EXPECT_EQ(store.readInteger(QStringLiteral("PRINT"), QStringLiteral("LaserX"), 7), 1500);
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Negative"), 7), -12);
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("UMonaie"), 7), 7);  // not an integer
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Mixed"), 7), 7);    // "12abc"
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Huge"), 7), 7);     // out of range
  EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Empty"), 7), 7);
  // Booleans follow the integer value: non-zero is true, zero false, and a value that is not an
  // integer keeps the default.
  EXPECT_TRUE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("FontMaj"), false));  // "2" is true
  EXPECT_FALSE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("Wav"), true));      // "0"
  EXPECT_TRUE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("UMonaie"), true));   // default
  // keyExists() and sectionExists() ignore case and match the whole name: LIEU is not SAISIE LIEU.
  EXPECT_TRUE(store.keyExists(QStringLiteral("show"), QStringLiteral("FONTMAJ")));
  EXPECT_TRUE(store.sectionExists(QStringLiteral("saisie lieu")));
  EXPECT_FALSE(store.sectionExists(QStringLiteral("LIEU")));
}

// Accepted: blanks around, leading zeros, -0 and the full int range; refused: one past either end,
// a plus sign, inner blanks, a lone minus, and digits that are not ASCII.
TEST(SettingsStore, IntegerTextsAtTheirLimits) {
  const struct {
    const char *text;
    std::optional<int> value;
  } cases[] = {
      {" 42 ", 42},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"99999999999999999999", {}},
      {"", {}},
      {"-", {}},
      {"+5", {}},
      {"4 2", {}},
      {"\xd9\xa3", {}},  // an Arabic-Indic digit
  };
  for (const auto &c : cases) {
    int value = -7;
    const bool read = SettingsStore::parseInteger(QString::fromUtf8(c.text), &value);
    EXPECT_EQ(read, c.value.has_value()) << c.text;
    EXPECT_EQ(value, c.value.value_or(-7)) << c.text;  // untouched when refused
  }
}

// A missing file with nothing written is not created, and close() still reports success.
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

// A changed key keeps its place and the spelling from the file; a new key goes after the section's
// last key, before the blank line; a new section follows a blank line at the end.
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

// keys() lists each name once, in its first spelling, and ignores a later section of the same
// name; eraseSection() removes all of them, so the next write starts a fresh section at the end.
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

// Each line break character becomes one blank, so CR LF gives two and the value cannot open a
// section.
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

// A UTF-8 file with a byte order mark and LF ends reads the same as the Windows form.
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
  // head holds control bytes, an unclosed header, a line without a key and one without a name;
  // body's Wav value holds a zero byte, so it is not an integer.
  static const char head[] = "\x00\x01garbage\r\n[SHOW\r\nnokey\r\n=novalue\r\n";
  static const char body[] = "[SHOW]\r\nWav=1\x00x\r\nLieu=ok\r\n";
  // The sizeof - 1 lengths keep the zero bytes that a char* copy would stop at.
  QByteArray bytes(head, sizeof head - 1);
  bytes.append(body, sizeof body - 1);
  // Ten megabytes of filler are still read, unlike the 17 megabyte file of the unreadable-file
  // test.
  bytes.append(QByteArray(qsizetype(10) * 1024 * 1024, 'x'));
  TempHome::writeFile(path, bytes);
  {
    SettingsStore store(path);
    EXPECT_EQ(store.readInteger(QStringLiteral("SHOW"), QStringLiteral("Wav"), 5), 5);
    EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("Lieu")), QStringLiteral("ok"));
    store.writeString(QStringLiteral("SHOW"), QStringLiteral("Lieu"), QStringLiteral("Lyon"));
    ASSERT_TRUE(store.close());
  }
  const QByteArray after = TempHome::readFile(path);
  // The lines the store did not understand come back unchanged at the head of the file.
  EXPECT_TRUE(after.startsWith(QByteArray(head, sizeof head - 1)));
  EXPECT_TRUE(after.contains("Lieu=Lyon\r\n"));
  EXPECT_TRUE(after.contains(QByteArray("Wav=1\x00x\r\n", 9)));
}

// Writing into a folder that does not exist fails at close(), with a French message.
TEST(SettingsStore, UnwritableFileReportsInFrench) {
  TempHome home;
  SettingsStore store(home.path() + QStringLiteral("/missing-folder/t.ini"));
  store.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
  EXPECT_FALSE(store.close());
  EXPECT_TRUE(store.error().startsWith(QStringLiteral("Impossible d'écrire")));
}

// French reasons of our own, never the system's English.
TEST(SettingsStore, WriteFailuresGiveTheFileAndAFrenchReason) {
  TempHome home;
  // A folder at the .ini path gives the case of a path that is not a regular file.
  QDir().mkpath(home.path() + QStringLiteral("/folder.ini"));
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {home.path() + QStringLiteral("/missing-folder/t.ini"),
       QStringLiteral("le fichier ou le dossier n'existe pas")},
      {home.path() + QStringLiteral("/folder.ini"),
       QStringLiteral("ce n'est pas un fichier ordinaire, il est laissé tel quel")},
  };
  for (const auto &c : cases) {
    SettingsStore store(c.path);
    store.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_FALSE(store.close());
    // The message gives the path with native separators, then the reason, and ends with a period.
    EXPECT_EQ(store.error(), QStringLiteral("Impossible d'écrire le fichier de réglages \"%1\" : %2.")
                                 .arg(QDir::toNativeSeparators(c.path), c.reason));
  }
}

// A full disk part-way through the write: the settings file stays whole and the failure is told.
TEST(SettingsStore, FullDiskLeavesTheFileAsItWas) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/Tesmar.ini");
  QByteArray original =
      "[CHOIX BANQUE]\r\nCompte1BNP=12345678901\r\nCheque1BNP=1234\r\n[SHOW]\r\nPanelShow=1\r\n";
  // The original already passes 6000 bytes and the note adds 4000 more, so the rewrite must grow
  // the file.
  original.append(QByteArray(6000, ';')).append("\r\nDirectAccept=1\r\n");
  TempHome::writeFile(path, original);
  // The child's exit code tells the outcome: 0 when close() fails with the size reason, 1 when it
  // succeeds, 2 for any other reason.
  const int code = runInChild(
      [&] {
        SettingsStore store(path);
        store.writeString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"),
                          QStringLiteral("1235"));
        store.writeString(QStringLiteral("SHOW"), QStringLiteral("Note"), QString(4000, u'x'));
        if (store.close()) return 1;
        return store.error().endsWith(QStringLiteral(" : le fichier dépasse la taille permise.")) ? 0 : 2;
      },
      8192);
  EXPECT_EQ(code, 0);
  // The bytes on disk must equal the original, so the failed write never replaced the file.
  EXPECT_EQ(TempHome::readFile(path), original);
}

// What the user or the system put there instead of a settings file: the store
// starts from the defaults, says why, and does not replace it.
TEST(SettingsStore, FileThatIsNotReadableStartsWithDefaultsAndStays) {
  // Three paths that are no readable settings file: a FIFO, a file over the size read, and a link
  // to /dev/zero; each gives the default, a load error naming the path, and a refused close.
  TempHome home;
  const QString fifo = home.path() + QStringLiteral("/fifo.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = home.path() + QStringLiteral("/huge.ini");
  QByteArray hugeBytes("[SAISIE LIEU]\r\nLieu=Lyon\r\n");
  hugeBytes.append(QByteArray(qsizetype(17) * 1024 * 1024, 'x'));
  TempHome::writeFile(huge, hugeBytes);
  const QString zero = home.path() + QStringLiteral("/zero.ini");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  for (const QString &path : {fifo, huge, zero}) {
    SettingsStore store(path);
    EXPECT_EQ(
        store.readString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu"), QStringLiteral("Paris")),
        QStringLiteral("Paris"));
    EXPECT_TRUE(
        store.loadError().startsWith(QStringLiteral("Le fichier de réglages \"%1\" n'a pas pu être lu : ")
                                         .arg(QDir::toNativeSeparators(path))))
        << store.loadError().toStdString();
    store.writeString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu"), QStringLiteral("Nice"));
    EXPECT_FALSE(store.close());
  }
  // After the refused closes the FIFO is still not a regular file, the large file keeps its size
  // and the link is still a link.
  QFileInfo fifoInfo(fifo);
  EXPECT_FALSE(fifoInfo.isFile());
  EXPECT_EQ(TempHome::readFile(huge).size(), hugeBytes.size());
  EXPECT_TRUE(QFileInfo(zero).isSymLink());
  // A missing file is not a load error.
  EXPECT_TRUE(SettingsStore(home.path() + QStringLiteral("/absent.ini")).loadError().isEmpty());
}

// Lines the store does not change come back byte for byte; a Windows-1252 file
// becomes UTF-8 with a BOM once it needs a character the code page lacks.
TEST(SettingsStore, EncodingsKeepEveryCharacter) {
  const QByteArray utf8 =
      "[SAISIE LIEU]\r\nLieu=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n[MIENNE]\r\n"
      "Note=caf\xC3\xA9 \xE2\x98\x83 \xC5\x92uvre \xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC\r\n";
  const struct {
    const char *name;
    QByteArray before;
    QString value;  // written to SHOW/Wav
    QByteArray after;
  } cases[] = {
      {"UTF-8 stays UTF-8", utf8, QStringLiteral("é"), utf8 + "\r\n[SHOW]\r\nWav=\xC3\xA9\r\n"},
      {"UTF-8 with BOM stays so", "\xEF\xBB\xBF" + utf8, QStringLiteral("1"),
       "\xEF\xBB\xBF" + utf8 + "\r\n[SHOW]\r\nWav=1\r\n"},
      {"Windows-1252 while it fits", "[SHOW]\r\nLieu=Besan\xE7on\r\n", QStringLiteral("€"),
       "[SHOW]\r\nLieu=Besan\xE7on\r\nWav=\x80\r\n"},
      {"Windows-1252 to UTF-8 with a BOM", "[SHOW]\r\nLieu=Besan\xE7on\r\n", QStringLiteral("Łódź"),
       "\xEF\xBB\xBF[SHOW]\r\nLieu=Besan\xC3\xA7on\r\nWav=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"},
      // "é€€" in Windows-1252 reads as valid UTF-8: written so it would come back as another text.
      {"Windows-1252 that would read as UTF-8", "[SHOW]\r\n", QStringLiteral("é€€"),
       "\xEF\xBB\xBF[SHOW]\r\nWav=\xC3\xA9\xE2\x82\xAC\xE2\x82\xAC\r\n"},
  };
  // A UTF-8 file keeps its encoding; a Windows-1252 file stays so while the value fits the code
  // page, and otherwise turns whole to UTF-8 with a byte order mark, its earlier lines re-encoded
  // too.
  for (const auto &c : cases) {
    TempHome home;
    const QString path = home.path() + QStringLiteral("/t.ini");
    TempHome::writeFile(path, c.before);
    {
      SettingsStore store(path);
      store.writeString(QStringLiteral("SHOW"), QStringLiteral("Wav"), c.value);
      ASSERT_TRUE(store.close()) << c.name;
    }
    EXPECT_EQ(TempHome::readFile(path), c.after) << c.name;
    const SettingsStore reread(path);
    // Reading the file again must give the written value in every case.
    EXPECT_EQ(reread.readString(QStringLiteral("SHOW"), QStringLiteral("Wav")), c.value) << c.name;
  }
  // The example of a Linux editor's file: the place and the unknown section keep their letters.
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  TempHome::writeFile(path, utf8);
  {
    SettingsStore store(path);
    EXPECT_EQ(store.readString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu")),
              QStringLiteral("Łódź"));
    // Writing back the same value must leave the file's bytes as they were, up to the section
    // appended for Wav.
    store.writeString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu"), QStringLiteral("Łódź"));
    store.writeString(QStringLiteral("SHOW"), QStringLiteral("Wav"), QStringLiteral("1"));
    ASSERT_TRUE(store.close());
  }
  EXPECT_TRUE(TempHome::readFile(path).startsWith(utf8));
}

// A store used on after a close that turned the file to UTF-8: the sections
// it had not read yet are still read from the Windows-1252 bytes it loaded.
TEST(SettingsStore, SectionsReadAfterACloseThatChangedTheEncoding) {
  // The store loaded Windows-1252 bytes; after close() rewrote the file as UTF-8, an unread
  // section still decodes from those loaded bytes, and the second close writes it in UTF-8.
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  TempHome::writeFile(path, "[SHOW]\r\nWav=1\r\n[SAISIE LIEU]\r\nLieu=Besan\xE7on\r\n");
  SettingsStore store(path);
  store.writeString(QStringLiteral("SHOW"), QStringLiteral("Wav"), QStringLiteral("Łódź"));
  ASSERT_TRUE(store.close());
  EXPECT_EQ(store.readString(QStringLiteral("SAISIE LIEU"), QStringLiteral("Lieu")),
            QStringLiteral("Besançon"));
  store.writeString(QStringLiteral("SHOW"), QStringLiteral("Wav"), QStringLiteral("2"));
  ASSERT_TRUE(store.close());
  EXPECT_EQ(TempHome::readFile(path),
            QByteArray("\xEF\xBB\xBF[SHOW]\r\nWav=2\r\n[SAISIE LIEU]\r\nLieu=Besan\xC3\xA7on\r\n"));
}

// Sections are parsed when first looked up or written: each case changes
// the file in one way and every other byte stays where it was.
TEST(SettingsStore, SectionsReadOnDemandKeepEveryOtherByte) {
  // Loose lines before any header, blank and comment lines, a duplicated key in another case, a
  // header with blanks and a trailing comment, and a second section named like the first in
  // another case.
  static const char kFile[] =
      "; before any section\r\nloose=1\r\n\r\n"
      "[SHOW]\r\nWav = 0 \r\n; note\r\nwav=dup\r\n\r\n"
      "  [ Print ] ; trailing\r\nLaserX=10\r\n"
      "[LISTBENEF]\r\nLB0=Dupont\r\nlb1 = Martin\r\nLB0=second\r\n"
      "[show]\r\nWav=second section\r\n";
  const QByteArray file(kFile);
  // Builds the expected file by replacing one piece of the original, leaving every other byte.
  const auto replaced = [&file](const char *before, const char *after) {
    QByteArray out = file;
    return out.replace(before, after);
  };
  const struct {
    const char *name;
    std::function<void(SettingsStore &)> change;
    QByteArray after;
  } cases[] = {
      {"a key of one section",
       [](SettingsStore &s) { s.writeInteger(QStringLiteral("print"), QStringLiteral("laserx"), 12); },
       replaced("LaserX=10", "LaserX=12")},
      {"the first of duplicated keys and sections",
       [](SettingsStore &s) {
         // Only the first of the duplicated keys, in the first section, changes, and its rewritten
         // line loses its blanks.
         s.writeString(QStringLiteral("SHOW"), QStringLiteral("WAV"), QStringLiteral("1"));
       },
       replaced("Wav = 0 ", "Wav=1")},
      {"a key added to a section only written",
       [](SettingsStore &s) {
         // A new key goes after the last key line of the section, before the blank line that ends
         // it.
         s.writeString(QStringLiteral("SHOW"), QStringLiteral("New"), QStringLiteral("x"));
       },
       replaced("wav=dup\r\n", "wav=dup\r\nNew=x\r\n")},
      {"a section added after one never parsed",
       [](SettingsStore &s) {
         // A new section is appended after one blank line, and the sections never parsed stay as
         // they were.
         s.writeString(QStringLiteral("NEW"), QStringLiteral("K"), QStringLiteral("v"));
       },
       file + "\r\n[NEW]\r\nK=v\r\n"},
      {"every section of a name erased unparsed",
       [](SettingsStore &s) { s.eraseSection(QStringLiteral(" show ")); },
       replaced("[SHOW]\r\nWav = 0 \r\n; note\r\nwav=dup\r\n\r\n", "")
           .replace("[show]\r\nWav=second section\r\n", "")},
      {"a key deleted",
       [](SettingsStore &s) { s.deleteKey(QStringLiteral("ListBenef"), QStringLiteral("LB1")); },
       replaced("lb1 = Martin\r\n", "")},
  };
  // Each case starts from a fresh copy of the file in its own home; the erase case also shows that
  // the given name is trimmed and that both sections matching it in any case go.
  for (const auto &c : cases) {
    TempHome home;
    const QString path = home.path() + QStringLiteral("/t.ini");
    TempHome::writeFile(path, file);
    {
      SettingsStore store(path);
      c.change(store);
      ASSERT_TRUE(store.close()) << c.name;
    }
    EXPECT_EQ(TempHome::readFile(path), c.after) << c.name;
  }
}

TEST(SettingsStore, SectionsReadOnDemandReadAsBefore) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  // Line ends of every kind; lines with no section before the first header.
  TempHome::writeFile(path,
                      "Wav=loose\n[SHOW]\rWav = 0 \r\nwav=dup\n; note\n[LISTBENEF]\r\nLB0=Dupont\n"
                      "NoKey\nlb1 = Martin\nLB0=second\n[show]\nExtra=1\n");
  const SettingsStore store(path);
  // Wav reads "0": its blanks are trimmed, and the first key of the first section wins over
  // wav=dup and the later [show].
  EXPECT_EQ(store.readString(QStringLiteral("Show"), QStringLiteral("WAV")), QStringLiteral("0"));
  // Extra exists only in the second [show] section, which lookups ignore.
  EXPECT_FALSE(store.keyExists(QStringLiteral("SHOW"), QStringLiteral("Extra")));
  // Lines before the first header belong to no section, not even one with an empty name.
  EXPECT_FALSE(store.sectionExists(QString()));
  // keys() lists LB0 once and keeps lb1 in its own spelling; the NoKey line holds no key.
  EXPECT_EQ(store.keys(QStringLiteral("listbenef")),
            (QStringList{QStringLiteral("LB0"), QStringLiteral("lb1")}));

  // Every key line, duplicates included, whether the section was parsed or not.
  const auto keyLines = [](const SettingsStore &from, const QString &section) {
    QStringList out;
    // Keys and values arrive trimmed: "lb1 = Martin" comes out as lb1=Martin.
    from.forEachKeyLine(section, [&out](QStringView key, QStringView value) {
      out.append(key.toString() + u'=' + value.toString());
    });
    return out;
  };
  const QStringList expected = {QStringLiteral("LB0=Dupont"), QStringLiteral("lb1=Martin"),
                                QStringLiteral("LB0=second")};
  EXPECT_EQ(keyLines(store, QStringLiteral("LISTBENEF")), expected);
  // A second store that has parsed nothing must give the same lines, and an absent section none.
  const SettingsStore unparsed(path);
  EXPECT_EQ(keyLines(unparsed, QStringLiteral("LISTBENEF")), expected);
  EXPECT_EQ(keyLines(unparsed, QStringLiteral("NONE")), QStringList());

  // Written back, the unchanged lines take CR LF as they always did.
  {
    SettingsStore changed(path);
    // Extra goes to the first SHOW section, after its last line, the comment, and not to the later
    // [show] that already holds it.
    changed.writeString(QStringLiteral("SHOW"), QStringLiteral("Extra"), QStringLiteral("2"));
    ASSERT_TRUE(changed.close());
  }
  EXPECT_EQ(TempHome::readFile(path),
            QByteArray("Wav=loose\r\n[SHOW]\r\nWav = 0 \r\nwav=dup\r\n; note\r\nExtra=2\r\n[LISTBENEF]\r\n"
                       "LB0=Dupont\r\nNoKey\r\nlb1 = Martin\r\nLB0=second\r\n[show]\r\nExtra=1\r\n"));
}

// Section headers are found in the file's bytes: blanks before "[" of any
// encoding count as blanks, other characters make it a plain line.
TEST(SettingsStore, HeadersAfterBlanksOfEveryEncoding) {
  const struct {
    const char *name;
    QByteArray bytes;
    bool header;  // whether [X] is a section
  } cases[] = {
      {"tab and vertical tab", "\t\v[X]\r\nK=v\r\n", true},
      {"no-break space, Windows-1252", "\xA0[X]\r\nK=v\xE9\r\n", true},
      {"no-break space, UTF-8", "\xC2\xA0[X]\r\nK=v\xC3\xA9\r\n", true},
      {"ideographic space, UTF-8 with BOM", "\xEF\xBB\xBF\xE3\x80\x80[X]\r\nK=v\r\n", true},
      {"a letter before", "\xE9[X]\r\nK=v\r\n", false},
      {"a byte order mark that is not UTF-8", "\xEF\xBB\xBF[X]\r\nK=v\xE9\r\n", false},
  };
  // Whatever the header result, writing the new section Y only appends it and leaves the original
  // bytes.
  for (const auto &c : cases) {
    TempHome home;
    const QString path = home.path() + QStringLiteral("/t.ini");
    TempHome::writeFile(path, c.bytes);
    {
      SettingsStore store(path);
      // keyExists() with a lower-case x tells whether [X] was taken as a header.
      EXPECT_EQ(store.keyExists(QStringLiteral("x"), QStringLiteral("K")), c.header) << c.name;
      store.writeString(QStringLiteral("Y"), QStringLiteral("K"), QStringLiteral("1"));
      ASSERT_TRUE(store.close()) << c.name;
    }
    EXPECT_EQ(TempHome::readFile(path), c.bytes + "\r\n[Y]\r\nK=1\r\n") << c.name;
  }
}

// encodeWindows1252() writes one byte per character and '?' for a character the code page lacks;
// decode() recognizes UTF-8 and otherwise reads Windows-1252; splitLines() accepts CR LF, LF and
// lone CR.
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
