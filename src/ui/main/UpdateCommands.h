#pragma once

#include <QObject>
#include <QUrl>
#include <optional>

#include "accessories/VersionCheck.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class QAction;
class QToolBar;
class QToolButton;
class QWidget;

// The new-version check at the first activation of the main window: the
// version file is fetched without blocking the window, the caption tells the
// answer for a moment, and a newer version shows the toolbar button that opens
// its notice.
class UpdateCommands : public QObject {
  Q_OBJECT
 public:
  UpdateCommands(const AppSettings &settings, const MainWindowServices &services, QWidget *window,
                 QString caption, QToolBar *toolBar);

  // Whether the check asks a server: an update address is set, and allowed.
  static bool checkWillRun(const AppSettings &settings, const MainWindowServices &services);
  // Starts the check; with no update server set, the caption comes back at once.
  void check();
  bool newVersionOffered() const;
  // The notice of the newer version ("Service de mises à jour").
  void showNotice();

 signals:
  // The check is over and the caption is back.
  void finished();

 private:
  void answer(const QUrl &server, const HttpReply &reply);
  void show(VersionCheck::Outcome outcome);
  void restoreCaption();

  const AppSettings &m_settings;
  MainWindowServices m_services;
  QWidget *m_window;
  QString m_caption;
  QToolButton *m_button;
  QAction *m_separator;
  QAction *m_buttonAction;
  std::optional<VersionCheck::News> m_news;
};
