#pragma once

#include <QString>
#include <QStringList>

// A skin is a file holding a Qt style sheet; applying it sets the
// application's style sheet, removing it clears it.
namespace Skin {

inline constexpr qint64 FileLimit = qint64(1024) * 1024;

// The skin file of the setting "PathSkin": a relative path (as the default
// "Data\Longhorn Slate-Plex-SLATE.skn") is taken from the install folder.
QString filePath(const QString &stored, const QString &installFolder);
// Whether a text is a style sheet: rules of selectors and braced
// declarations, comments allowed, at least one rule.
bool isStyleSheet(const QString &text);

// The files a style sheet names in "url(...)", as written and with their CSS
// escapes decoded.
QStringList pictureUrls(const QString &styleSheet);

// A style sheet whose pictures are not all regular files of a fair size
// (a pipe would hang the window at its first paint) is refused.
struct Loaded {
  QString styleSheet;  // empty when refused
  QString error;       // French, naming the file, when refused
  bool ok() const { return error.isEmpty(); }
};
Loaded load(const QString &path);

// Added to the message of a stored skin that failed: it is no longer applied.
QString setAsideText();
QString noneChosenText();  // no skin stored
QString chooserTitle();    // "Changer le skin d'Ondrevo..."
QString errorTitle();

}  // namespace Skin
