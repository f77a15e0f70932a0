// The sound module: the players of the sound files through QSoundEffect.
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "ui/platform/sound/SoundPlayer.h"

namespace {

// One effect per file, loaded at its first play and kept for the next.
class EffectPlayer final : public SoundPlayer {
 public:
  ~EffectPlayer() override { qDeleteAll(m_effects); }

  void play(const QString &path) override {
    QSoundEffect *effect = m_effects.value(path);
    if (!effect) {
      effect = new QSoundEffect;
      effect->setSource(QUrl::fromLocalFile(path));
      m_effects.insert(path, effect);
    }
    effect->play();
  }

  void stop() override {
    for (QSoundEffect *effect : std::as_const(m_effects)) effect->stop();
  }

 private:
  QHash<QString, QSoundEffect *> m_effects;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *ondrevoCreateSoundPlayer() {
  return new EffectPlayer;
}
