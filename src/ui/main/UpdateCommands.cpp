/*
 * Checks for a newer program version without blocking. check() asks the Http service for the
 * version file, answer() turns the reply into an outcome, and show() sets the toolbar button and a
 * temporary title suffix. Every path of check ends in restoreCaption, either at once or after the
 * clock's delay once the reply has come; restoreCaption puts the caption back and emits finished.
 * The news read from a good reply is kept for showNotice.
 */
#include "ui/main/UpdateCommands.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "base/Http.h"
#include "settings/AppSettings.h"
#include "ui/accessories/UpdateVersionDialog.h"

UpdateCommands::UpdateCommands(const AppSettings &settings, const MainWindowServices &services,
                               QWidget *window, QString caption, QToolBar *toolBar)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_window(window),
      m_caption(std::move(caption)),
      m_button(new QToolButton(toolBar)) {
  m_button->setObjectName(QStringLiteral("btnNewVersionDispo"));
  m_button->setText(tr(" Nouvelle version disponible "));
  m_button->setToolTip(tr("Découvrir les nouvelles options disponibles de cette mise à jour..."));
  connect(m_button, &QToolButton::clicked, this, &UpdateCommands::showNotice);
  m_separator = toolBar->addSeparator();
  m_buttonAction = toolBar->addWidget(m_button);
  m_separator->setVisible(false);
  m_buttonAction->setVisible(false);
}

bool UpdateCommands::newVersionOffered() const {
  return m_buttonAction->isVisible();
}

bool UpdateCommands::checkWillRun(const AppSettings &settings, const MainWindowServices &services) {
  // Mirrors the early exit of check(), so this is true only when check will really send a request.
  return services.http != nullptr &&
         VersionCheck::versionFileUrl(settings.text(Key::UpdateServer)).has_value();
}

void UpdateCommands::check() {
  const QString address = m_settings.text(Key::UpdateServer);
  const std::optional<QUrl> url = VersionCheck::versionFileUrl(address);
  if (!url || !m_services.http) {
    restoreCaption();
    return;
  }
  // The trimmed address, not the file URL, is what the reply's content is stored and read against.
  const QUrl server(address.trimmed());
  m_services.http->get(*url, VersionCheck::FileLimit, this,
                       [this, server](const HttpReply &reply) { answer(server, reply); });
}

void UpdateCommands::answer(const QUrl &server, const HttpReply &reply) {
  switch (reply.status) {
    case HttpReply::Status::Unreachable:
      show(VersionCheck::Outcome::Offline);
      return;
    case HttpReply::Status::Failed:
    // Failed and refused replies both count as no file, and so does an OK reply whose content
    // storeAndRead cannot read.
    case HttpReply::Status::Refused:
      show(VersionCheck::Outcome::NoFile);
      return;
    case HttpReply::Status::Ok:
      break;
  }
  m_news = VersionCheck::storeAndRead(reply.body, m_services.folders.temp, server);
  show(m_news ? VersionCheck::outcomeOf(*m_news) : VersionCheck::Outcome::NoFile);
}

void UpdateCommands::show(VersionCheck::Outcome outcome) {
  const bool newer = outcome == VersionCheck::Outcome::Newer;
  m_separator->setVisible(newer);
  m_buttonAction->setVisible(newer);
  const int milliseconds = VersionCheck::titleMilliseconds(outcome);
  // A zero or negative time shows no suffix and ends the check at once.
  if (milliseconds <= 0) {
    restoreCaption();
    return;
  }
  m_window->setWindowTitle(m_caption + VersionCheck::titleSuffix(outcome));
  m_services.clock->runAfter(milliseconds, this, [this] { restoreCaption(); });
}

void UpdateCommands::restoreCaption() {
  m_window->setWindowTitle(m_caption);
  emit finished();
}

void UpdateCommands::showNotice() {
  if (!m_news || !m_services.http) return;
  UpdateVersionDialog dialog(*m_news, *m_services.http, *m_services.prompts, m_window);
  dialog.exec();
}
