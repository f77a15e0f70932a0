/*
 * Shows an amount in large characters in a small frameless window with rounded corners, which
 * stays on top without taking focus. The text, font, colour and opacity are set from outside. A
 * left press and drag moves the window, a press without moving emits clicked(), and the close
 * button hides the window and reports where it stood. m_pressed and m_dragging carry a press from
 * mousePressEvent() through the move and release handlers.
 */
#include "ui/accessories/BigDigitsWindow.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWindow>

#include "ui/widgets/DrawnAccessible.h"
#include "ui/widgets/WinColor.h"

BigDigitsWindow::BigDigitsWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("BigDigits"));
  // The window is shown without being activated, so keyboard focus stays where it was.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(Width, Height);
  setCursor(Qt::SizeAllCursor);
  setToolTip(
      tr("Déplacer et mémoriser la position de cet afficheur : clic gauche maintenu dessus en "
         "déplaçant votre curseur..."));
  m_closeButton = new QToolButton(this);
  m_closeButton->setObjectName(QStringLiteral("btnClose"));
  m_closeButton->setText(QStringLiteral("x"));
  m_closeButton->setToolTip(tr("Fermer provisoirement cet affichage géant"));
  m_closeButton->setAccessibleName(tr("Fermer l'affichage géant"));
  m_closeButton->setCursor(Qt::ArrowCursor);
  m_closeButton->setFocusPolicy(Qt::NoFocus);
  m_closeButton->setStyleSheet(
      QStringLiteral("QToolButton { color: white; background: #d02020; border: none; "
                     "border-radius: 3px; font-weight: bold; }"));
  // Fixed coordinates, 44 pixels in from the right edge and 12 down; the window's size is fixed,
  // so they never need updating.
  m_closeButton->setGeometry(Width - 44, 12, 18, 18);
  connect(m_closeButton, &QToolButton::clicked, this, &BigDigitsWindow::closeKeepingPlace);
  m_printerLabel = new QLabel(this);
  m_printerLabel->setObjectName(QStringLiteral("lblPrinter"));
  m_printerLabel->setGeometry(24, Height - 24, Width - 60, 18);
  // The amount drawn in big characters is read as the window's text.
  speakAs(this, [this] {
    DrawnFacts facts{QAccessible::Window, tr("Affichage géant"), m_printerLabel->text(), m_text};
    facts.state.readOnly = true;
    return facts;
  });
  setDigitsFont(BigDigitsFont());
  setAlpha(BigDigits::DefaultAlpha);
}

void BigDigitsWindow::setDigitsFont(const BigDigitsFont &font) {
  m_font = QFont(font.name.trimmed());
  m_font.setPointSize(font.size);
  m_font.setBold(font.bold());
  m_font.setItalic(font.italic());
  m_colour = fromWinColor(font.color);
  // The printer line in the display's colour, greyed.
  QColor grey = m_colour;
  // An alpha of 150 out of 255 makes the printer line fainter than the digits drawn in the same
  // colour.
  grey.setAlpha(150);
  m_printerLabel->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: transparent; }").arg(grey.name(QColor::HexArgb)));
  update();
}

void BigDigitsWindow::setText(const QString &text) {
  // An unchanged text skips the repaint and the accessibility notice.
  if (text == m_text) return;
  m_text = text;
  update();
  tellValueChanged(this);
}

void BigDigitsWindow::setAlpha(int alpha) {
  // The alpha is clamped to 0 to 255 and scaled to window opacity: 255 gives 1.0, 128 gives about
  // 0.5, and 300 is treated as 255.
  setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

void BigDigitsWindow::setPrinterLine(const QString &line) {
  m_printerLabel->setText(line);
}

void BigDigitsWindow::drawCharactersAhead() {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QString shown = m_text;
  // The digits, comma, space and minus are painted once into an image that is never shown, then
  // the real text is put back; nothing reaches the screen.
  m_text = QStringLiteral("0123456789, -");
  render(&image);
  m_text = shown;
}

void BigDigitsWindow::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(245, 247, 250));
  painter.setFont(m_font);
  painter.setPen(m_colour);
  painter.drawText(QRect(10, 10, width() - 20, height() - 20), Qt::AlignLeft | Qt::AlignTop, m_text);
}

void BigDigitsWindow::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return;
  m_pressed = true;
  m_dragging = false;
  m_pressAt = event->globalPosition().toPoint();
  m_windowAt = pos();
}

void BigDigitsWindow::mouseMoveEvent(QMouseEvent *event) {
  if (!m_pressed) return;
  const QPoint moved = event->globalPosition().toPoint() - m_pressAt;
  // A move of less than 4 pixels in Manhattan length still counts as a click: a move of (2, 1) is
  // ignored, while (3, 2) starts a drag.
  if (!m_dragging && moved.manhattanLength() < 4) return;
  if (!m_dragging) {
    m_dragging = true;
    // The system moves the window where it can (Wayland, most X11 window
    // managers); elsewhere the window follows the pointer itself.
    if (windowHandle() && windowHandle()->startSystemMove()) {
      // Once the system moves the window, this press is over: later moves are ignored and the
      // release emits no clicked().
      m_pressed = false;
      return;
    }
  }
  // Without a system move, the window follows the pointer, measured from where it stood at the
  // press.
  move(m_windowAt + moved);
}

void BigDigitsWindow::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !m_pressed) return;
  m_pressed = false;
  if (!m_dragging) emit clicked();
}

void BigDigitsWindow::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(rect()), 25, 25);
  // The mask cuts the corners to a radius of 25, so the window takes a rounded shape.
  setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void BigDigitsWindow::closeKeepingPlace() {
  // A maximised or minimised window reports its restored place instead of its current one.
  const QPoint place = isMaximized() || isMinimized() ? normalGeometry().topLeft() : pos();
  hide();
  emit closedByUser(place);
}
