#pragma once

#include <QObject>

#include "amount/FrontFaceFonts.h"
#include "settings/AppSettings.h"
#include "ui/main/MainWindowServices.h"

class ChequeEditor;
class ChequeFacePanel;
class FoldOutPanel;
class FormatCommands;
class QMenu;
class QBoxLayout;
class QVBoxLayout;
class QWidget;
class StubPanel;

// The pages of the fold-out area bound to the settings: currency labels,
// decimal modes, the currency equivalent, the front-face fonts, the tag mode,
// and the print pages (offsets, signature, slanted mention, top stub). Every
// change is kept in the settings at once and shown on the face.
class SettingsPages : public QObject {
  Q_OBJECT
 public:
  SettingsPages(AppSettings &settings, const MainWindowServices &services, FrontFaceFonts &fonts,
                ChequeEditor &editor, FormatCommands &formats, FoldOutPanel &panel, ChequeFacePanel *face,
                QMenu *optionsMenu, QWidget *window);

  // The settings onto the face.
  void showSettings();
  // The pages to the settings, each when it is made.
  void bind();
  // The top stub above the face, its arrows in the band under it.
  StubPanel *addStubPanel(QVBoxLayout *layout, QBoxLayout *bottomBand);
  void addPrintPages();

  QWidget *advancedPage() const { return m_advancedPage; }
  QWidget *signaturePage() const { return m_signaturePage; }
  QWidget *mentionPage() const { return m_mentionPage; }

 signals:
  void stubIncludedChanged(bool included);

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
  ChequeFacePanel *m_face;
  QMenu *m_optionsMenu;
  QWidget *m_window;
  StubPanel *m_stub = nullptr;
  QWidget *m_advancedPage = nullptr;
  QWidget *m_signaturePage = nullptr;
  QWidget *m_mentionPage = nullptr;
};
