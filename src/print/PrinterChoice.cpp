/*
 * Turns the system's printers into a text listing and reads such a listing back, and decides which
 * printer a run starts with from the remembered name or list position. It also builds the French
 * messages, labels and hints of the printer choice, and the command that opens the system's
 * printer settings. A RememberedPrinter is read from and written to AppSettings. printerToUse then
 * matches it against the installed names and gives back a name, plus a notice when the remembered
 * printer is gone.
 */
#include "print/PrinterChoice.h"

#include <QCoreApplication>
#include <QUrl>

#include "print/PrintTarget.h"
#include "settings/AppSettings.h"

namespace {

// Both marks are two characters wide, so parsePrintersListing can strip the same width from every
// line, whether it names the default or not.
constexpr QStringView kDefaultMark = u"* ";
constexpr QStringView kOtherMark = u"  ";

}  // namespace

// The default name is asked only once, rather than once for each printer in the list.
QString printersListing(const PrinterSystem &printers) {
  const QString defaultName = printers.defaultPrinterName();
  return printersListing(ListedPrinters{printers.printerNames(), defaultName});
}

QString printersListing(const ListedPrinters &printers) {
  QString listing;
  for (const QString &name : printers.names) {
    // Example: names {"A", "B"} with default "B" give "  A\n* B\n"; when the default is empty, no
    // line gets the mark.
    listing += (name == printers.defaultName ? kDefaultMark : kOtherMark) + name + u'\n';
  }
  return listing;
}

// Empty lines are skipped. Every other line is a printer, its first two characters dropped. Only a
// line starting with the mark sets the default, so when several do, the last one wins.
ListedPrinters parsePrintersListing(QStringView listing) {
  ListedPrinters listed;
  for (const QStringView line : listing.split(u'\n', Qt::SkipEmptyParts)) {
    const QString name = line.mid(kDefaultMark.size()).toString();
    if (line.startsWith(kDefaultMark)) listed.defaultName = name;
    listed.names << name;
  }
  return listed;
}

// The stored texts are taken as they are; the index is checked only later, when printerToUse
// parses it.
RememberedPrinter RememberedPrinter::fromSettings(const AppSettings &settings) {
  return {settings.text(Key::PrinterName), settings.text(Key::PrinterIndex)};
}

void RememberedPrinter::toSettings(AppSettings &settings) const {
  settings.setText(Key::PrinterName, name);
  // An empty index is not written at all, so a printer found by name alone stores only its name.
  if (!index.isEmpty()) settings.setText(Key::PrinterIndex, index);
}

namespace {

// remembered comes already phrased by the caller, as a quoted name or a list position. An empty
// fallback means the cheque goes to a PDF file.
QString goneNotice(const QString &remembered, const QString &fallback) {
  const QString instead =
      fallback.isEmpty()
          ? QCoreApplication::translate(
                "PrinterChoice",
                "aucune autre imprimante n'étant installée, le chèque sera enregistré au format PDF.")
          : QCoreApplication::translate("PrinterChoice",
                                        "le chèque sera imprimé sur l'imprimante par défaut « %1 ».")
                .arg(fallback);
  return QCoreApplication::translate("PrinterChoice",
                                     "L'imprimante mémorisée %1 n'existe plus sur ce système : %2")
      .arg(remembered, instead);
}

}  // namespace

PrinterInUse printerToUse(const RememberedPrinter &remembered, const QStringList &installed,
                          const QString &defaultPrinter) {
  // Example: installed {"A", "B"} with default "C" falls back to "A"; with no printer installed,
  // the fallback is empty.
  const QString fallback = installed.contains(defaultPrinter)
                               ? defaultPrinter
                               : (installed.isEmpty() ? QString() : installed.first());
  // A remembered name wins; the index is not even looked at then.
  if (!remembered.name.isEmpty()) {
    if (installed.contains(remembered.name)) return {remembered.name, {}};
    return {fallback, goneNotice(QStringLiteral("« %1 »").arg(remembered.name), fallback)};
  }
  // With nothing remembered, or no printer installed, the fallback is taken silently, without a
  // notice.
  if (remembered.index.isEmpty() || installed.isEmpty()) return {fallback, {}};
  bool ok = false;
  const int position = remembered.index.toInt(&ok);
  // Example: index "1" with {"A", "B"} gives "B"; "5" or a non-number gives the fallback with a
  // notice naming that position.
  if (ok && position >= 0 && position < installed.size()) return {installed[position], {}};
  return {fallback,
          goneNotice(
              QCoreApplication::translate("PrinterChoice", "en position %1 de liste").arg(remembered.index),
              fallback)};
}

// An out-of-range position gives an empty RememberedPrinter, with neither name nor index.
RememberedPrinter rememberPrinterAt(const QStringList &installed, int position) {
  if (position < 0 || position >= installed.size()) return {};
  // Beyond the 100 positions that 2 characters hold, the name alone finds it.
  return {installed[position], position < 100 ? QString::number(position) : QString()};
}

