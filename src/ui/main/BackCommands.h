#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "formats/FormatId.h"
#include "print/ChequeBackSettings.h"
#include "print/PrintJob.h"
#include "print/PrintTarget.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class BackOptionsPage;
class BackPanel;
class BuiltOnShow;
class ChequeFacePanel;
class FoldOutPanel;
class FormatSelector;
class PrintPages;
class QAction;
class QMenu;
class QToolButton;
class QVBoxLayout;
class QWidget;
class StubPanel;

// The back of the cheque in the main window: turning the cheque over (F2,
// F3, the toggle, the buttons), the back of the current format and account
// loaded when it shows and saved when the front comes back, when the format
// or account changes and at closing; the lines, the logos, the "Dos chèque"
// page, and printing the back. Also the template page of the Central
// placement from the options menu.
class BackCommands : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    ChequeFacePanel *face = nullptr;
    StubPanel *stub = nullptr;
    FoldOutPanel *foldOut = nullptr;
    std::function<void(bool)> enableShortcuts;   // the bank shortcut buttons answer or not
    std::function<void(bool)> enableBankChoice;  // the "Banques" button answers or not
    PrintPages *printPages = nullptr;            // the "Dos chèque" page goes before its signature
    QVBoxLayout *centralLayout = nullptr;        // the back panel goes after the face
    QMenu *optionsMenu = nullptr;                // gets the entries that turn the cheque
    QMenu *placementMenu = nullptr;              // shown from the print button and pictures
    std::function<PrintTarget()> printTarget;
    std::function<void(const PrintOutcome &, const PrintTarget &)> report;
    std::function<bool()> interfaceReady;
  };
  // Asks the user for a picture file; empty when cancelled.
  using ChoosePicture = std::function<QString(QWidget *parent, const QString &title, const QString &folder,
                                              const QString &filter)>;

  // Adds the "Dos chèque" page, the button that turns the face, the menu
  // entries and their keys; the panel itself is made when first shown.
  BackCommands(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
               Parts parts, QWidget *window);

  void setPictureChooser(ChoosePicture chooser) { m_choosePicture = std::move(chooser); }

  // The panel and its page, made at their first use rather than at start.
  BackPanel *panel();
  BackOptionsPage *page();
  bool backShown() const;

  void showBack();
  void showFront();
  void turnOver();
  void openLogo(LogoEnd end);
  void removeLogo(LogoEnd end);
  // "Imprimer" of the back, after its question.
  void printBack();
  // "Imprimer le gabarit d'impression centrale", after its question.
  void printCentralTemplatePage();
  // The back of the slot shown, when it holds something; at closing too.
  void saveBack();
  // The format or account changed: a back on show follows it.
  void followCurrentSlot();
  // The print key pressed while the face is hidden: prints the back on show.
  void printKeyPressed();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Slot {
    FormatId format;
    int account;
    bool operator==(const Slot &) const = default;
  };
  void buildPanel();
  void bindPanel();
  void addFrontTurnButton();
  void addMenuEntries(QMenu *optionsMenu);
  std::optional<Slot> currentSlot() const;
  void loadBack();
  void setSwitchesEnabled(bool enabled);
  void lineEdited();
  void chooseProfile();
  void showPrintControls();
  void refreshLogo(LogoEnd end, bool reportMissing);
  void placeLogo(LogoEnd end);
  void updateLogoEntries();
  void showHelp();
  QString &logoPath(LogoEnd end) { return end == LogoEnd::Top ? m_topPath : m_bottomPath; }

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  Parts m_parts;
  QWidget *m_window;
  BackPanel *m_panel = nullptr;
  BuiltOnShow *m_pageTab = nullptr;  // the "Dos chèque" tab, holding the page once made
  BackOptionsPage *m_page = nullptr;
  QToolButton *m_frontTurnButton = nullptr;
  ChoosePicture m_choosePicture;
  std::optional<Slot> m_loaded;  // the slot whose back the panel holds
  QString m_topPath;
  QString m_bottomPath;
  bool m_content = false;  // a line was edited under a chosen format
  bool m_printing = false;
  bool m_cancelRequested = false;
};
