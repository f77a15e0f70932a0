#pragma once

#include <QObject>

#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeEditor;
class ChequeFaceView;
class QActionGroup;
class QMenu;

// The date entries of the options menu: the date style ("Format date"), the
// mini calendar and the current week.
class DateCommands : public QObject {
  Q_OBJECT
 public:
  // Adds the entries to optionsMenu, the stored style checked.
  DateCommands(AppSettings &settings, const MainWindowServices &services, ChequeEditor &editor,
               ChequeFaceView &face, QMenu *optionsMenu, QObject *parent);

 private:
  void addStyleEntries(QMenu *optionsMenu);
  void showDateStyle();

  AppSettings &m_settings;
  MainWindowServices m_services;
  ChequeEditor &m_editor;
  ChequeFaceView &m_face;
  QActionGroup *m_styleActions = nullptr;
};
