/*
 * Tests how kept lists are sorted, read from and written to the settings file, and imported from
 * text files. The list helper turns UTF-8 literals into a QStringList. Reading and writing go
 * through KeptLists and SettingsStore on files in a temporary home. Imports are checked at three
 * levels: raw file reading, the check of an amount list, and importIntoList, which must leave the
 * lists unchanged on refusal.
 */
#include <gtest/gtest.h>

#include "lists/KeptLists.h"
#include "lists/ListImport.h"
#include "lists/ListOrder.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

// The literals are UTF-8, so accented names compare equal to what the code decodes.
QStringList list(std::initializer_list<const char *> items) {
  QStringList result;
  for (const char *item : items) result.append(QString::fromUtf8(item));
  return result;
}

TEST(AmountOrder, NumbersAscendWithNonNumbersLastInTheirOrder) {
  struct Case {
    QStringList given;
    QStringList expected;
  };
  const std::vector<Case> cases = {
      {list({"100", "25,50", "7"}), list({"7", "25,50", "100"})},
      {list({"10", "9,99", "10,5", "2"}), list({"2", "9,99", "10", "10,5"})},
      {list({"abc", "5", "", "1,", "3,2,1"}), list({"1,", "5", "abc", "", "3,2,1"})},
      {list({"12,00", "12"}), list({"12,00", "12"})},
  };
  for (const Case &c : cases)
    EXPECT_EQ(inNumericOrder(c.given), c.expected) << c.given.join(u'|').toStdString();
}

TEST(BeneficiaryOrder, OneEntryPerNameWithoutRegardToCaseInFrenchOrder) {
  // The names compare without regard to case, and the first spelling given is kept ("MARTIN"). É
  // sorts with E, ahead of Eric.
  EXPECT_EQ(withoutDuplicates(list({"MARTIN", "Martin", "dupont", "Élodie", "Eric", "martin"})),
            list({"dupont", "Élodie", "Eric", "MARTIN"}));
  // Accents make another name; only the case is ignored.
  EXPECT_EQ(withoutDuplicates(list({"Zoé", "Zoe", "ZOÉ"})).size(), 2);
}

// Each list is read up to its first missing key and written back whole,
// numbered from 0 in its order, with nothing left of a longer list.
TEST(KeptListsStore, ReadsToTheFirstGapAndRewritesEachSection) {
  TempHome home;
  const QString file = home.folders().settingsFile();
  // LB3 follows a gap after LB1, so it is not read. LISTSOMMES has no LS0, so amounts come back
  // empty.
  TempHome::writeFile(file,
                      "[LISTBENEF]\r\nLB0=Dupont\r\nLB1=Martin\r\nLB3=Perdu\r\n"
                      "[LISTSOMMES]\r\nLS1=5\r\n[SHOW]\r\nWav=1\r\n");
  KeptLists lists;
  {
    const SettingsStore store(file);
    lists.read(store);
  }
  EXPECT_EQ(lists.beneficiaries, list({"Dupont", "Martin"}));
  EXPECT_TRUE(lists.amounts.isEmpty());

  lists.beneficiaries = list({"Zoé", "Albert", "Martin"});
  lists.amounts = list({"7"});
  {
    SettingsStore store(file);
    lists.write(store);
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(file);
  EXPECT_EQ(store.keys(ListSections::Beneficiaries), list({"LB0", "LB1", "LB2"}));
  EXPECT_EQ(store.readString(ListSections::Beneficiaries, QStringLiteral("LB0")), QStringLiteral("Zoé"));
  EXPECT_EQ(store.readString(ListSections::Beneficiaries, QStringLiteral("LB2")), QStringLiteral("Martin"));
  EXPECT_EQ(store.keys(ListSections::Amounts), list({"LS0"}));
  EXPECT_TRUE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("Wav"), false));
}

// The lists are read in one pass over their sections, as key by key would.
TEST(KeptListsStore, ReadsNumberedKeysAsTheStoreFindsThem) {
  struct Case {
    const char *name;
    const char *section;
    QStringList read;
  };
  const std::vector<Case> cases = {
      {"any order, any case, blanks", "lb1 = b \r\n; LB2=comment\r\nLb0=a\r\nLB2=c\r\n",
       list({"a", "b", "c"})},
      {"first of a key wins", "LB0=a\r\nlb0=again\r\nLB1=b\r\n", list({"a", "b"})},
      {"up to the first gap", "LB0=a\r\nLB2=c\r\n", list({"a"})},
      {"only the written form of an index", "LB0=a\r\nLB01=x\r\nLB+1=x\r\nLB 1=x\r\nLB1x=x\r\n", list({"a"})},
      {"no index 0", "LB1=b\r\nLB=x\r\n", list({})},
      {"huge indexes", "LB0=a\r\nLB99999999999999999999=x\r\n", list({"a"})},
  };
  for (const Case &c : cases) {
    TempHome home;
    const QString file = home.folders().settingsFile();
    // Each case is followed by a second section whose name differs only in case, holding LB1. No
    // case reads "second section", so only the first section is read.
    TempHome::writeFile(file,
                        QByteArray("[LISTBENEF]\r\n") + c.section + "[listbenef]\r\nLB1=second section\r\n");
    KeptLists lists;
    const SettingsStore store(file);
    lists.read(store);
    EXPECT_EQ(lists.beneficiaries, c.read) << c.name;
  }
}

