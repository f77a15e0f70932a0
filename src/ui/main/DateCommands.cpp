/*
 * Builds the date entries of the options menu: a "Format date" submenu of four checkable styles in
 * one action group, the mini calendar and the current week message. Choosing a style stores it
 * under Key::Datage and types today's date on the face again in that style. At construction the
 * editor's style is stored back and its entry checked.
 */
#include "ui/main/DateCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "amount/DateFields.h"
#include "settings/AppSettings.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/platform/TellUser.h"
#include "ui/widgets/MiniCalendar.h"

DateCommands::DateCommands(AppSettings &settings, const MainWindowServices &services, ChequeEditor &editor,
                           ChequeFaceView &face, QMenu *optionsMenu, QObject *parent)
    : QObject(parent), m_settings(settings), m_services(services), m_editor(editor), m_face(face) {
  addStyleEntries(optionsMenu);
  optionsMenu->addAction(CalendarTexts::title(), &m_editor, &ChequeEditor::openMiniCalendar);
  optionsMenu->addAction(tr("Semaine courante"), this, [this] {
    tellUser(currentWeekMessage(*m_services.clock), *m_services.prompts, *m_services.sounds);
  });
  // Must run after addStyleEntries, since it walks m_styleActions, which is null until then.
  showDateStyle();
}

void DateCommands::addStyleEntries(QMenu *optionsMenu) {
  QMenu *menu = optionsMenu->addMenu(tr("Format date"));
  m_styleActions = new QActionGroup(menu);
  for (const DateStyle style :
       {DateStyle::Default, DateStyle::Spaces, DateStyle::Dashes, DateStyle::Slashes}) {
    QAction *action = menu->addAction(dateStyleCaption(style));
    action->setCheckable(true);
    action->setData(int(style));
    m_styleActions->addAction(action);
    // Each entry captures its own style; the action group keeps the checks exclusive, so the
    // clicked entry becomes the only one checked.
    connect(action, &QAction::triggered, this, [this, style] {
      m_settings.setInteger(Key::Datage, int(style));
      m_face.clearDate();
      m_face.setDate(todayText(*m_services.clock, style, DateSource::Menu));
    });
  }
}

void DateCommands::showDateStyle() {
  // A stored style of 0 or out of range selects the default style.
  const DateStyle style = m_editor.dateStyle();
  // The style in use is written back, so the setting always matches the entry checked below.
  m_settings.setInteger(Key::Datage, int(style));
  for (QAction *action : m_styleActions->actions()) action->setChecked(action->data().toInt() == int(style));
}
