/*
 * Builds and reads the new-version check. versionFileUrl turns the server setting into the version
 * file's address, allowed only by isAllowedAddress. storeAndRead checks the downloaded answer with
 * isAcceptableFile, writes it atomically to the temporary folder and reads it back through
 * readFile as INI sections. outcomeOf compares "dispo" with this build's code, and the remaining
 * functions give the caption suffix, how long it shows and the notice texts.
 */
#include "accessories/VersionCheck.h"

#include <QCoreApplication>
#include <QDir>

#include "base/AtomicFile.h"
#include "base/InvisibleCharacters.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace VersionCheck {

namespace {

const QString kVersionSection = QStringLiteral("version");
const QString kInfoSection = QStringLiteral("info");

// Accepts "localhost" in any case, "::1", and four-part "127.a.b.c" hosts whose parts are each 0
// to 255. "127.1" fails because it has only two parts.
bool isLoopback(const QUrl &url) {
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  if (host == u"::1") return true;
  // 127.0.0.0/8
  const QStringList parts = host.split(u'.');
  if (parts.size() != 4 || parts.first() != u"127") return false;
  for (const QString &part : parts) {
    int value = 0;
    if (!SettingsStore::parseInteger(part, &value) || value < 0 || value > 255) return false;
  }
  return true;
}

// Keeps only the scheme, host and port, with path "/". It is the fallback download page.
QUrl siteOf(const QUrl &server) {
  QUrl site;
  site.setScheme(server.scheme());
  site.setHost(server.host());
  site.setPort(server.port());
  site.setPath(QStringLiteral("/"));
  return site;
}

}  // namespace

// Example: "4.10.0" gives ((4 × 1000) + 10) × 1000 + 0 = 4010000. A wrong part count or an
// out-of-range part gives 0.
int versionCode(const QString &version) {
  const QStringList parts = version.split(u'.');
  if (parts.size() != 3) return 0;
  int code = 0;
  const int limits[] = {2147, 999, 999};
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    if (!SettingsStore::parseInteger(parts.at(i), &value) || value < 0 || value > limits[i]) return 0;
    code = code * 1000 + value;
  }
  return code;
}

int ownVersionCode() {
  return versionCode(QStringLiteral(ONDREVO_VERSION));
}

bool isAllowedAddress(const QUrl &url) {
  // Refuses invalid URLs, URLs with no host and URLs carrying user info. The scheme is compared in
  // lower case.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == u"https" || (scheme == u"http" && isLoopback(url));
}

std::optional<QUrl> versionFileUrl(const QString &serverAddress) {
  const QString trimmed = serverAddress.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  QUrl url(trimmed, QUrl::StrictMode);
  if (!isAllowedAddress(url)) return std::nullopt;
  QString path = url.path();
  while (path.endsWith(u'/')) path.chop(1);
  url.setPath(path + QStringLiteral("/version/v_od.txt"));
  url.setQuery(QString());
  url.setFragment(QString());
  return url;
}

bool isAcceptableFile(const QByteArray &bytes) {
  // The size is checked before the scan. A control byte other than tab, CR or LF marks the answer
  // as binary.
  if (bytes.size() > FileLimit) return false;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') return false;
  }
  // News that would show otherwise than it reads.
  return !InvisibleCharacters::firstIn(TextCodec::decode(bytes));
}

QString fileName() {
  return QStringLiteral("Versionod.txt");
}

std::optional<News> storeAndRead(const QByteArray &bytes, const QString &tempFolder, const QUrl &server) {
  // An empty folder is refused, since QDir("") would resolve to the current directory.
  if (!isAcceptableFile(bytes) || tempFolder.isEmpty()) return std::nullopt;
  const QString path = QDir(tempFolder).filePath(fileName());
  if (!writeFileAtomically(path, bytes).ok) return std::nullopt;
  return readFile(path, server);
}

News readFile(const QString &path, const QUrl &server) {
  const SettingsStore store(path);
  News news;
  // A missing "dispo" reads as 0, which never exceeds this build's code, so the outcome stays
  // UpToDate.
  news.available = store.readInteger(kVersionSection, QStringLiteral("dispo"), 0);
  news.versionLabel = store.readString(kInfoSection, QStringLiteral("line1"));
  // Appends all NewsLineCount lines, empty ones included, so lines always has that many entries.
  for (int i = 0; i < NewsLineCount; ++i) {
    news.lines.append(store.readString(kInfoSection, QStringLiteral("line%1").arg(i + 2)));
  }
  const QUrl page(store.readString(kInfoSection, QStringLiteral("download")), QUrl::StrictMode);
  // A missing or disallowed "download" address falls back to the server's site.
  news.downloadPage = isAllowedAddress(page) ? page : siteOf(server);
  news.siteName = server.host();
  return news;
}

// Only a strictly greater code counts as newer.
Outcome outcomeOf(const News &news) {
  return news.available > ownVersionCode() ? Outcome::Newer : Outcome::UpToDate;
}

QString titleSuffix(Outcome outcome) {
  switch (outcome) {
    case Outcome::Offline:
      return QCoreApplication::translate("VersionCheck", " - Mode non connecté...");
    case Outcome::UpToDate:
      return QCoreApplication::translate("VersionCheck", " - Votre version est à jour");
    case Outcome::Newer:
      return QCoreApplication::translate("VersionCheck", " - Nouvelle version disponible !");
    case Outcome::NoFile:
      // NoFile falls through to an empty suffix here and to 0 ms in titleMilliseconds.
      break;
  }
  return {};
}

int titleMilliseconds(Outcome outcome) {
  switch (outcome) {
    case Outcome::Offline:
    case Outcome::UpToDate:
      return 500;
    case Outcome::Newer:
      return 700;
    case Outcome::NoFile:
      break;
  }
  return 0;
}

QString noticeCaption(const News &news) {
  return QCoreApplication::translate("VersionCheck", "Service de mises à jour ") + news.siteName;
}

QString newsText(const News &news) {
  QString text;
  // Each line is followed by "\n", empty lines included, so the layout of the news text is kept.
  for (const QString &line : news.lines) text += line + u'\n';
  text += QCoreApplication::translate(
              "VersionCheck",
              "\nLe bouton \"Je mets à jour\" ouvre la page de téléchargement dans votre navigateur ; "
              "Ondrevo reste ouvert.\n\n"
              "L'auteur vous souhaite un agréable usage d'Ondrevo,\n"
              "L'auteur d'Ondrevo\n") +
          news.siteName;
  return text;
}

}  // namespace VersionCheck
