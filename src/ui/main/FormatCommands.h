#pragma once

#include <QObject>
#include <functional>

#include "formats/BankFormat.h"
#include "formats/FormatId.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class ChequeEditor;
class ChequeFaceView;
class ClickableLabel;
class FormatLayouts;
class FormatMenu;
class FormatSelector;
class QBoxLayout;
class QToolBar;
class QToolButton;
class QWidget;
struct ChequeFaceGeometry;
struct FormatSelection;
struct FrontFaceFonts;
struct SelectionContext;

// Choosing the bank format: the formats menu and its button, the default
// bank chooser, the name of the current format under the face, and the face's
// fields placed and dressed with the fonts of the format chosen.
class FormatCommands : public QObject {
  Q_OBJECT
 public:
  // What a selection asks of the adjustment panel, which is built later.
  struct PanelQueries {
    // Whether the adjustment panel is open, for the follow-up of a selection.
    std::function<bool()> isOpen;
    // The labels of the adaptable formats as their fields show them,
    // validated or not; the stored ones without it.
    std::function<AdaptableLabels()> labels;
  };

  // Adds the "Banques" tool button to toolBar, with Ctrl+B, and puts
  // "Format en cours " and the current format's name, both opening the menu,
  // at the start of nameBand when there is one.
  FormatCommands(AppSettings &settings, const MainWindowServices &services, FormatSelector &formats,
                 const FormatLayouts &layouts, FrontFaceFonts &fonts, ChequeEditor &editor,
                 ChequeFaceView &face, QToolBar *toolBar, QBoxLayout *nameBand, PanelQueries panel,
                 QWidget *window);

  FormatMenu *menu() const { return m_menu; }
  // The "Banques" button answers or not (not while the back is shown).
  void setBankChoiceEnabled(bool enabled);
  // The name shown for the current format, as when an adaptable one is renamed.
  void showCurrentFormatName(const QString &name);

  // The format of the settings at start, or the designed face without one.
  void finishStartUp();
  void select(FormatId id);
  void chooseDefaultBank();
  // Places every field of the face for the current format and fits the words again.
  void placeFields();
  // The configured fonts on the face's fields.
  void applyFaceFonts();

 signals:
  // A selection changed the current account: the account band must follow.
  void accountsChanged();
  // The open adjustment panel follows a selection to the format's page (200 ms later).
  void adjustmentPageRequested(FormatId id);
  // The face's fields were placed for the current format.
  void fieldsPlaced();

 private:
  void addCommands(QToolBar *toolBar);
  AdaptableLabels labels() const;
  SelectionContext selectionContext() const;
  void applySelection(const FormatSelection &selection);
  void placeFace(const ChequeFaceGeometry &geometry);

  AppSettings &m_settings;
  MainWindowServices m_services;
  FormatSelector &m_formats;
  const FormatLayouts &m_layouts;
  FrontFaceFonts &m_fonts;
  ChequeEditor &m_editor;
  ChequeFaceView &m_face;
  QWidget *m_window;
  PanelQueries m_panel;
  FormatMenu *m_menu;
  QToolButton *m_bankButton = nullptr;
  ClickableLabel *m_caption;
  ClickableLabel *m_currentLabel;
};
