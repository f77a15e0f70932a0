/*
 * Tests how a series file is read and checked: a text file that lists cheques one per line between
 * a start tag and an end tag, each line carrying beneficiary, amount and print tags. The checks
 * build from the bottom up: the French texts and their plurals, the amount rules, the tag rules of
 * one line, the extraction of its two fields, the structure of the whole file, the decoding of its
 * bytes, and the whole check that gathers every failing line. readSeriesFile() turns the bytes
 * into lines, SeriesStructure::of() finds the tags among them, and SeriesCheck::of() combines the
 * structure with the line rules, numbering each message by its line. SeriesFileLines gives the
 * same lines as readSeriesFile() and can read them again from disk, telling when the file changed
 * since its check.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "TestPaths.h"
#include "series/SeriesCheck.h"
#include "series/SeriesFile.h"
#include "support/TempHome.h"

using SeriesTexts::AmountRule;

namespace {

// One amount case: the text, whether three decimals are allowed, and the rule it should break, or
// none when the amount is accepted.
struct AmountCase {
  const char *amount;
  bool threeDecimals;
  std::optional<AmountRule> broken;
};

// Every count of cheques agrees with its number.
TEST(SeriesTexts, CountsAgreeWithTheirNumber) {
  struct Case {
    int total;
    const char *cheques;
  } cases[] = {{0, "0 chèque"}, {1, "1 chèque"}, {2, "2 chèques"}, {25, "25 chèques"}};
  // Each phrase built on a count must carry the same singular or plural form; 0 and 1 both take
  // the singular here.
  for (const Case &c : cases) {
    const QString cheques = QString::fromUtf8(c.cheques);
    EXPECT_EQ(SeriesTexts::cheques(c.total), cheques);
    // Only the end of the debug text is pinned, so the words before "l'impression de" are free to
    // change.
    EXPECT_TRUE(SeriesTexts::debugFinished(c.total).endsWith(u"l'impression de " + cheques + u'.'));
    EXPECT_EQ(SeriesTexts::directFinished(c.total), u"Gestion terminée de l'impression de " + cheques + u'.');
    EXPECT_EQ(SeriesTexts::debugCaption(c.total), u"Débuggage rapide d'une série de " + cheques);
    EXPECT_EQ(SeriesTexts::directCaption(c.total), u"Imprimer automatiquement une série de " + cheques);
  }
}

TEST(SeriesAmountRules, RefuseWhatTheFieldCouldNotHold) {
  // When an amount breaks two rules, the one checked first is reported, so the order of the rules
  // is part of what these cases fix; an empty amount breaks none of them.
  const AmountCase cases[] = {
      {"125,50", false, std::nullopt},
      {"0,50", false, AmountRule::LeadingZero},
      {",50", false, AmountRule::LeadingComma},
      {"12.50", false, AmountRule::Point},
      {"1,2,3", false, AmountRule::TwoCommas},
      {"12,505", false, AmountRule::TwoDecimals},
      {"12,505", true, std::nullopt},
      {"12,5055", true, AmountRule::ThreeDecimals},
      {"12a", false, AmountRule::Letter},
      {"a12", false, AmountRule::Letter},
      {"a.12", false, AmountRule::Letter},  // the first character is tested first
      {"1a.2", false, AmountRule::Point},   // the other letters after the other rules
      {"123456,789", false, std::nullopt},  // a comma at position 7 keeps its decimals
      {"1250", false, std::nullopt},
      {"", false, std::nullopt},
  };
  // Streaming the amount names the failing case, since the rule alone would not say which input
  // produced it.
  for (const AmountCase &c : cases) {
    EXPECT_EQ(brokenAmountRule(QString::fromUtf8(c.amount), c.threeDecimals), c.broken) << c.amount;
  }
}

// The layout is part of the result: the CR LF pairs, the blank line after the title, the leading
// dashes and the breaks inside sentences must all stay as they are.
TEST(SeriesAmountRules, MessagesKeepTheirLayout) {
  const QString line = QStringLiteral("<BEN>Dupont</BEN> <SOM>12.50</SOM> <PRINT>");
  EXPECT_EQ(
      SeriesTexts::amountMessage(line, AmountRule::Point),
      QStringLiteral("STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :\r\n\r\n") + line +
          QStringLiteral("\r\n\r\n-  Il existe un POINT DÉCIMAL non autorisé entre les balises\r\n"
                         "\"<SOM></SOM>\".\r\n-  Veuillez consulter le fichier modèle nommé \"Serie_Auto\" "
                         "en\r\nréférence."));
  // Only the tail of the TwoDecimals message is pinned; its continuation lines are indented by
  // four spaces, unlike those of the Point message.
  EXPECT_TRUE(SeriesTexts::amountMessage(line, AmountRule::TwoDecimals)
                  .endsWith(QStringLiteral("supérieur à\r\n    deux !\r\n-  Veuillez consulter le fichier "
                                           "modèle nommé \"Serie_Auto\" en\r\n    référence.")));
}

// Each line gives at most one message, the first fault met; tag names match whatever their case,
// and missing tags are numbered 0 to 4 in the order they should appear on the line.
TEST(SeriesLineTags, TheFirstFaultGivesTheMessage) {
  const struct {
    const char *line;
    QString expected;  // empty: the line passes
  } cases[] = {
      {"<BEN>Dupont</BEN> <SOM>12</SOM> <PRINT>", {}},
      {"<ben>Dupont</Ben> <SoM>12</sOm> <print>", {}},
      {"<BEN></BEN> <SOM>12</SOM> <PRINT>", SeriesTexts::greaterSignError()},
      {"<BEN>Dupont</BEN>> <SOM>12</SOM> <PRINT>", SeriesTexts::greaterSignError()},
      {"<<BEN>Dupont</BEN> <SOM>12</SOM> <PRINT>", SeriesTexts::lowerSignError()},
      {"Dupont</BEN> <SOM>12</SOM> <PRINT>", SeriesTexts::lineTagMissing(0)},
      {"<BEN>Dupont <SOM>12</SOM> <PRINT>", SeriesTexts::lineTagMissing(1)},
      {"<BEN>Dupont</BEN> 12</SOM> <PRINT>", SeriesTexts::lineTagMissing(2)},
      {"<BEN>Dupont</BEN> <SOM>12 <PRINT>", SeriesTexts::lineTagMissing(3)},
      {"<BEN>Dupont</BEN> <SOM>12</SOM>", SeriesTexts::lineTagMissing(4)},
      {"Dupont 12", {}},  // no field tag: passes unless refused
      {"</END>", {}},
  };
  for (const auto &c : cases) {
    // value_or(QString()) turns an accepted line into the empty text, so a pass and a fault
    // compare in one expectation.
    EXPECT_EQ(lineTagProblem(QString::fromUtf8(c.line)).value_or(QString()), c.expected) << c.line;
  }
  // With FieldlessLine::Refuse, the same fieldless line that passed above gets the noFieldTag()
  // message.
  EXPECT_EQ(lineTagProblem(QStringLiteral("Dupont 12"), FieldlessLine::Refuse), SeriesTexts::noFieldTag());
  // lineMessage() frames any fault text between the offending line and the pointer to the sample
  // file, with the same CR LF layout as amountMessage().
  EXPECT_EQ(
      SeriesTexts::lineMessage(QStringLiteral("x"), SeriesTexts::lowerSignError()),
      QStringLiteral("STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :\r\n\r\nx\r\n\r\n-  Il existe "
                     "une erreur de syntaxe au niveau de l'ajout du signe \"<\".\r\n-  Veuillez consulter le "
                     "fichier modèle nommé \"Serie_Auto\" en référence."));
}

// Unlike lineTagProblem(), which stops at the first fault, firstLineTagProblems() lists every
// missing tag; here tags 2, 3 and 4 are each reported, in that order.
TEST(SeriesLineTags, FirstLineReportsEachMissingTagInOrder) {
  EXPECT_EQ(firstLineTagProblems(QStringLiteral("<BEN>Dupont</BEN> 12")),
            (QStringList{SeriesTexts::firstLineTagMissing(2), SeriesTexts::firstLineTagMissing(3),
                         SeriesTexts::firstLineTagMissing(4)}));
}

// Tags match in any case and the extracted fields are not trimmed: the blanks around the
// beneficiary and after the amount stay.
TEST(SeriesLine, ExtractsBetweenTheFirstTagsUntrimmed) {
  const SeriesLine line = extractSeriesLine(QStringLiteral("<ben> Société  </BEN><SOM>12,5 </som><PRINT>"));
  EXPECT_EQ(line.beneficiary, QStringLiteral(" Société  "));
  EXPECT_EQ(line.amount, QStringLiteral("12,5 "));
}

// Positions are zero-based line indices: start at 3 puts the first cheque at 4, and end at 6 gives
// 6 - 3 - 1 = 2 cheques.
TEST(SeriesStructure, FindsStartInTheFirstEightLinesEndAndComments) {
  const QStringList titled{QStringLiteral("Loyers"),  QStringLiteral("2027"),   QStringLiteral("x"),
                           QStringLiteral("<start>"), QStringLiteral("a"),      QStringLiteral("b"),
                           QStringLiteral("</End>"),  QStringLiteral("// note")};
  const SeriesStructure s = SeriesStructure::of(titled);
  EXPECT_EQ(s.start, 3);
  EXPECT_EQ(s.firstCheque(), 4);
  EXPECT_EQ(s.end, 6);
  EXPECT_EQ(s.total(), 2);
  // The comment line here comes after the end tag, which does not count as a comment above it.
  EXPECT_FALSE(s.commentAboveEnd());

  // Eight title lines push the start tag to index 8, the ninth line, one past the lines searched.
  QStringList late(8, QStringLiteral("titre"));
  late << QStringLiteral("<START>") << QStringLiteral("</END>");
  EXPECT_FALSE(SeriesStructure::of(late).start);  // the ninth line is too far

  // A comment between the start and end tags sets commentAboveEnd(); one above the start tag does
  // not.
  EXPECT_TRUE(
      SeriesStructure::of({QStringLiteral("<START>"), QStringLiteral("// a"), QStringLiteral("</END>")})
          .commentAboveEnd());
  EXPECT_FALSE(
      SeriesStructure::of({QStringLiteral("// a"), QStringLiteral("<START>"), QStringLiteral("</END>")})
          .commentAboveEnd());
  // An end tag without its slash is not taken as the end; it is recorded in endWithoutSlash.
  EXPECT_TRUE(SeriesStructure::of({QStringLiteral("<START>"), QStringLiteral("<END>")}).endWithoutSlash);
}

// Each encoding must give the same first line; neither the line ends nor a leading UTF-8 byte
// order mark may show up in the lines.
TEST(SeriesFileRead, DecodesWindows1252AndUtf8AndRefusesWhatIsNotText) {
  TempHome home;
  const QString path = QDir(home.path()).filePath(QStringLiteral("serie.txt"));
  const struct {
    QByteArray bytes;
    QString firstLine;
  } texts[] = {
      {QByteArray("Soci\xe9t\xe9\r\n<START>\r\n"), QStringLiteral("Société")},
      {QByteArray("Soci\xc3\xa9t\xc3\xa9\n<START>\n"), QStringLiteral("Société")},
      {QByteArray("\xef\xbb\xbfSoci\xc3\xa9t\xc3\xa9\n<START>\n"), QStringLiteral("Société")},
  };
  // The same path is overwritten on each round, so each read sees only that case's bytes.
  for (const auto &t : texts) {
    TempHome::writeFile(path, t.bytes);
    const SeriesFileRead read = readSeriesFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.lines, (QStringList{t.firstLine, QStringLiteral("<START>")}));
  }

  // The explicit length 12 keeps the zero bytes, which a char* constructor would stop at: the
  // start line with CR LF is 9 bytes, plus 3.
  TempHome::writeFile(path, QByteArray("<START>\r\n\x00\x01\x02", 12));
  SeriesFileRead read = readSeriesFile(path);
  EXPECT_EQ(read.status, SeriesFileRead::Status::Refused);
  EXPECT_TRUE(read.reason.contains(QStringLiteral("ce n'est pas un fichier texte")))
      << read.reason.toStdString();

  // One byte over kSizeLimit is enough for the file to be refused, with a reason naming the series
  // file.
  TempHome::writeFile(path, QByteArray(SeriesFileRead::kSizeLimit + 1, 'a'));
  read = readSeriesFile(path);
  EXPECT_EQ(read.status, SeriesFileRead::Status::Refused);
  EXPECT_TRUE(read.reason.startsWith(QStringLiteral("Le fichier de série"))) << read.reason.toStdString();

  // A path that does not exist is reported as Missing, apart from a file Refused for its contents.
  EXPECT_EQ(readSeriesFile(QDir(home.path()).filePath(QStringLiteral("absent.txt"))).status,
            SeriesFileRead::Status::Missing);
}

// Held as bytes or read again from the file, the lines are readSeriesFile()'s,
// whatever the encoding and the line ends; a file changed after its check
// is told, never drawn as if unchanged.
TEST(SeriesFileLines, GiveTheLinesOfTheWholeReadAndTellAChangedFile) {
  TempHome home;
  const QString path = QDir(home.path()).filePath(QStringLiteral("serie.txt"));
  // The cases mix CR LF, LF and lone CR ends, a doubled byte order mark and a blank line, each of
  // which must split the same way in both readers; the last one puts its line ends past 65535
  // bytes.
  const QByteArray files[] = {
      QByteArray("Soci\xe9t\xe9\r\n<START>\r\n\r\n</END>\r\n"),
      QByteArray("\xef\xbb\xbf\xef\xbb\xbfSoci\xc3\xa9t\xc3\xa9\n<START>\r</END>"),
      QByteArray("\xef\xbb\xbfSoci\xe9t\xe9\r\r\n\n<START>"),
      QByteArray(65535, 'z') + "\r\n" + QByteArray(70000, 'y') + "\r\r\nfin",  // CR LF across two pieces
  };
  for (const QByteArray &bytes : files) {
    TempHome::writeFile(path, bytes);
    // readSeriesFile() is the reference for every case, so these files need no fixed expected
    // list.
    const QStringList expected = readSeriesFile(path).lines;
    SeriesFileLines file = SeriesFileLines::read(path);
    ASSERT_TRUE(file.ok());
    QStringList held;
    for (int i = 0; i < file.count(); ++i) held << file.at(i);
    EXPECT_EQ(held, expected);
    // From here on the lines come from readAgain(), after letBytesGo() has been called.
    file.letBytesGo();
    // again starts with one placeholder so that the first index handed over, 1, equals its size; a
    // line given out of order becomes "?" and the comparison fails.
    QStringList again(1);
    // An empty returned reason means the read went through; the callback returns true to go on.
    EXPECT_EQ(file.readAgain(1,
                             [&again](int index, const QString &line) {
                               again << (index == again.size() ? line : QStringLiteral("?"));
                               return true;
                             }),
              QString());
    // Index 0 was skipped by readAgain(1, ...), so the placeholder takes the expected first line
    // before comparing.
    again.first() = expected.value(0);
    EXPECT_EQ(again, expected);
  }

  // file is read before the rewrite, so the bytes it checked no longer match the disk and
  // readAgain() has to answer with a reason.
  const SeriesFileLines file = SeriesFileLines::read(path);
  TempHome::writeFile(path, files[0]);
  const QString reason = file.readAgain(0, [](int, const QString &) { return true; });
  EXPECT_TRUE(reason.contains(QStringLiteral("a changé depuis sa vérification"))) << reason.toStdString();
}

// Every failing line gives one text starting "Ligne n", n being the one-based line number, so the
// amount fault at index 2 is "Ligne 3".
TEST(SeriesCheck, ListsEveryFailingLineWithItsNumber) {
  const QStringList lines{
      QStringLiteral("<START>"),
      QStringLiteral("<BEN>A</BEN> <SOM>10</SOM> <PRINT>"),
      QStringLiteral("<BEN>B</BEN> <SOM>12.50</SOM> <PRINT>"),
      QStringLiteral("Sans balise"),
      QStringLiteral("<BEN>C</BEN> <SOM>5</SOM> <PRINT> // note"),
      QStringLiteral("<BEN></BEN> <SOM>5</SOM> <PRINT>"),
      QStringLiteral("</END>"),
  };
  const SeriesCheck check = SeriesCheck::of(lines, false);
  const QStringList texts = check.texts();
  ASSERT_EQ(texts.size(), 4) << texts.join(u'\n').toStdString();
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Ligne 3 : Il existe un POINT DÉCIMAL")));
  // Unlike lineTagProblem()'s default, the whole check refuses a line carrying no field tag.
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Ligne 4 : Cette ligne ne porte aucune des balises")));
  // A comment marker on a cheque line is refused as well.
  EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Ligne 5 : la marque de commentaire")));
  EXPECT_TRUE(texts[3].startsWith(QStringLiteral("Ligne 6 : Il existe une erreur de syntaxe")));

  // A ChequeRefusal returns a non-empty reason to refuse an extracted line; the check prefixes it
  // with the line number.
  const ChequeRefusal refuseB = [](const SeriesLine &l) {
    return l.beneficiary == u"A" ? QStringLiteral("trop long") : QString();
  };
  EXPECT_EQ(SeriesCheck::of(lines.mid(0, 2) << QStringLiteral("</END>"), false, refuseB).texts(),
            QStringList{QStringLiteral("Ligne 2 : trop long")});
}

// Faults of the whole file are reported under "Fichier :"; a fault tied to one line, such as an
// end tag before the start, gives its line number instead.
TEST(SeriesCheck, RefusesABrokenStructure) {
  const struct {
    QStringList lines;
    QStringList expected;
  } cases[] = {
      {{QStringLiteral("<BEN>A</BEN> <SOM>1</SOM> <PRINT>"), QStringLiteral("</END>")},
       {QStringLiteral("Fichier : la balise \"<START>\" est absente des huit premières lignes.")}},
      {{QStringLiteral("<START>"), QStringLiteral("<BEN>A</BEN> <SOM>1</SOM> <PRINT>"),
        QStringLiteral("<END>")},
       {QStringLiteral("Fichier : Il manque le signe \"/\" dans la balise \"</END>\"."),
        QStringLiteral("Fichier : Il manque la balise \"</END>\".")}},
      {{QStringLiteral("<START>"), QStringLiteral("<BEN>A</BEN> <SOM>1</SOM> <PRINT>")},
       {QStringLiteral("Fichier : Il manque la balise \"</END>\".")}},
      {{QStringLiteral("</END>"), QStringLiteral("<START>"),
        QStringLiteral("<BEN>A</BEN> <SOM>1</SOM> <PRINT>")},
       {QStringLiteral("Ligne 1 : la balise \"</END>\" se trouve avant la balise \"<START>\".")}},
      {{QStringLiteral("<START>"), QStringLiteral("</END>")},
       {QStringLiteral("Fichier : aucune ligne de chèque entre \"<START>\" et \"</END>\".")}},
      {{QStringLiteral("<START>"), QStringLiteral("<BEN>Jean \u202eevil</BEN> <SOM>1</SOM> <PRINT>"),
        QStringLiteral("<BEN>Du\u200bpont</BEN> <SOM>1</SOM> <PRINT>"), QStringLiteral("</END>")},
       {QStringLiteral("Ligne 2 : la ligne contient un caractère invisible (U+202E), refusé."),
        QStringLiteral("Ligne 3 : la ligne contient un caractère invisible (U+200B), refusé.")}},
  };
  // A missing slash gives two messages, since the end tag is then absent too; lines with an
  // invisible character are each refused with its code point.
  for (const auto &c : cases) {
    EXPECT_EQ(SeriesCheck::of(c.lines, false).texts(), c.expected) << c.lines.join(u'|').toStdString();
  }
}

// The sample file shipped with the program must pass as it is, with five cheques, the first of
// them found through firstCheque().
TEST(SeriesCheck, TheSampleFilePasses) {
  const SeriesFileRead read =
      readSeriesFile(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/first-run/Serie_Auto.txt"));
  ASSERT_TRUE(read.ok());
  const SeriesCheck check = SeriesCheck::of(read.lines, false);
  EXPECT_TRUE(check.ok()) << check.texts().join(u'\n').toStdString();
  EXPECT_EQ(check.structure.total(), 5);
  EXPECT_EQ(extractSeriesLine(read.lines.at(check.structure.firstCheque())).beneficiary,
            QStringLiteral("Société des Eaux du Val"));
}

}  // namespace
