/*
 * Draws the two steps of aligning a cheque and lets the user adjust them with the mouse and keys.
 * After showCorners it shows a picture with four corner handles, which move in picture pixels.
 * After showFields it shows the cheque at printed size with each field's sample text, frame and
 * name, and moves the selected field through the FieldAlignment in whole millimetres. Every change
 * goes through changed(), which updates the accessible description, repaints and emits
 * statusChanged with the same line.
 */
#include "ui/print/AlignmentView.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "ui/widgets/DrawnAccessible.h"

namespace {

// The longest side of the picture in the corners step, in view pixels.
constexpr double kCornersViewSide = 760.0;
// The handle's radius in view pixels; a press within twice this picks the handle.
constexpr double kHandleRadius = 7.0;
// A fixed scale for measuring the fields, so their sizes in millimetres do not depend on the
// screen or the zoom.
constexpr double kMeasurePixelsPerMm = 10.0;
const QColor kFrame(0, 90, 200);
const QColor kSelected(220, 0, 0);

// A unit step in millimetres for each arrow key, or a null point, which keyPressEvent reads as not
// an arrow.
QPointF stepOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return {-1, 0};
    case Qt::Key_Right:
      return {1, 0};
    case Qt::Key_Up:
      return {0, -1};
    case Qt::Key_Down:
      return {0, 1};
    default:
      return {};
  }
}

}  // namespace

AlignmentView::AlignmentView(FieldAlignment &alignment, QWidget *parent)
    : QWidget(parent), m_alignment(alignment) {
  setObjectName(QStringLiteral("VueAlignement"));
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Vue du chèque et des champs"));
  setAutoFillBackground(true);
  // Measured once here, so the alignment knows every frame's size before any move.
  measureFields();
  // Read as what is selected and where it stands.
  speakAs(this, [this] {
    DrawnFacts facts{QAccessible::Canvas, tr("Vue du chèque et des champs"), {}, statusLine()};
    facts.state.focusable = true;
    return facts;
  });
}

// Any parameter not listed gets the date sample.
QString AlignmentView::sampleText(int horizontalParameter) const {
  switch (horizontalParameter) {
    case 1:
      return tr("Mille deux cent trente-quatre euros");
    case 2:
      return tr("et cinquante-six centimes");
    case 30:
      return tr("***");
    case 3:
      return tr("Jean Dupont");
    case 4:
      return tr("**1 234,56**");
    case 5:
      return tr("Paris");
    default:
      return tr("14/12/2026");
  }
}

QFont AlignmentView::fieldFont(const TextFont &font, double pixelsPerMm) const {
  QFont f(font.family);
  f.setBold(font.bold);
  // Printed size: points are 1/72 inch.
  f.setPixelSize(std::max(1, int(std::lround(font.pointSize * 25.4 / 72.0 * pixelsPerMm))));
  return f;
}

// The frames' sizes in whole millimetres, for the rule that keeps them on the cheque.
void AlignmentView::measureFields() {
  for (int i = 0; i < m_alignment.fieldCount(); ++i) {
    const CalibrationField &field = m_alignment.fields()[size_t(i)];
    const QFontMetricsF metrics(fieldFont(field.font, kMeasurePixelsPerMm));
    // Rounded up: a sample 523 pixels wide at 10 pixels per millimetre counts as 53 mm.
    m_alignment.setExtent(
        i, QSize(int(std::ceil(metrics.horizontalAdvance(sampleText(field.horizontalParameter)) /
                               kMeasurePixelsPerMm)),
                 int(std::ceil(metrics.height() / kMeasurePixelsPerMm))));
  }
}

void AlignmentView::showCorners(const QImage &picture) {
  m_picture = picture;
  m_corners = pictureCorners(picture.size());
  // The first corner is selected each time a picture is shown.
  m_selectedCorner = 0;
  updateGeometry();
  // The size hint changes with the step, so the layout is told and the widget is resized.
  adjustSize();
  changed();
}

void AlignmentView::showFields(const QImage &straightened) {
  m_picture = QImage();
  m_straightened = straightened;
  // An existing selection is kept; the first field is chosen only when none was selected.
  if (m_selectedField < 0 && m_alignment.fieldCount() > 0) m_selectedField = 0;
  updateGeometry();
  adjustSize();
  changed();
}

double AlignmentView::pixelsPerMm() const {
  const QScreen *shown = screen();
  // 96 dpi when the widget has no screen, which is about 3.78 pixels per millimetre at zoom 1.
  const double dpi = shown ? shown->logicalDotsPerInchX() : 96.0;
  return dpi / 25.4 * m_zoom;
}

