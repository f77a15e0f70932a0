#pragma once

#include <QObject>
#include <functional>

#include "lists/KeptLists.h"
#include "lists/ListTexts.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeEditor;
class ChequeFaceView;
class ListDropDown;
class QAction;
class QMenu;
class QWidget;

// The kept beneficiaries and amounts on the main window: the cheque's context
// menu, the two drop-downs that fill the fields, additions from the cheque,
// the list windows, imports and emptying. The lists are the window's, read
// from the settings file when one of these first needs them and written at
// closing.
class ListCommands : public QObject {
  Q_OBJECT
 public:
  // Asks for the file to import; empty when cancelled.
  using FileChooser = std::function<QString(ListKind)>;

  ListCommands(KeptLists &lists, AppSettings &settings, const MainWindowServices &services,
               ChequeEditor &editor, ChequeFaceView &face, QWidget *window);

  // The cheque's context menu; other commands append their entries after the lists'.
  QMenu *contextMenu() const { return m_menu; }
  // The five amount-list entries, for the amount field's own menu.
  void addAmountEntries(QMenu *menu);
  void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

  ListDropDown *beneficiaryDropDown() { return dropDown(ListKind::Beneficiaries); }
  ListDropDown *amountDropDown() { return dropDown(ListKind::Amounts); }

  void showList(ListKind kind);
  void addFromCheque(ListKind kind);
  void manageList(ListKind kind);
  void importList(ListKind kind);
  void emptyList(ListKind kind);
  // The recurring payments window; a chosen record fills the beneficiary and the amount.
  void chooseRecurringPayment();

 private:
  void buildMenu();
  ListDropDown *dropDown(ListKind kind);
  void addEntries(QMenu *menu, ListKind kind);
  void enableEntries();
  QString beneficiaryToAdd() const;
  bool muted() const;

  KeptLists &m_lists;
  AppSettings &m_settings;
  MainWindowServices m_services;
  ChequeEditor &m_editor;
  ChequeFaceView &m_face;
  QWidget *m_window;
  QMenu *m_menu = nullptr;
  ListDropDown *m_beneficiaryList = nullptr;
  ListDropDown *m_amountList = nullptr;
  FileChooser m_chooseFile;
};
