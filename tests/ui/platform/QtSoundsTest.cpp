#include <gtest/gtest.h>

#include "support/TempHome.h"
#include "ui/platform/QtPorts.h"

namespace {

// An installation without its "Wav" folder, or with a file that is no sound:
// the program stays silent and goes on.
TEST(QtSounds, AMissingOrBrokenSoundFileIsSilent) {
  TempHome home;
  TempHome::writeFile(home.folders().sound(QStringLiteral("Son003.wav")), "pas un son");
  QtSounds sounds(home.folders());
  for (const Sound sound : {Sound::Son002, Sound::Son003, Sound::Son007, Sound::Son010}) sounds.play(sound);
  sounds.stop();
  SUCCEED();
}

}  // namespace
