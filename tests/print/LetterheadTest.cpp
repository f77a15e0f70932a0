/*
 * Tests the letterhead: letterheadFromRtf turns RTF bytes into HTML for the page or refuses them
 * with a reason and no HTML, readLetterhead does the same for a path, drawLetterhead draws the
 * HTML into the device's printable area, and two functions build the messages shown when the file
 * is missing or refused. Broken and hostile inputs are checked for both the refusal and the time
 * taken.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include "TestPaths.h"
#include "print/Letterhead.h"
#include "support/RecordingDevice.h"
#include "support/TempHome.h"

namespace {

// The sample comes from the letterhead fuzz seed folder, so the same bytes serve this test and the
// fuzz replay.
QByteArray wordProcessorFile() {
  return TempHome::readFile(QStringLiteral(ONDREVO_TEST_DATA_DIR "/fuzz/letterhead/word_processor.rtf"));
}

// A letterhead as a word processor saves it: what the page needs is kept,
// the rest (document information, picture data, field instructions) is not.
TEST(Letterhead, ReadsWhatAWordProcessorWrites) {
  // On a refusal the reason is printed, since the HTML would then be empty.
  const LetterheadHtml letterhead = letterheadFromRtf(wordProcessorFile());
  ASSERT_FALSE(letterhead.refused()) << letterhead.reason.toStdString();
  const QString html = letterhead.html;
  // A centred paragraph keeps its size in points, font family, bold as weight 700 and colour as a
  // hex RGB value.
  EXPECT_TRUE(html.contains(QStringLiteral(
      "<p align=\"center\" style=\"margin:0; white-space:pre-wrap;\"><span style=\"font-size:18pt; "
      "font-family:'Arial'; font-weight:700; color:#000080;\">SOCIÉTÉ DUPONT</span>")))
      << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("12 rue de la Gare – 75001 Paris")));
  EXPECT_TRUE(html.contains(QStringLiteral("font-style:italic;\">Café-théâtre</span>")))
      << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("text-decoration:underline;\">souligné</span>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<br>deuxième ligne"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<p align=\"right\"")));
  EXPECT_TRUE(html.contains(QStringLiteral("color:#ff0000;\">Aligné à droite")));
  EXPECT_TRUE(html.contains(QStringLiteral("Cellule A Cellule B")));
  EXPECT_TRUE(html.contains(QStringLiteral("exemple.fr</span>")));
  // Each of these strings occurs in the sample only in a part that must be dropped, so finding any
  // of them means that part reached the page.
  for (const char *absent : {"Entête", "Dupont<", "Riched20", "0102030405", "HYPERLINK", "Symbol", "ab<"}) {
    EXPECT_FALSE(html.contains(QString::fromLatin1(absent))) << absent;
  }
}

// A broken or hostile file is refused with its reason, quickly; it never
// gives half a letterhead.
TEST(Letterhead, ABrokenOrHostileFileIsRefused) {
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *reason;  // part of the reason; empty: read
  };
  // 200000 nested groups, far past the 100-group limit the reason names.
  const QByteArray nested = "{\\rtf1 " + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "}";
  // An empty reason means the input must be read without refusal; otherwise the reason must
  // contain the text given and the HTML must be empty. Byte arrays with embedded zero bytes are
  // built with an explicit length so they are not cut at the first zero.
  const std::vector<Case> cases = {
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "pas au format RTF"},
      {"empty", QByteArray(), "pas au format RTF"},
      {"truncated", wordProcessorFile().left(400), "incomplet"},
      {"nested", nested, "imbrique plus de 100 groupes"},
      {"very long text", "{\\rtf1 " + QByteArray(50000, 'a') + "}", "dépasse 20000 caractères"},
      {"huge numbers",
       "{\\rtf1\\fs99999999999999999999\\cf-99999999999999\\uc999999999\\u-9999999999999 a"
       "\\f123456789123 b\\'zz\\'4\\bin99999999999}",
       ""},
      {"bin over the end", "{\\rtf1 a\\bin2000 b}", "incomplet"},
      {"control bytes", QByteArray("{\\rtf1 a\0b\x01\x7f\xff}", 14), ""},
      {"unicode after a brace", "{\\rtf1\\uc3{\\u233}x}", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QElapsedTimer timer;
    timer.start();
    const LetterheadHtml letterhead = letterheadFromRtf(c.bytes);
    // Every case, read or refused, must finish within two seconds.
    EXPECT_LT(timer.elapsed(), 2000);
    if (*c.reason == 0) {
      EXPECT_FALSE(letterhead.refused()) << letterhead.reason.toStdString();
    } else {
      EXPECT_TRUE(letterhead.reason.contains(QString::fromUtf8(c.reason))) << letterhead.reason.toStdString();
      EXPECT_TRUE(letterhead.html.isEmpty());
    }
  }
}

// A missing file is not refused and gives empty HTML, a folder at the path is refused, and a
// regular file is read.
TEST(Letterhead, TheFileIsReadOnlyWhenItIsARegularOne) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/Entete.rtf");
  EXPECT_FALSE(readLetterhead(path).refused());
  EXPECT_TRUE(readLetterhead(path).html.isEmpty());
  QDir().mkpath(path);
  EXPECT_TRUE(readLetterhead(path).refused());
  QDir(path).removeRecursively();
  TempHome::writeFile(path, "{\\rtf1 Bonjour}");
  EXPECT_TRUE(readLetterhead(path).html.contains(QStringLiteral("Bonjour")));
  // Only white space, or no text at all: nothing to draw.
  TempHome::writeFile(path, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\par}");
  EXPECT_TRUE(readLetterhead(path).html.isEmpty());
}

// The HTML is drawn as one rich-text call filling the printable area from (0, 0); the test expects
// two recorded calls in all, the second being that rich-text draw.
TEST(Letterhead, IsDrawnInThePrintableAreaFromItsTopLeftCorner) {
  RecordingDevice device;
  device.printable = QSize(4800, 6800);
  ASSERT_TRUE(device.begin());
  drawLetterhead(device, QStringLiteral("<p>En-tête</p>"));
  drawLetterhead(device, QString());
  ASSERT_EQ(device.calls.size(), 2);
  EXPECT_EQ(device.calls[1].kind, QStringLiteral("rich"));
  EXPECT_EQ(device.calls[1].rect, QRect(0, 0, 4800, 6800));
}

// The missing-file message appends the Ondrevo folder to the given data directory and breaks lines
// with CR LF; the refused message quotes the path in guillemets and ends with the reason.
TEST(Letterhead, MessagesWhenMissingOrRefused) {
  EXPECT_EQ(
      letterheadMissingText(QStringLiteral("/home/a/.local/share")),
      QStringLiteral("Votre fichier \"Entete.rtf\" est introuvable dans son dossier \"Ondrevo\" !\r\n\r\n"
                     "Toutefois, suivant ce chemin, vous pouvez le recréer dans ce dossier :\r\n"
                     "/home/a/.local/share/Ondrevo"));
  EXPECT_TRUE(letterheadRefusedText(QStringLiteral("/home/a/.local/share/Ondrevo/Entete.rtf"),
                                    QStringLiteral("le fichier RTF est incomplet (tronqué)"))
                  .contains(QStringLiteral("Impression refusée : le texte riche d'entête "
                                           "« /home/a/.local/share/Ondrevo/Entete.rtf » ne peut pas être "
                                           "imprimé : le fichier RTF est incomplet")));
}

}  // namespace
