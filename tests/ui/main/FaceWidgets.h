/*
 * Gathers pointers to the labels, fields, rules, eraser buttons and validate and print buttons of
 * a cheque face so that tests can reach them without accessors on the face. Each pointer is looked
 * up once, at construction, by type and object name. A widget that is missing, or that has another
 * type, leaves nullptr in its field. Nothing here owns a widget, so the face must outlive the
 * struct.
 */
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "formats/ChequeFaceGeometry.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"

// The widgets of a cheque face, found by their object names as a user's
// script would name the controls.
struct FaceWidgets {
  // findChild searches recursively by default, so a widget nested inside a frame such as RbPanel3
  // is still found.
  explicit FaceWidgets(const QWidget *face)
      : wordsLine1Label(child<QLabel>(face, "Label8")),
        wordsLine2Label(child<QLabel>(face, "Label9")),
        wordsLine3Label(child<QLabel>(face, "Label10")),
        beneficiaryEdit(child<FieldEdit>(face, "EditBeneficiaire")),
        beneficiaryLabel(child<QLabel>(face, "LabelBenef")),
        beneficiaryRule(child<QFrame>(face, "LigneBeneficiaire")),
        beneficiaryEraser(child<QToolButton>(face, "GommeBeneficiaire")),
        amountPanel(child<QFrame>(face, "RbPanel3")),
        amountEdit(child<FieldEdit>(face, "EditSaisieSomme")),
        amountEraser(child<QToolButton>(face, "GommeEditSaisieSomme")),
        validateDefaultButton(child<QPushButton>(face, "btnConvertir")),
        validateButton(child<QPushButton>(face, "btnRelaisConvertir")),
        placeEdit(child<FieldEdit>(face, "EditLieu")),
        placeLabel(child<QLabel>(face, "LabelA")),
        placeRule(child<QFrame>(face, "LigneA")),
        dateEdit(child<FieldEdit>(face, "EditDate")),
        dateLabel(child<QLabel>(face, "LabelLE")),
        dateRule(child<QFrame>(face, "LigneLE")),
        conversionLabel(child<ClickableLabel>(face, "LabelResultConversion")),
        printButton(child<QPushButton>(face, "btnPrint")) {
    // Each icon takes its name from the same index of the placement picture table, so that table
    // needs at least six entries.
    for (size_t i = 0; i < placementIcons.size(); ++i)
      placementIcons[i] = face->findChild<QLabel *>(placementPictures()[i].faceName);
  }

  QLabel *wordsLine1Label;
  QLabel *wordsLine2Label;
  QLabel *wordsLine3Label;
  FieldEdit *beneficiaryEdit;
  QLabel *beneficiaryLabel;
  QFrame *beneficiaryRule;
  QToolButton *beneficiaryEraser;
  QFrame *amountPanel;
  FieldEdit *amountEdit;
  QToolButton *amountEraser;
  QPushButton *validateDefaultButton;
  QPushButton *validateButton;
  FieldEdit *placeEdit;
  QLabel *placeLabel;
  QFrame *placeRule;
  FieldEdit *dateEdit;
  QLabel *dateLabel;
  QFrame *dateRule;
  ClickableLabel *conversionLabel;
  QPushButton *printButton;
  // Starts as six nullptrs; the constructor then fills each slot.
  std::array<QLabel *, 6> placementIcons{};

 private:
  // The face pointer is const, but the returned pointer is not, so a test holding a const face can
  // still drive its widgets.
  template <typename T>
  static T *child(const QWidget *face, const char *name) {
    return face->findChild<T *>(QString::fromLatin1(name));
  }
};
