/*
 * Runs the dialog that aligns one format's fields on a picture of the user's cheque, with an
 * AlignmentView inside a scroll area doing the drawing and the moves. The dialog opens on the
 * fields step. Choosing a picture reads it through the opener's background runner and switches the
 * view to its corners step, and straightening brings the view back to the fields step over the new
 * picture. Undo, calibration printing and validation all work on the shared FieldAlignment.
 * showStep is called after each step change to bring the straighten button, the help text and the
 * status line back in line with the view.
 */
#include "ui/print/AlignmentWindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "base/Prompts.h"
#include "ui/print/AlignmentView.h"

// m_alignment is built from members of m_setup, which works because m_setup is declared before it
// and members are initialised in declaration order.
AlignmentWindow::AlignmentWindow(AlignmentSetup setup, QWidget *parent)
    : QDialog(parent),
      m_setup(std::move(setup)),
      m_alignment(m_setup.format, m_setup.layout, m_setup.fonts),
      m_straightened(m_setup.keptPicture) {
  setObjectName(QStringLiteral("FormAlignement"));
  setWindowTitle(tr("Aligner les champs sur mon chèque — %1").arg(m_setup.formatName));
  setAccessibleName(windowTitle());

  m_help = new QLabel;
  m_help->setWordWrap(true);
  m_help->setObjectName(QStringLiteral("LabelAideAlignement"));
  m_view = new AlignmentView(m_alignment);
  m_scroll = new QScrollArea;
  m_scroll->setWidget(m_view);
  m_scroll->setAccessibleName(tr("Chèque et champs"));
  m_status = new QLabel;
  m_status->setObjectName(QStringLiteral("LabelEtatAlignement"));
  m_status->setAccessibleName(tr("État de l'alignement"));
  connect(m_view, &AlignmentView::statusChanged, m_status, &QLabel::setText);

  auto *tools = new QHBoxLayout;
  tools->addWidget(button(tr("&Choisir une image…"), "BtnImageAlignement", &AlignmentWindow::choosePicture));
  m_straightenButton = button(tr("&Redresser"), "BtnRedresser", &AlignmentWindow::straighten);
  tools->addWidget(m_straightenButton);
  // These buttons get no member slot; the lambdas below find them by object name, which works
  // because button() parents each one to the dialog.
  tools->addWidget(button(tr("Zoom &+"), "BtnZoomPlus", nullptr));
  tools->addWidget(button(tr("Zoom &−"), "BtnZoomMoins", nullptr));
  tools->addWidget(button(tr("&Taille réelle"), "BtnTailleReelle", nullptr));
  tools->addStretch(1);
  connect(findChild<QPushButton *>(QStringLiteral("BtnZoomPlus")), &QPushButton::clicked, this,
          [this] { m_view->setZoom(m_view->zoom() * 1.25); });
  connect(findChild<QPushButton *>(QStringLiteral("BtnZoomMoins")), &QPushButton::clicked, this,
          [this] { m_view->setZoom(m_view->zoom() / 1.25); });
  connect(findChild<QPushButton *>(QStringLiteral("BtnTailleReelle")), &QPushButton::clicked, this,
          [this] { m_view->setZoom(1.0); });

  auto *ends = new QHBoxLayout;
  ends->addWidget(button(tr("&Imprimer une page d'étalonnage"), "BtnEtalonnageAlignement",
                         &AlignmentWindow::printCalibrationPage));
  ends->addStretch(1);
  QPushButton *validate = button(tr("&Valider"), "BtnValiderAlignement", &AlignmentWindow::validateLayout);
  validate->setAutoDefault(false);
  ends->addWidget(validate);
  ends->addWidget(button(tr("&Annuler"), "BtnAnnulerAlignement", nullptr));
  connect(findChild<QPushButton *>(QStringLiteral("BtnAnnulerAlignement")), &QPushButton::clicked, this,
          &QDialog::reject);

  // Ctrl+Z reaches undo() both from this shortcut and from the view's own signal while the view
  // has the keyboard.
  auto *undoKey = new QShortcut(QKeySequence::Undo, this);
  connect(undoKey, &QShortcut::activated, this, &AlignmentWindow::undo);
  connect(m_view, &AlignmentView::undoRequested, this, &AlignmentWindow::undo);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(m_help);
  layout->addWidget(m_scroll, 1);
  layout->addWidget(m_status);
  layout->addLayout(ends);
  // With no auto-default button, Enter inside the dialog does not press Valider or the focused
  // button.
  for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);

  // The kept picture, or a blank cheque when it is null, puts the dialog on the fields step; the
  // view has no corners picture yet, so showStep treats it as the fields step.
  m_view->showFields(m_straightened);
  showStep();
  resize(980, 560);
  m_view->setFocus();
}

