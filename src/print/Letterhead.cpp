/*
 * Turns the bytes of an RTF letterhead into HTML and draws that HTML on a page device. RtfReader
 * walks the bytes once. Braces push and pop a GroupState holding the character format, the
 * alignment and the destination, which decides whether text goes to the page, the font table, the
 * colour table or nowhere. Page text collects in Paragraphs of Runs, and a new Run starts whenever
 * the format changes; the two tables only fill lookups that runStyle reads when html() writes the
 * spans at the end. A refusal stops the walk and returns a reason with no HTML, and readLetterhead
 * treats an absent file as nothing to draw.
 */
#include "print/Letterhead.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <vector>

#include "base/FileRead.h"
#include "print/PageDevice.h"
#include "settings/TextCodec.h"

namespace {

// Files larger than 4 MiB are refused by readRegularFile before any parsing.
constexpr qint64 kFileLimit = qint64(4) * 1024 * 1024;
// Counted in open groups on m_stack; the hundredth nested '{' is refused.
constexpr int kDepthLimit = 100;
constexpr qsizetype kTextLimit = 20000;  // characters: a letterhead is a few lines
// 24 half-points, written as font-size:12pt by runStyle.
constexpr int kDefaultHalfPoints = 24;

// Where text in the current group goes; Skipped swallows text and every control word until its
// group closes.
enum class Destination { Text, FontTable, ColourTable, Skipped };
enum class Alignment { Left, Centre, Right, Justified };

// The character format of a run; font -1 means the \deff font, and colour 0 means the automatic
// colour, so no color is written.
struct CharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int font = -1;
  int halfPoints = kDefaultHalfPoints;
  int colour = 0;
  // Compared in emitText to decide whether text extends the last run or opens a new one.
  bool operator==(const CharFormat &) const = default;
};

// Pushed as a copy of the enclosing group on '{' and popped on '}', so formatting set inside a
// group ends with it.
struct GroupState {
  CharFormat format;
  Alignment alignment = Alignment::Left;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;  // characters after \u that stand for it in older readers
};

// Consecutive text sharing one CharFormat.
struct Run {
  CharFormat format;
  QString text;
};

struct Paragraph {
  Alignment alignment = Alignment::Left;
  std::vector<Run> runs;
  CharFormat endFormat;  // sets the height of an empty paragraph
};

