#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The new-version check: the address of the version file, the file itself
// (an INI-style text with "dispo" in section "version" and the news in
// section "info") and what the main window shows of the answer.
namespace VersionCheck {

inline constexpr qint64 FileLimit = qint64(64) * 1024;
inline constexpr int NewsLineCount = 7;  // "line2" to "line8"

// "4.10.0" -> 4010000 (major × 1 000 000 + minor × 1 000 + release); 0 when
// the text is not three numbers or a part is out of range.
int versionCode(const QString &version);
// This program's code, from its version.
int ownVersionCode();

// Only HTTPS, or plain HTTP to this machine's loopback (tests).
bool isAllowedAddress(const QUrl &url);
// The version file's address on the update server of the setting; empty when
// the setting is empty or not an allowed address.
std::optional<QUrl> versionFileUrl(const QString &serverAddress);

// A version file is text of at most 64 KB; larger or binary answers, and
// text with invisible characters (InvisibleCharacters), are ignored.
bool isAcceptableFile(const QByteArray &bytes);

enum class Outcome { Offline, NoFile, UpToDate, Newer };

struct News {
  int available = 0;     // "dispo"; 0 when missing or not a number
  QString versionLabel;  // "line1"
  QStringList lines;     // "line2" to "line8", empty texts for the missing ones
  QUrl downloadPage;     // "download", or the update server's site
  QString siteName;      // the update server's host
};

QString fileName();  // "Versionod.txt"
// Stores an acceptable answer in the temporary folder (a previous copy is
// replaced) and reads it back; nothing when refused or not written.
std::optional<News> storeAndRead(const QByteArray &bytes, const QString &tempFolder, const QUrl &server);
// Reads a stored version file.
News readFile(const QString &path, const QUrl &server);

Outcome outcomeOf(const News &news);
// What the caption shows for a moment, and for how long.
QString titleSuffix(Outcome outcome);
int titleMilliseconds(Outcome outcome);

// The notice window's texts.
QString noticeCaption(const News &news);
QString newsText(const News &news);

}  // namespace VersionCheck
