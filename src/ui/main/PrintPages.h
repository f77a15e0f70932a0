#pragma once

#include <QObject>

#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeFaceView;
class FoldOutPanel;
class OptionsPanel;
class QMenu;
class QString;
class QWidget;

// The print pages of the fold-out area: the two offset pages, made when first
// shown, the signature and the slanted mention with their previews on the
// face, each with its entry in the options menu.
class PrintPages : public QObject {
  Q_OBJECT
 public:
  PrintPages(AppSettings &settings, const MainWindowServices &services, FoldOutPanel &panel,
             OptionsPanel &pages, ChequeFaceView &face, QMenu *optionsMenu, QObject *parent);

  // Puts page, with its tab's title, just before the signature page.
  void insertBeforeSignature(QWidget *page, const QString &title);
  // Whether the fold-out area is open on the signature page.
  bool signatureShown() const;

 private:
  void addPages(ChequeFaceView &face);
  void addMenuEntries(QMenu *optionsMenu);

  AppSettings &m_settings;
  MainWindowServices m_services;
  FoldOutPanel &m_panel;
  OptionsPanel &m_pages;
  QWidget *m_advancedPage = nullptr;
  QWidget *m_signaturePage = nullptr;
  QWidget *m_mentionPage = nullptr;
};
