#include <gtest/gtest.h>

#include <QFile>

#include "TestPaths.h"
#include "support/FifoFeeder.h"
#include "support/TempHome.h"
#include "ui/platform/QtPorts.h"

namespace {

// Whether the multimedia libraries are in this process.
bool multimediaLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// An installation without its "Wav" folder, or with a file that is no sound:
// the program stays silent and goes on, without loading the sound module.
TEST(QtSounds, AMissingOrBrokenSoundFileIsSilent) {
  TempHome home;
  TempHome::writeFile(home.folders().sound(QStringLiteral("Son003.wav")), "pas un son");
  QtSounds sounds(home.folders());
  for (const Sound sound : {Sound::Son002, Sound::Son003, Sound::Son007, Sound::Son010}) sounds.play(sound);
  sounds.stop();
  EXPECT_FALSE(sounds.playerLoaded());
}

// A pipe in place of a sound file is refused at once: a key never waits on it,
// and nothing of it is played even when it would hand over a sound's header.
TEST(QtSounds, APipeInPlaceOfASoundIsSilent) {
  TempHome home;
  const QString path = home.folders().sound(QStringLiteral("Son007.wav"));
  TempHome::writeFile(path, "");
  QFile::remove(path);
  FifoFeeder pipe(path, QByteArray("RIFF\x24\0\0\0WAVE", 12));
  ASSERT_TRUE(pipe.made());
  QtSounds sounds(home.folders());
  sounds.play(Sound::Son007);
  EXPECT_FALSE(sounds.playerLoaded());
}

// The multimedia libraries come with the first sound played, not before.
TEST(QtSounds, TheSoundModuleLoadsWithTheFirstSound) {
  TempHome home;
  QFile wave(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/Wav/Son010.wav"));
  ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
  TempHome::writeFile(home.folders().sound(QStringLiteral("Son010.wav")), wave.readAll());
  QtSounds sounds(home.folders());
  sounds.stop();
  EXPECT_FALSE(multimediaLoaded());
  sounds.play(Sound::Son010);
  EXPECT_TRUE(sounds.playerLoaded());
  EXPECT_TRUE(multimediaLoaded());
  sounds.stop();
}

}  // namespace
