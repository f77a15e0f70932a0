#pragma once

#include <QObject>

#include "amount/FrontFaceFonts.h"
#include "settings/AppSettings.h"
#include "ui/main/MainWindowServices.h"

class ChequeEditor;
class ChequeFaceView;
class FoldOutPanel;
class FormatCommands;
class QAction;
class QMenu;
class QWidget;

// The pages of the fold-out area bound to the settings: currency labels,
// decimal modes, the currency equivalent, the front-face fonts, the tag mode,
// and the print pages (offsets, signature, slanted mention, top stub). Every
// change is kept in the settings at once and shown on the face.
class SettingsPages : public QObject {
  Q_OBJECT
 public:
  SettingsPages(AppSettings &settings, const MainWindowServices &services, FrontFaceFonts &fonts,
                ChequeEditor &editor, FormatCommands &formats, FoldOutPanel &panel, ChequeFaceView &face,
                QMenu *optionsMenu, QWidget *window);

  // The settings onto the face.
  void showSettings();
  // The pages to the settings, each when it is made; controlEntry is the
  // menu entry of the control page, disabled while the conversion page is open.
  void bind(QAction *controlEntry);
  void addPrintPages();

  QWidget *advancedPage() const { return m_advancedPage; }
  QWidget *signaturePage() const { return m_signaturePage; }
  QWidget *mentionPage() const { return m_mentionPage; }

 private:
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
  ChequeFaceView &m_face;
  QMenu *m_optionsMenu;
  QWidget *m_window;
  QWidget *m_advancedPage = nullptr;
  QWidget *m_signaturePage = nullptr;
  QWidget *m_mentionPage = nullptr;
};
