/*
 * Tests AppSettings, the table of keyed settings with their defaults, read all at once from a
 * SettingsStore and written back at closing. A missing file or a value that is not an integer
 * falls back to the key's default, while other values are kept as read. writeAll() writes every
 * key of closingOrder() in that order and calls the close hooks, bank positions before lists. A
 * second group covers keys read and written straight through the store by their own commands,
 * through isStored(), storedBoolean(), storedInteger() and storeBoolean().
 */
#include <gtest/gtest.h>

#include "settings/AppSettings.h"
#include "support/TempHome.h"

namespace {

TEST(AppSettings, DefaultsOfAMissingFile) {
  TempHome home;
  AppSettings s;
  // A store on a path that does not exist gives nothing, so every value is its key's default.
  s.readAll(SettingsStore(home.path() + QStringLiteral("/none.ini")));
  EXPECT_EQ(s.text(Key::Lieu), QStringLiteral("Paris"));
  EXPECT_EQ(s.text(Key::AngleTOString), QStringLiteral("CHÈQUE ANNULÉ"));
  EXPECT_TRUE(s.boolean(Key::FontMaj));
  EXPECT_TRUE(s.boolean(Key::FontDefault));
  EXPECT_TRUE(s.boolean(Key::FrameBtnValidate));
  EXPECT_EQ(s.integer(Key::Back), 16773874);
  // LaserX is held as text, with "1500" as its default.
  EXPECT_EQ(s.text(Key::LaserX), QStringLiteral("1500"));
  EXPECT_FALSE(s.hasWindowPosition());
}

TEST(AppSettings, ReadIfExistsAndBadValues) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  TempHome::writeFile(
      path,
      "[show]\r\nFontMaj=0\r\nDatage=abc\r\nBack=12\r\n[PRINT]\r\nOrientation=9\r\nLaserX=x1\r\n"
      "[CHOIX BANQUE]\r\nBanque=16\r\n[Form1]\r\nLeft=40\r\n");
  AppSettings s;
  s.readAll(SettingsStore(path));
  EXPECT_FALSE(s.boolean(Key::FontMaj));
  EXPECT_TRUE(s.boolean(Key::FontDefault));  // missing: true
  EXPECT_EQ(s.integer(Key::Datage), 0);      // not an integer: the default
  EXPECT_EQ(s.integer(Key::Back), 12);
  EXPECT_EQ(s.integer(Key::Orientation), 9);  // kept as read; the window maps it to horizontal
  EXPECT_EQ(s.integer(Key::Banque), 16);
  EXPECT_EQ(s.text(Key::LaserX), QStringLiteral("x1"));  // kept as text for its field
  EXPECT_TRUE(s.hasWindowPosition());
  EXPECT_EQ(s.integer(Key::Form1Left), 40);
  // Form1Top is absent and reads as 0, yet the one coordinate given is enough for
  // hasWindowPosition().
  EXPECT_EQ(s.integer(Key::Form1Top), 0);
}

TEST(AppSettings, FirstCloseWritesEveryClosingKeyInOrder) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  AppSettings s;
  QStringList order;
  {
    SettingsStore store(path);
    AppSettings::CloseHooks hooks;
    // The hooks only record their turn, so the order list shows the order in which writeAll()
    // calls them.
    hooks.bankPositions = [&](SettingsStore &) { order << QStringLiteral("banks"); };
    hooks.lists = [&](SettingsStore &) { order << QStringLiteral("lists"); };
    s.writeAll(store, hooks);
    ASSERT_TRUE(store.close());
  }
  EXPECT_EQ(order, (QStringList{QStringLiteral("banks"), QStringLiteral("lists")}));
  const QByteArray bytes = TempHome::readFile(path);
  // The accented default comes out as single Windows-1252 bytes, with CR LF line ends.
  EXPECT_TRUE(bytes.contains("AngleTOString=CH\xC8QUE ANNUL\xC9\r\n"));
  EXPECT_TRUE(bytes.contains("[SAISIE LIEU]\r\nLieu=Paris\r\n"));
  // Keys come out in closingOrder(), so UMonaie is written before FontSizeLD.
  EXPECT_LT(bytes.indexOf("UMonaie="), bytes.indexOf("FontSizeLD="));
  const SettingsStore store(path);
  // Every key of closingOrder() must now exist under its own section and name.
  for (const Key key : AppSettings::closingOrder()) {
    const SettingDef &def = AppSettings::definition(key);
    EXPECT_TRUE(store.keyExists(QString::fromUtf16(def.section), QString::fromUtf16(def.name)))
        << QString::fromUtf16(def.name).toStdString();
  }
  EXPECT_FALSE(store.keyExists(QStringLiteral("SHOW"), QStringLiteral("Csv")));  // written by its own window
}

