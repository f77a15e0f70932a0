#pragma once

#include <QDialog>
#include <QStyledItemDelegate>
#include <array>
#include <optional>

#include "lists/RecordLists.h"

class FieldEdit;
class Prompts;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QToolButton;
class Sounds;

// Rows of a record list's drop-down: white, the selected row in the tab's
// colour with white text.
class RecordRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  RecordRowDelegate(QColor selection, QObject *parent);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  QColor m_selection;
};

// The window of one record list (recurring payments or encashment profiles),
// with its three tabs "Choisir", "Ajouter" and "Supprimer". The list is read
// from its file when the window is made and written back whenever it closes.
// After the window closed, chosen() holds the record the user chose, if any.
class RecordListWindow : public QDialog {
  Q_OBJECT
 public:
  enum Tab { ChooseTab, AddTab, DeleteTab };

  // One tab that picks a record: its titles, the two boxes that follow the
  // titles, and its button.
  struct Picker {
    QComboBox *titles = nullptr;
    std::array<QComboBox *, 2> boxes{};
    QPushButton *button = nullptr;
    QColor boxBackground;
    QColor boxText;
  };

  RecordListWindow(RecordListKind kind, QString filePath, Sounds &sounds, Prompts &prompts,
                   bool threeDecimals, QWidget *parent = nullptr);

  std::optional<ListRecord> chosen() const { return m_chosen; }
  const RecordList &list() const { return m_list; }
  // Why an existing file could not be read; empty when it was (or is absent).
  QString loadError() const { return m_loadError; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QWidget *buildPickerTab(Picker &picker, QColor selection, const QString &buttonText);
  QWidget *buildAddTab();
  void fillPickers();
  void pick(Picker &picker, int row);
  void resetPicker(Picker &picker);
  void tabChanged(int index);
  void chooseRecord();
  void addRecord();
  void deleteRecord();
  bool addEditKey(int column, QKeyEvent *event);
  bool amountKey(QKeyEvent *event);
  void enableAddButton();
  void save();

  RecordListKind m_kind;
  QString m_filePath;
  Sounds &m_sounds;
  Prompts &m_prompts;
  bool m_threeDecimals;
  RecordList m_list;
  std::optional<ListRecord> m_chosen;
  QString m_loadError;
  bool m_saved = false;

  QTabWidget *m_tabs = nullptr;
  Picker m_choose;
  Picker m_delete;
  QCheckBox *m_direct = nullptr;
  std::array<FieldEdit *, 3> m_addEdits{};
  QPushButton *m_addButton = nullptr;
  std::array<QToolButton *, 3> m_helpButtons{};
};

// Opens the window of a record list over parent and returns the record the
// user chose, if any.
std::optional<ListRecord> chooseFromRecordList(RecordListKind kind, const QString &filePath, Sounds &sounds,
                                               Prompts &prompts, bool threeDecimals, QWidget *parent);
