#pragma once

#include <QObject>

#include "cheque/ChequeRoad.h"
#include "series/SeriesDesk.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeEditor;
class ChequeFaceView;
class FormatSelector;
class PrintCommands;
class QMenu;
class QWidget;
class SeriesWindow;

// The series of cheques on the main window: the menu entry that opens the
// series window, and the desk its runs work on, the cheque on the face:
// a line fills its beneficiary and amount, "Valider" converts it, and the
// print command's road prints, journals and advances it.
class SeriesCommands : public QObject, public SeriesDesk {
  Q_OBJECT
 public:
  // Adds "Module de séries automatiques" to menu.
  SeriesCommands(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
                 const ChequeRoad &road, ChequeEditor &editor, PrintCommands &print, ChequeFaceView &face,
                 QMenu *menu, QWidget *window);

  // "Module de séries automatiques": the series window, modal; the face's
  // beneficiary and amount are emptied when it closes.
  void openSeriesWindow();
  // The "Veuillez patienter..." notice at each launch; on by default.
  void setWaitingNotice(bool on) { m_waitingNotice = on; }
  // The window while it is open, so that tests can drive it.
  SeriesWindow *seriesWindow() const { return m_window; }

  void fill(const SeriesLine &line) override;
  bool convert() override;
  [[nodiscard]] PrintOutcome print() override;
  QString unreadyReason() const override;
  ChequeRefusal chequeRefusal() const override;
  void clearJournalLine() override;

 signals:
  // The series window is open and can be driven.
  void seriesWindowShown();

 private:
  void afterClose();

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  const ChequeRoad &m_road;
  ChequeEditor &m_editor;
  PrintCommands &m_print;
  ChequeFaceView &m_face;
  QWidget *m_parent;
  SeriesWindow *m_window = nullptr;
  QString m_beneficiary;  // the series line's, what the journal records
  bool m_waitingNotice = true;
  // Printing without a missing picture was accepted while this series window is open.
  bool m_printWithoutMissing = false;
  int m_failedJobsBefore = 0;  // the failed print jobs counted when the window opened
};
