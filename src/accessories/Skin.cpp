/*
 * Checks a skin file, which holds a Qt style sheet, before its text is handed on, and gives the
 * skin dialogs their texts. load reads the file with the guarded regular-file read capped at
 * FileLimit, decodes it with TextCodec, tests its shape with isStyleSheet, and then checks every
 * picture the sheet names through refusedPicture; the first failure returns a French message and
 * an empty sheet. pictureUrls drops comments and gathers "url(...)" targets from both the written
 * text and its escape-decoded form, so a picture hidden behind CSS escapes is still checked.
 */
#include "accessories/Skin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/FileRead.h"
#include "settings/TextCodec.h"

namespace Skin {

namespace {

QString withoutComments(const QString &text, bool *closed) {
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  *closed = true;
  while (i < text.size()) {
    if (text.mid(i, 2) == u"/*") {
      const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      if (end < 0) {
        *closed = false;
        return out;
      }
      i = end + 2;
      out += u' ';
    } else {
      out += text.at(i++);
    }
  }
  return out;
}

// "name: value" items separated by ";", each with a name of letters, digits and "-".
bool isDeclarationBlock(const QString &block) {
  // Empty items, as after a trailing ";", are skipped. A colon at position 0 means an empty name
  // and is refused, and so is a name holding a space or other punctuation. The value may itself
  // contain colons, as in "url(c:/x)", but it must not be empty.
  const QStringList items = block.split(u';');
  for (const QString &raw : items) {
    const QString item = raw.trimmed();
    if (item.isEmpty()) continue;
    const qsizetype colon = item.indexOf(u':');
    if (colon <= 0) return false;
    const QString name = item.left(colon).trimmed();
    for (const QChar c : name) {
      if (!c.isLetterOrNumber() && c != u'-') return false;
    }
    if (item.mid(colon + 1).trimmed().isEmpty()) return false;
  }
  return true;
}

bool hasControlCharacters(const QString &text) {
  for (const QChar c : text) {
    // Any control character other than tab, CR or LF marks binary data, which is refused before
    // any parsing.
    if (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') return true;
  }
  return false;
}

bool isHexDigit(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// CSS escapes ("\\2F " or "\\/") replaced by the characters they stand for.
QString withoutEscapes(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash as the last character is kept as written.
    if (text.at(i) != u'\\' || i + 1 >= text.size()) {
      out += text.at(i);
      continue;
    }
    qsizetype end = i + 1;
    while (end < text.size() && end - i <= 6 && isHexDigit(text.at(end))) ++end;
    if (end == i + 1) {  // an escaped character stands for itself
      out += text.at(++i);
      continue;
    }
    const char32_t code = text.mid(i + 1, end - i - 1).toUInt(nullptr, 16);
    // For example, "\2F " decodes to "/" and its ending space is consumed. A code of 0 or one
    // above 0x10FFFF becomes U+FFFD.
    out += code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&code, 1) : QString(QChar::ReplacementCharacter);
    if (end < text.size() && text.at(end).isSpace()) ++end;  // the space that ends the escape
    // The loop's ++i moves past the escape.
    i = end - 1;
  }
  return out;
}

// The targets of every "url(...)" of a text, quotes removed.
void appendUrls(const QString &text, QStringList *urls) {
  qsizetype at = 0;
  while ((at = text.indexOf(QStringLiteral("url("), at, Qt::CaseInsensitive)) >= 0) {
    at += 4;
    qsizetype close = text.indexOf(u')', at);
    // With no ")" the target runs to the end of the text. Quotes are stripped only when they form
    // a matching pair.
    QString target = text.mid(at, close < 0 ? -1 : close - at).trimmed();
    if (target.size() >= 2 && (target.front() == u'"' || target.front() == u'\'') &&
        target.back() == target.front()) {
      target = target.mid(1, target.size() - 2);
    }
    // Duplicates are skipped, so the second reading in pictureUrls adds only targets that differ
    // after decoding.
    if (!target.isEmpty() && !urls->contains(target)) urls->append(target);
    if (close < 0) break;
    at = close + 1;
  }
}

// Pictures compiled into the program are no files.
bool isResource(const QString &target) {
  // untranslated: URL scheme
  return target.startsWith(u':') || target.startsWith(QStringLiteral("qrc:"), Qt::CaseInsensitive);
}

// The first picture named by the sheet that the guarded read refuses, with its
// reason; empty when every one is a regular file of a fair size or absent
// (Qt then draws nothing).
QString refusedPicture(const QString &sheet) {
  for (const QString &target : pictureUrls(sheet)) {
    if (isResource(target)) continue;
    // Only a Refused status stops the load. A Missing picture is let through.
    const FileRead read = readRegularFile(target);
    if (read.status == FileRead::Status::Refused)
      return QStringLiteral("\"%1\" : %2").arg(QDir::toNativeSeparators(target), read.reason);
  }
  return {};
}

}  // namespace

// Backslashes become slashes so that stored Windows-style paths resolve. A relative path is joined
// to the install folder and cleaned: "Data\a.skn" with "/opt/o" gives "/opt/o/Data/a.skn". Blank
// input gives an empty path.
QString filePath(const QString &stored, const QString &installFolder) {
  QString path = stored.trimmed();
  path.replace(u'\\', u'/');
  if (path.isEmpty()) return {};
  if (QFileInfo(path).isAbsolute()) return QDir::cleanPath(path);
  return QDir::cleanPath(installFolder + u'/' + path);
}

QStringList pictureUrls(const QString &styleSheet) {
  bool closed = true;
  // The closed flag is not checked here, so an unterminated comment simply cuts off the rest of
  // the sheet.
  const QString sheet = withoutComments(styleSheet, &closed);
  QStringList urls;
  // Both readings: Qt may take the escapes as written or decode them.
  appendUrls(sheet, &urls);
  appendUrls(withoutEscapes(sheet), &urls);
  return urls;
}

// Walks the rules "selector { declarations }" in order. It refuses an empty selector, a stray "}"
// before "{", a missing "}", a nested "{" and any non-blank text after the last rule. "QWidget {
// }" passes because every item is empty; "color: red;" alone fails because it has no rule.
bool isStyleSheet(const QString &text) {
  if (hasControlCharacters(text)) return false;
  bool closed = true;
  const QString sheet = withoutComments(text, &closed);
  if (!closed) return false;
  int rules = 0;
  qsizetype i = 0;
  while (true) {
    const qsizetype open = sheet.indexOf(u'{', i);
    if (open < 0) break;
    const QString selector = sheet.mid(i, open - i).trimmed();
    const qsizetype close = sheet.indexOf(u'}', open + 1);
    if (selector.isEmpty() || selector.contains(u'}') || close < 0) return false;
    const QString block = sheet.mid(open + 1, close - open - 1);
    if (block.contains(u'{') || !isDeclarationBlock(block)) return false;
    ++rules;
    i = close + 1;
  }
  return rules > 0 && sheet.mid(i).trimmed().isEmpty();
}

// The checks run in this order: missing, unreadable, not a sheet, refused picture. Each one
// returns with only error set, so ok() is false and styleSheet stays empty.
Loaded load(const QString &path) {
  Loaded loaded;
  const QString shown = QDir::toNativeSeparators(path);
  const FileRead read = readRegularFile(path, FileLimit);
  if (read.status == FileRead::Status::Missing) {
    loaded.error =
        QCoreApplication::translate(
            "Skin", "Le skin \"%1\" est introuvable.\r\n\r\nOndrevo garde son apparence par défaut.")
            .arg(shown);
    return loaded;
  }
  if (!read.ok()) {
    loaded.error =
        QCoreApplication::translate(
            "Skin", "Le skin \"%1\" n'a pas pu être lu : %2.\r\n\r\nOndrevo garde son apparence par défaut.")
            .arg(shown, read.reason);
    return loaded;
  }
  const QString text = TextCodec::decode(read.bytes);
  if (!isStyleSheet(text)) {
    loaded.error = QCoreApplication::translate(
                       "Skin",
                       "Le fichier \"%1\" n'est pas un skin d'Ondrevo (une feuille de style Qt).\r\n\r\n"
                       "Ondrevo garde son apparence par défaut.")
                       .arg(shown);
    return loaded;
  }
  // The pictures are checked only after the shape, because pictureUrls assumes the text is a
  // sheet.
  if (const QString refused = refusedPicture(text); !refused.isEmpty()) {
    loaded.error =
        QCoreApplication::translate("Skin",
                                    "Le skin \"%1\" nomme une image qui ne peut être lue, %2.\r\n\r\n"
                                    "Ondrevo garde son apparence par défaut.")
            .arg(shown, refused);
    return loaded;
  }
  loaded.styleSheet = text;
  return loaded;
}

// Begins with two line breaks because it is appended after an error message.
QString setAsideText() {
  return QCoreApplication::translate(
      "Skin",
      "\r\n\r\nCe skin est mis de côté : il ne sera plus appliqué, même au prochain démarrage. "
      "Choisissez un autre skin par \"Changer de skin\".");
}

QString noneChosenText() {
  return QCoreApplication::translate("Skin",
                                     "Aucun skin n'est choisi : choisissez-en un par \"Changer de skin\".");
}

QString chooserTitle() {
  return QCoreApplication::translate("Skin", "Changer le skin d'Ondrevo...");
}

QString errorTitle() {
  return QCoreApplication::translate("Skin", "Habillage et skins...");
}

}  // namespace Skin
