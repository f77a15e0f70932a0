#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <vector>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "print/CalibrationPage.h"

// The fields of one format moved over a picture of the user's cheque, in
// whole millimetres. Each field starts where the calibration page and the
// print put it; a move keeps its parameters within their ranges and its frame
// on the cheque, and can be undone. Nothing is written here: layout() is what
// the user made, original() what there was.
class FieldAlignment {
 public:
  FieldAlignment(FormatId id, const FormatLayout &layout, const ChequeFonts &fonts);

  FormatId format() const { return m_format; }
  const FormatLayout &layout() const { return m_layout; }
  const FormatLayout &original() const { return m_original; }
  bool changed() const { return m_layout != m_original; }

  // The fields at the layout's current values, in drawing order.
  const std::vector<CalibrationField> &fields() const { return m_fields; }
  int fieldCount() const { return int(m_fields.size()); }

  // The size of a field's frame in whole millimetres, as drawn; the frame may
  // not leave the cheque. Empty until set.
  void setExtent(int field, QSize millimetres);

  // Moves a field by whole millimetres (the arrow keys); false when it stays.
  bool step(int field, int dxMm, int dyMm);

  // A drag: begun on a field, then placed at its starting parameters plus
  // whole millimetres as the pointer goes; one undo step for the whole drag.
  void beginDrag(int field);
  void dragBy(int dxMm, int dyMm);
  void endDrag();

  bool canUndo() const { return !m_undo.empty(); }
  void undo();

  // "Bénéficiaire : p3 = 20 → 30, p9 = 40 → 40"
  QString statusLine(int field) const;

  Q_DECLARE_TR_FUNCTIONS(FieldAlignment)

 private:
  // Puts a field's parameters at (horizontal, vertical), held within the
  // limits; a field already beyond them is never pushed further out.
  void place(int field, int horizontal, int vertical);
  void refresh();

  FormatId m_format;
  ChequeFonts m_fonts;
  FormatLayout m_original;
  FormatLayout m_layout;
  std::vector<CalibrationField> m_fields;
  std::vector<QSize> m_extents;
  std::vector<FormatLayout> m_undo;
  int m_dragged = -1;
  int m_dragStartX = 0;
  int m_dragStartY = 0;
};
