/*
 * Writes amounts in words for the lettres command. runWordsCommand turns the settings into
 * AmountOptions and applies the options from the arguments. It then hands every amount, from the
 * arguments or else from standard input through BoundedLines, to WordsOutput. WordsOutput gathers
 * the words in m_pending and sends them out when a piece reaches kPiece, before any refusal, and
 * on destruction, so a refusal on err always follows the words of the amounts before it. The
 * status is 0, or 2 once an amount, a line or an option was refused.
 */
#include "cli/WordsCommand.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QStringEncoder>
#include <optional>

#include "amount/AmountOptions.h"
#include "cheque/AmountFromText.h"
#include "cli/UntrustedInput.h"
#include "settings/AppSettings.h"

namespace {

// The words of the amounts, handed to the output stream in large pieces:
// a stream call per line costs more than the words themselves.
class WordsOutput {
  Q_DECLARE_TR_FUNCTIONS(WordsOutput)

 public:
  WordsOutput(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {
    // Room above kPiece, since the flush only comes after the line that crosses the threshold.
    m_pending.reserve(kPiece + 512);
  }
  ~WordsOutput() { flush(); }
  WordsOutput(const WordsOutput &) = delete;
  WordsOutput &operator=(const WordsOutput &) = delete;

  // The words of one amount, or the reason the field refuses it.
  bool write(const QString &amount, const AmountOptions &options) {
    const AmountFromText r = validateAmountText(amount, options, Derived::WordsOnly);
    if (r.accepted()) {
      m_pending += r.result.words.text;
      m_pending += u'\n';
      // With 32760 characters pending, a 20-character line and its line feed make 32781 and
      // trigger the flush.
      if (m_pending.size() >= kPiece) flush();
      return true;
    }
    flush();  // the refusal comes after the words of the lines above it
    m_err << withControlsEscaped(tr("ondrevo-cli lettres : ") +
                                 amountRefusedText(echoedInput(amount), r.reason) + QStringLiteral(".\n"));
    m_err.flush();
    return false;
  }

  // A stream on a device gets the UTF-8 bytes directly, through buffers
  // kept from one piece to the next.
  void flush() {
    if (m_pending.isEmpty()) return;
    if (QIODevice *device = m_out.device()) {
      // Text already queued inside the stream goes out first, before the raw bytes written to the
      // device beside it.
      m_out.flush();
      // UTF-8 needs at most three bytes per UTF-16 unit (a surrogate pair, two units, takes four),
      // so this size always suffices: 32768 units need at most 98304 bytes. m_bytes is kept, so
      // later pieces reuse its memory.
      m_bytes.resize(m_pending.size() * 3);
      const char *end = m_encoder.appendToBuffer(m_bytes.data(), m_pending);
      device->write(m_bytes.constData(), end - m_bytes.constData());
      // A file device's own buffer is emptied too, so the words reach the descriptor before a
      // later refusal is written to err.
      if (auto *file = qobject_cast<QFileDevice *>(device)) file->flush();
    } else {
      // A stream with no device, such as one on a string, takes the text through the stream
      // itself.
      m_out << m_pending;
    }
    // resize(0) rather than clear(), so the reserved capacity stays for the next piece.
    m_pending.resize(0);
  }

 private:
  // 32 × 1024 = 32768 UTF-16 units.
  static constexpr qsizetype kPiece = qsizetype(32) * 1024;
  QTextStream &m_out;
  QTextStream &m_err;
  QString m_pending;
  QByteArray m_bytes;
  QStringEncoder m_encoder{QStringConverter::Utf8};
};

}  // namespace

QString wordsCommandUsage() {
  return QCoreApplication::translate(
      "WordsCommand",
      "  lettres [options] [MONTANT...]\n"
      "                   écrit chaque montant en toutes lettres, une ligne par montant\n"
      "                   (sans MONTANT : un montant par ligne sur l'entrée standard)\n"
      "    --belge            variante belge et suisse (septante, huitante, nonante)\n"
      "    --trois-decimales  forcer à trois décimales\n"
      "    --sans-decimales   refuser les décimales\n"
      "    --minuscules       en minuscules, la première lettre en majuscule\n"
      "                   Libellés, préposition et autres choix : ceux de vos réglages.\n");
}

namespace {

// Applies one option; an exit code when it ends the command (help, or a refusal).
std::optional<int> applyWordsOption(const QString &arg, AmountOptions &options,
                                    std::optional<DecimalMode> &mode, QTextStream &out, QTextStream &err) {
  if (arg == u"--belge") {
    options.belgian = true;
  } else if (arg == u"--minuscules") {
    options.capitals = false;
  } else if (arg == u"--trois-decimales" || arg == u"--sans-decimales") {
    const DecimalMode wanted = arg == u"--trois-decimales" ? DecimalMode::Three : DecimalMode::None;
    // The same decimal option given twice is accepted. The two different ones together stop the
    // command with 2.
    if (mode && *mode != wanted) {
      err << QCoreApplication::translate(
          "WordsCommand", "ondrevo-cli lettres : --trois-decimales et --sans-decimales s'excluent.\n");
      return 2;
    }
    mode = wanted;
  } else if (arg == u"--aide" || arg == u"--help") {
    out << QCoreApplication::translate("WordsCommand",
                                       "Utilisation : ondrevo-cli lettres [options] [MONTANT...]\n")
        << wordsCommandUsage();
    return 0;
  } else {
    // Any other argument beginning with "--" lands here and is quoted tamed on err, followed by
    // the usage.
    err << QCoreApplication::translate("WordsCommand", "ondrevo-cli lettres : option inconnue « %1 ».\n")
               .arg(echoedInput(arg))
        << wordsCommandUsage();
    return 2;
  }
  return std::nullopt;
}

// One amount per line of the standard input; false when a line was refused.
bool writeInputLines(QTextStream &in, WordsOutput &words, const AmountOptions &options, QTextStream &err) {
  bool allWritten = true;
  BoundedLines lines(in);
  QString line;
  for (;;) {
    const BoundedLines::Next next = lines.next(&line);
    if (next == BoundedLines::Next::End) break;
    if (next == BoundedLines::Next::TooLong) {
      // Pending words go out first, so this message follows the lines above it.
      words.flush();
      err << QCoreApplication::translate("WordsCommand",
                                         "ondrevo-cli lettres : ligne %1 refusée : plus de %2 caractères.\n")
                 .arg(lines.lineNumber())
                 .arg(BoundedLines::kMaxLineLength);
      err.flush();
      allWritten = false;
      continue;
    }
    // Blank or whitespace-only lines are skipped and do not count as refusals.
    if (line.trimmed().isEmpty()) continue;
    // write is called before the &&, so a refusal never stops the later lines from being tried.
    allWritten = words.write(line, options) && allWritten;
  }
  return allWritten;
}

}  // namespace

int runWordsCommand(const QStringList &arguments, const AppSettings &settings, QTextStream &out,
                    QTextStream &err, QTextStream &in) {
  AmountOptions options = AmountOptions::fromSettings(settings);
  options.conversionOff = true;  // the equivalent line is not part of the words
  std::optional<DecimalMode> mode;
  QStringList amounts;
  bool optionsEnded = false;
  for (const QString &arg : arguments) {
    // Only "--" marks an option: "-5" is taken as an amount, and after a lone "--" every argument
    // is one, even "--belge".
    if (optionsEnded || !arg.startsWith(u"--")) {
      amounts << arg;
    } else if (arg == u"--") {
      optionsEnded = true;
    } else if (const std::optional<int> code = applyWordsOption(arg, options, mode, out, err)) {
      return *code;
    }
  }
  // The decimal option, when given, overrides the mode read from the settings.
  if (mode) options.decimals = *mode;

  bool allWritten = true;
  WordsOutput words(out, err);
  // Standard input is read only when no amount comes from the arguments; each amount is written
  // even after an earlier one was refused.
  if (!amounts.isEmpty()) {
    for (const QString &amount : amounts) allWritten = words.write(amount, options) && allWritten;
  } else {
    allWritten = writeInputLines(in, words, options, err);
  }
  // The destructor of words flushes whatever is still pending when the function ends.
  return allWritten ? 0 : 2;
}
