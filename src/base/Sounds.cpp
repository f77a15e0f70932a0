/*
 * Maps each sound to its file name in the Wav folder.
 */
#include "base/Sounds.h"

QString soundFileName(Sound sound) {
  switch (sound) {
    case Sound::Son002:
      return QStringLiteral("Son002.wav");
    case Sound::Son003:
      return QStringLiteral("Son003.wav");
    case Sound::Son005:
      return QStringLiteral("Son005.wav");
    case Sound::Son006:
      return QStringLiteral("Son006.wav");
    case Sound::Son007:
      return QStringLiteral("Son007.wav");
    case Sound::Son008:
      return QStringLiteral("Son008.wav");
    case Sound::Son009:
      return QStringLiteral("Son009.wav");
    case Sound::Son010:
      return QStringLiteral("Son010.wav");
  }
  // Reached only for a value that is none of the enumerators, which gets an empty name.
  return {};
}
