#include "accessories/Skin.h"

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
    if (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') return true;
  }
  return false;
}

}  // namespace

QString filePath(const QString &stored, const QString &installFolder) {
  QString path = stored.trimmed();
  path.replace(u'\\', u'/');
  if (path.isEmpty()) return {};
  if (QFileInfo(path).isAbsolute()) return QDir::cleanPath(path);
  return QDir::cleanPath(installFolder + u'/' + path);
}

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

Loaded load(const QString &path) {
  Loaded loaded;
  const QString shown = QDir::toNativeSeparators(path);
  const FileRead read = readRegularFile(path, FileLimit);
  if (read.status == FileRead::Status::Missing) {
    loaded.error =
        QStringLiteral("Le skin \"%1\" est introuvable.\r\n\r\nOndrevo garde son apparence par défaut.")
            .arg(shown);
    return loaded;
  }
  if (!read.ok()) {
    loaded.error =
        QStringLiteral(
            "Le skin \"%1\" n'a pas pu être lu : %2.\r\n\r\nOndrevo garde son apparence par défaut.")
            .arg(shown, read.reason);
    return loaded;
  }
  const QString text = TextCodec::decode(read.bytes);
  if (!isStyleSheet(text)) {
    loaded.error = QStringLiteral(
                       "Le fichier \"%1\" n'est pas un skin d'Ondrevo (une feuille de style Qt).\r\n\r\n"
                       "Ondrevo garde son apparence par défaut.")
                       .arg(shown);
    return loaded;
  }
  loaded.styleSheet = text;
  return loaded;
}

QString chooserTitle() {
  return QStringLiteral("Changer le skin d'Ondrevo...");
}

QString errorTitle() {
  return QStringLiteral("Habillage et skins...");
}

}  // namespace Skin
