#include <gtest/gtest.h>

#include <QFileInfo>

#include "accessories/VersionCheck.h"
#include "support/TempHome.h"

namespace {

using namespace VersionCheck;

const QUrl kServer(QStringLiteral("https://maj.exemple.fr"));

TEST(VersionCheck, OwnCodeIsSevenDigitsOfTheProgramVersion) {
  EXPECT_EQ(ownVersionCode(), 4010000);
  EXPECT_EQ(QString::number(ownVersionCode()).size(), 7);
  EXPECT_EQ(versionCode(QStringLiteral("4.10")), 0);
  EXPECT_EQ(versionCode(QStringLiteral("4.1000.0")), 0);
}

TEST(VersionCheck, OnlyAnHttpsServerOrTheLoopbackIsAsked) {
  struct Case {
    const char *address;
    const char *url;  // empty: no check
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"https://maj.exemple.fr", "https://maj.exemple.fr/version/v_od.txt"},
      {" https://maj.exemple.fr/ondrevo/ ", "https://maj.exemple.fr/ondrevo/version/v_od.txt"},
      {"http://maj.exemple.fr", ""},
      {"ftp://maj.exemple.fr", ""},
      {"file:///etc/passwd", ""},
      {"https://moi:secret@maj.exemple.fr", ""},
      {"maj.exemple.fr", ""},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/version/v_od.txt"},
      {"http://localhost:8080", "http://localhost:8080/version/v_od.txt"},
      {"http://127.0.0.1.exemple.fr", ""},
  };
  for (const Case &c : cases) {
    const std::optional<QUrl> url = versionFileUrl(QString::fromUtf8(c.address));
    EXPECT_EQ(url ? url->toString() : QString(), QString::fromUtf8(c.url)) << c.address;
  }
}

TEST(VersionCheck, HugeOrBinaryAnswersAreIgnored) {
  TempHome home;
  const QByteArray good = "[version]\r\ndispo=4010001\r\n";
  EXPECT_TRUE(storeAndRead(good, home.folders().temp, kServer).has_value());
  const QByteArray huge = good + QByteArray(FileLimit, ' ');
  EXPECT_FALSE(storeAndRead(huge, home.folders().temp, kServer).has_value());
  static constexpr char kWithControls[] = "[version]\r\ndispo=4010001\0\x01\x02";
  EXPECT_FALSE(
      storeAndRead(QByteArray(kWithControls, sizeof(kWithControls) - 1), home.folders().temp, kServer));
  EXPECT_FALSE(storeAndRead("\x7F"
                            "ELF\x02\x01\x01",
                            home.folders().temp, kServer)
                   .has_value());
  EXPECT_TRUE(isAcceptableFile(QByteArray(FileLimit, 'a')));
  // News that would read otherwise than it shows.
  EXPECT_FALSE(storeAndRead("[version]\r\ndispo=4010001\r\n[info]\r\nline2=Mise \xe2\x80\xae jour\r\n",
                            home.folders().temp, kServer));
  EXPECT_FALSE(isAcceptableFile(QByteArray("[info]\r\nline1=\xe2\x80\x8b") + "4.1\r\n"));
  EXPECT_TRUE(isAcceptableFile("[info]\r\nline1=Version 4.1 \xe2\x80\x94 \xc3\xa9t\xc3\xa9\r\n"));
}

TEST(VersionCheck, DispoDecidesBetweenUpToDateAndNewer) {
  TempHome home;
  struct Case {
    QByteArray file;
    Outcome outcome;
  } cases[] = {
      {"[version]\r\ndispo=4010000\r\n", Outcome::UpToDate},
      {"[version]\r\ndispo=4010001\r\n", Outcome::Newer},
      {"[VERSION]\r\nDispo = 5000000\r\n", Outcome::Newer},
      {"[version]\r\ndispo=beaucoup\r\n", Outcome::UpToDate},
      {"<html>Not found</html>", Outcome::UpToDate},
      {"", Outcome::UpToDate},
  };
  for (const Case &c : cases) {
    const std::optional<News> news = storeAndRead(c.file, home.folders().temp, kServer);
    ASSERT_TRUE(news.has_value()) << c.file.constData();
    EXPECT_EQ(outcomeOf(*news), c.outcome) << c.file.constData();
  }
  EXPECT_EQ(titleSuffix(Outcome::UpToDate), QStringLiteral(" - Votre version est à jour"));
  EXPECT_EQ(titleSuffix(Outcome::Newer), QStringLiteral(" - Nouvelle version disponible !"));
  EXPECT_EQ(titleSuffix(Outcome::Offline), QStringLiteral(" - Mode non connecté..."));
  EXPECT_EQ(titleMilliseconds(Outcome::Newer), 700);
  EXPECT_EQ(titleMilliseconds(Outcome::NoFile), 0);
}

TEST(VersionCheck, NewsShowTheSevenLinesThenTheClosingText) {
  TempHome home;
  const std::optional<News> news = storeAndRead(
      "[version]\r\ndispo=4011000\r\n[info]\r\nline1=4.11.0\r\nline2=Sauvegarde des r\xE9glages\r\n",
      home.folders().temp, kServer);
  ASSERT_TRUE(news.has_value());
  EXPECT_EQ(news->versionLabel, QStringLiteral("4.11.0"));
  EXPECT_TRUE(newsText(*news).startsWith(QStringLiteral("Sauvegarde des réglages\n\n\n\n\n\n\n\nLe bouton")));
  EXPECT_EQ(noticeCaption(*news), QStringLiteral("Service de mises à jour maj.exemple.fr"));
  EXPECT_TRUE(QFileInfo::exists(home.folders().temp + QStringLiteral("/Versionod.txt")));
}

TEST(VersionCheck, TheDownloadPageIsAWebPageOrTheServersSite) {
  TempHome home;
  struct Case {
    QByteArray download;
    const char *page;
  } cases[] = {
      {"https://www.exemple.fr/telecharger", "https://www.exemple.fr/telecharger"},
      {"", "https://maj.exemple.fr/"},
      {"file:///home/moi/ondrevo.exe", "https://maj.exemple.fr/"},
      {"http://www.exemple.fr/ondrevo.exe", "https://maj.exemple.fr/"},
      {"javascript:alert(1)", "https://maj.exemple.fr/"},
  };
  for (const Case &c : cases) {
    const std::optional<News> news =
        storeAndRead("[info]\r\ndownload=" + c.download + "\r\n", home.folders().temp, kServer);
    ASSERT_TRUE(news.has_value());
    EXPECT_EQ(news->downloadPage.toString(), QString::fromUtf8(c.page)) << c.download.constData();
  }
}

}  // namespace
