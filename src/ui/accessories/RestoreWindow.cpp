/*
 * A dialog for choosing and restoring a settings backup from the user folder. fillList shows one
 * item per backup and keeps its full path in Qt::UserRole. A path gets into the yellow
 * BackupDropZone by a drag from the list, a double-click or "Choisir ce fichier". zoneChanged
 * enables the properties link, the reading link and the validation button only while the zone
 * holds a path. A header shows the backup named by the BakIni key, with a lamp that blinks by
 * rescheduling itself on the Clock. validate confirms the choice, runs BackupFlow::restore, shows
 * every message it returns and accepts only when the restore succeeded. Rename and delete in the
 * context menu refill the list and empty the zone if it held the file they changed.
 */
#include "ui/accessories/RestoreWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "accessories/BackupFlow.h"
#include "accessories/HelpFiles.h"
#include "accessories/SettingsBackups.h"
#include "base/AtomicFile.h"
#include "base/Clock.h"
#include "base/FrenchCount.h"
#include "base/Prompts.h"
#include "base/Shell.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/accessories/BackupDropZone.h"
#include "ui/platform/TellUser.h"

namespace {

// The one title used by the warning and the error messages of the read-only view.
QString readTitle() {
  return RestoreWindow::tr("Consultation d'un fichier de sauvegarde...");
}

// A flat, underlined, blue button with a hand cursor, so that it looks like a link. It turns gray
// when disabled, which is how zoneChanged shows that no file is chosen.
QPushButton *linkButton(const QString &name, const QString &text, QWidget *parent) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: blue; text-decoration: underline; border: none; }"
                     "QPushButton:disabled { color: gray; }"));
  return button;
}

QString helpText() {
  return RestoreWindow::tr(
      "   PRINCIPE DE FONCTIONNEMENT\r\n\r\n1. Choisissez le fichier de sauvegarde souhaité, à être "
      "restauré.\r\n\r\n"
      "2. Maintenez un clic gauche dessus, à l'aide de  votre souris.\r\n"
      "    En même temps : déplacer ce fichier, jusqu'en zone jaune.\r\n"
      "    A ce moment précis ; relâcher le doigt du clic gauche.\r\n"
      "    (Ou bien : double-cliquez sur ce fichier, ou cliquez sur \"Choisir ce fichier\".)\r\n\r\n"
      "3. Son chemin entier sera alors inscrit en cette zone jaune.\r\n\r\n"
      "4. Vérifiez que cela correspond effectivement à votre choix.\r\n"
      "    Sinon, n'hésitez pas et recommencez cette manipulation.\r\n\r\n"
      "5. Enfin, cliquez sur le bouton de validation situé tout au bas.\r\n\r\n"
      "-  Le fichier choisi ne sera pas supprimé ; il restera toujours présent.\r\n\r\n"
      "-  Le nom du fichier sera mémorisé et visible en haut de cette interface.\r\n"
      "   (Un petit clignotant indiquera cette information)\r\n\r\n"
      "-  Cette option de sauvegarde, peut recevoir un nombre illimité de\r\n"
      "    fichiers, toujours disponibles à être restaurés automatiquement.\r\n\r\n"
      "-  Vous pouvez, à l'aide d'un clic droite ; renommer ou bien\r\n"
      "    effacer un fichier, sous cette même interface de restauration.\r\n\r\n"
      "-  Lors d'une prochaine sauvegarde ; ce numéro de fichier sera recréé.\r\n\r\n"
      "-  ATTENTION : ne surtout pas changer l'extension \".bak\" !!!");
}

// The lamp switches every 250 ms, so one full lit-and-dark cycle takes 500 ms.
constexpr int kBlinkMilliseconds = 250;

}  // namespace