// The destinations whose text is not part of the page.
bool isSkippedDestination(const QByteArray &word) {
  static const QByteArray kSkipped[] = {
      "info",          "stylesheet",   "pict",      "object",
      "header",        "footer",       "headerl",   "headerr",
      "headerf",       "footerl",      "footerr",   "footerf",
      "fldinst",       "xmlnstbl",     "listtable", "listoverridetable",
      "rsidtbl",       "generator",    "themedata", "colorschememapping",
      "datastore",     "latentstyles", "pgdsctbl",  "filetbl",
      "revtbl",        "nonshppict",   "userprops", "docvar",
      "bkmkstart",     "bkmkend",      "private",   "mmathPr",
      "shp",           "shpinst",      "sp",        "template",
      "footnote",      "annotation",   "atnid",     "atnauthor",
      "pntext",        "pntxta",       "pntxtb",    "listtext",
      "wgrffmtfilter", "passwordhash",
  };
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

class RtfReader {
  Q_DECLARE_TR_FUNCTIONS(RtfReader)

 public:
  explicit RtfReader(const QByteArray &bytes) : m_in(bytes) {}

  LetterheadHtml read();

 private:
  bool readGroupOpen();
  bool readGroupClose();
  void readControl();
  void readControlWord();
  void applyWord(const QByteArray &word, bool hasParameter, int parameter);
  void applyFormatWord(const QByteArray &word, bool hasParameter, int parameter);
  void emitChar(QChar c);
  void emitText(const QString &text);
  void endParagraph();
  void skipAfterUnicode();
  void skipFallbackControl();
  QString html() const;
  QString runStyle(const CharFormat &format) const;

  GroupState &state() { return m_stack.back(); }

  // A reference, so the bytes must outlive the reader; letterheadFromRtf builds and reads it in
  // one expression.
  const QByteArray &m_in;
  qsizetype m_at = 0;
  // One entry per open group; empty before the first '{' and again once the outermost group has
  // closed.
  std::vector<GroupState> m_stack;
  // Font number to family name, filled from the font table and read by runStyle.
  QHash<int, QString> m_fonts;
  // The \f number of the font-table entry being read, and m_fontName its name so far.
  int m_fontNumber = 0;
  QString m_fontName;
  int m_defaultFont = -1;
  // Indexed by the \cf number; entry 0 stands for the automatic colour and is never written.
  QList<DeviceColour> m_colours;
  // Components of the colour-table entry being read; m_colourSet tells whether any control word
  // appeared in that entry.
  int m_red = 0, m_green = 0, m_blue = 0;
  bool m_colourSet = false;
  // Starts with one paragraph so that m_paragraphs.back() is always valid.
  std::vector<Paragraph> m_paragraphs{Paragraph{}};
  // Characters of page text only; table text does not count toward kTextLimit.
  qsizetype m_textLength = 0;
  // Once set, the loop in read() stops and the reason is returned instead of HTML.
  QString m_refusal;
  bool m_ended = false;
};

LetterheadHtml RtfReader::read() {
  qsizetype start = 0;
  while (start < m_in.size() && QChar::isSpace(uchar(m_in[start]))) ++start;
  // Leading whitespace is allowed, then the bytes must start with {\rtf.
  if (!m_in.mid(start, 5).startsWith("{\\rtf")) {
    return {{}, tr("ce fichier n'est pas au format RTF")};
  }
  m_at = start;
  while (m_at < m_in.size() && !m_ended && m_refusal.isEmpty()) {
    const char c = m_in[m_at];
    if (c == '{') {
      ++m_at;
      readGroupOpen();
    } else if (c == '}') {
      ++m_at;
      readGroupClose();
    } else if (c == '\\') {
      ++m_at;
      readControl();
    } else {
      ++m_at;
      // Bare line breaks in RTF are layout of the file, not text; paragraphs come only from \par
      // and similar words.
      if (c == '\r' || c == '\n') continue;
      // Tab is the one control byte kept; the others are dropped.
      if (uchar(c) < 0x20 && c != '\t') continue;  // stray control bytes
      // Each plain byte is decoded on its own as Windows-1252.
      emitChar(c == '\t' ? QChar(u'\t') : TextCodec::decodeWindows1252(QByteArray(1, c)).at(0));
    }
  }
  if (!m_refusal.isEmpty()) return {{}, m_refusal};
  // The loop ran out of bytes before the outermost group closed.
  if (!m_ended) return {{}, tr("le fichier RTF est incomplet (tronqué)")};
  // With the stack empty this only appends a left-aligned empty paragraph, which html() drops
  // along with any other empty paragraphs at the end.
  endParagraph();
  return {html(), {}};
}

bool RtfReader::readGroupOpen() {
  // Checked before pushing, so at most kDepthLimit states are ever on the stack.
  if (m_stack.size() >= size_t(kDepthLimit)) {
    m_refusal = tr("le fichier RTF imbrique plus de %1 groupes").arg(kDepthLimit);
    return false;
  }
  // The very first group starts from defaults; each later one inherits the current state.
  m_stack.push_back(m_stack.empty() ? GroupState{} : state());
  return true;
}

bool RtfReader::readGroupClose() {
  // A '}' with no open group is ignored.
  if (m_stack.empty()) return false;
  const Destination closing = state().destination;
  // Commits a font entry that ended at its closing brace without a ';'.
  if (closing == Destination::FontTable && !m_fontName.trimmed().isEmpty()) {
    m_fonts.insert(m_fontNumber, m_fontName.trimmed());
  }
  if (closing == Destination::FontTable) m_fontName.clear();
  m_stack.pop_back();
  // Setting m_ended stops read() here, so bytes after the outermost '}' are ignored.
  if (m_stack.empty()) m_ended = true;  // what follows the document is not read
  return true;
}

void RtfReader::readControl() {
  if (m_at >= m_in.size()) return;
  const char c = m_in[m_at];
  // A letter begins a control word; any other byte is a one-character control symbol.
  if (std::isalpha(uchar(c))) {
    readControlWord();
    return;
  }
  ++m_at;
  switch (c) {
    case '\'': {
      // \'hh takes exactly two hex digits; fewer at the end of input, or non-hex digits, emit
      // nothing but are still consumed.
      const QByteArray hex = m_in.mid(m_at, 2);
      m_at += hex.size();
      bool ok = false;
      const int byte = hex.toInt(&ok, 16);
      if (ok && hex.size() == 2) emitText(TextCodec::decodeWindows1252(QByteArray(1, char(byte))));
      break;
    }
    case '\\':
    case '{':
    case '}':
      emitChar(QLatin1Char(c));
      break;
    case '~':
      emitChar(QChar(0x00A0));
      break;
    case '_':
      emitChar(QChar(0x2011));
      break;
    case '*':
      // \* marks the destination of its group as one to ignore when it is not understood; here
      // every such group is skipped.
      if (!m_stack.empty()) state().destination = Destination::Skipped;
      break;
    case '\r':
    case '\n':
      // A backslash followed by a line break is read as \par.
      endParagraph();
      break;
    default:  // \- optional hyphen, \| \: index marks
      break;
  }
}

void RtfReader::readControlWord() {
  const qsizetype begin = m_at;
  while (m_at < m_in.size() && std::isalpha(uchar(m_in[m_at]))) ++m_at;
  // Only the first 32 letters are kept for comparison, though every letter is consumed.
  const QByteArray word = m_in.mid(begin, std::min<qsizetype>(m_at - begin, 32));
  bool negative = false;
  if (m_at < m_in.size() && m_in[m_at] == '-') {
    negative = true;
    ++m_at;
  }
  qint64 value = 0;
  bool hasParameter = false;
  while (m_at < m_in.size() && std::isdigit(uchar(m_in[m_at]))) {
    hasParameter = true;
    // Capped at 1000000000 so that later digits cannot overflow, and the later int conversion
    // holds.
    value = std::min<qint64>(value * 10 + (m_in[m_at] - '0'), 1000000000);  // saturates huge numbers
    ++m_at;
  }
  // A single space after the word or its parameter is part of it, not text.
  if (m_at < m_in.size() && m_in[m_at] == ' ') ++m_at;  // the delimiter belongs to the word
  const int parameter = int(negative ? -value : value);
  if (word == "bin") {
    // Raw bytes follow the word; they are not text.
    m_at += std::clamp<qint64>(parameter, 0, m_in.size() - m_at);
    return;
  }
  if (!m_stack.empty()) applyWord(word, hasParameter, parameter);
}

void RtfReader::applyWord(const QByteArray &word, bool hasParameter, int parameter) {
  GroupState &s = state();
  // Inside a skipped group nothing, not even a nested fonttbl, is applied.
  if (s.destination == Destination::Skipped) return;
  if (word == "fonttbl") {
    s.destination = Destination::FontTable;
    return;
  }
  if (word == "colortbl") {
    s.destination = Destination::ColourTable;
    return;
  }
  if (isSkippedDestination(word)) {
    s.destination = Destination::Skipped;
    return;
  }
  // In the font table only \f matters: it starts a new entry numbered by its parameter.
  if (s.destination == Destination::FontTable) {
    if (word == "f") {
      m_fontNumber = parameter;
      m_fontName.clear();
    }
    return;
  }
  if (s.destination == Destination::ColourTable) {
    // Any control word here marks the entry as set, so an entry such as \red0\green0\blue0; is
    // black in m_colours rather than the automatic colour.
    const int level = std::clamp(parameter, 0, 255);
    if (word == "red") m_red = level;
    if (word == "green") m_green = level;
    if (word == "blue") m_blue = level;
    m_colourSet = true;
    return;
  }
  if (word == "u") {
    emitChar(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter)));
    skipAfterUnicode();
    return;
  }
  if (word == "uc") {
    // Held to 0 to 10 so that skipAfterUnicode never consumes long stretches of text.
    s.unicodeSkip = std::clamp(parameter, 0, 10);
    return;
  }
  if (word == "deff") {
    m_defaultFont = parameter;
    return;
  }
  // Control words that each stand for a single character; \cell becomes a space, so table cells
  // run on in one paragraph.
  static const QHash<QByteArray, char16_t> kCharacters = {
      {"emdash", 0x2014},    {"endash", 0x2013},    {"lquote", 0x2018},  {"rquote", 0x2019},
      {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},  {"tab", u'\t'},
      {"cell", u' '},        {"emspace", 0x2003},   {"enspace", 0x2002},
  };
  if (const auto found = kCharacters.find(word); found != kCharacters.end()) {
    emitChar(QChar(*found));
    return;
  }
  // Rows, sections and page breaks all end the paragraph, as \par does.
  if (word == "par" || word == "row" || word == "sect" || word == "page") {
    endParagraph();
    return;
  }
  if (word == "line") {
    emitChar(QChar(QChar::LineSeparator));
    return;
  }
  // Whatever the words above did not handle is tried as formatting, and unknown words fall through
  // with no effect.
  applyFormatWord(word, hasParameter, parameter);
}