// The position counts from 0 but is shown counting from 1, so position 0 reads as 1.
QString printerRememberedText(int position) {
  return QCoreApplication::translate(
             "PrinterChoice",
             "Votre imprimante en position %1 de liste est mémorisée.\r\n\r\n"
             "A chaque session d'Ondrevo, cette imprimante\r\nsera AUTOMATIQUEMENT sélectionnée.\r\n\r\n"
             "En quittant Ondrevo, votre imprimante par\r\ndéfaut, sera exactement la même qu'auparavant.")
      .arg(position + 1);
}

QString printerChoiceHelpText() {
  return QCoreApplication::translate(
      "PrinterChoice",
      "   PRINCIPE DE FONCTIONNEMENT\r\n\r\n-  Cette interface gère le choix de vos imprimantes "
      "disponibles.\r\n\r\n-  L'imprimante cochée sera utilisée pour l'édition de vos chèques.\r\n   Si "
      "cette imprimante n'est pas celle par défaut, une fois quitté ce\r\n   programme ; vous retrouverez "
      "votre imprimante par défaut.\r\n\r\n-  En cliquant sur le bouton \"Information imprimante "
      "sélectionnée\",\r\n   vous obtiendrez toutes les informations inhérentes à cette\r\n   imprimante "
      "sélectionnée, par exemple : papier disponible ; port ; etc.");
}

// An empty field shows as a dash. The reported resolutions are joined as "300, 600 DPI", while the
// resolution cheques print at is given on a line of its own.
QString printerDetailsText(const PrinterDetails &d, int printingResolution) {
  const auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("—") : text; };
  QStringList resolutions;
  for (int dpi : d.resolutions) resolutions.append(QString::number(dpi));
  QStringList lines{
      QCoreApplication::translate("PrinterChoice", "Nom : %1").arg(d.name),
      QCoreApplication::translate("PrinterChoice", "Description : %1").arg(orDash(d.description)),
      QCoreApplication::translate("PrinterChoice", "Emplacement : %1").arg(orDash(d.location)),
      QCoreApplication::translate("PrinterChoice", "Marque et modèle : %1").arg(orDash(d.makeAndModel)),
      QCoreApplication::translate("PrinterChoice", "État : %1").arg(orDash(d.state)),
      QCoreApplication::translate("PrinterChoice", "Résolutions : %1")
          .arg(resolutions.isEmpty() ? QCoreApplication::translate("PrinterChoice", "non communiquées")
                                     : resolutions.join(QStringLiteral(", ")) +
                                           QCoreApplication::translate("PrinterChoice", " DPI")),
      QCoreApplication::translate("PrinterChoice", "Résolution d'impression des chèques : %1 DPI")
          .arg(printingResolution),
      QCoreApplication::translate("PrinterChoice", "Recto verso : %1")
          .arg(d.duplex ? QCoreApplication::translate("PrinterChoice", "oui")
                        : QCoreApplication::translate("PrinterChoice", "non")),
      QCoreApplication::translate("PrinterChoice", "Papier par défaut : %1").arg(orDash(d.defaultPaper)),
  };
  // Lines are joined with CR LF, like the other multi-line texts of the printer choice.
  return lines.join(QStringLiteral("\r\n"));
}

QString rememberedPrinterLabel(const QString &name, int dpi) {
  return QCoreApplication::translate("PrinterChoice", "Imprimante mémorisée : %1 (%2 DPI)")
      .arg(name)
      .arg(dpi);
}

QString printerSearchLabel() {
  return QCoreApplication::translate("PrinterChoice", "Imprimante mémorisée : recherche…");
}

QString printSystemSilentText() {
  return QCoreApplication::translate(
      "PrinterChoice",
      "Le système d'impression ne répond pas encore : la liste des imprimantes n'est pas connue.\r\n"
      "Veuillez réessayer dans un instant.");
}

QString printerButtonHint(const QString &name) {
  return QCoreApplication::translate("PrinterChoice", "Imprimante mémorisée : %1      CTRL + I").arg(name);
}

QString printButtonHint(const QString &name) {
  return QCoreApplication::translate(
             "PrinterChoice",
             "Imprimer avec %1, le chèque d'un clic sur ce bouton, ou bien du raccourci : CTRL + P")
      .arg(name);
}

// A known printer tool is run without arguments. Otherwise the local print server's page for this
// printer opens in the browser.
PrinterSettingsCommand printerSettingsCommand(const QString &printer, const QString &printerTool) {
  if (!printerTool.isEmpty()) return {printerTool, {}};
  // The name is percent-encoded, so a space or a slash in it stays inside the last path segment:
  // "Office Laser" becomes "Office%20Laser".
  const QString page = QStringLiteral("http://localhost:631/printers/") +
                       QString::fromLatin1(QUrl::toPercentEncoding(printer));
  return {QStringLiteral("xdg-open"), {page}};
}
