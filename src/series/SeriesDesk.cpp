/*
 * Runs a series on a draft of its own. fill() stores the line, and convert() types, validates and
 * fits its cheque on that draft, keeping the reason of a refusal. print() builds the page, lets
 * the adjustment change it, and prints through the road on whatever device the factory returns at
 * that call.
 */
#include "series/SeriesDesk.h"

#include "series/SeriesTexts.h"

RoadDesk::RoadDesk(const ChequeRoad &road, const ChequeDraft &start, std::function<PageDevice &()> device,
                   PrintControl control)
    : m_road(road), m_draft(start), m_device(std::move(device)), m_control(std::move(control)) {}

QString RoadDesk::makeCheque(const ChequeRoad &road, ChequeDraft &draft, const SeriesLine &line) {
  draft.typedBeneficiary = draft.beneficiary = line.beneficiary;
  QString reason = road.enterAmount(draft, line.amount);
  if (!reason.isEmpty()) return reason;
  const ValidationResult validation = road.validate(draft);
  if (!validation.ok()) {
    // A failed validation that carries no text of its own gets a general refusal naming the
    // amount.
    return validation.errorText.isEmpty() ? tr("la somme « %1 » est refusée.").arg(line.amount)
                                          : validation.errorText;
  }
  const FitOutcome fitted = road.fit(draft);
  if (fitted.fitting.overflow) return fitted.fitting.overflowWarning;
  return {};
}

void RoadDesk::fill(const SeriesLine &line) {
  m_line = line;
  m_draft.typedBeneficiary = m_draft.beneficiary = line.beneficiary;
}

bool RoadDesk::convert() {
  m_refusal = makeCheque(m_road, m_draft, m_line);
  return m_refusal.isEmpty();
}

PrintOutcome RoadDesk::print() {
  ChequePrint page = m_road.page(m_draft);
  if (m_adjustPage) m_adjustPage(page);
  return m_road.print(m_draft, page, m_device(), m_control);
}

QString RoadDesk::unreadyReason() const {
  if (!m_draft.format) return SeriesTexts::noFormatReason();
  if (m_draft.place.trimmed().isEmpty()) return SeriesTexts::emptyPlaceReason();
  if (m_draft.date.trimmed().isEmpty()) return SeriesTexts::emptyDateReason();
  return {};
}

ChequeRefusal RoadDesk::chequeRefusal() const {
  // Each checked line is made on a copy of the current draft, so checking leaves the desk's draft
  // unchanged. The lambda holds this, so the desk must outlive the refusal.
  return [this](const SeriesLine &line) {
    ChequeDraft scratch = m_draft;
    return makeCheque(m_road, scratch, line);
  };
}