RestoreWindow::RestoreWindow(Folders folders, Prompts &prompts, Shell &shell, const Clock &clock,
                             QWidget *parent)
    : QDialog(parent), m_folders(std::move(folders)), m_prompts(prompts), m_shell(shell), m_clock(clock) {
  setObjectName(QStringLiteral("TRestauration"));
  setWindowTitle(tr("Restauration non exclusive..."));
  auto *layout = new QVBoxLayout(this);
  auto *title = new QLabel(tr("Gestion de la restauration de fichiers de configuration"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  buildIndicator(layout);
  layout->addWidget(
      new QLabel(tr("Effectuez un glissé-déposé du fichier de votre choix, dans la zone jaune"), this));

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("FileListBox"));
  m_list->setAccessibleName(tr("Fichiers de sauvegarde"));
  m_list->setDragEnabled(true);
  m_list->setDragDropMode(QAbstractItemView::DragOnly);
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(m_list);
  // The list is filled before the drop zone exists; the zone is then given this list.
  fillList();
  connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { chooseSelected(); });
  auto *menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("ppmFichiers"));
  menu->addAction(tr("Renommer ce fichier..."), this, &RestoreWindow::renameSelected)
      ->setObjectName(QStringLiteral("ItemRenommer"));
  menu->addAction(tr("Supprimer ce fichier..."), this, &RestoreWindow::deleteSelected)
      ->setObjectName(QStringLiteral("ItemSupprimer"));
  connect(m_list, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &pos) {
    // The menu opens only when the right click falls on an item. The position is in viewport
    // coordinates, so it is mapped from the viewport, not from the list.
    if (m_list->itemAt(pos)) menu->popup(m_list->viewport()->mapToGlobal(pos));
  });

  auto *choose = new QPushButton(tr("Choisir ce fichier"), this);
  choose->setObjectName(QStringLiteral("BtnChoisir"));
  choose->setToolTip(tr("Inscrire en zone jaune le fichier sélectionné (ou double-cliquez dessus)"));
  connect(choose, &QPushButton::clicked, this, &RestoreWindow::chooseSelected);
  m_zone = new BackupDropZone(m_list, this);
  auto *zoneRow = new QHBoxLayout;
  zoneRow->addWidget(m_zone, 1);
  zoneRow->addWidget(choose);
  layout->addLayout(zoneRow);
  connect(m_zone, &BackupDropZone::pathChanged, this, &RestoreWindow::zoneChanged);

  m_properties =
      linkButton(QStringLiteral("LinkProprietes"), tr("Consulter  les propriétés de ce fichier"), this);
  m_reading = linkButton(QStringLiteral("LinkLecture"), tr("Ouverture et lecture de ce fichier"), this);
  connect(m_properties, &QPushButton::clicked, this, &RestoreWindow::showProperties);
  connect(m_reading, &QPushButton::clicked, this, &RestoreWindow::showReadOnly);
  auto *links = new QHBoxLayout;
  links->addWidget(m_properties);
  links->addStretch(1);
  links->addWidget(m_reading);
  layout->addLayout(links);

  m_validate = new QPushButton(tr("Validation de la restauration du fichier choisi"), this);
  m_validate->setObjectName(QStringLiteral("BtnValidRestauration"));
  m_validate->setAutoDefault(false);
  connect(m_validate, &QPushButton::clicked, this, &RestoreWindow::validate);
  auto *help = new QToolButton(this);
  help->setObjectName(QStringLiteral("BtnAideRestauration"));
  help->setText(QStringLiteral("?"));
  help->setToolTip(tr("Aide de cette interface de restauration à choix multiple"));
  help->setAccessibleName(tr("Aide"));
  connect(help, &QToolButton::clicked, this, &RestoreWindow::showHelp);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(m_validate, 1);
  bottom->addWidget(help);
  layout->addLayout(bottom);
  // Sets the links and the validation button to match the zone's path as it is when the window
  // opens.
  zoneChanged();
  // Wider when a larger font needs it.
  setFixedWidth(std::max(520, minimumSizeHint().width()));
}