void RtfReader::applyFormatWord(const QByteArray &word, bool hasParameter, int parameter) {
  GroupState &s = state();
  // A toggle with no parameter or a non-zero one switches on; \b turns bold on and \b0 turns it
  // off.
  const bool on = !hasParameter || parameter != 0;
  if (word == "pard") s.alignment = Alignment::Left;
  if (word == "ql") s.alignment = Alignment::Left;
  if (word == "qc") s.alignment = Alignment::Centre;
  if (word == "qr") s.alignment = Alignment::Right;
  if (word == "qj") s.alignment = Alignment::Justified;
  if (word == "plain") s.format = CharFormat{};
  if (word == "b") s.format.bold = on;
  if (word == "i") s.format.italic = on;
  if (word == "ulnone") {
    s.format.underline = false;
  } else if (word.startsWith("ul") && word != "ulc") {
    s.format.underline = on;
  }
  if (word == "f") s.format.font = parameter;
  // \fs with no number leaves the size unchanged; otherwise it is held between 1pt and 200pt.
  if (word == "fs" && hasParameter) s.format.halfPoints = std::clamp(parameter, 2, 400);
  if (word == "cf") s.format.colour = std::max(parameter, 0);
  // The paragraph being written takes the alignment in force.
  if (word.startsWith('q') || word == "pard") m_paragraphs.back().alignment = s.alignment;
}

