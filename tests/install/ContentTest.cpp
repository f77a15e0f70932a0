// The content shipped with the program: first-run files, help pages, sounds
// and skins, as found in the source tree's resources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "TestPaths.h"
#include "base/FirstRun.h"
#include "base/Sounds.h"
#include "settings/AppSettings.h"
#include "settings/TextCodec.h"

namespace {

// Paths resolve against the source tree named by ONDREVO_SOURCE_DIR, so these tests check the
// files as they sit under resources.
QString resource(const QString &relative) {
  return QStringLiteral(ONDREVO_SOURCE_DIR "/resources/") + relative;
}

// A file that is missing or cannot be opened reads as empty. Each caller then fails through its
// own emptiness, header or format check.
QByteArray readResource(const QString &relative) {
  QFile file(resource(relative));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The whole buffer is decoded only to learn whether the decoder met an invalid sequence; the text
// itself is thrown away.
bool isUtf8(const QByteArray &bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  (void)QString(decoder(bytes));
  return !decoder.hasError();
}

// True when every byte is below 0x80; an empty buffer counts as ASCII.
bool isAscii(const QByteArray &bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// --- First-run files: Windows-1252 with CR LF, like every file the program writes.

TEST(FirstRunContent, EachFileIsWindows1252WithCrLf) {
  for (const QString &name : firstRunFiles()) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray bytes = readResource(QStringLiteral("first-run/") + name);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every CR LF holds one LF, so equal counts mean no LF stands without a CR before it.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "a line ends without CR";
    // Accents are single Windows-1252 bytes (or RTF escapes), never UTF-8.
    EXPECT_TRUE(isAscii(bytes) || !isUtf8(bytes));
  }
}

// The file must open with the RTF header naming code page 1252 and be pure ASCII. The brace scan
// then requires balanced groups and nothing but whitespace after the outermost group.
TEST(FirstRunContent, LetterheadIsPlainRtf) {
  const QByteArray rtf = readResource(QStringLiteral("first-run/Entete.rtf"));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_TRUE(isAscii(rtf)) << "accents must be \\'hh escapes";
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    // Skipping the byte after a backslash also covers an escaped backslash, so the brace that
    // follows one still counts.
    if (rtf[i] == '\\') {
      ++i;  // an escaped brace is text
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth == 0) {
      EXPECT_EQ(rtf.mid(i + 1).trimmed(), QByteArray()) << "text after the closing brace";
    }
    // A depth below zero means a closing brace without an opening one; the assertion stops the
    // scan at that byte.
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
}

// --- The sample series file must pass every check the series run makes.

bool containsTag(const QString &line, const char *tag) {
  return line.contains(QLatin1String(tag), Qt::CaseInsensitive);
}

// Returns the text between the first open tag and the first close tag, matched case-insensitively.
// With "<SOM>12,50</SOM>", from is 0 + 5 = 5 and the close tag sits at 10, giving "12,50". A
// missing open tag makes from qstrlen(open) - 1, so the test checks that the tags exist before
// using this.
QString between(const QString &line, const char *open, const char *close) {
  const qsizetype from = line.indexOf(QLatin1String(open), 0, Qt::CaseInsensitive) + qsizetype(qstrlen(open));
  return line.mid(from, line.indexOf(QLatin1String(close), 0, Qt::CaseInsensitive) - from);
}

// The amount rules with two decimals at most; empty when the amount is accepted.
QString amountFault(const QString &amount) {
  // The checks run in this order, so each amount reports only the first rule it breaks.
  if (amount.isEmpty()) return QStringLiteral("empty");
  if (amount.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) return QStringLiteral("letter");
  if (amount.contains(u'.')) return QStringLiteral("point");
  if (amount.startsWith(u'0') || amount.startsWith(u',')) return QStringLiteral("leading 0 or comma");
  // Only the first nine characters are searched for a second comma.
  if (amount.left(9).count(u',') > 1) return QStringLiteral("two commas");
  const qsizetype comma = amount.indexOf(u',');
  // A comma at index 1 to 5 with more than two characters after it means too many decimals.
  // "12,345" has its comma at 2 and size 6 > 5, so it fails, while "12,34" passes. A comma beyond
  // index 5 is not checked here.
  if (comma >= 1 && comma <= 5 && amount.size() > comma + 3) return QStringLiteral("decimals");
  return {};
}

TEST(SeriesSample, PassesTheSeriesChecks) {
  const QStringList lines =
      TextCodec::splitLines(TextCodec::decode(readResource(QStringLiteral("first-run/Serie_Auto.txt"))));
  // Each index stays -1 until found. The start tag counts only within the first eight lines.
  qsizetype start = -1, end = -1, firstComment = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (start < 0 && i < 8 && containsTag(lines[i], "<START>")) start = i;
    if (end < 0 && containsTag(lines[i], "</END>")) end = i;
    if (firstComment < 0 && lines[i].contains(QLatin1String("//"))) firstComment = i;
    // "</END>" does not contain "<END>", so only a line that has the tag without its slash trips
    // this.
    EXPECT_FALSE(containsTag(lines[i], "<END>")) << "line " << i << " reads as an end tag without its slash";
  }
  ASSERT_GE(start, 0) << "no start tag in the first eight lines";
  ASSERT_GT(end, start + 1) << "no cheque line before the end tag";
  // A firstComment of 0 is let through, so a comment is allowed on the first line or after the end
  // tag.
  EXPECT_TRUE(firstComment <= 0 || firstComment > end) << "comment above the end tag";

  for (qsizetype i = start + 1; i < end; ++i) {
    const QString &line = lines[i];
    SCOPED_TRACE(line.toStdString());
    for (const char *tag : {"<BEN>", "</BEN>", "<SOM>", "</SOM>", "<PRINT>"})
      EXPECT_TRUE(containsTag(line, tag)) << tag;
    // "></" is a tag closed right after another ends, as with an empty field, and ">>" or "<<" is
    // a doubled bracket.
    EXPECT_FALSE(line.contains(QLatin1String("></")) || line.contains(QLatin1String(">>")) ||
                 line.contains(QLatin1String("<<")));
    EXPECT_EQ(amountFault(between(line, "<SOM>", "</SOM>")).toStdString(), "");
    EXPECT_FALSE(between(line, "<BEN>", "</BEN>").trimmed().isEmpty());
  }
  // Only empty lines or // comments may follow the end tag.
  for (qsizetype i = end + 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].isEmpty() || lines[i].startsWith(QLatin1String("//"))) << "line " << i;
  }
}

