#pragma once

#include <QString>
#include <optional>

#include "base/UserMessage.h"
#include "formats/BankFormat.h"
#include "formats/FormatId.h"

// The checked entry of the popup menu of formats: nothing (only until the end
// of start-up), the home entry, or one format.
class FormatChoice {
 public:
  enum class Kind { None, Home, Format };

  FormatChoice() = default;  // nothing checked
  static FormatChoice home() { return FormatChoice(Kind::Home, FormatId::BanquePopulaire); }
  static FormatChoice of(FormatId id) { return FormatChoice(Kind::Format, id); }
  // A stored "Banque" code: 1 the home entry, 2 to 29 a format, anything else nothing.
  static FormatChoice fromCode(int code);

  Kind kind() const { return m_kind; }
  bool isNone() const { return m_kind == Kind::None; }
  bool isHome() const { return m_kind == Kind::Home; }
  std::optional<FormatId> format() const;
  // 0 nothing, 1 the home entry, else the format's code.
  int code() const;
  bool operator==(const FormatChoice &) const = default;

 private:
  FormatChoice(Kind kind, FormatId id) : m_kind(kind), m_id(id) {}
  Kind m_kind = Kind::None;
  FormatId m_id = FormatId::BanquePopulaire;
};

// What the main window knows when a format is selected.
struct SelectionContext {
  bool interfaceReady = false;
  bool adjustmentPanelOpen = false;  // main window taller than 500 pixels
  AdaptableLabels labels;            // validated labels of the adaptable formats
};

// What one selection asks of the main window, step by step:
//  1. hide the print button and the six placement pictures of the face;
//  2. clear the three control lines of the adjustment panel;
//  3. show formatLabel;
//  4. check the format's menu entry, and only it;
//  5.-7. the account steps (selectFormatAccounts, with accountReset as
//     InterfacePrete); when accountReset, also put the last typed
//     beneficiary back; in every case refresh the account indicators;
//  8. when followWithAdjustmentPanel, start the 200 ms one-shot that shows the
//     format's page of the adjustment panel;
//  9. place the face's fields from the format's layout (faceGeometry);
// 10. apply the configured fonts to the face's fields.
struct FormatSelection {
  FormatId format = FormatId::BanquePopulaire;
  QString formatLabel;
  // Steps 5 and 6 apply (InterfacePrete was true): the accounts start again
  // on account 1 of the new format (selectFormatAccounts of the journal).
  bool accountReset = false;
  bool followWithAdjustmentPanel = false;
};

// What the home entry's action asks of the main window.
struct HomeSelection {
  bool ignored = false;      // the chooser window is already open: nothing changed
  QString formatLabel;       // "AUCUN FORMAT SÉLECTIONNÉ"
  bool openChooser = false;  // show DefaultBankDialog modally
  UserMessage cue;           // the question beep, before the chooser
};

// The current format and the steps of selecting one that are not the
// window's: start-up, selection, the home entry and the code stored at closing.
class FormatSelector {
 public:
  const FormatChoice &current() const { return m_current; }
  std::optional<FormatId> currentFormat() const { return m_current.format(); }
  bool isHomeCurrent() const { return m_current.isHome(); }

  // Start-up: the code read from "CHOIX BANQUE" / "Banque" checks its entry.
  void readStartCode(int bankCode);
  // End of start-up: the home entry becomes current when nothing is checked.
  // Returns whether it did.
  bool homeWhenNoneChosen();
  // End of start-up, after homeWhenNoneChosen: the selection of the restored
  // format, or nothing when the home entry is current (the window then shows
  // noFormatLabel()).
  std::optional<FormatSelection> startUpSelection(const SelectionContext &context);

  // Makes the format current (the action of its menu entry, its adjustment
  // page, a shortcut button, and the start-up).
  FormatSelection selectFormat(FormatId id, const SelectionContext &context);

  // The home entry's action: back to no chosen format, question beep, and the
  // chooser window; nothing while the chooser is open.
  HomeSelection chooseHome();

  bool chooserOpen() const { return m_chooserOpen; }
  void setChooserOpen(bool open) { m_chooserOpen = open; }

  // The "Banque" code written at closing: 1 for the home entry, the format's
  // code, or the code read at start when nothing is checked.
  int closingCode() const;

 private:
  FormatChoice m_current;
  int m_codeReadAtStart = FormatCode::Nothing;
  bool m_chooserOpen = false;
};