// Every key written at closing reads back as it was set.
TEST(AppSettings, RoundTripOfEveryKey) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  AppSettings written;
  int n = 1;
  // Each key gets a value of its type built from its position n: texts carry n, integers are n * 7
  // and booleans alternate.
  for (const Key key : AppSettings::closingOrder()) {
    const SettingDef &def = AppSettings::definition(key);
    switch (def.type) {
      case SettingType::String:
        written.setText(key, QStringLiteral("valeur é %1").arg(n));
        break;
      case SettingType::Integer:
      case SettingType::IntegerText:
        written.setInteger(key, n * 7);
        break;
      case SettingType::Boolean:
        written.setBoolean(key, n % 2 == 0);
        break;
    }
    ++n;
  }
  {
    SettingsStore store(path);
    written.writeAll(store);
  }
  AppSettings read;
  read.readAll(SettingsStore(path));
  // text() compares every type the same way, as its text.
  for (const Key key : AppSettings::closingOrder()) {
    EXPECT_EQ(read.text(key), written.text(key))
        << QString::fromUtf16(AppSettings::definition(key).name).toStdString();
  }
}

// An empty LaserX is not an integer, so writeAll() writes the default "1500" in its place.
TEST(AppSettings, NonIntegerOffsetWritesItsDefault) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  AppSettings s;
  s.setText(Key::LaserX, QString());
  {
    SettingsStore store(path);
    s.writeAll(store);
  }
  EXPECT_EQ(SettingsStore(path).readString(QStringLiteral("PRINT"), QStringLiteral("LaserX")),
            QStringLiteral("1500"));
}

}  // namespace

// Keys their own commands read straight from the file: an absent key, or one
// that is not an integer, reads as its default.
TEST(AppSettings, StoredKeysReadTheirDefaultWhenAbsent) {
  // Each case: the file, whether PanelShow is stored, and what PanelShow and DirectAccept read.
  struct Case {
    QByteArray file;
    bool panelShowStored;
    bool panelShow;
    bool directAccept;
  };
  // An empty file stores nothing, giving PanelShow false and DirectAccept true; values that are
  // not integers still count as stored but read as the default.
  const Case cases[] = {
      {"", false, false, true},
      {"[PRINT]\r\nPanelShow=1\r\nDirectAccept=0\r\n", true, true, false},
      {"[PRINT]\r\nPanelShow=oui\r\nDirectAccept=x\r\n", true, false, true},
  };
  for (const Case &c : cases) {
    TempHome home;
    const QString path = home.path() + QStringLiteral("/t.ini");
    TempHome::writeFile(path, c.file);
    const SettingsStore store(path);
    EXPECT_EQ(AppSettings::isStored(store, Key::PanelShow), c.panelShowStored) << c.file.constData();
    EXPECT_EQ(AppSettings::storedBoolean(store, Key::PanelShow), c.panelShow) << c.file.constData();
    EXPECT_EQ(AppSettings::storedBoolean(store, Key::DirectAccept), c.directAccept) << c.file.constData();
  }
}

TEST(AppSettings, StoredKeysAreWrittenUnderTheirSection) {
  TempHome home;
  const QString path = home.path() + QStringLiteral("/t.ini");
  {
    SettingsStore store(path);
    // Keys are written in call order under their section, into a file that did not exist before.
    AppSettings::storeBoolean(store, Key::DirectAccept, false);
    AppSettings::storeBoolean(store, Key::PanelShow, true);
    ASSERT_TRUE(store.close());
  }
  EXPECT_EQ(TempHome::readFile(path), QByteArray("[PRINT]\r\nDirectAccept=0\r\nPanelShow=1\r\n"));
  const SettingsStore store(path);
  // storedInteger() takes its default from the caller: Back is absent from this file, so 7 comes
  // back.
  EXPECT_EQ(AppSettings::storedInteger(store, Key::Back, 7), 7);
}
