/*
 * Lets the user move one format's fields over a picture of their cheque, one millimetre at a time,
 * without saving anything. Each move goes through place, which clamps the field's horizontal and
 * vertical layout parameters so that the parameter's range and the field's corrected frame stay on
 * the cheque. Then refresh rebuilds the field list from the edited layout. The m_undo stack holds
 * whole layouts: step pushes only when something changed, and a drag pushes once at its start and
 * drops that entry if the drag changed nothing.
 */
#include "print/FieldAlignment.h"

#include <algorithm>

#include "formats/LayoutParameters.h"
#include "print/FrontFace.h"

namespace {

// target held to [low, high]; a current value already outside moves only back towards it.
int limited(int current, int target, int low, int high) {
  // With low 0 and high 100: a target of 130 from a current 120 stays at 120, a target of 110
  // moves to 110, and a target of 50 is taken as is.
  if (target < low) return std::max(target, std::min(low, current));
  if (target > high) return std::min(target, std::max(high, current));
  return target;
}

// Parameters 3 to 6 are the beneficiary, figures, place and date positions; every other number,
// including the words lines, uses the words correction.
FieldCorrection correctionOf(FormatId id, int horizontalParameter) {
  const FormatCorrections &c = printCorrections(id);
  switch (horizontalParameter) {
    case 3:
      return c.beneficiary;
    case 4:
      return c.figures;
    case 5:
      return c.place;
    case 6:
      return c.date;
    default:
      return c.words;
  }
}

}  // namespace

FieldAlignment::FieldAlignment(FormatId id, const FormatLayout &layout, const ChequeFonts &fonts)
    : m_format(id), m_fonts(fonts), m_original(layout), m_layout(layout) {
  // Must run before the resize, since the number of extents follows the field list it builds.
  refresh();
  m_extents.resize(m_fields.size());
}

void FieldAlignment::refresh() {
  m_fields = calibrationFields(m_format, m_layout, m_fonts);
}

void FieldAlignment::setExtent(int field, QSize millimetres) {
  if (field >= 0 && field < fieldCount()) m_extents[size_t(field)] = millimetres;
}

void FieldAlignment::place(int field, int horizontal, int vertical) {
  // Takes no range check; callers check the field index first.
  const CalibrationField &f = m_fields[size_t(field)];
  const FieldCorrection correction = correctionOf(m_format, f.horizontalParameter);
  const QSize extent = m_extents[size_t(field)];
  const int h = f.horizontalParameter;
  const int v = f.verticalParameter;
  // The corrected position (value plus correction) must stay at or above 0, and the frame's far
  // edge must stay inside the cheque's width and height.
  const int lowX = std::max(0, -correction.dx);
  const int highX = std::min(layoutParameter(h).maximum, kChequeWidthMM - extent.width() - correction.dx);
  const int lowY = std::max(0, -correction.dy);
  const int highY = std::min(layoutParameter(v).maximum, kChequeHeightMM - extent.height() - correction.dy);
  m_layout.set(h, limited(m_layout[h], horizontal, lowX, highX));
  m_layout.set(v, limited(m_layout[v], vertical, lowY, highY));
  refresh();
}

bool FieldAlignment::step(int field, int dxMm, int dyMm) {
  if (field < 0 || field >= fieldCount()) return false;
  // The whole layout is copied so the comparison below can tell a move that clamping kept in place
  // from a real one.
  const FormatLayout before = m_layout;
  const CalibrationField &f = m_fields[size_t(field)];
  place(field, m_layout[f.horizontalParameter] + dxMm, m_layout[f.verticalParameter] + dyMm);
  if (m_layout == before) return false;
  m_undo.push_back(before);
  return true;
}

void FieldAlignment::beginDrag(int field) {
  if (field < 0 || field >= fieldCount()) return;
  m_dragged = field;
  m_dragStartX = m_layout[m_fields[size_t(field)].horizontalParameter];
  m_dragStartY = m_layout[m_fields[size_t(field)].verticalParameter];
  // The drag's single undo entry is pushed up front; endDrag removes it again if the layout ended
  // where it started.
  m_undo.push_back(m_layout);
}

void FieldAlignment::dragBy(int dxMm, int dyMm) {
  if (m_dragged >= 0) place(m_dragged, m_dragStartX + dxMm, m_dragStartY + dyMm);
}

void FieldAlignment::endDrag() {
  if (m_dragged < 0) return;
  m_dragged = -1;
  if (m_undo.back() == m_layout) m_undo.pop_back();
}

void FieldAlignment::undo() {
  if (m_undo.empty()) return;
  m_layout = m_undo.back();
  m_undo.pop_back();
  // Clears any drag in progress, so a later dragBy does nothing until beginDrag is called again.
  m_dragged = -1;
  refresh();
}

QString FieldAlignment::statusLine(int field) const {
  if (field < 0 || field >= fieldCount()) return {};
  const CalibrationField &f = m_fields[size_t(field)];
  const auto parameter = [this](int n) {
    return tr("p%1 = %2 → %3").arg(n).arg(m_original[n]).arg(m_layout[n]);
  };
  return tr("%1 : %2, %3").arg(f.name, parameter(f.horizontalParameter), parameter(f.verticalParameter));
}