void RestoreWindow::buildIndicator(QVBoxLayout *layout) {
  const SettingsStore store(m_folders.settingsFile());
  // The section and the key come from the BakIni definition as UTF-16 and are turned into
  // QStrings.
  const QString section = QString::fromUtf16(AppSettings::definition(Key::BakIni).section);
  const QString key = QString::fromUtf16(AppSettings::definition(Key::BakIni).name);
  const bool named = store.keyExists(section, key);
  auto *row = new QHBoxLayout;
  auto *indicator = new QLabel(
      tr("Fichier restauré en cours : ") + (named ? store.readString(section, key) : tr(" < Non affecté>")),
      this);
  indicator->setObjectName(QStringLiteral("LabelBakIni"));
  m_lamp = new QLabel(this);
  m_lamp->setObjectName(QStringLiteral("ShapeLamp"));
  m_lamp->setFixedSize(12, 12);
  // The lamp shows, and starts blinking, only when the settings file names a restored backup;
  // otherwise it stays hidden.
  m_lamp->setVisible(named);
  // Lit first, so the first blink 250 ms later makes it dark.
  lightLamp(true);
  if (named) m_clock.runAfter(kBlinkMilliseconds, this, [this] { blink(); });
  row->addWidget(indicator);
  row->addWidget(m_lamp);
  row->addStretch(1);
  layout->addLayout(row);
}

void RestoreWindow::lightLamp(bool lit) {
  // The state is kept in the "lit" property, which blink() reads back to flip it. The 6 px radius
  // on a 12x12 label makes a round lamp.
  m_lamp->setProperty("lit", lit);
  m_lamp->setStyleSheet(QStringLiteral("QLabel { border-radius: 6px; background: %1; }")
                            .arg(lit ? QStringLiteral("lime") : QStringLiteral("black")));
}

void RestoreWindow::blink() {
  // Each call flips the lamp and schedules the next call, so the lamp keeps blinking with no timer
  // object of its own.
  lightLamp(!m_lamp->property("lit").toBool());
  m_clock.runAfter(kBlinkMilliseconds, this, [this] { blink(); });
}

void RestoreWindow::fillList() {
  // Clearing first lets the list be refilled after a rename or a delete without keeping stale
  // items.
  m_list->clear();
  for (const QString &name : SettingsBackups::backupNames(m_folders.user)) {
    auto *item = new QListWidgetItem(name, m_list);
    // The item shows the file name, and the full path in the user folder goes with it to the zone.
    item->setData(Qt::UserRole, m_folders.inUser(name));
  }
}

QString RestoreWindow::selectedName() const {
  const QListWidgetItem *item = m_list->currentItem();
  // Empty when no item is current; the rename and delete handlers then do nothing.
  return item ? item->text() : QString();
}

void RestoreWindow::chooseSelected() {
  // With no current item the zone keeps its path.
  if (const QListWidgetItem *item = m_list->currentItem())
    m_zone->setPath(item->data(Qt::UserRole).toString());
}

void RestoreWindow::zoneChanged() {
  const bool chosen = !m_zone->path().isEmpty();
  m_properties->setEnabled(chosen);
  m_reading->setEnabled(chosen);
  m_validate->setEnabled(chosen);
}

void RestoreWindow::showProperties() {
  const QFileInfo file(m_zone->path());
  // The zone's path can point to a file that was removed since it was chosen; in that case an
  // error is shown instead of properties.
  if (!file.isFile()) {
    m_prompts.error(BackupFlow::title(), tr("Le fichier suivant est introuvable :\r\n") + file.filePath());
    return;
  }
  // The size and the date use French formats: 1234 bytes shows as "1 234" with the thousands
  // grouped, followed by the singular or plural word for the count.
  const QLocale french(QLocale::French, QLocale::France);
  m_prompts.information(
      tr("Propriétés de ") + file.fileName(),
      tr("Nom : %1\r\nDossier : %2\r\nTaille : %3 %4\r\nModifié le : %5")
          .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), french.toString(file.size()),
               FrenchCount::agreeing(file.size(), tr("octet"), tr("octets")),
               french.toString(file.lastModified(), tr("d MMMM yyyy 'à' HH:mm:ss"))));
}