// Lists left in the settings file are read on first need, and a close
// before that leaves them there untouched.
TEST(KeptListsStore, ListsLeftInTheFileStayUntilRead) {
  TempHome home;
  const QString file = home.folders().settingsFile();
  const QByteArray bytes =
      "[LISTBENEF]\r\nlb0 = Dupont\r\nLB2=Perdu\r\n[LISTSOMMES]\r\nLS0=5\r\n[SHOW]\r\nWav=1\r\n";
  TempHome::writeFile(file, bytes);
  KeptLists lists;
  // readWhenNeeded reads nothing yet. A write before any read leaves the list sections byte for
  // byte as they were, with only the Wav change.
  lists.readWhenNeeded(file);
  EXPECT_TRUE(lists.beneficiaries.isEmpty());
  {
    SettingsStore store(file);
    lists.write(store);
    store.writeString(QStringLiteral("SHOW"), QStringLiteral("Wav"), QStringLiteral("0"));
    ASSERT_TRUE(store.close());
  }
  QByteArray expected = bytes;
  EXPECT_EQ(TempHome::readFile(file), expected.replace("Wav=1", "Wav=0"));

  // ensureRead reads at this point and stops at the gap before LB2. The next write then rewrites
  // the beneficiaries as LB0 alone.
  lists.ensureRead();
  EXPECT_EQ(lists.beneficiaries, list({"Dupont"}));
  EXPECT_EQ(lists.amounts, list({"5"}));
  {
    SettingsStore store(file);
    lists.write(store);
    ASSERT_TRUE(store.close());
  }
  const SettingsStore store(file);
  EXPECT_EQ(store.keys(ListSections::Beneficiaries), list({"LB0"}));
}

// Import files from Windows and from Linux editors read the same; what is not
// text is refused with a reason.
TEST(ImportFileReading, DecodesTextFilesAndRefusesTheRest) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList lines;   // when read
    const char *reason;  // in the error otherwise
  };
  const std::vector<Case> cases = {
      {"UTF-8 with BOM, CR LF", "\xEF\xBB\xBF\xC3\x89lodie\r\nZo\xC3\xA9\r\n", list({"Élodie", "Zoé"}),
       nullptr},
      {"UTF-8, LF", "\xC3\x89lodie\nZo\xC3\xA9", list({"Élodie", "Zoé"}), nullptr},
      {"Windows-1252, CR LF", "\xC9lodie\r\nZo\xE9\r\n", list({"Élodie", "Zoé"}), nullptr},
      {"empty lines kept", "A\r\n\r\nB\r\n", list({"A", "", "B"}), nullptr},
      {"NUL bytes", QByteArray("A\0B\r\n", 5), {}, "ce n'est pas un fichier texte"},
      {"over 1 MB", QByteArray(1024 * 1024 + 1, 'a'), {}, "le fichier dépasse 1 Mo"},
  };
  TempHome home;
  // Every case overwrites the same file on the desktop. A refusal must give its reason and name
  // the file.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = home.folders().desktop + QStringLiteral("/liste.txt");
    TempHome::writeFile(path, c.bytes);
    const ImportFile file = readImportFile(path);
    if (c.reason) {
      EXPECT_FALSE(file.ok);
      EXPECT_TRUE(file.error.contains(QString::fromUtf8(c.reason))) << file.error.toStdString();
      EXPECT_TRUE(file.error.contains(QStringLiteral("liste.txt")));
    } else {
      ASSERT_TRUE(file.ok) << file.error.toStdString();
      EXPECT_EQ(file.lines, c.lines);
    }
  }
  // An absent file and a folder are both refused.
  EXPECT_FALSE(readImportFile(home.folders().desktop + QStringLiteral("/absent.txt")).ok);
  EXPECT_FALSE(readImportFile(home.folders().desktop).ok);
}

