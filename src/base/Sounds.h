#pragma once

#include <QString>

#include "base/UserMessage.h"

// The program's sounds (files of the install folder's "Wav" folder) and the
// system's beeps. Playing is asynchronous; no sound device is not an error.

QString soundFileName(Sound sound);  // "Son002.wav"

class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void play(Sound sound) = 0;
  virtual void beep(Beep kind) = 0;
  virtual void stop() {}
};

// Plays a sound unless the user switched the program's sounds off (setting "Wav").
inline void playUnlessMuted(Sounds &sounds, bool muted, Sound sound) {
  if (!muted) sounds.play(sound);
}