// --- Help pages.

QSet<QString> matches(const QString &text, const QString &pattern) {
  // Collects capture group 1 of every match; the set drops repeats.
  QSet<QString> out;
  for (const auto &m : QRegularExpression(pattern).globalMatch(text)) out.insert(m.captured(1));
  return out;
}

// Each page read also reports, under its own name, a file that is not valid UTF-8.
QString helpPage(const QString &name) {
  const QByteArray bytes = readResource(QStringLiteral("Html/") + name);
  EXPECT_TRUE(isUtf8(bytes)) << name.toStdString();
  return QString::fromUtf8(bytes);
}

// Anchors within a page must land on an id of that page, and links into Faq.html must land on an
// id of the FAQ.
TEST(HelpPages, DeclareUtf8AndTheirLinksLand) {
  const QString faq = helpPage(QStringLiteral("Faq.html"));
  const QSet<QString> faqIds = matches(faq, QStringLiteral("id=\"([^\"]+)\""));
  for (const QString &name : {QStringLiteral("Faq.html"), QStringLiteral("Principe.html")}) {
    SCOPED_TRACE(name.toStdString());
    const QString page = helpPage(name);
    EXPECT_TRUE(page.contains(QLatin1String("<meta charset=\"utf-8\">")));
    const QSet<QString> ids = matches(page, QStringLiteral("id=\"([^\"]+)\""));
    for (const QString &target : matches(page, QStringLiteral("href=\"#([^\"]+)\"")))
      EXPECT_TRUE(ids.contains(target)) << "#" << target.toStdString();
    for (const QString &target : matches(page, QStringLiteral("href=\"Faq\\.html#([^\"]+)\"")))
      EXPECT_TRUE(faqIds.contains(target)) << "Faq.html#" << target.toStdString();
  }
}

TEST(HelpPages, FaqAnswersTheQuestionsTheMessagesCite) {
  const QSet<QString> ids = matches(helpPage(QStringLiteral("Faq.html")), QStringLiteral("id=\"([^\"]+)\""));
  for (const char *cited : {"q11", "q30", "q32", "q55", "q60"})
    EXPECT_TRUE(ids.contains(QLatin1String(cited))) << cited;
}

// --- Sounds: one short PCM file for each sound the program plays.

struct WavFormat {
  // Fields stay zero when their chunk is never found, so a missing fmt or data chunk fails its own
  // expectation.
  quint16 audioFormat = 0, channels = 0, bits = 0;
  quint32 rate = 0, dataBytes = 0;
};

