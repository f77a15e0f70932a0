/*
 * A label that shows one backup path, filled by dragging an entry from its source list or by
 * setPath(). Drag enter, move and drop all pass through acceptsFrom(), and a drop takes the list's
 * current item rather than the dragged data. Each new path is announced to assistive tools and
 * signalled by pathChanged().
 */
#include "ui/accessories/BackupDropZone.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QListWidget>

#include "ui/widgets/DrawnAccessible.h"

BackupDropZone::BackupDropZone(QListWidget *source, QWidget *parent) : QLabel(parent), m_source(source) {
  setObjectName(QStringLiteral("EditDropZone"));
  setAcceptDrops(true);
  setMinimumHeight(22);
  // untranslated: style sheet
  setStyleSheet(
      QStringLiteral("QLabel { background: yellow; color: black; border: 1px solid gray; padding: 2px; }"));
  // "Choisir ce fichier" fills it from the keyboard; it reads as the file chosen.
  speakAs(this, [this] {
    return DrawnFacts{QAccessible::StaticText, tr("Sauvegarde choisie"),
                      tr("Fichier glissé depuis la liste ou inscrit par « Choisir ce fichier »"), text()};
  });
}

void BackupDropZone::setPath(const QString &path) {
  m_path = path;
  setText(QDir::toNativeSeparators(path));
  tellValueChanged(this);
  emit pathChanged();
}

bool BackupDropZone::acceptsFrom(const QDropEvent *event) const {
  // A drag from any other widget, or from another program where source() is null, is refused.
  return event->source() == m_source;
}

void BackupDropZone::dragEnterEvent(QDragEnterEvent *event) {
  if (acceptsFrom(event))
    event->acceptProposedAction();
  else
    event->ignore();
}

void BackupDropZone::dragMoveEvent(QDragMoveEvent *event) {
  if (acceptsFrom(event))
    event->acceptProposedAction();
  else
    event->ignore();
}

void BackupDropZone::dropEvent(QDropEvent *event) {
  if (!acceptsFrom(event)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  const QListWidgetItem *item = m_source->currentItem();
  // The path is held in the item's UserRole data; with no current item, the zone is set to an
  // empty path.
  const QString path = item ? item->data(Qt::UserRole).toString() : QString();
  setPath(path);
}
