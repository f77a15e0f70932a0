#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class AppSettings;

// What the print system tells of one printer.
struct PrinterDetails {
  QString name;
  QString description;
  QString location;
  QString makeAndModel;
  QString state;  // French
  QList<int> resolutions;
  bool duplex = false;
  QString defaultPaper;
};

// The printers of the system, as the printer choice and the print commands
// see them. Qt implements it with the print system; tests with a fake list.
class PrinterSystem {
 public:
  virtual ~PrinterSystem() = default;
  virtual QStringList printerNames() const = 0;
  // Empty when the system has no default printer.
  virtual QString defaultPrinterName() const = 0;
  virtual PrinterDetails details(const QString &name) const = 0;
};

// The printers in a text, one a line, the default one marked "* " and the
// others indented alike ("ondrevo-cli imprimantes"), and read back.
struct ListedPrinters {
  QStringList names;
  QString defaultName;
};
QString printersListing(const PrinterSystem &printers);
QString printersListing(const ListedPrinters &printers);
ListedPrinters parsePrintersListing(QStringView listing);

// The printer remembered for the next runs: "PrinterName" and "PrinterIndex"
// of section "PRINT". The name wins; the position in the system's list
// serves only when no name is stored, as older settings files have it.
struct RememberedPrinter {
  QString name;
  QString index;  // position in the list as text, at most 2 characters

  static RememberedPrinter fromSettings(const AppSettings &settings);
  void toSettings(AppSettings &settings) const;
};

struct PrinterInUse {
  QString name;    // empty: the system's default printer, or a PDF file without any printer
  QString notice;  // French, when the remembered printer is gone
};

// The printer a run starts with.
PrinterInUse printerToUse(const RememberedPrinter &remembered, const QStringList &installed,
                          const QString &defaultPrinter);

// The printer at a position of the list, remembered by name and position.
RememberedPrinter rememberPrinterAt(const QStringList &installed, int position);

// The message after a printer was chosen in the list (position from 0).
QString printerRememberedText(int position);
// The help text of the printer choice window.
QString printerChoiceHelpText();
// The printer's details, one per line, as the print system gives them.
QString printerDetailsText(const PrinterDetails &details, int printingResolution);

// "Imprimante mémorisée : " + name + " (600 DPI)"
QString rememberedPrinterLabel(const QString &name, int dpi);
// "Imprimante mémorisée : recherche…", until the print system tells it.
QString printerSearchLabel();
// The print system has not answered in time.
QString printSystemSilentText();
// The hints of the toolbar printer button and of the print button.
QString printerButtonHint(const QString &name);
QString printButtonHint(const QString &name);

// The program and arguments that open the system's printer settings: the
// installed printer tool (its path, empty when none), else the print
// server's page of the printer in the browser.
struct PrinterSettingsCommand {
  QString program;
  QStringList arguments;
};
PrinterSettingsCommand printerSettingsCommand(const QString &printer, const QString &printerTool);
