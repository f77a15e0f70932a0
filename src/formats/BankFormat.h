#pragma once

#include <QString>
#include <optional>
#include <span>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "settings/AppSettings.h"

class AppSettings;

// One entry of the catalogue of bank formats: its identity, the name parts of
// its settings keys, journal and CSV files, its captions and its default layout.
struct BankFormat {
  FormatId id;
  int code;               // stored under "CHOIX BANQUE" / "Banque", 2 to 29
  QString name;           // the identifier as written ("CreditAgricole_")
  QString displayName;    // shown while current; empty for the adaptable formats (their label)
  QString layoutPrefix;   // "BANQUES" key = prefix + parameter number ("SG_V1")
  QString accountSuffix;  // "Compte1" + suffix, "Cheque1" + suffix
  QString backPrefix;     // "DOS CHEQUE" key = prefix + "Cpt" + account + item
  QString journalCode;    // "J_" + code + account + ".TXT"
  QString csvPart;        // "Journal" + part + account + ".csv"
  int accounts;           // 3, or 9 for the two Société Générale formats
  bool threeWordLines;    // parameters 15, 30 and 31 exist
  QString menuEntry;      // designed caption of the popup menu entry
  QString pageLetter;     // letter page of the adjustment panel ("B", "Adaptables", "CESU")
  QString pageCaption;    // format page inside it; empty when the letter page is the format page
  QString pageHint;
  QString resetName;              // the bank's name in the reset question
  QString fieldSuffix;            // entry fields "Edit" + n + "Bq" + suffix
  QString resetButton;            // object name of the reset button
  QString longName;               // in the accounts window's title; empty for the adaptable formats
  FormatLayout resetLayout;       // what the reset puts back
  FormatLayout firstStartLayout;  // what a first start reads when nothing is stored

  // The parameter numbers this format has, in key order: 1-14 and 16, or
  // 1-16, 30 and 31 for the three-line format.
  std::span<const int> parameters() const;
  bool hasParameter(int n) const;
  bool isAdaptable() const { return id == FormatId::Adaptable1 || id == FormatId::Adaptable2; }
};

// The catalogue, in code order.
std::span<const BankFormat> bankFormats();
const BankFormat &bankFormat(FormatId id);
// The format whose identifier is name ("CreditAgricole_"), compared exactly.
std::optional<FormatId> formatFromName(QStringView name);

// The labels the user gave the two adaptable formats ("SHOW" / "Adaptable1", "Adaptable2").
struct AdaptableLabels {
  QString adaptable1 = AppSettings::defaultText(Key::Adaptable1);
  QString adaptable2 = AppSettings::defaultText(Key::Adaptable2);

  static AdaptableLabels fromSettings(const AppSettings &settings);
  const QString &label(FormatId id) const { return id == FormatId::Adaptable2 ? adaptable2 : adaptable1; }
};

// The name shown in "LabelBqChoisie" while the format is current.
QString displayName(FormatId id, const AdaptableLabels &labels);
// The caption of the format's popup menu entry as it reads when the menu opens.
QString menuCaption(FormatId id, const AdaptableLabels &labels);

// Texts of the home entry and of the state without a chosen format.
QString homeEntryCaption();  // "Accueil du choix de votre format bancaire de chèques..."
QString noFormatLabel();     // "AUCUN FORMAT SÉLECTIONNÉ"

// Names built from the catalogue's parts; account runs from 1.
QString layoutKey(FormatId id, int parameter);                   // "BP1", "CA3L30"
QString accountKey(FormatId id, int account);                    // "Compte1BNP"
QString chequeKey(FormatId id, int account);                     // "Cheque3CIC"
QString backKey(FormatId id, int account, const QString &item);  // "AXACpt1LogoH"
QString journalFileName(FormatId id, int account);               // "J_BABNP1.TXT"
QString csvFileName(FormatId id, int account);                   // "JournalBNP1.csv"

// The popup menu of formats, top to bottom.
struct FormatMenuItem {
  enum class Kind { Home, Separator, Format };
  Kind kind;
  FormatId format = FormatId::BanquePopulaire;  // for Kind::Format only
};
std::span<const FormatMenuItem> formatMenuOrder();

// The letter pages of the adjustment panel that hold format pages, in tab
// order, with their format pages in order and the format made current when
// the letter page itself is shown (none for "Adaptables").
struct AdjustmentLetterPage {
  QString letter;
  std::span<const FormatId> formats;
  std::optional<FormatId> selectedOnShow;
};
std::span<const AdjustmentLetterPage> adjustmentLetterPages();
