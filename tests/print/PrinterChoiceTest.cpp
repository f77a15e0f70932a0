/*
 * Tests how a remembered printer is found again among installed printers, how a choice is stored
 * in AppSettings, how the printer listing is written and read back, and the user-facing texts and
 * settings command. printerToUse looks first by name, then by position, then falls back to the
 * default; rememberPrinterAt and the settings round trip feed it.
 */
#include <gtest/gtest.h>

#include "print/PrinterChoice.h"
#include "settings/AppSettings.h"

namespace {

const QStringList kTwo{QStringLiteral("Bureau"), QStringLiteral("Laser")};
const QStringList kThree{QStringLiteral("Atelier"), QStringLiteral("Bureau"), QStringLiteral("Laser")};

// The name finds the remembered printer wherever the list now puts it; the
// position serves only without a name; a printer that is gone gives way to
// the default one, and the notice names both.
TEST(PrinterChoice, TheRememberedPrinterIsFoundByNameThenByPosition) {
  struct Case {
    const char *name;
    RememberedPrinter remembered;
    QStringList installed;
    QString defaultPrinter;
    QString expected;
    QStringList notice;  // parts of the notice; none: no notice
  };
  const QString bureau = QStringLiteral("Bureau"), laser = QStringLiteral("Laser");
  // A position not a number falls back to the default. A default that is not installed ("?") falls
  // back to the first printer. With nothing installed the name is empty, and a notice about the
  // PDF appears only when a name had been remembered.
  const std::vector<Case> cases = {
      {"name, printer added before it", {laser, QStringLiteral("1")}, kThree, bureau, laser, {}},
      {"position alone (older settings)", {{}, QStringLiteral("1")}, kTwo, bureau, laser, {}},
      {"the read default 0 is the first of the list", {{}, QStringLiteral("0")}, kTwo, laser, bureau, {}},
      {"no memory: the default printer", {{}, {}}, kTwo, laser, laser, {}},
      {"name gone",
       {QStringLiteral("Ancienne"), QStringLiteral("1")},
       kTwo,
       laser,
       laser,
       {QStringLiteral("« Ancienne »"), QStringLiteral("par défaut « Laser »")}},
      {"position gone",
       {{}, QStringLiteral("7")},
       kTwo,
       bureau,
       bureau,
       {QStringLiteral("en position 7"), QStringLiteral("« Bureau »")}},
      {"position not a number",
       {{}, QStringLiteral("x")},
       kTwo,
       bureau,
       bureau,
       {QStringLiteral("« Bureau »")}},
      {"no printer at all", {{}, QStringLiteral("0")}, {}, {}, {}, {}},
      {"name gone, no printer left",
       {laser, QStringLiteral("0")},
       {},
       {},
       {},
       {QStringLiteral("« Laser »"), QStringLiteral("format PDF")}},
      {"default unknown: the first one",
       {QStringLiteral("Ancienne"), {}},
       kTwo,
       QStringLiteral("?"),
       bureau,
       {QStringLiteral("« Bureau »")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const PrinterInUse use = printerToUse(c.remembered, c.installed, c.defaultPrinter);
    EXPECT_EQ(use.name, c.expected);
    EXPECT_EQ(use.notice.isEmpty(), c.notice.isEmpty()) << use.notice.toStdString();
    for (const QString &part : c.notice) EXPECT_TRUE(use.notice.contains(part)) << use.notice.toStdString();
  }
}

// Index 2 of kThree is Laser, so both the name and the position "2" are stored.
TEST(PrinterChoice, AChosenPrinterIsRememberedByNameAndPosition) {
  AppSettings settings;
  rememberPrinterAt(kThree, 2).toSettings(settings);
  EXPECT_EQ(settings.text(Key::PrinterName), QStringLiteral("Laser"));
  EXPECT_EQ(settings.text(Key::PrinterIndex), QStringLiteral("2"));
  EXPECT_EQ(RememberedPrinter::fromSettings(settings).name, QStringLiteral("Laser"));

  // Past the 100 positions that two characters hold, the name alone remembers it.
  QStringList many;
  for (int n = 0; n < 120; ++n) many.append(QStringLiteral("P%1").arg(n));
  // Position 110 needs three characters, so the index is left empty.
  const RememberedPrinter far = rememberPrinterAt(many, 110);
  EXPECT_EQ(far.name, QStringLiteral("P110"));
  EXPECT_TRUE(far.index.isEmpty());
  far.toSettings(settings);
  // An empty index does not overwrite the stored one, so the stale "2" from before stays. Lookup
  // still finds P110 because the name is tried before the position.
  EXPECT_EQ(settings.text(Key::PrinterIndex), QStringLiteral("2"));
  EXPECT_EQ(printerToUse(RememberedPrinter::fromSettings(settings), many, QString()).name,
            QStringLiteral("P110"));
}

// A printer system with a fixed list and default, whose details are always empty, so the listing
// can be built without real printers.
class ListedSystem final : public PrinterSystem {
 public:
  ListedSystem(QStringList names, QString defaultName)
      : m_names(std::move(names)), m_default(std::move(defaultName)) {}
  QStringList printerNames() const override { return m_names; }
  QString defaultPrinterName() const override { return m_default; }
  PrinterDetails details(const QString &) const override { return {}; }

 private:
  QStringList m_names;
  QString m_default;
};

// The listing of "ondrevo-cli imprimantes" reads back as the list it was made of.
TEST(PrinterChoice, TheListingOfThePrintersReadsBack) {
  // Each printer takes one line, the default marked with "* " and the others indented by two
  // spaces. A default not in the list, or an empty one, marks no line, and an empty list gives an
  // empty listing. Parsing must give back the same names and default.
  const struct {
    QStringList names;
    QString defaultName;
    QString listing;
  } cases[] = {
      {kThree, QStringLiteral("Bureau"), QStringLiteral("  Atelier\n* Bureau\n  Laser\n")},
      {kTwo, QString(), QStringLiteral("  Bureau\n  Laser\n")},
      {{QStringLiteral("Seule")}, QStringLiteral("Seule"), QStringLiteral("* Seule\n")},
      {{}, QString(), QString()},
  };
  for (const auto &c : cases) {
    const QString listing = printersListing(ListedSystem(c.names, c.defaultName));
    EXPECT_EQ(listing, c.listing);
    const ListedPrinters back = parsePrintersListing(listing);
    EXPECT_EQ(back.names, c.names);
    EXPECT_EQ(back.defaultName, c.defaultName);
  }
}

TEST(PrinterChoice, Texts) {
  // The argument is a zero-based position, so 1 is shown as position 2.
  EXPECT_EQ(
      printerRememberedText(1),
      QStringLiteral("Votre imprimante en position 2 de liste est mémorisée.\r\n\r\nA chaque session "
                     "d'Ondrevo, cette imprimante\r\nsera AUTOMATIQUEMENT sélectionnée.\r\n\r\nEn quittant "
                     "Ondrevo, votre imprimante par\r\ndéfaut, sera exactement la même qu'auparavant."));
  EXPECT_EQ(printerButtonHint(QStringLiteral("Laser")),
            QStringLiteral("Imprimante mémorisée : Laser      CTRL + I"));
  EXPECT_EQ(printButtonHint(QStringLiteral("Laser")),
            QStringLiteral(
                "Imprimer avec Laser, le chèque d'un clic sur ce bouton, ou bien du raccourci : CTRL + P"));
  EXPECT_EQ(rememberedPrinterLabel(QStringLiteral("Laser"), 600),
            QStringLiteral("Imprimante mémorisée : Laser (600 DPI)"));
  // The listed resolutions come out joined as "300, 600 DPI", and a duplex value of true is shown
  // as "oui".
  PrinterDetails d{QStringLiteral("Laser"),
                   QStringLiteral("Laser du bureau"),
                   QStringLiteral("Étage 2"),
                   QStringLiteral("HP LaserJet"),
                   QStringLiteral("prête"),
                   {300, 600},
                   true,
                   QStringLiteral("A4")};
  const QString details = printerDetailsText(d, 600);
  for (const char *part : {"Nom : Laser", "Description : Laser du bureau", "Emplacement : Étage 2",
                           "Marque et modèle : HP LaserJet", "État : prête", "Résolutions : 300, 600 DPI",
                           "Recto verso : oui", "Papier par défaut : A4"}) {
    EXPECT_TRUE(details.contains(QString::fromUtf8(part))) << part;
  }
}

TEST(PrinterChoice, TheSystemSettingsOpenInTheToolElseInTheBrowser) {
  // A given tool path is run as it is; with none, xdg-open opens the local CUPS web page for the
  // printer, its space encoded as %20.
  const PrinterSettingsCommand tool = printerSettingsCommand(
      QStringLiteral("Laser Bureau"), QStringLiteral("/usr/bin/system-config-printer"));
  EXPECT_EQ(tool.program, QStringLiteral("/usr/bin/system-config-printer"));
  const PrinterSettingsCommand browser = printerSettingsCommand(QStringLiteral("Laser Bureau"), QString());
  EXPECT_EQ(browser.program, QStringLiteral("xdg-open"));
  EXPECT_EQ(browser.arguments, QStringList{QStringLiteral("http://localhost:631/printers/Laser%20Bureau")});
}

}  // namespace
