#pragma once

#include <QDialog>

#include "lists/ListTexts.h"

class FieldEdit;
class Prompts;
class QComboBox;
class QPushButton;
class Sounds;

// The window that edits one kept list ("Gestion liste de bénéficiaires",
// "Gestion liste de sommes"): an entry box whose text is added to the list,
// and the list itself, sorted, from which an entry can be deleted. The
// amounts' box takes amounts only. list() is the kept list as the window
// leaves it; Escape closes.
class ListDialog : public QDialog {
  Q_OBJECT
 public:
  ListDialog(ListKind kind, const QStringList &list, Sounds &sounds, Prompts &prompts,
             QWidget *parent = nullptr);

  QStringList list() const { return m_list; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addEntry();
  void deleteEntry();
  void showEntries(const QStringList &sorted);
  bool amountKey(QKeyEvent *event);
  void checkAmount();

  ListKind m_kind;
  QStringList m_list;
  Sounds &m_sounds;
  Prompts &m_prompts;
  FieldEdit *m_entry = nullptr;
  QComboBox *m_entries = nullptr;
  QPushButton *m_add = nullptr;
  QPushButton *m_delete = nullptr;
};