// The backup is shown through a read-only copy in the temporary folder, so
// that an editor cannot change the backup itself.
void RestoreWindow::showReadOnly() {
  const QString source = m_zone->path();
  const QString name = QFileInfo(source).fileName();
  // The warning is shown before the copy is made, even if the copy then fails.
  m_prompts.information(readTitle(),
                        tr("  MISE EN GARDE\r\n\r\n  Toute modification apportée à ce fichier \"") + name +
                            tr("\", peut\r\n  nuire gravement, au bon fonctionnement d'Ondrevo.\r\n\r\n"
                               "  Vous pouvez consulter ce fichier, mais sans le modifier."));
  // The temporary folder is created if it is missing, so the copy has somewhere to go.
  QDir().mkpath(m_folders.temp);
  // "x.bak" is copied as "x.bak (lecture seule).txt" in the temporary folder.
  const QString copy = QDir(m_folders.temp).filePath(name + tr(" (lecture seule).txt"));
  const FileWrite written = copyFileAtomically(source, copy);
  if (!written.ok) {
    m_prompts.error(readTitle(),
                    tr("Le fichier \"") + name + tr("\" n'a pas pu être lu : ") + written.reason + u'.');
    return;
  }
  // The copy is made read-only for owner, group and others before it is opened.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  // If no program can open the copy, the user is told so.
  if (!m_shell.openDocument(copy)) m_prompts.error(readTitle(), HelpFiles::noEditorMessage(copy));
}

void RestoreWindow::validate() {
  // Only the file name is passed on: the restore looks it up through m_folders, not through the
  // full path in the zone.
  const QString name = QFileInfo(m_zone->path()).fileName().trimmed();
  // An empty zone or a refused confirmation ends here with nothing changed.
  if (name.isEmpty() || !BackupFlow::confirmRestore(confirmThrough(m_prompts), name)) return;
  const ToldResult restored = BackupFlow::restore(m_folders, name);
  // Every message from the restore is shown, whether or not it succeeded.
  for (const UserMessage &m : restored.messages) m_prompts.message(m.title, m.text, m.icon);
  if (!restored.ok) return;
  // Recorded for restoredBackup() before the window closes; on failure it stays empty and the
  // window stays open.
  m_restored = name;
  accept();
}

void RestoreWindow::renameSelected() {
  const QString name = selectedName();
  if (name.isEmpty()) return;
  // The input starts with the current name; an empty optional means the user cancelled.
  const std::optional<QString> newName =
      m_prompts.input(BackupFlow::title(), tr("Nouveau nom du fichier \"%1\" :").arg(name), name);
  // A name that is the same after trimming counts as no change, and nothing is renamed.
  if (!newName || newName->trimmed() == name) return;
  const SettingsBackups::Outcome renamed = SettingsBackups::renameBackup(m_folders.inUser(name), *newName);
  if (!renamed.ok) {
    m_prompts.error(BackupFlow::title(),
                    tr("Le fichier \"") + name + tr("\" n'a pas été renommé : ") + renamed.reason + u'.');
    return;
  }
  // The old path no longer exists after the rename, so the zone is emptied if it pointed there,
  // which also disables its buttons.
  if (m_zone->path() == m_folders.inUser(name)) m_zone->setPath({});
  fillList();
}

void RestoreWindow::deleteSelected() {
  const QString name = selectedName();
  // Nothing is deleted without a selection and a confirmed question.
  if (name.isEmpty() ||
      !m_prompts.confirm(BackupFlow::title(),
                         tr("Désirez-vous vraiment supprimer le fichier \"") + name + QStringLiteral("\" ?")))
    return;
  const SettingsBackups::Outcome deleted = SettingsBackups::deleteBackup(m_folders.inUser(name));
  if (!deleted.ok) {
    m_prompts.error(BackupFlow::title(),
                    tr("Le fichier \"") + name + tr("\" n'a pas été supprimé : ") + deleted.reason + u'.');
    return;
  }
  // As with a rename, the zone is emptied if it held the deleted file, then the list is rebuilt.
  if (m_zone->path() == m_folders.inUser(name)) m_zone->setPath({});
  fillList();
}

void RestoreWindow::showHelp() {
  m_prompts.information(QStringLiteral("Ondrevo"), helpText());
}
