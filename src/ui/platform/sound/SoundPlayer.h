#pragma once

#include <QString>

// Plays the program's sound files. It is made by the sound module, the only
// part of the program that links the multimedia libraries, so that they are
// loaded with the first sound rather than at every start.
class SoundPlayer {
 public:
  SoundPlayer() = default;
  SoundPlayer(const SoundPlayer &) = delete;
  SoundPlayer &operator=(const SoundPlayer &) = delete;
  virtual ~SoundPlayer() = default;

  // Plays a WAVE file; the same file played again starts over.
  virtual void play(const QString &path) = 0;
  // Stops every sound playing.
  virtual void stop() = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CreateSoundPlayer = SoundPlayer *();
inline constexpr char kCreateSoundPlayerSymbol[] = "ondrevoCreateSoundPlayer";
