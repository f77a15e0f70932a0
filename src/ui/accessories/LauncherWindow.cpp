/*
 * A dialog that keeps the path and the display name of each launcher in the settings file. The
 * constructor builds one row per launcher number, then load() fills every row from the Path
 * section. Choosing a path goes through m_chooseFile, which starts as the file dialog and can be
 * swapped. Erasing a path asks first and deletes its key at once. Everything else is written in
 * one pass by writeOnClose(), which done() runs on every way of closing. nameChanged reports an
 * erased name as empty and each non-empty name that is written.
 */
#include "ui/accessories/LauncherWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "accessories/Launchers.h"
#include "base/Prompts.h"
#include "base/Sounds.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

// Number 1 gives "premier" and any other number gives "second"; every row's captions and tooltips
// use this word.
QString ordinal(int number) {
  return number == 1 ? LauncherWindow::tr("premier") : LauncherWindow::tr("second");
}

// An empty start opens the dialog in the home folder; otherwise it opens at the path already shown
// in the row.
QString chooseWithDialog(QWidget *parent, const QString &start) {
  const QString folder = start.isEmpty() ? QDir::homePath() : start;
  // "Tous les fichiers" comes first in the filter string, so it is the filter selected when the
  // dialog opens.
  return QFileDialog::getOpenFileName(
      parent, LauncherWindow::tr("Chercher..."), folder,
      LauncherWindow::tr("Tous les fichiers (*);;Fichier tableur (*.ods *.xls *.xlsx *.sdc);;"
                         "Fichier page Web (*.htm *.html)"));
}

// Builds the "X" eraser button of a row; the parent widget owns it, and the caller connects its
// click.
QToolButton *eraser(const QString &name, const QString &accessibleName, const QString &hint,
                    QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(QStringLiteral("X"));
  button->setAccessibleName(accessibleName);
  button->setToolTip(hint);
  return button;
}

}  // namespace