// However many lines of an amount file are long or refused, one message tells
// them: the first ten with their numbers and reasons, and how many in all.
TEST(AmountImportCheck, ManyFaultyLinesMakeOneMessage) {
  auto repeated = [](const QString &line, int times) {
    QStringList lines;
    for (int i = 0; i < times; ++i) lines.append(line);
    return lines;
  };
  QStringList mixed = repeated(QStringLiteral("12"), 30);
  mixed[4] = QStringLiteral("12a45");
  mixed[6] = QStringLiteral("123456789012");
  mixed[7] = QStringLiteral("123456789");  // long, but the file is refused anyway
  mixed[29] = QStringLiteral("1.5");
  struct Case {
    const char *name;
    QStringList lines;
    bool accepted;
    PromptIcon icon;
    QStringList contained;  // in the one message
    QStringList absent;     // from it
  };
  const std::vector<Case> cases = {
      {"90 000 long amounts", repeated(QStringLiteral("123456789"), 90000), true, PromptIcon::Warning,
       list({"si les 90000 sommes ci-dessous", "Ligne 1 : 123456789\r\n", "Ligne 10 : 123456789\r\n",
             "[…] et 89990 autres, 90000 en tout."}),
       list({"Ligne 11 :"})},
      {"refused lines of both kinds", mixed, false, PromptIcon::Error,
       list({"CONTENU DE FICHIER NON CONFORME\r\n\r\n3 lignes de ce fichier sont refusées :\r\n\r\n"
             "Ligne 5 : \"12a45\" : le caractère 'a' est non autorisé en liste de sommes.\r\n"
             "Ligne 7 : \"123456789012\" : le nombre de chiffres dépasse la capacité de traitement "
             "d'Ondrevo.\r\n"
             "Ligne 30 : \"1.5\" : le caractère '.' est non autorisé en liste de sommes.\r\n\r\n"
             "Merci de rectifier la validité de ce fichier.\r\nSon importation est donc refusée."}),
       list({"Ligne 8"})},
      {"one refused character in a long file",
       [&] {
         QStringList lines = repeated(QStringLiteral("12"), 5000);
         lines[2] = QStringLiteral("12a45");
         return lines;
       }(),
       false,
       PromptIcon::Error,
       list({"Le caractère 'a' est non autorisé", "[…] (5000 lignes en tout)"}),
       {}},
      {"one line of half a million digits",
       {QStringLiteral("12"), QString(500000, u'1')},
       false,
       PromptIcon::Error,
       list({"Le nombre de chiffres dépasse la capacité de traitement d'Ondrevo :"}),
       {}},
  };
  // Each case builds the ImportFile by hand, with lines joined by "\r\n", so checkAmountImport is
  // tested without reading a file. Exactly one message must come back.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ImportFile file;
    file.ok = true;
    file.lines = c.lines;
    file.text = c.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const AmountImportCheck check = checkAmountImport(file);
    EXPECT_EQ(check.accepted, c.accepted);
    ASSERT_EQ(check.messages.size(), 1);
    const ImportMessage &message = check.messages.first();
    EXPECT_EQ(message.icon, c.icon);
    for (const QString &part : c.contained)
      EXPECT_TRUE(message.text.contains(part)) << message.text.left(2000).toStdString();
    for (const QString &part : c.absent) EXPECT_FALSE(message.text.contains(part)) << part.toStdString();
    EXPECT_LT(message.text.size(), 4000);
  }
}

// A line with an invisible character refuses the whole file, saying which
// line and which character; the list stays as it was.
TEST(ListImport, AnInvisibleCharacterRefusesTheFile) {
  const struct {
    ListKind kind;
    QByteArray bytes;
    QString said;
  } cases[] = {
      {ListKind::Beneficiaries, QByteArray("Dupont\r\nJean \xE2\x80\xAE") + "evil\r\n",
       QStringLiteral("Ligne 2 : la ligne contient un caractère invisible (U+202E), refusé.")},
      {ListKind::Beneficiaries, "\xE2\x81\xA6Martin\xE2\x81\xA9\r\n",
       QStringLiteral("Ligne 1 : la ligne contient un caractère invisible (U+2066), refusé.")},
      {ListKind::Amounts, QByteArray("12\r\n1\xE2\x80\x8B") + "5\r\n",
       QStringLiteral("non autorisé en liste de sommes")},
  };
  // Three invisible characters are tried: two in beneficiary lists, where the message gives the
  // line and the code point, and one in an amount list, where it is refused as a character not
  // allowed.
  TempHome home;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    const QString path = home.folders().desktop + QStringLiteral("/liste.txt");
    TempHome::writeFile(path, c.bytes);
    KeptLists lists;
    // "Avant" and "10" are set before the import and must still be there after the refusal.
    lists.beneficiaries = list({"Avant"});
    lists.amounts = list({"10"});
    const ToldResult r = importIntoList(c.kind, path, lists);
    EXPECT_FALSE(r.ok);
    QStringList texts;
    for (const UserMessage &m : r.messages) texts << m.text;
    EXPECT_TRUE(texts.join(u'\n').contains(c.said)) << texts.join(u'\n').toStdString();
    EXPECT_EQ(lists.beneficiaries, list({"Avant"}));
    EXPECT_EQ(lists.amounts, list({"10"}));
  }
}

}  // namespace