// Little-endian. The walk below only calls these with the bytes read inside the buffer.
quint32 le32(const QByteArray &b, qsizetype at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray &b, qsizetype at) {
  return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Walks the chunks after the 12-byte RIFF/WAVE header. Each chunk has a 4-byte id and a 4-byte
// size, and the step to the next is 8 + size, plus one pad byte when the size is odd. In the fmt
// chunk, the format, channels, rate and bits sit 8, 10, 12 and 22 bytes from the chunk start. A
// buffer that is not RIFF/WAVE returns all zeros.
WavFormat readWav(const QByteArray &b) {
  WavFormat f;
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return f;
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const quint32 size = le32(b, at + 4);
    if (id == "fmt " && size >= 16 && at + 24 <= b.size()) {
      f.audioFormat = le16(b, at + 8);
      f.channels = le16(b, at + 10);
      f.rate = le32(b, at + 12);
      f.bits = le16(b, at + 22);
    } else if (id == "data") {
      f.dataBytes = size;
    }
    at += 8 + size + (size & 1);
  }
  return f;
}

TEST(Sounds, EachIsShortMono16BitPcm) {
  for (Sound sound : {Sound::Son002, Sound::Son003, Sound::Son005, Sound::Son006, Sound::Son007,
                      Sound::Son008, Sound::Son009, Sound::Son010}) {
    const QString name = soundFileName(sound);
    SCOPED_TRACE(name.toStdString());
    const WavFormat f = readWav(readResource(QStringLiteral("Wav/") + name));
    EXPECT_EQ(f.audioFormat, 1);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.bits, 16);
    EXPECT_EQ(f.rate, 22050u);
    EXPECT_GT(f.dataBytes, 0u);
    // 22050 samples per second at 2 bytes each, times 6/10, gives 26460 bytes: 0.6 s of mono
    // 16-bit audio.
    EXPECT_LT(f.dataBytes, 22050u * 2 * 6 / 10) << "longer than 0.6 s";
  }
}

// --- Skins: Qt style sheets that parse, the default one where the settings point.

QStringList styleWarnings;

// Keeps only the messages that mention style, in any case. Other messages are dropped while this
// handler is installed.
void collectStyleWarnings(QtMsgType, const QMessageLogContext &, const QString &message) {
  if (message.contains(QLatin1String("style"), Qt::CaseInsensitive)) styleWarnings << message;
}

// Every kind of widget a skin styles, polished so that its rules are parsed.
void polishSampleWindow() {
  QMainWindow window;
  QToolBar *bar = window.addToolBar(QStringLiteral("Outils"));
  bar->addAction(QStringLiteral("Quitter"));
  // Widgets made with new end up with a Qt parent, through layouts, addTab or setCentralWidget, so
  // the local window deletes them when the function returns.
  auto *central = new QWidget;
  auto *layout = new QVBoxLayout(central);
  auto *tabs = new QTabWidget;
  auto *group = new QGroupBox(QStringLiteral(" Réglages horizontaux en millimètres "));
  auto *groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(new QLineEdit(QStringLiteral("31")));
  groupLayout->addWidget(new QCheckBox(QStringLiteral(" Journal unique")));
  tabs->addTab(group, QStringLiteral("B"));
  layout->addWidget(tabs);
  layout->addWidget(new QPushButton(QStringLiteral("Valider")));
  layout->addWidget(new QToolButton);
  window.setCentralWidget(central);
  QMenu menu;
  menu.addAction(QStringLiteral("Format BNP PARIBAS"))->setCheckable(true);
  // Showing the window and polishing every child and the menu makes Qt apply the sheet to each
  // widget type, which is when sheet problems are reported.
  window.show();
  menu.ensurePolished();
  for (QWidget *w : window.findChildren<QWidget *>()) w->ensurePolished();
  QApplication::processEvents();
}

TEST(Skins, EachParsesAndTheDefaultIsShipped) {
  // The stored skin path passes through fromStoredPath and must name a file under resources.
  const QString defaultSkin = TextCodec::fromStoredPath(AppSettings().text(Key::PathSkin));
  EXPECT_TRUE(QFile::exists(resource(defaultSkin))) << defaultSkin.toStdString();

  const QStringList skins =
      QDir(resource(QStringLiteral("Data"))).entryList({QStringLiteral("*.skn")}, QDir::Files);
  EXPECT_GE(skins.size(), 2);
  // The previous handler is kept so it can be put back once all skins are tried.
  const QtMessageHandler previous = qInstallMessageHandler(collectStyleWarnings);
  for (const QString &name : skins) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray sheet = readResource(QStringLiteral("Data/") + name);
    EXPECT_TRUE(isAscii(sheet));
    styleWarnings.clear();
    // fromLatin1 gives the exact text here, since the sheet was just required to be ASCII.
    qApp->setStyleSheet(QString::fromLatin1(sheet));
    polishSampleWindow();
    EXPECT_TRUE(styleWarnings.isEmpty()) << styleWarnings.join(u'\n').toStdString();
  }
  qInstallMessageHandler(previous);
  // The sheet is cleared so later tests in the process don't run styled.
  qApp->setStyleSheet(QString());
}

}  // namespace
