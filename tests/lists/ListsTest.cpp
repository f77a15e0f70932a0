#include <gtest/gtest.h>

#include "lists/KeptLists.h"
#include "lists/ListImport.h"
#include "lists/ListOrder.h"
#include "settings/SettingsStore.h"
#include "support/TempHome.h"

namespace {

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
  EXPECT_FALSE(readImportFile(home.folders().desktop + QStringLiteral("/absent.txt")).ok);
  EXPECT_FALSE(readImportFile(home.folders().desktop).ok);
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
  TempHome home;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.said.toStdString());
    const QString path = home.folders().desktop + QStringLiteral("/liste.txt");
    TempHome::writeFile(path, c.bytes);
    KeptLists lists;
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