// The fallback characters of a \u, counted as the group's \uc says.
void RtfReader::skipAfterUnicode() {
  // Counts fallback characters, not bytes: a \'hh or a control word counts as one.
  for (int n = state().unicodeSkip; n > 0 && m_at < m_in.size(); --n) {
    const char c = m_in[m_at];
    // A brace ends the fallback early and is left for read() to handle.
    if (c == '{' || c == '}') return;
    if (c == '\\') {
      skipFallbackControl();
    } else {
      ++m_at;
    }
  }
  // skipFallbackControl may step past the end on a \'hh cut short; this brings m_at back to the
  // input size.
  m_at = std::min(m_at, m_in.size());
}

// One control that stands as a fallback character: a \'hh, or a control word
// with its parameter and its space.
void RtfReader::skipFallbackControl() {
  if (m_at + 1 < m_in.size() && m_in[m_at + 1] == '\'') {
    // A backslash, the quote and two hex digits.
    m_at += 4;
    return;
  }
  ++m_at;
  while (m_at < m_in.size() && std::isalpha(uchar(m_in[m_at]))) ++m_at;
  if (m_at < m_in.size() && m_in[m_at] == '-') ++m_at;
  while (m_at < m_in.size() && std::isdigit(uchar(m_in[m_at]))) ++m_at;
  if (m_at < m_in.size() && m_in[m_at] == ' ') ++m_at;
}

