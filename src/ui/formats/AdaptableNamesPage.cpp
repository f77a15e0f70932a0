/*
 * Builds a page with one group box per adaptable format, each holding a label field and a
 * "Valider" button. The fields start with the default labels from AdaptableLabels and are kept in
 * m_fields at the index given by slot(id), which label and showLabels read. Each key that types
 * text plays a sound unless muted. Each key release reports the field's text through labelEdited,
 * after putting back the default label when the field was emptied. "Valider" beeps and emits
 * labelValidated with the field's text.
 */
#include "ui/formats/AdaptableNamesPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/Confirmations.h"
#include "base/Prompts.h"
#include "base/Sounds.h"
#include "formats/BankFormat.h"
#include "ui/widgets/FieldEdit.h"

AdaptableNamesPage::AdaptableNamesPage(Sounds &sounds, Prompts &prompts, std::function<bool()> muted,
                                       QWidget *parent)
    : QWidget(parent), m_sounds(sounds), m_prompts(prompts), m_muted(std::move(muted)) {
  setObjectName(QStringLiteral("TabSheetAdaptables"));
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  const AdaptableLabels initial;
  // Adaptable1 fills slot 0 and Adaptable2 slot 1, the order showLabels writes in.
  for (const FormatId id : {FormatId::Adaptable1, FormatId::Adaptable2}) {
    const bool first = id == FormatId::Adaptable1;
    const QString number = first ? QStringLiteral("1") : QStringLiteral("2");
    auto *group = new QGroupBox(tr(" Nom de votre banque (Adaptable %1) ").arg(number));
    auto *grid = new QGridLayout(group);
    auto *caption = new QLabel(tr("Libellé en remplacement de \"Adaptable %1\"").arg(number));
    grid->addWidget(caption, 0, 0, 1, 2);
    auto *field = new FieldEdit;
    caption->setBuddy(field);
    field->setObjectName(QStringLiteral("EditVariableAdaptable") + number);
    field->setToolTip(tr("Inscrire dans ce champ le libellé du nom de votre format bancaire"));
    field->setText(initial.label(id));
    auto *button = new QPushButton(tr("Valider"));
    button->setObjectName(QStringLiteral("BtnVariableAdaptable") + number);
    button->setToolTip(tr("Clic ici pour enregistrer ce libellé"));
    grid->addWidget(field, 1, 0);
    grid->addWidget(button, 1, 1);
    layout->addWidget(group);
    m_fields[slot(id)] = field;

    field->setKeyHandler([this](QKeyEvent *event) {
      // Return and Enter return true before any sound; other keys return false and sound only when
      // they carry text, so arrows and modifiers stay silent.
      if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return true;
      if (!event->text().isEmpty()) playUnlessMuted(m_sounds, m_muted(), Sound::Son007);
      return false;
    });
    // Runs after the key has changed the text, so an emptied field is caught here.
    field->setKeyReleaseHandler([this, id, field](QKeyEvent *) {
      if (field->text().isEmpty()) {
        m_sounds.beep(Beep::Information);
        m_prompts.information(QStringLiteral("Ondrevo"), emptyFieldRefused());
        // A fresh AdaptableLabels gives the default label, not the last validated one; labelEdited
        // below then carries that default rather than an empty text.
        field->setText(AdaptableLabels().label(id));
      }
      emit labelEdited(id, field->text());
      return false;
    });
    connect(button, &QPushButton::clicked, this, [this, id, field] {
      m_sounds.beep(Beep::Information);
      emit labelValidated(id, field->text());
    });
  }
}

QString AdaptableNamesPage::label(FormatId id) const {
  return m_fields[slot(id)]->text();
}

// Sets the text directly, not through key events, so neither handler runs and no signal is
// emitted.
void AdaptableNamesPage::showLabels(const QString &adaptable1, const QString &adaptable2) {
  m_fields[0]->setText(adaptable1);
  m_fields[1]->setText(adaptable2);
}