void AlignmentView::setZoom(double zoom) {
  m_zoom = std::clamp(zoom, 0.25, 8.0);
  updateGeometry();
  adjustSize();
  update();
}

double AlignmentView::pictureScale() const {
  const double side = std::max(m_picture.width(), m_picture.height());
  // The picture's longer side fills 760 view pixels at zoom 1, so a 3800-pixel side gives a scale
  // of 0.2. An empty picture gives 1.
  return side > 0 ? kCornersViewSide / side * m_zoom : 1.0;
}

QSize AlignmentView::sizeHint() const {
  // One pixel more on each side so that the right and bottom frame lines are drawn inside.
  if (showsCorners()) return (QSizeF(m_picture.size()) * pictureScale()).toSize() + QSize(1, 1);
  const double ppm = pixelsPerMm();
  return QSize(int(std::ceil(kChequeWidthMM * ppm)) + 1, int(std::ceil(kChequeHeightMM * ppm)) + 1);
}

void AlignmentView::selectField(int field) {
  // -1 clears the selection; any number outside -1 to the last field is ignored.
  if (field < -1 || field >= m_alignment.fieldCount()) return;
  m_selectedField = field;
  changed();
}

QPointF AlignmentView::fieldPoint(int field) const {
  const CalibrationField &f = m_alignment.fields()[size_t(field)];
  return QPointF(f.xMm, f.yMm) * pixelsPerMm();
}

QRectF AlignmentView::fieldFrame(int field) const {
  const CalibrationField &f = m_alignment.fields()[size_t(field)];
  const double ppm = pixelsPerMm();
  const QFontMetricsF metrics(fieldFont(f.font, ppm));
  // Measured with the same font and sample that paintFields draws, so a click hits what is shown.
  return QRectF(fieldPoint(field),
                QSizeF(metrics.horizontalAdvance(sampleText(f.horizontalParameter)), metrics.height()));
}

QString AlignmentView::statusLine() const {
  // Corners are counted from 1, at picture coordinates rounded to whole pixels.
  if (showsCorners())
    return tr("Coin %1 sur 4 : %2, %3")
        .arg(m_selectedCorner + 1)
        .arg(std::lround(m_corners[size_t(m_selectedCorner)].x()))
        .arg(std::lround(m_corners[size_t(m_selectedCorner)].y()));
  return m_alignment.statusLine(m_selectedField);
}

void AlignmentView::refresh() {
  changed();
}

void AlignmentView::changed() {
  const QString line = statusLine();
  setAccessibleDescription(line);
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
  tellValueChanged(this);
  update();
  emit statusChanged(line);
}

void AlignmentView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Mid));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (showsCorners()) {
    paintCorners(painter);
  } else {
    paintFields(painter);
  }
}

void AlignmentView::paintCorners(QPainter &painter) {
  const double scale = pictureScale();
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) * scale), m_picture);
  QPolygonF outline;
  for (const QPointF &corner : m_corners) outline << corner * scale;
  painter.setPen(QPen(kFrame, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);
  for (size_t i = 0; i < 4; ++i) {
    const bool selected = int(i) == m_selectedCorner;
    painter.setPen(QPen(selected ? kSelected : kFrame, selected ? 3 : 2));
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawEllipse(m_corners[i] * scale, kHandleRadius, kHandleRadius);
  }
}

