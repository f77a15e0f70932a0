#pragma once

#include <QObject>
#include <QPointer>

#include "formats/BankFormat.h"
#include "ui/main/MainWindowServices.h"

class AdaptableNamesPage;
class AdjustmentPages;
class AppSettings;
class FoldOutPanel;
class FormatCommands;
class FormatLayouts;
class FormatSelector;
class OptionsPanel;
class QAction;
class QMenu;
class QWidget;

// Adjusting the formats in the fold-out panel: the letter pages and the page
// of every format, whose fields move the face's fields at once, their reset,
// the naming of the adaptable formats, and the panel opened on the current
// format ("Réglage des champs d'impression") and following later selections.
class AdjustmentCommands : public QObject {
  Q_OBJECT
 public:
  // Adds "Réglage des champs d'impression" to optionsMenu and shows the
  // layouts and labels read at start on the pages.
  AdjustmentCommands(AppSettings &settings, const MainWindowServices &services, FormatSelector &formats,
                     FormatLayouts &layouts, FormatCommands &formatCommands, FoldOutPanel &foldOut,
                     OptionsPanel *optionsPanel, QMenu *optionsMenu, QWidget *window);
  ~AdjustmentCommands() override;

  // The labels of the adaptable formats as their fields show them, validated
  // or not; the stored ones until the names page is made.
  AdaptableLabels labels() const;
  // Opens the panel on the current format's page (the home entry keeps the page shown).
  void openOnCurrentFormat();
  // A format's layout changed elsewhere: its page and the face follow.
  void showLayoutOf(FormatId id);

 signals:
  // The alignment button of a format's page.
  void alignmentRequested(FormatId id);

 private:
  // The names page of the adaptable formats, made when its letter page is.
  AdaptableNamesPage *namesPage();
  void addMenuEntry(QMenu *optionsMenu);
  void showSettings();
  void parameterChanged(FormatId id, int parameter, int value);
  void reset(FormatId id);
  void labelValidated(FormatId id, const QString &label);
  void follow(FormatId id);

  AppSettings &m_settings;
  MainWindowServices m_services;
  FormatSelector &m_formats;
  FormatLayouts &m_layouts;
  FormatCommands &m_formatCommands;
  FoldOutPanel &m_foldOut;
  QWidget *m_window;
  QPointer<AdaptableNamesPage> m_names;  // see namesPage()
  AdaptableLabels m_storedLabels;
  AdjustmentPages *m_pages;
  QAction *m_menuEntry = nullptr;
};
