#pragma once

#include <QObject>

#include "amount/FrontFaceFonts.h"
#include "settings/AppSettings.h"
#include "ui/main/MainWindowServices.h"

class ChequeEditor;
class ChequeFaceView;
class FoldOutPanel;
class FormatCommands;
class OptionsPanel;
class QAction;
class QMenu;
class QWidget;

// The pages of the fold-out area bound to the settings: currency labels,
// decimal modes, the currency equivalent, the front-face fonts and the tag
// mode. Every change is kept in the settings at once and shown on the face.
class SettingsPages : public QObject {
  Q_OBJECT
 public:
  // The options menu, and its entry of the control page, disabled while the
  // conversion page is open.
  struct Menu {
    QMenu *options = nullptr;
    QAction *controlEntry = nullptr;
  };

  // Shows the settings on the face, and binds each page to the settings when
  // it is made.
  SettingsPages(AppSettings &settings, const MainWindowServices &services, FrontFaceFonts &fonts,
                ChequeEditor &editor, FormatCommands &formats, FoldOutPanel &panel, OptionsPanel &pages,
                ChequeFaceView &face, Menu menu, QWidget *window);

 private:
  void showSettings();
  void bind(QAction *controlEntry);
  void bindPreferencesPage();
  void bindControlPage();
  void bindConversionPage();
  void bindDefaultBeneficiary();
  void bindFontPage();
  void bindTagModes();
  void applyFontReaction(const FontConfigReaction &reaction);

  AppSettings &m_settings;
  MainWindowServices m_services;
  FrontFaceFonts &m_fonts;
  ChequeEditor &m_editor;
  FormatCommands &m_formats;
  FoldOutPanel &m_panel;
  OptionsPanel &m_pages;
  ChequeFaceView &m_face;
  QMenu *m_optionsMenu;
  QWidget *m_window;
};