void AlignmentView::paintFields(QPainter &painter) {
  const double ppm = pixelsPerMm();
  const QRectF cheque(0, 0, kChequeWidthMM * ppm, kChequeHeightMM * ppm);
  // Without a straightened picture the cheque is drawn as a white sheet.
  if (m_straightened.isNull()) {
    painter.fillRect(cheque, Qt::white);
  } else {
    painter.drawImage(cheque, m_straightened);
  }
  QFont names = font();
  // Field names are 2.2 mm high, never below 8 pixels.
  names.setPixelSize(std::max(8, int(2.2 * ppm)));
  for (int i = 0; i < m_alignment.fieldCount(); ++i) {
    const CalibrationField &field = m_alignment.fields()[size_t(i)];
    const QRectF frame = fieldFrame(i);
    const bool selected = i == m_selectedField;
    const QColor colour = selected ? kSelected : kFrame;
    // A field with a length gets a faint guide line of that length, one millimetre above its
    // point.
    if (field.lengthMm > 0) {
      painter.setPen(QPen(QColor(0, 0, 255, 90), 0.6 * ppm));
      painter.drawLine(QPointF(field.xMm, field.yMm - 1) * ppm,
                       QPointF(field.xMm + field.lengthMm, field.yMm - 1) * ppm);
    }
    painter.setPen(Qt::black);
    painter.setFont(fieldFont(field.font, ppm));
    painter.drawText(frame, Qt::AlignLeft | Qt::AlignTop, sampleText(field.horizontalParameter));
    painter.setPen(QPen(colour, selected ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setFont(names);
    // The name goes just below the frame: its baseline is one ascent under the frame's bottom.
    painter.drawText(frame.bottomLeft() + QPointF(0, QFontMetricsF(names).ascent()), field.name);
  }
}

bool AlignmentView::focusNextPrevChild(bool next) {
  // Tab goes through the handles or fields, then leaves the view.
  if (showsCorners()) {
    const int to = m_selectedCorner + (next ? 1 : -1);
    // Past the fourth corner or before the first, Tab leaves the view.
    if (to < 0 || to > 3) return QWidget::focusNextPrevChild(next);
    m_selectedCorner = to;
    changed();
    return true;
  }
  const int to = m_selectedField + (next ? 1 : -1);
  // With no field selected, Tab picks the first one and Shift+Tab leaves.
  if (to < 0 || to >= m_alignment.fieldCount()) return QWidget::focusNextPrevChild(next);
  selectField(to);
  return true;
}

// The view takes Ctrl+Z itself while it has the keyboard; the window's shortcut serves elsewhere.
bool AlignmentView::event(QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)) {
    // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing the
    // window's shortcut.
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void AlignmentView::keyPressEvent(QKeyEvent *event) {
  if (event->matches(QKeySequence::Undo)) {
    emit undoRequested();
    return;
  }
  // The keypad flag is dropped so that keypad arrows count as arrows; any modifier other than
  // Shift leaves the key to QWidget.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (stepOf(event->key()).isNull() || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Shift: ten millimetres at a time.
  const QPointF step = stepOf(event->key()) * (modifiers & Qt::ShiftModifier ? 10 : 1);
  if (showsCorners()) {
    // One millimetre of a cheque filling the picture's width.
    const double millimetre = std::max(1.0, m_picture.width() / double(kChequeWidthMM));
    moveCorner(m_selectedCorner, m_corners[size_t(m_selectedCorner)] + step * millimetre);
  } else if (m_selectedField >= 0) {
    m_alignment.step(m_selectedField, int(step.x()), int(step.y()));
    changed();
  }
}

void AlignmentView::moveCorner(int corner, QPointF to) {
  to.setX(std::clamp(to.x(), 0.0, double(m_picture.width())));
  to.setY(std::clamp(to.y(), 0.0, double(m_picture.height())));
  m_corners[size_t(corner)] = to;
  changed();
}

void AlignmentView::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return;
  const QPointF at = event->position();
  m_dragged = -1;
  if (showsCorners()) {
    const double scale = pictureScale();
    for (int i = 0; i < 4; ++i)
      if (QLineF(m_corners[size_t(i)] * scale, at).length() <= kHandleRadius * 2) m_dragged = i;
    if (m_dragged >= 0) m_selectedCorner = m_dragged;
  } else {
    // Searches from the last field drawn, which lies on top, down to the first; the first hit
    // stops the search.
    for (int i = m_alignment.fieldCount() - 1; i >= 0 && m_dragged < 0; --i)
      if (fieldFrame(i).contains(at)) m_dragged = i;
    if (m_dragged >= 0) {
      m_selectedField = m_dragged;
      m_alignment.beginDrag(m_dragged);
    }
  }
  // Only a hit starts a drag; mouseMoveEvent needs both this point and a dragged index.
  if (m_dragged >= 0) m_pressedAt = event->position().toPoint();
  changed();
}

void AlignmentView::mouseMoveEvent(QMouseEvent *event) {
  if (!m_pressedAt || m_dragged < 0) return;
  if (showsCorners()) {
    moveCorner(m_dragged, event->position() / pictureScale());
    return;
  }
  // Snapped to whole millimetres, as the parameters are.
  const QPointF moved = (event->position() - QPointF(*m_pressedAt)) / pixelsPerMm();
  // The offset since the press, not since the last move, rounded to whole millimetres: 25 pixels
  // at 10 pixels per millimetre gives 2.5, which rounds to 3 mm.
  m_alignment.dragBy(int(std::lround(moved.x())), int(std::lround(moved.y())));
  changed();
}

void AlignmentView::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !m_pressedAt) return;
  // beginDrag at the press, dragBy during the moves and endDrag here frame one drag of a field;
  // corners need no such frame.
  if (!showsCorners() && m_dragged >= 0) m_alignment.endDrag();
  m_pressedAt.reset();
  m_dragged = -1;
  changed();
}
