#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "TestPaths.h"
#include "accessories/Skin.h"
#include "accessories/TipsOfTheDay.h"
#include "support/TempHome.h"

namespace {

TEST(Skin, TheShippedSkinsAreStyleSheets) {
  const QDir data(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/Data"));
  const QStringList skins = data.entryList({QStringLiteral("*.skn")}, QDir::Files);
  EXPECT_GE(skins.size(), 3);
  for (const QString &name : skins) {
    const Skin::Loaded loaded = Skin::load(data.filePath(name));
    EXPECT_TRUE(loaded.ok()) << name.toStdString() << ": " << loaded.error.toStdString();
  }
  EXPECT_EQ(
      Skin::filePath(QStringLiteral("Data\\Longhorn Slate-Plex-SLATE.skn"), QStringLiteral("/opt/ondrevo")),
      QStringLiteral("/opt/ondrevo/Data/Longhorn Slate-Plex-SLATE.skn"));
  EXPECT_EQ(Skin::filePath(QStringLiteral("/home/moi/a.skn"), QStringLiteral("/opt/ondrevo")),
            QStringLiteral("/home/moi/a.skn"));
}

TEST(Skin, OnlyRulesOfDeclarationsMakeAStyleSheet) {
  struct Case {
    const char *text;
    bool sheet;
  } cases[] = {
      {"QWidget { color: red; }", true},
      {"/* c */ QToolButton:hover, QMenu::item { background: qlineargradient(x1:0, y1:0, stop:0 #fff); }",
       true},
      {"QLabel { }", true},
      {"", false},
      {"/* seulement un commentaire */", false},
      {"[SHOW]\nSkin=1\n", false},
      {"QWidget { color red; }", false},
      {"QWidget { color: red; ", false},
      {"QWidget { QLabel { color: red; } }", false},
      {"{ color: red; }", false},
      {"QWidget { color: red; } texte perdu", false},
      {"/* ouvert QWidget { color: red; }", false},
  };
  for (const Case &c : cases) EXPECT_EQ(Skin::isStyleSheet(QString::fromUtf8(c.text)), c.sheet) << c.text;
}

TEST(Skin, ABrokenOrMissingSkinGivesAFrenchReason) {
  TempHome home;
  const QString binary = home.path() + QStringLiteral("/image.skn");
  TempHome::writeFile(binary, QByteArray("BM\x00\x01\x02 QWidget { color: red; }", 30));
  const Skin::Loaded refused = Skin::load(binary);
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.styleSheet.isEmpty());
  EXPECT_TRUE(refused.error.contains(QStringLiteral("n'est pas un skin d'Ondrevo")))
      << refused.error.toStdString();
  const Skin::Loaded missing = Skin::load(home.path() + QStringLiteral("/absent.skn"));
  EXPECT_TRUE(missing.error.contains(QStringLiteral("introuvable")));
  const Skin::Loaded folder = Skin::load(home.path());
  EXPECT_FALSE(folder.ok());
}

// The pictures a skin names are checked before it is applied: a pipe or a
// folder would hang the window at its first paint, at every start.
TEST(Skin, ASkinNamingAPictureThatIsNoRegularFileIsRefused) {
  TempHome home;
  const QString picture = home.path() + QStringLiteral("/fond.png");
  TempHome::writeFile(picture, "png");
  const QString pipe = home.path() + QStringLiteral("/tube.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QString escapedPipe = pipe;
  escapedPipe.replace(u'/', QStringLiteral("\\2F "));
  struct Case {
    QString url;  // as written between the parentheses
    bool accepted;
  } cases[] = {
      {picture, true},
      {QStringLiteral("\"") + picture + u'"', true},
      {home.path() + QStringLiteral("/absente.png"), true},  // Qt draws nothing
      {QStringLiteral(":/images/fond.png"), true},
      {pipe, false},
      {QStringLiteral(" '") + pipe + QStringLiteral("' "), false},
      {escapedPipe, false},
      {home.path(), false},
      {QStringLiteral("/dev/zero"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.url.toStdString());
    const QString skin = home.path() + QStringLiteral("/images.skn");
    TempHome::writeFile(skin, (QStringLiteral("QWidget { color: black; }\nQPushButton { border-image: URL(") +
                               c.url + QStringLiteral("); }\n"))
                                  .toUtf8());
    const Skin::Loaded loaded = Skin::load(skin);
    EXPECT_EQ(loaded.ok(), c.accepted) << loaded.error.toStdString();
    if (c.accepted) continue;
    EXPECT_TRUE(loaded.styleSheet.isEmpty());
    EXPECT_TRUE(loaded.error.startsWith(QStringLiteral("Le skin \"") + skin +
                                        QStringLiteral("\" nomme une image qui ne peut être lue")))
        << loaded.error.toStdString();
  }
}

TEST(TipsOfTheDay, EveryTipCanBeReachedAndTheLastLeadsBackToTheFirst) {
  const QStringList &tips = TipsOfTheDay::tips();
  ASSERT_GE(tips.size(), 30);
  int index = TipsOfTheDay::firstFor(400);
  QSet<int> seen;
  for (qsizetype i = 0; i < tips.size(); ++i) {
    EXPECT_FALSE(tips.at(index).trimmed().isEmpty());
    seen.insert(index);
    index = TipsOfTheDay::next(index);
  }
  EXPECT_EQ(seen.size(), tips.size());
  EXPECT_EQ(TipsOfTheDay::next(static_cast<int>(tips.size()) - 1), 0);
}

}  // namespace