LauncherWindow::LauncherWindow(QString settingsFile, Prompts &prompts, Sounds &sounds, bool muted,
                               QWidget *parent)
    : QDialog(parent),
      m_settingsFile(std::move(settingsFile)),
      m_prompts(prompts),
      m_sounds(sounds),
      m_muted(muted),
      m_chooseFile(chooseWithDialog) {
  setObjectName(QStringLiteral("TLiensProgrLance"));
  setWindowTitle(tr("Programmes à mémoriser pour ensuite lancer..."));
  auto *layout = new QVBoxLayout(this);
  auto *title = new QLabel(tr("Chemin des programmes à mémoriser"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  for (int number = 1; number <= Launchers::Count; ++number) buildRow(layout, number);
  auto *help = new QToolButton(this);
  help->setObjectName(QStringLiteral("BtnAideInterfaceLancProgr"));
  help->setText(QStringLiteral("?"));
  help->setAccessibleName(tr("Aide"));
  help->setToolTip(tr("Aide de cette interface de mémorisation de programmes à lancer..."));
  connect(help, &QToolButton::clicked, this, &LauncherWindow::showHelp);
  layout->addWidget(help, 0, Qt::AlignRight);
  // The fixed size is taken only after every row and the help button are in the layout, so it
  // covers all of them.
  setFixedSize(sizeHint());
  // load() must come after buildRow, because it writes into the row widgets that buildRow creates.
  load();
}

void LauncherWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The base event runs first, then the window is centred again on its parent each time it is
  // shown.
  centreOnWindowOf(this, parentWidget());
}

void LauncherWindow::buildRow(QVBoxLayout *layout, int number) {
  const QString which = ordinal(number);
  // row() counts from 1, so number 1 uses m_rows[0] and number 2 uses m_rows[1].
  Row &r = row(number);
  layout->addWidget(new QLabel(tr("Chemin complet du %1 programme à mémoriser :").arg(which), this));
  r.path = new QLabel(this);
  r.path->setObjectName(QStringLiteral("LabelChemin%1").arg(number));
  r.path->setFixedWidth(520);
  r.path->setAlignment(Qt::AlignCenter);
  r.path->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
  auto *find = new QPushButton(tr("Chercher..."), this);
  find->setObjectName(QStringLiteral("BtnChemin%1").arg(number));
  find->setToolTip(tr("Chercher le chemin de votre %1 programme à mémoriser...").arg(which));
  find->setAccessibleName(tr("Chercher le %1 programme").arg(which));
  // Without this, Enter typed in a name field could press "Chercher..." and open the file dialog.
  find->setAutoDefault(false);
  // Each lambda captures its own number, so each row's buttons act only on that row.
  connect(find, &QPushButton::clicked, this, [this, number] { choosePath(number); });
  QToolButton *pathEraser =
      eraser(QStringLiteral("GommeProgr%1").arg(number), tr("Effacer le chemin du %1 programme").arg(which),
             tr("Gomme pour effacer le chemin du %1 programme à lancer...").arg(which), this);
  connect(pathEraser, &QToolButton::clicked, this, [this, number] { erasePath(number); });
  auto *pathRow = new QHBoxLayout;
  pathRow->addWidget(r.path, 1);
  pathRow->addWidget(find);
  pathRow->addWidget(pathEraser);
  layout->addLayout(pathRow);

  auto *nameCaption = new QLabel(tr("Nommer ce %1 programme à mémoriser :").arg(which), this);
  layout->addWidget(nameCaption);
  r.name = new QLineEdit(this);
  nameCaption->setBuddy(r.name);
  r.name->setObjectName(QStringLiteral("EditProgrName%1").arg(number));
  r.name->setToolTip(
      tr("Inscrire ici le nom du %1 programme à lancer ; ici son nom sera visible...").arg(which));
  QToolButton *nameEraser =
      eraser(QStringLiteral("GommeProgrName%1").arg(number), tr("Effacer le nom du %1 programme").arg(which),
             tr("Gomme pour effacer le nom du %1 programme à lancer...").arg(which), this);
  connect(nameEraser, &QToolButton::clicked, this, [this, number] { eraseName(number); });
  auto *nameRow = new QHBoxLayout;
  nameRow->addWidget(r.name, 1);
  nameRow->addWidget(nameEraser);
  layout->addLayout(nameRow);
}

void LauncherWindow::load() {
  const SettingsStore store(m_settingsFile);
  for (int number = 1; number <= Launchers::Count; ++number) {
    // The path and the name are both read from the Path section, under keys that depend on the
    // launcher number.
    row(number).path->setText(store.readString(SettingSections::Path, Launchers::pathKey(number)));
    row(number).name->setText(store.readString(SettingSections::Path, Launchers::nameKey(number)));
  }
}

void LauncherWindow::choosePath(int number) {
  Row &r = row(number);
  // The chooser starts from the path already shown, so a second search opens near the first
  // choice.
  const QString chosen = m_chooseFile(this, r.path->text());
  // A cancelled choice leaves the row as it was and shows no message.
  if (chosen.isEmpty()) return;
  // The path is stored made absolute and cleaned: "/home/u/../u/app" becomes "/home/u/app". It
  // reaches the settings file only when the window closes.
  r.path->setText(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
  m_prompts.information(QStringLiteral("Ondrevo"),
                        tr("Le chemin de ce %1 programme à lancer est enregistré.").arg(ordinal(number)));
}

void LauncherWindow::erasePath(int number) {
  Row &r = row(number);
  // An empty path has no key to delete, so nothing is asked.
  if (r.path->text().isEmpty()) return;
  // The default answer is No, so pressing Enter keeps the path.
  if (m_prompts.message(tr("Effacer ?"), tr("Désirez-vous vraiment effacer ce chemin de lancement ?"),
                        PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No) != PromptAnswer::Yes)
    return;
  // Both fields are cleared, but only the path key is deleted; the stored name stays until a new
  // name is written.
  r.path->clear();
  r.name->clear();
  playUnlessMuted(m_sounds, m_muted, Sound::Son003);
  SettingsStore store(m_settingsFile);
  store.deleteKey(SettingSections::Path, Launchers::pathKey(number));
  if (!store.close()) m_prompts.error(QStringLiteral("Ondrevo"), store.error());
}

void LauncherWindow::eraseName(int number) {
  // Only the field and the signal change here. An empty name is never written, so the stored name
  // stays in the file.
  row(number).name->clear();
  emit nameChanged(number, QString());
}

void LauncherWindow::done(int result) {
  // accept, reject and Escape all end in done(), so the rows are written however the window
  // closes.
  writeOnClose();
  QDialog::done(result);
}

// Empty values are not written: a stored name stays until it is replaced.
void LauncherWindow::writeOnClose() {
  // A second call to done() does not write the rows again.
  if (m_written) return;
  m_written = true;
  SettingsStore store(m_settingsFile);
  for (int number = 1; number <= Launchers::Count; ++number) {
    const Row &r = row(number);
    if (!r.path->text().isEmpty())
      store.writeString(SettingSections::Path, Launchers::pathKey(number), r.path->text());
    // The name is trimmed before it is checked and written: "  Tableur " is stored as "Tableur".
    const QString name = r.name->text().trimmed();
    if (!name.isEmpty()) {
      store.writeString(SettingSections::Path, Launchers::nameKey(number), name);
      // Only names that are written are reported; an empty name sends no signal here.
      emit nameChanged(number, name);
    }
  }
  if (!store.close()) m_prompts.error(QStringLiteral("Ondrevo"), store.error());
}

void LauncherWindow::showHelp() {
  m_prompts.information(
      QStringLiteral("Ondrevo"),
      tr("   PRINCIPE DE FONCTIONNEMENT\r\n\r\n-  Cliquez sur \"Chercher\" afin de chercher et mémoriser "
         "le programme\r\n    souhaité. Ce programme pourra ensuite être lancé directement en\r\n"
         "    interface principale.\r\n\r\n-  Il est conseillé de nommer ce programme sur la ligne prévue "
         "à\r\n    cet effet. Ce sera très pratique pour vous repérer.\r\n\r\n"
         "-  Ensuite en interface principale, un clic sur un bouton invisible\r\n"
         "    situé au bas et à droite (en marge), vous permettra de lancer\r\n"
         "    directement le programme choisi."));
}