void RtfReader::emitChar(QChar c) {
  emitText(QString(c));
}

void RtfReader::emitText(const QString &text) {
  if (m_stack.empty()) return;
  GroupState &s = state();
  switch (s.destination) {
    case Destination::Skipped:
      return;
    case Destination::FontTable:
      // A ';' closes the current entry; name characters beyond 64 are dropped.
      for (const QChar c : text) {
        if (c == u';') {
          m_fonts.insert(m_fontNumber, m_fontName.trimmed());
          m_fontName.clear();
        } else if (m_fontName.size() < 64) {
          m_fontName += c;
        }
      }
      return;
    case Destination::ColourTable:
      for (const QChar c : text) {
        if (c != u';') continue;
        // The components are packed as 0xRRGGBB; for example \red255\green0\blue0; gives 0xFF0000.
        // An entry with no control words, as the leading ';' usually is, becomes black.
        m_colours.append(m_colourSet ? DeviceColour((m_red << 16) | (m_green << 8) | m_blue)
                                     : DeviceColours::Black);
        m_red = m_green = m_blue = 0;
        m_colourSet = false;
      }
      return;
    case Destination::Text:
      break;
  }
  m_textLength += text.size();
  // The refusal stops read(), so no partial letterhead is drawn.
  if (m_textLength > kTextLimit) {
    m_refusal = tr("le texte du fichier RTF dépasse %1 caractères").arg(kTextLimit);
    return;
  }
  Paragraph &p = m_paragraphs.back();
  // Text joins the last run when the format is unchanged; a change in any field opens a new run.
  if (p.runs.empty() || !(p.runs.back().format == s.format)) p.runs.push_back({s.format, {}});
  p.runs.back().text += text;
}

void RtfReader::endParagraph() {
  // A \par inside a table or a skipped group does not break the page text.
  if (!m_stack.empty() && state().destination != Destination::Text) return;
  Paragraph &p = m_paragraphs.back();
  // Kept so that an empty paragraph is drawn at the height of the font in force at its end.
  if (!m_stack.empty()) p.endFormat = state().format;
  // The next paragraph starts with the alignment in force, and a later \q word can still change it
  // through applyFormatWord.
  m_paragraphs.push_back(Paragraph{m_stack.empty() ? Alignment::Left : state().alignment, {}, {}});
}

QString RtfReader::runStyle(const CharFormat &format) const {
  // A run with no \f uses the \deff font; if neither names a known font, no family is written.
  const int fontNumber = format.font >= 0 ? format.font : m_defaultFont;
  QString family = m_fonts.value(fontNumber);
  // Only word characters, spaces and hyphens remain, so a quote in a font name cannot end the
  // style attribute.
  family.remove(QRegularExpression(QStringLiteral("[^\\w \\-]")));
  QString style = QStringLiteral("font-size:%1pt;").arg(format.halfPoints / 2.0);
  if (!family.isEmpty()) style += QStringLiteral(" font-family:'%1';").arg(family);
  if (format.bold) style += QStringLiteral(" font-weight:700;");
  if (format.italic) style += QStringLiteral(" font-style:italic;");
  if (format.underline) style += QStringLiteral(" text-decoration:underline;");
  // Colour 0 of the table is the automatic colour.
  if (format.colour > 0 && format.colour < m_colours.size()) {
    // Written as six hex digits; for example 0x000080 becomes #000080.
    style += QStringLiteral(" color:#%1;").arg(m_colours[format.colour], 6, 16, QLatin1Char('0'));
  }
  return style;
}

