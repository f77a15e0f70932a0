#pragma once

#include <QLabel>

class QListWidget;

// The yellow one-line zone of the restore window. It takes only what is
// dragged from its own file list, and holds one path at a time.
class BackupDropZone : public QLabel {
  Q_OBJECT
 public:
  BackupDropZone(QListWidget *source, QWidget *parent = nullptr);

  QString path() const { return m_path; }
  void setPath(const QString &path);

 signals:
  void pathChanged();

 protected:
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  bool acceptsFrom(const QDropEvent *event) const;

  QListWidget *m_source;
  QString m_path;
};
