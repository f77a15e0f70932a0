#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

// Keyboard mnemonics ("&" before a letter) given to captions that have none,
// so that every button, field caption and menu entry is reached by Alt and a
// key, and no key is used twice among what shows at the same time. Captions
// written with a mnemonic keep it.
namespace Mnemonics {

// The key of a caption's mnemonic, in capitals; null when it has none.
QChar keyOf(const QString &caption);

// A caption as it reads: its mnemonic's "&" left out, "&&" shown as "&".
QString plain(const QString &caption);

// The captions, each without a mnemonic given one on a key that neither
// taken nor another caption uses: the first letter of a word, then any
// letter, then a digit. A caption with no key left stays as it is.
QStringList assigned(const QStringList &captions, const QString &taken = {});

// Every entry of a menu.
void keepIn(QMenu *menu);
// A window's menu bar, buttons and captions of fields (labels with a buddy),
// each page of a stack sharing the keys of what shows around it; and its menus.
void keepIn(QWidget *window);

}  // namespace Mnemonics

// Keeps mnemonics in every window and menu of the program as they show or
// change, while it lives.
class MnemonicKeeper : public QObject {
 public:
  explicit MnemonicKeeper(QObject *parent = nullptr);
  ~MnemonicKeeper() override;
  MnemonicKeeper(const MnemonicKeeper &) = delete;
  MnemonicKeeper &operator=(const MnemonicKeeper &) = delete;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};
