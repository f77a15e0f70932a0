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
  setWindowTitle(VersionCheck::noticeCaption(m_news));
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(QStringLiteral("Une nouvelle version d'Ondrevo est disponible"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  versionLabel = new QLabel(m_news.versionLabel, this);
  versionLabel->setObjectName(QStringLiteral("lblVersion"));
  layout->addWidget(versionLabel);
  layout->addWidget(new QLabel(QStringLiteral("Quoi de neuf :"), this));
  newsArea = new QPlainTextEdit(this);
  newsArea->setObjectName(QStringLiteral("MemoNews"));
  newsArea->setReadOnly(true);
  newsArea->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background-color: rgb(225, 234, 205); color: black; }"));
  newsArea->setPlainText(VersionCheck::newsText(m_news));
  newsArea->setMinimumSize(420, 220);
  layout->addWidget(newsArea);

  auto *buttons = new QDialogButtonBox(this);
  updateButton = buttons->addButton(QStringLiteral("Je mets à jour"), QDialogButtonBox::AcceptRole);
  updateButton->setObjectName(QStringLiteral("btnUpdate"));
  updateButton->setToolTip(QStringLiteral("Je mets directement à jour cette nouvelle version"));
  laterButton = buttons->addButton(QStringLiteral("Plus tard..."), QDialogButtonBox::RejectRole);
  laterButton->setObjectName(QStringLiteral("btnCancelDownload"));
  laterButton->setToolTip(QStringLiteral("Je téléchargerais peut-être plus tard..."));
  layout->addWidget(buttons);
  connect(updateButton, &QPushButton::clicked, this, &UpdateVersionDialog::openDownloadPage);
  connect(laterButton, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(sizeHint());
}

void UpdateVersionDialog::openDownloadPage() {
  const QString address = m_news.downloadPage.toDisplayString();
  if (!m_http.openInBrowser(m_news.downloadPage)) {
    m_prompts.error(QStringLiteral("Étapes de mises à jour..."),
                    QStringLiteral("Le navigateur n'a pas pu ouvrir la page de téléchargement :\r\n%1\r\n\r\n"
                                   "Vous pouvez la recopier dans votre navigateur.")
                        .arg(address));
  }
  accept();
}
