/*
 * Tests the lettres command, which writes amounts in words. Most tests call runCli in process with
 * string streams, and one test starts the built program with real pipes. Amounts come from the
 * arguments, or from standard input one per line when none is given. Each accepted amount gives
 * one line framed by stars, and each refused one gives a « montant refusé » message and status 2,
 * while the others are still written. A settings file in a private XDG_DATA_HOME changes the
 * currency names, the preposition, the septante form and the letter case. Echoed input is escaped
 * and cut short.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <vector>

#include "TestPaths.h"
#include "cli/Cli.h"
#include "support/TempHome.h"

// Lets googletest show QString values in failure messages as quoted text.
inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

QString q(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// "*** Cent euros ***" with its no-break space before the closing stars.
QString words(const char *utf8) {
  // Turns the space before the last three stars into a no-break space. For "*** Cent euros ***"
  // (18 characters) it keeps the first 14, "*** Cent euros", then appends U+00A0 and "***".
  const QString s = q(utf8);
  return s.left(s.size() - 4) + QChar(0x00A0) + QStringLiteral("***");
}

struct CliRun {
  int status = 0;
  QString out;
  QString err;
};

// Runs the command line with a private home; settings is the content of the
// user's settings file (none when empty).
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", m_previous); }

  void writeSettings(const QByteArray &ini) { TempHome::writeFile(m_home.folders().settingsFile(), ini); }

  // stdinText becomes the command's standard input. Left empty, a command that reads it meets end
  // of input at once.
  CliRun run(QStringList args, const QString &stdinText = {}) {
    CliRun r;
    QString input = stdinText;
    QTextStream out(&r.out), err(&r.err), in(&input);
    args.prepend(QStringLiteral("ondrevo-cli"));
    r.status = runCli(args, out, err, in);
    out.flush();
    err.flush();
    return r;
  }

  TempHome m_home;
  QByteArray m_previous;
};

TEST_F(CliTest, WordsWithOptions) {
  struct Case {
    QStringList args;
    QStringList lines;
    int status;
    QStringList refused;  // amounts named on the error output
  };
  const QString L = QStringLiteral("lettres");
  const QString low = QStringLiteral("--minuscules");
  // "12." and "007" are accepted, and a lone comma reads as zero. "12,345" passes only with
  // --trois-decimales. A bare -- ends the options, so --5 is taken as an amount and refused.
  const std::vector<Case> cases = {
      {{L, q("12,50")}, {words("*** DOUZE EUROS ET CINQUANTE CENTIMES ***")}, 0, {}},
      {{L, q("0")}, {words("*** ZÉRO EURO ***")}, 0, {}},
      {{L, low, q("17"), q("1000000"), q("12.")},
       {words("*** Dix-sept euros ***"), words("*** Un million d'euros ***"), words("*** Douze euros ***")},
       0,
       {}},
      {{L, q("--belge"), low, q("77"), q("1000000")},
       {words("*** Septante sept euros ***"), words("*** Un million d' euros ***")},
       0,
       {}},
      {{L, q("--trois-decimales"), low, q("12,5"), q("12,345")},
       {words("*** Douze euros et cinq cents centimes ***"),
        words("*** Douze euros et trois cent quarante-cinq centimes ***")},
       0,
       {}},
      {{L, low, q("123456789"), q("007"), q(","), q(" 5 ")},
       {words("*** Cent vingt-trois millions quatre cent cinquante-six mille sept cent quatre-vingt-neuf "
              "euros ***"),
        words("*** Sept euros ***"), words("*** Zéro euro ***"), words("*** Cinq euros ***")},
       0,
       {}},
      // Refused amounts are reported; the others are still written.
      {{L, low, q("12a"), q("5")}, {words("*** Cinq euros ***")}, 2, {q("12a")}},
      {{L, low, q("1,2,3"), q("12,345"), q("1234567890"), q("12345678,5"), q("1 000"), q("-5"), q("")},
       {},
       2,
       {q("1,2,3"), q("12,345"), q("1234567890"), q("12345678,5"), q("1 000"), q("-5"), q("«  »")}},
      {{L, q("--sans-decimales"), q("12,5"), q("12")}, {words("*** DOUZE EUROS ***")}, 2, {q("12,5")}},
      {{L, q("--sans-decimales"), low, q("--"), q("--5")}, {}, 2, {q("--5")}},
      {{L, q("--trois-decimales"), q("--sans-decimales"), q("1")}, {}, 2, {}},
      {{L, q("--inconnue"), q("1")}, {}, 2, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, c.status);
    // Each accepted amount gives one line ending in a newline, in the order given, and no output
    // at all when none is accepted.
    EXPECT_EQ(r.out, c.lines.isEmpty() ? QString() : c.lines.join(u'\n') + u'\n');
    for (const QString &amount : c.refused) {
      // Refused amounts are quoted between guillemets. The empty amount is listed already quoted,
      // since its quoted form holds two spaces.
      EXPECT_TRUE(r.err.contains(amount.startsWith(u'«') ? amount : u"« " + amount + u" »"))
          << r.err.toStdString();
    }
    // Counting the refusal messages catches an amount reported twice as well as one not reported.
    EXPECT_EQ(r.err.count(QStringLiteral("montant refusé")), c.refused.size());
    // The error output is empty exactly on success, so a usage error with status 2 must also say
    // something.
    EXPECT_EQ(r.err.isEmpty(), c.status == 0);
  }
}

TEST_F(CliTest, WordsReadStandardInput) {
  // The CRLF ending and the blank line are passed over, and the spaces around 0,5 are dropped. abc
  // is refused, and 80 is still read although it has no final newline.
  const CliRun r = run({QStringLiteral("lettres"), QStringLiteral("--minuscules")},
                       QStringLiteral("12\r\n\n  0,5 \nabc\n80"));
  EXPECT_EQ(r.out, words("*** Douze euros ***") + u'\n' + words("*** Zéro euro et cinquante centimes ***") +
                       u'\n' + words("*** Quatre-vingts euros ***") + u'\n');
  EXPECT_TRUE(r.err.contains(q("« abc »")));
  EXPECT_EQ(r.status, 2);
}

TEST_F(CliTest, WordsFollowTheUserSettings) {
  // ThreeDecimal=1 makes 1,001 read as one centime and 0,12 as 120 centimes. Septante=1 gives
  // septante et un for 71, and FontMaj=0 gives lower case.
  writeSettings(
      "[SHOW]\r\nUMonaie=franc\r\nUMonaieS=francs\r\nU100Monaie=centime\r\nU100MonaieS=centimes\r\n"
      "Preposition=de\r\nSeptante=1\r\nFontMaj=0\r\nThreeDecimal=1\r\nValueConvert=,\r\n");
  const CliRun r = run({QStringLiteral("lettres"), QStringLiteral("71"), QStringLiteral("2000000"),
                        QStringLiteral("1,001"), QStringLiteral("0,12")});
  EXPECT_EQ(r.out, words("*** Septante et un francs ***") + u'\n' + words("*** Deux millions de francs ***") +
                       u'\n' + words("*** Un franc et un centime ***") + u'\n' +
                       words("*** Zéro franc et cent vingt centimes ***") + u'\n');
  EXPECT_EQ(r.status, 0);  // a bad conversion rate does not touch the words
}

TEST_F(CliTest, UsageAndVersion) {
  const CliRun help = run({QStringLiteral("--aide")});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("lettres [options] [MONTANT...]")));
  EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));
  EXPECT_EQ(run({QStringLiteral("--version")}).out, QStringLiteral("Ondrevo " ONDREVO_VERSION "\n"));
  const CliRun unknown = run({QStringLiteral("chiffres")});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.err.contains(q("« chiffres »")));
}

// What the command line echoes of its input cannot drive the terminal nor
// flood it: control characters escaped, quotes cut at 80 characters, long
// lines of the standard input refused without being kept.
TEST_F(CliTest, HostileInputIsShownTamed) {
  struct Case {
    const char *name;
    QStringList args;
    QString input;
    QStringList shown;   // parts of the error output
    QStringList absent;  // never in it
    QString out;
  };
  // Control characters are expected back as \x escapes, so the message shows the sequence without
  // it acting on the terminal.
  const QString escape = QStringLiteral("\\x1b]0;titre\\x07");
  const QString a81 = QString(81, u'a');
  const QString digits1024 = QString(1024, u'1');
  // A quote is cut at 80 shown characters plus an ellipsis, with escapes counted as shown. So 100
  // escape characters appear as twenty four-character \x1b, 80 in all. A line of 1024 characters
  // is still read and refused as an amount, while 1025 characters are refused as too long and the
  // next line is read.
  const std::vector<Case> cases = {
      {"terminal title in an amount", {q("lettres"), q("\x1b]0;titre\x07")}, {}, {escape}, {}, {}},
      {"terminal title on the input", {q("lettres")}, q("\x1b]0;titre\x07\n"), {escape}, {}, {}},
      {"long amount",
       {q("lettres"), QString(300, u'a')},
       {},
       {q("« ") + QString(80, u'a') + q("… »")},
       {a81},
       {}},
      {"long amount of controls",
       {q("lettres"), QString(100, QChar(0x1b))},
       {},
       {q("« ") + QStringLiteral("\\x1b").repeated(20) + q("… »")},
       {},
       {}},
      {"unknown option", {q("lettres"), q("--\x1b[2J")}, {}, {q("« --\\x1b[2J »")}, {}, {}},
      {"unknown command", {q("\x1b[2Jchiffres")}, {}, {q("« \\x1b[2Jchiffres »")}, {}, {}},
      {"direction override in an amount",
       {q("lettres"), q("12\u202e3")},
       {},
       {q("« 12\\u202e3 »")},
       {q("\u202e")},
       {}},
      {"zero-width space on the input",
       {q("lettres")},
       q("1\u200b2\n"),
       {q("« 1\\u200b2 »")},
       {q("\u200b")},
       {}},
      {"line over 1024 characters",
       {q("lettres"), q("--minuscules")},
       QString(5000, u'1') + q("\n12\n"),
       {q("ligne 1 refusée : plus de 1024 caractères")},
       {QString(81, u'1')},
       words("*** Douze euros ***") + u'\n'},
      {"line of 1025 characters then one",
       {q("lettres"), q("--minuscules")},
       QString(1025, u'1') + q("\r\n5"),
       {q("ligne 1 refusée")},
       {},
       words("*** Cinq euros ***") + u'\n'},
      {"line of 1024 characters is read",
       {q("lettres")},
       digits1024 + q("\n"),
       {q("montant refusé « ") + digits1024.left(80) + q("… »")},
       {q("plus de 1024")},
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun r = run(c.args, c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, c.out);
    for (const QString &part : c.shown) EXPECT_TRUE(r.err.contains(part)) << r.err.toStdString();
    for (const QString &part : c.absent) EXPECT_FALSE(r.err.contains(part));
    // No control character but the newline may reach the error output, whatever the input.
    for (const QChar ch : r.err)
      EXPECT_TRUE(ch == u'\n' || ch.category() != QChar::Other_Control) << int(ch.unicode());
    EXPECT_LT(r.err.size(), 4500);  // the usage at most, never the input
  }
}

// The built program: UTF-8 out, the no-break space kept, the exit status.
TEST_F(CliTest, BuiltProgram) {
  int argc = 1;
  char name[] = "cli_tests";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(ONDREVO_BIN_DIR "/ondrevo-cli"),
                {QStringLiteral("lettres"), QStringLiteral("--minuscules"), QStringLiteral("100"),
                 QStringLiteral("x")});
  ASSERT_TRUE(process.waitForStarted());
  // Closing the write channel gives the child end of input, so a command that reads standard input
  // does not wait for more.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 2);
  // The raw bytes are compared, so the no-break space must come out UTF-8 encoded, and the refused
  // x is still reported.
  EXPECT_EQ(process.readAllStandardOutput(), QByteArray("*** Cent euros\xC2\xA0***\n"));
  EXPECT_TRUE(process.readAllStandardError().contains("\xC2\xAB x \xC2\xBB"));

  process.start(QStringLiteral(ONDREVO_BIN_DIR "/ondrevo-cli"), {QStringLiteral("lettres")});
  ASSERT_TRUE(process.waitForStarted());
  // With no amount argument the program reads these two lines from its standard input. 1000000,5
  // keeps the d' form of a million and adds the fifty centimes.
  process.write("80\n1000000,5\n");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(
      process.readAllStandardOutput(),
      QByteArray(
          "*** QUATRE-VINGTS EUROS\xC2\xA0***\n*** UN MILLION D'EUROS ET CINQUANTE CENTIMES\xC2\xA0***\n"));

  // A line of 64 MB on the real standard input, refused; the next one read.
  process.start(QStringLiteral(ONDREVO_BIN_DIR "/ondrevo-cli"), {QStringLiteral("lettres")});
  ASSERT_TRUE(process.waitForStarted());
  // Sixty-four pieces of 1 MiB with no newline make one 64 MiB line. Waiting after each piece
  // makes the child consume the line as it comes, and the exact error output shows that none of
  // the line is echoed.
  const QByteArray piece(1 << 20, '7');
  for (int i = 0; i < 64; ++i) {
    process.write(piece);
    process.waitForBytesWritten(-1);
  }
  process.write("\n7\n");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_EQ(process.readAllStandardOutput(), QByteArray("*** SEPT EUROS\xC2\xA0***\n"));
  EXPECT_EQ(process.readAllStandardError(), QByteArray("ondrevo-cli lettres : ligne 1 refus\xC3\xA9"
                                                       "e : plus de 1024 caract\xC3\xA8res.\n"));

  // Both outputs in one: a refusal stands after the words of the lines above it.
  process.setProcessChannelMode(QProcess::MergedChannels);
  // With the channels merged, the order of the bytes shows that each line's words or refusal are
  // written before the next line is handled.
  process.start(QStringLiteral(ONDREVO_BIN_DIR "/ondrevo-cli"), {QStringLiteral("lettres")});
  ASSERT_TRUE(process.waitForStarted());
  process.write("1\nabc\n2\n");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(
      process.readAll(),
      QByteArray("*** UN EURO\xC2\xA0***\n"
                 "ondrevo-cli lettres : montant refus\xC3\xA9 \xC2\xAB abc \xC2\xBB : le caract\xC3\xA8re "
                 "\xC2\xAB a \xC2\xBB n'est pas admis.\n"
                 "*** DEUX EUROS\xC2\xA0***\n"));
}

}  // namespace