QString RtfReader::html() const {
  // The last paragraph is the one opened by the final \par, or text without one.
  qsizetype count = qsizetype(m_paragraphs.size());
  while (count > 0 && m_paragraphs[size_t(count - 1)].runs.empty()) --count;
  if (count == 0) return {};
  QString out = QStringLiteral("<html><body>");
  for (qsizetype n = 0; n < count; ++n) {
    const Paragraph &p = m_paragraphs[size_t(n)];
    // Indexed by the Alignment enumerators in the order they are declared.
    static const char16_t *const kAlign[] = {u"left", u"center", u"right", u"justify"};
    // pre-wrap keeps runs of spaces and tabs as they were typed, and margin:0 stops paragraphs
    // from gaining gaps between them.
    out += QStringLiteral("<p align=\"%1\" style=\"margin:0; white-space:pre-wrap;\">")
               .arg(QString::fromUtf16(kAlign[int(p.alignment)]));
    if (p.runs.empty()) {
      // untranslated: HTML markup
      out += QStringLiteral("<span style=\"%1\">&nbsp;</span>").arg(runStyle(p.endFormat));
    }
    for (const Run &run : p.runs) {
      QString text = run.text.toHtmlEscaped();
      // Escaped first, so the <br> added here is the only markup inside the span.
      text.replace(QChar(QChar::LineSeparator), QStringLiteral("<br>"));
      // untranslated: HTML markup
      out += QStringLiteral("<span style=\"%1\">%2</span>").arg(runStyle(run.format), text);
    }
    out += QStringLiteral("</p>");
  }
  return out + QStringLiteral("</body></html>");
}

}  // namespace

QString letterheadFileName() {
  return QStringLiteral("Entete.rtf");
}

LetterheadHtml letterheadFromRtf(const QByteArray &rtf) {
  return RtfReader(rtf).read();
}

LetterheadHtml readLetterhead(const QString &path) {
  const FileRead file = readRegularFile(path, kFileLimit);
  // A missing file is neither drawn nor refused; every other read failure carries a reason.
  if (file.status == FileRead::Status::Missing) return {};
  if (!file.ok()) return {{}, file.reason};
  return letterheadFromRtf(file.bytes);
}

void drawLetterhead(PageDevice &device, const QString &html) {
  if (html.isEmpty()) return;
  QSize area = device.printableSize();
  // Used when the device does not know its page: 210 × 297 mm from the resolution. At 600 dpi, 600
  // × 2100 / 254 = 4960 and 600 × 2970 / 254 = 7015 dots.
  if (area.isEmpty()) area = QSize(device.dpiX() * 2100 / 254, device.dpiY() * 2970 / 254);  // an A4 sheet
  device.drawRichText(QRect(QPoint(0, 0), area), html);
}

// The path is shown with the platform's separators.
QString letterheadRefusedText(const QString &path, const QString &reason) {
  return QCoreApplication::translate(
             "Letterhead",
             "Impression refusée : le texte riche d'entête « %1 » ne peut pas être imprimé : %2.\r\n\r\n"
             "Corrigez ce fichier avec votre traitement de texte (« Editer le texte riche d'entête »), ou "
             "choisissez un autre placement qu'« Impression basse A4 sur préimprimé ».")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString letterheadMissingText(const QString &userDataRoot) {
  return QCoreApplication::translate(
             "Letterhead",
             "Votre fichier \"Entete.rtf\" est introuvable dans son dossier \"Ondrevo\" !\r\n\r\nToutefois, "
             "suivant ce chemin, vous pouvez le recréer dans ce dossier :\r\n") +
         QDir::toNativeSeparators(userDataRoot + QStringLiteral("/Ondrevo"));
}
