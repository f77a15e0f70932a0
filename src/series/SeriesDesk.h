#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "cheque/ChequeDraft.h"
#include "cheque/ChequeRoad.h"
#include "series/SeriesCheck.h"

// Where a series makes its cheques: the cheque's fields, its conversion and
// its print through the road of one cheque. The window's desk is the main
// window's cheque; RoadDesk is a draft of its own.
class SeriesDesk {
 public:
  virtual ~SeriesDesk() = default;
  // Puts a line's beneficiary and amount into the cheque's fields; the
  // beneficiary is also what the journal records.
  virtual void fill(const SeriesLine &line) = 0;
  // Converts the amount into words and fits them; false when refused (the
  // desk has said why).
  virtual bool convert() = 0;
  // Prints the converted cheque, journals it and advances its number; a
  // failure is reported by the desk.
  [[nodiscard]] virtual PrintOutcome print() = 0;
  // What stops every cheque from printing (no format, no place...); empty when nothing.
  virtual QString unreadyReason() const { return {}; }
  // Why a line's cheque could not be made, for the check before a direct run.
  virtual ChequeRefusal chequeRefusal() const { return {}; }
  // The optional journal line of the series, emptied at its end.
  virtual void clearJournalLine() {}
};

// A desk on a draft of its own, for the command line and the tests: the
// draft starts from a given one (format, place, date, account) for each line.
class RoadDesk final : public SeriesDesk {
  Q_DECLARE_TR_FUNCTIONS(RoadDesk)

 public:
  RoadDesk(const ChequeRoad &road, const ChequeDraft &start, std::function<PageDevice &()> device,
           PrintControl control = {});

  void fill(const SeriesLine &line) override;
  bool convert() override;
  [[nodiscard]] PrintOutcome print() override;
  QString unreadyReason() const override;
  ChequeRefusal chequeRefusal() const override;
  void clearJournalLine() override { m_draft.journalLine.clear(); }

  ChequeDraft &draft() { return m_draft; }
  // The page of each cheque, once built, before it prints.
  void setPageAdjustment(std::function<void(ChequePrint &)> adjust) { m_adjustPage = std::move(adjust); }
  // Why the last conversion was refused.
  QString lastRefusal() const { return m_refusal; }

  // Types, validates and fits a line's cheque on a draft: the reason of a refusal, or empty.
  static QString makeCheque(const ChequeRoad &road, ChequeDraft &draft, const SeriesLine &line);

 private:
  const ChequeRoad &m_road;
  ChequeDraft m_draft;
  SeriesLine m_line;
  std::function<PageDevice &()> m_device;
  PrintControl m_control;
  std::function<void(ChequePrint &)> m_adjustPage;
  QString m_refusal;
};
