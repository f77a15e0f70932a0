/*
 * Builds the popup from formatMenuOrder(): separators, a checkable home entry and a checkable
 * action per format, each format action kept by its id. A trigger first reapplies the check marks
 * from m_current, undoing the toggle Qt made on the clicked entry, then emits homeChosen or
 * formatChosen; the mark moves only when a listener calls setCurrent. Just before each opening,
 * the two adaptable entries' captions are rebuilt from the label source.
 */
#include "ui/formats/FormatMenu.h"

FormatMenu::FormatMenu(QWidget *parent) : QMenu(parent) {
  setObjectName(QStringLiteral("ppmChoixBanque"));
  for (const FormatMenuItem &item : formatMenuOrder()) {
    switch (item.kind) {
      case FormatMenuItem::Kind::Separator:
        addSeparator();
        break;
      case FormatMenuItem::Kind::Home:
        m_home = addAction(homeEntryCaption());
        m_home->setObjectName(QStringLiteral("BqDefaut"));
        m_home->setCheckable(true);
        connect(m_home, &QAction::triggered, this, [this] {
          applyCheckMarks();
          emit homeChosen();
        });
        break;
      case FormatMenuItem::Kind::Format: {
        const BankFormat &f = bankFormat(item.format);
        QAction *action = addAction(f.menuEntry);
        action->setObjectName(f.name);
        action->setCheckable(true);
        const FormatId id = item.format;
        connect(action, &QAction::triggered, this, [this, id] {
          applyCheckMarks();
          emit formatChosen(id);
        });
        // Stored at the index of its id, which is how formatAction(id) finds it again.
        m_formats[static_cast<size_t>(id)] = action;
        break;
      }
    }
  }
  connect(this, &QMenu::aboutToShow, this, &FormatMenu::refreshAdaptableCaptions);
}

void FormatMenu::setCurrent(const FormatChoice &choice) {
  m_current = choice;
  applyCheckMarks();
}

void FormatMenu::applyCheckMarks() {
  m_home->setChecked(m_current.isHome());
  const std::optional<FormatId> current = m_current.format();
  // At most one format action ends checked, and none when the choice is the home entry or empty.
  for (const BankFormat &f : bankFormats()) formatAction(f.id)->setChecked(current == f.id);
}

void FormatMenu::refreshAdaptableCaptions() {
  // With no source set, the captions stay as they were built.
  if (!m_labelSource) return;
  const AdaptableLabels labels = m_labelSource();
  for (const FormatId id : {FormatId::Adaptable1, FormatId::Adaptable2}) {
    // A "&" of the user's label is shown, not taken as a shortcut mark.
    formatAction(id)->setText(menuCaption(id, labels).replace(u'&', QStringLiteral("&&")));
  }
}
