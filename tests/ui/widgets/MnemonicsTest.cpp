/*
 * Checks how Mnemonics gives each caption a shortcut key marked by a single "&", with "&&" read as
 * a literal ampersand. A table of caption lists is fed to assigned, and a real dialog with a
 * stacked widget shows through keepIn how pages share keys with the widgets around them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/widgets/Mnemonics.h"

namespace {

// Captions go in with the keys in taken already used; expected holds the marked result.
struct KeyCase {
  const char *name;
  QStringList captions;
  QString taken;
  QStringList expected;
};

// Reads UTF-8 so accented captions such as "É" survive.
QStringList list(std::initializer_list<const char *> texts) {
  QStringList result;
  for (const char *text : texts) result.append(QString::fromUtf8(text));
  return result;
}

TEST(Mnemonics, KeysAreGivenOnceEach) {
  // "Imprimer" skips I, already written in "&Imprimante", and takes m; "e 2" gets the digit
  // because e counts as the taken E while É stays distinct.
  const KeyCase cases[] = {
      {"first letters of words",
       list({"Ouvrir", "Fermer le fichier"}),
       {},
       list({"&Ouvrir", "&Fermer le fichier"})},
      {"a written key is kept and not given again",
       list({"Imprimer", "&Imprimante"}),
       {},
       list({"I&mprimer", "&Imprimante"})},
      {"keys taken around", list({"Valider"}), QStringLiteral("V"), list({"V&alider"})},
      {"an \"&&\" is no key", list({"A&&B", "Adresse"}), {}, list({"&A&&B", "A&dresse"})},
      {"accented letters and digits when letters run out",
       list({"É", "E", "e 2"}),
       {},
       list({"&É", "&E", "e &2"})},
      {"a caption with no key left stays", list({"X", "X", "?"}), {}, list({"&X", "X", "?"})},
      // The first takes A, the second has only A: the first moves to B.
      {"a key moves to free one", list({"AB", "A"}), {}, list({"A&B", "&A"})},
  };
  for (const KeyCase &c : cases) {
    // Streaming the name identifies the failing row.
    EXPECT_EQ(Mnemonics::assigned(c.captions, c.taken), c.expected) << c.name;
  }
}

TEST(Mnemonics, PlainAndKey) {
  // é after the single "&" comes back upper-cased as É; with only "&&" there is no key.
  EXPECT_EQ(Mnemonics::plain(QStringLiteral("Cr&édit && Cie")), QStringLiteral("Crédit & Cie"));
  EXPECT_EQ(Mnemonics::keyOf(QStringLiteral("Cr&édit && Cie")), QChar(u'É'));
  EXPECT_TRUE(Mnemonics::keyOf(QStringLiteral("A && B")).isNull());
}

// Buttons and field captions of a window: the pages of a stack share the keys
// of what shows around them, not each other's; keys given are matched again
// when a caption changes.
TEST(Mnemonics, AWindowAndItsPages) {
  QDialog window;
  auto *layout = new QVBoxLayout(&window);
  auto *ok = new QPushButton(QStringLiteral("Valider"));
  layout->addWidget(ok);
  auto *stack = new QStackedWidget;
  layout->addWidget(stack);
  auto *first = new QPushButton(QStringLiteral("Voir"));
  auto *second = new QWidget;
  auto *caption = new QLabel(QStringLiteral("Vitesse"), second);
  caption->setBuddy(new QLineEdit(second));
  stack->addWidget(first);
  stack->addWidget(second);
  // ok takes V, so neither page may use it, yet both pages pick independently: o for Voir, i for
  // Vitesse.
  Mnemonics::keepIn(&window);
  EXPECT_EQ(ok->text(), QStringLiteral("&Valider"));
  EXPECT_EQ(first->text(), QStringLiteral("V&oir"));
  EXPECT_EQ(caption->text(), QStringLiteral("V&itesse"));

  ok->setText(QStringLiteral("Ignorer"));
  // Ignorer now takes I, which frees V for Vitesse.
  Mnemonics::keepIn(&window);
  EXPECT_EQ(ok->text(), QStringLiteral("&Ignorer"));
  EXPECT_EQ(caption->text(), QStringLiteral("&Vitesse"));
}

}  // namespace