// Marks the window as gone for a picture read still running, whose finish callback checks this
// flag before touching the dialog.
AlignmentWindow::~AlignmentWindow() {
  *m_alive = false;
}

QPushButton *AlignmentWindow::button(const QString &text, const char *name, void (AlignmentWindow::*slot)()) {
  auto *b = new QPushButton(text, this);
  b->setObjectName(QString::fromLatin1(name));
  // The mnemonic marker is dropped from the accessible name, so "&Redresser" is read as
  // "Redresser".
  b->setAccessibleName(QString(text).remove(u'&'));
  if (slot) connect(b, &QPushButton::clicked, this, slot);
  return b;
}

void AlignmentWindow::showStep() {
  const bool corners = m_view->showsCorners();
  m_straightenButton->setEnabled(corners);
  m_help->setText(corners ? tr("Placez les quatre coins du chèque sur l'image (souris, ou Tab puis les "
                               "flèches, Maj pour aller plus vite), puis « Redresser ».")
                          : tr("Déplacez les champs à la souris, ou choisissez-en un par Tab et déplacez-le "
                               "d'un millimètre par les flèches. Ctrl+Z annule le dernier déplacement."));
  m_status->setText(m_view->statusLine());
}

void AlignmentWindow::choosePicture() {
  // When no chooser is given, or the user gives up, the path is empty and nothing happens.
  const QString path = m_setup.choosePicture ? m_setup.choosePicture() : QString();
  if (!path.isEmpty()) openPicture(path);
}

void AlignmentWindow::openPicture(const QString &path) {
  // The whole dialog stays disabled during the read; pictureRead enables it again on success and
  // on failure alike.
  setEnabled(false);
  m_status->setText(tr("Lecture de l'image…"));
  const std::weak_ptr<bool> alive = m_alive;
  m_setup.readInBackground([path] { return readChequePicture(path); },
                           [this, alive, path](const PictureRead &read) {
                             // Only a weak pointer is captured, so a read that ends after the
                             // dialog is destroyed returns here without using this.
                             if (alive.expired() || !*alive.lock()) return;
                             pictureRead(path, read);
                           });
}

void AlignmentWindow::pictureRead(const QString &path, const PictureRead &read) {
  setEnabled(true);
  if (!read.ok()) {
    m_setup.prompts->error(tr("Aligner les champs"),
                           tr("L'image « %1 » ne peut pas être lue : %2.").arg(path, read.reason));
    showStep();
    return;
  }
  m_view->showCorners(read.image);
  showStep();
  m_view->setFocus();
}

void AlignmentWindow::straighten() {
  if (!m_view->showsCorners()) return;
  // A non-empty refusal says why the corners cannot be those of a cheque; the view then stays on
  // the corners step so the user can move them.
  const QString refusal = cornersRefusal(m_view->corners());
  if (!refusal.isEmpty()) {
    m_setup.prompts->error(
        tr("Aligner les champs"),
        tr("Les quatre coins placés ne peuvent pas être ceux du chèque : %1.").arg(refusal));
    return;
  }
  // The result is kept here because validation hands this picture to the opener.
  m_straightened = straightenCheque(m_view->picture(), m_view->corners(), kStraightenedPixelsPerMm);
  m_view->showFields(m_straightened);
  showStep();
  m_view->setFocus();
}

void AlignmentWindow::undo() {
  // Moves are only undone on the fields step, and an empty history leaves everything as it is.
  if (m_view->showsCorners() || !m_alignment.canUndo()) return;
  m_alignment.undo();
  m_view->refresh();
}

void AlignmentWindow::printCalibrationPage() {
  if (m_setup.printCalibration) m_setup.printCalibration(m_alignment.layout());
}

void AlignmentWindow::validateLayout() {
  // While corners are shown, m_straightened still holds the earlier picture, so no layout is
  // written.
  if (m_view->showsCorners()) {
    m_setup.prompts->error(
        tr("Aligner les champs"),
        tr("Redressez d'abord l'image par ses quatre coins, ou choisissez une autre image."));
    return;
  }
  // The dialog closes only when the opener's validate exists and reports a successful write; on
  // false it stays open with the edits kept.
  if (m_setup.validate && m_setup.validate(m_alignment.layout(), m_straightened)) accept();
}
