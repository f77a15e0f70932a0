/*
 * A dialog that announces a new version. It shows the version label and the news text, read-only,
 * both taken from VersionCheck::News. "Je mets à jour" opens the download page in the browser
 * through Http, then accepts. If the browser fails, the page address is shown first so the user
 * can copy it. "Plus tard..." rejects. The size is fixed once every widget is in place.
 */
#include "ui/accessories/UpdateVersionDialog.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Http.h"
#include "base/Prompts.h"

UpdateVersionDialog::UpdateVersionDialog(VersionCheck::News news, Http &http, Prompts &prompts,
                                         QWidget *parent)
    : QDialog(parent), m_news(std::move(news)), m_http(http), m_prompts(prompts) {
  setObjectName(QStringLiteral("TUpdateVersion"));
  // The window title is worked out from the news itself by VersionCheck.
  setWindowTitle(VersionCheck::noticeCaption(m_news));
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(tr("Une nouvelle version d'Ondrevo est disponible"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  m_versionLabel = new QLabel(m_news.versionLabel, this);
  m_versionLabel->setObjectName(QStringLiteral("lblVersion"));
  layout->addWidget(m_versionLabel);
  auto *newsCaption = new QLabel(tr("Quoi de neuf :"), this);
  layout->addWidget(newsCaption);
  m_newsArea = new QPlainTextEdit(this);
  // The caption is linked to the read-only news area.
  newsCaption->setBuddy(m_newsArea);
  m_newsArea->setObjectName(QStringLiteral("MemoNews"));
  m_newsArea->setReadOnly(true);
  m_newsArea->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background-color: rgb(225, 234, 205); color: black; }"));
  m_newsArea->setPlainText(VersionCheck::newsText(m_news));
  m_newsArea->setMinimumSize(420, 220);
  layout->addWidget(m_newsArea);

  auto *buttons = new QDialogButtonBox(this);
  m_updateButton = buttons->addButton(tr("Je mets à jour"), QDialogButtonBox::AcceptRole);
  m_updateButton->setObjectName(QStringLiteral("btnUpdate"));
  m_updateButton->setToolTip(tr("Je mets directement à jour cette nouvelle version"));
  m_laterButton = buttons->addButton(tr("Plus tard..."), QDialogButtonBox::RejectRole);
  m_laterButton->setObjectName(QStringLiteral("btnCancelDownload"));
  m_laterButton->setToolTip(tr("Je téléchargerais peut-être plus tard..."));
  layout->addWidget(buttons);
  connect(m_updateButton, &QPushButton::clicked, this, &UpdateVersionDialog::openDownloadPage);
  connect(m_laterButton, &QPushButton::clicked, this, &QDialog::reject);
  // The fixed size is taken from the finished layout, so the news area keeps at least 420x220.
  setFixedSize(sizeHint());
}

void UpdateVersionDialog::openDownloadPage() {
  // The address is turned into text before the attempt, so the error can show it for the user to
  // copy.
  const QString address = m_news.downloadPage.toDisplayString();
  if (!m_http.openInBrowser(m_news.downloadPage)) {
    m_prompts.error(tr("Étapes de mises à jour..."),
                    tr("Le navigateur n'a pas pu ouvrir la page de téléchargement :\r\n%1\r\n\r\n"
                       "Vous pouvez la recopier dans votre navigateur.")
                        .arg(address));
  }
  // The dialog accepts even when the browser failed, once the address has been shown.
  accept();
}
