#pragma once

#include <QObject>

#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeFaceView;
class FoldOutPanel;
class QMenu;
class QWidget;

// The print pages of the fold-out area: the two offset pages, made when first
// shown, the signature and the slanted mention with their previews on the
// face, each with its entry in the options menu.
class PrintPages : public QObject {
  Q_OBJECT
 public:
  PrintPages(AppSettings &settings, const MainWindowServices &services, FoldOutPanel &panel,
             ChequeFaceView &face, QMenu *optionsMenu, QObject *parent);

  QWidget *signaturePage() const { return m_signaturePage; }

 private:
  void addPages(ChequeFaceView &face);
  void addMenuEntries(QMenu *optionsMenu);

  AppSettings &m_settings;
  MainWindowServices m_services;
  FoldOutPanel &m_panel;
  QWidget *m_advancedPage = nullptr;
  QWidget *m_signaturePage = nullptr;
  QWidget *m_mentionPage = nullptr;
};
