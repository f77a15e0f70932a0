#pragma once

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>

#include "accessories/BigDigits.h"
#include "settings/SettingsStore.h"
#include "ui/main/MainWindowServices.h"

class AppSettings;
class BigDigitsPage;
class BigDigitsWindow;
class BuiltOnShow;
class AccountBand;
class ChequeFacePanel;
class FoldOutPanel;
class QAction;
class QMenu;
class QWidget;

// The look of the program and its small companions: skins, the colours of the
// cheque face and its frame, the sounds switch, the tip of the day and the
// big-digits display of the amount with its fold-out page.
class AppearanceCommands : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    QWidget *window;
    ChequeFacePanel *face;
    FoldOutPanel *foldOut;
    QMenu *optionsMenu;
    AccountBand *accountBand;  // takes the face's colour
    QMenu *faceMenu;           // the face's context menu gets "Astuce du jour"
    QAction *soundsEntry;      // "Neutraliser ou replacer les ressources sonores"
    // The big digits' printer line, "Imprimante mémorisée : ..."; never waits
    // on the print system.
    std::function<QString()> printerLine;
  };
  // Shows the colours and the page values of the settings read.
  AppearanceCommands(AppSettings &settings, const MainWindowServices &services, const Parts &parts);

  // The dialogs, replaced in tests: a colour (none when cancelled), a skin file
  // (empty when cancelled), a big-digits font (none when cancelled).
  std::function<std::optional<QColor>(const QColor &initial, const QString &title)> chooseColour;
  std::function<QString(const QString &folder)> chooseSkinFile;
  std::function<std::optional<BigDigitsFont>(const BigDigitsFont &initial)> chooseBigDigitsFont;
  void applySkinAtStart();
  void openTipAtStart();

  bool skinActive() const { return m_skinActive; }
  void toggleSkin();
  void changeSkin();
  void customiseFaceColour();
  void resetFaceColour();
  void customiseFrameColour();
  void resetFrameColour();
  void switchSounds(bool off);
  void openTip();

  // The display is made, hidden, a while after the window has first painted,
  // so that the first amount typed only shows it.
  void prepareBigDigitsAfterFirstPaint();
  // The amount changed: the display shows it while it is switched on.
  void showAmount(const QString &amountText);
  // The printer in use changed, or became known: the display's line follows.
  void refreshPrinterLine();
  // Closing the program: the display closes first and keeps its place.
  void closeBigDigits();
  BigDigitsWindow *bigDigits() const { return m_bigDigits; }
  // The page of the big digits, made now when it was not yet.
  BigDigitsPage *bigDigitsPage() const;
  BigDigitsFont bigDigitsFont() const { return m_bigFont; }
  void configureBigDigitsFont();
  void resetBigDigitsFont();

 private:
  void buildMenu();
  void showSettings();
  void addTipEntry(QMenu *menu);
  void bindPage();
  int bigDigitsAlpha() const;
  bool applySkin(const QString &path);
  void useStyleSheet(const QString &styleSheet);
  void applyStoredSkin(bool atStart);
  void applyColours();
  void writeAtOnce(const std::function<void(SettingsStore &)> &write);
  void createBigDigits();
  void prepareBigDigits();
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Moves the display to `kept`, or away from the main window and its open panel.
  void placeBigDigits(std::optional<QPoint> kept);
  void toggleFoldOutFromDisplay();
  QString printerLine() const;

  AppSettings &m_settings;
  MainWindowServices m_services;
  Parts m_parts;
  BuiltOnShow *m_pageTab;  // holds the BigDigitsPage
  QAction *m_bigDigitsEntry = nullptr;
  BigDigitsWindow *m_bigDigits = nullptr;  // a child of the main window
  BigDigitsFont m_bigFont;
  bool m_skinActive = false;
};
