#pragma once

#include <QDialog>

#include "accessories/VersionCheck.h"

class Http;
class Prompts;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Service de mises à jour": the news of the newer version and the way to its
// download page. Nothing is downloaded here; the browser takes over.
class UpdateVersionDialog : public QDialog {
  Q_OBJECT
 public:
  UpdateVersionDialog(VersionCheck::News news, Http &http, Prompts &prompts, QWidget *parent = nullptr);

 private:
  void openDownloadPage();

  VersionCheck::News m_news;
  Http &m_http;
  Prompts &m_prompts;
  QLabel *m_versionLabel = nullptr;
  QPlainTextEdit *m_newsArea = nullptr;
  QPushButton *m_updateButton = nullptr;  // "Je mets à jour"
  QPushButton *m_laterButton = nullptr;   // "Plus tard..."
};
