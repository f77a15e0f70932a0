#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "ui/platform/QtTranslations.h"

namespace {

// The texts of a field's own context menu, without their mnemonics.
QStringList contextMenuTexts() {
  QLineEdit field(QStringLiteral("Dupont"));
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction *action : menu->actions()) {
    if (!action->isSeparator()) texts.append(action->text().remove(u'&').section(u'\t', 0, 0));
  }
  return texts;
}

// Removes the translator again, so that each test starts in English.
struct InstalledTranslator {
  QTranslator *translator;
  ~InstalledTranslator() {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
};

TEST(QtTranslations, ContextMenusAndPrintDialogsSpeakFrench) {
  const InstalledTranslator installed{installQtTranslations(qtTranslationsFolder())};
  ASSERT_NE(installed.translator, nullptr)
      << "qtbase_fr missing from " << qtTranslationsFolder().toStdString();
  const QStringList texts = contextMenuTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Copier"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Coller"))) << texts.join(u'|').toStdString();
  EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
            QStringLiteral("Aperçu avant impression"));
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimer"));
}

// A folder without the catalogue: nothing is installed, the texts stay in
// English and nothing stops.
TEST(QtTranslations, MissingCatalogueLeavesQtInEnglish) {
  const QTemporaryDir empty;
  const InstalledTranslator installed{installQtTranslations(empty.path())};
  EXPECT_EQ(installed.translator, nullptr);
  EXPECT_TRUE(contextMenuTexts().contains(QStringLiteral("Copy")));
}

}  // namespace
