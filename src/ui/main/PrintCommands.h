#pragma once

#include <QObject>

#include "cheque/ChequeRoad.h"
#include "print/PrintTarget.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeEditor;
class ChequeFacePanel;
class FormatSelector;
class QAction;
class QMenu;
class QToolBar;
class QWidget;
class StubPanel;

// Printing the cheque on the face: the placement menu with the top stub and
// the preview, the print button and its shortcut, the print itself (validated
// once more, then printed, journalled and its number advanced through the road
// of one cheque), Escape to cancel a print under way, and the report.
class PrintCommands : public QObject {
  Q_OBJECT
 public:
  PrintCommands(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
                const ChequeRoad &road, ChequeEditor &editor, ChequeFacePanel *face, StubPanel *stub,
                QWidget *window);

  void addCommands(QToolBar *toolBar, QMenu *optionsMenu);
  QMenu *placementMenu() const { return m_placementMenu; }
  void showStubIncluded(bool included);

  // The print command: validate once more, then print at once.
  void printCheque();
  // The exact page the print command would send; nothing is journalled and no number advances.
  void previewCheque();
  // "Imprimer une page d'étalonnage du format": where each field of the current format prints.
  void printCalibration();
  // The page of the cheque on the face, as it prints now.
  ChequePrint chequePage();
  // Where a page goes now, and what the user is told of a print's outcome.
  PrintTarget printTarget() const;
  void report(const PrintOutcome &outcome, const PrintTarget &target);

 signals:
  // The cheque was printed and recorded: the accounts shown must follow.
  void accountsChanged();
  // A preview was asked for with no bank format chosen.
  void formatChooserRequested();
  // Ctrl+P while the front face is not on show.
  void printKeyOffFront();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildPlacementMenu();
  void popupAtPointer();

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  const ChequeRoad &m_road;
  ChequeEditor &m_editor;
  ChequeFacePanel *m_face;
  StubPanel *m_stub;
  QWidget *m_window;
  QMenu *m_placementMenu = nullptr;
  QAction *m_stubAction = nullptr;
  bool m_printing = false;
  bool m_cancelRequested = false;
};
