/*
 * Builds a throwaway folder tree under one temporary directory, with static helpers to write and
 * read files anywhere in it.
 */
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempHome::TempHome() {
  const QString root = m_dir.path();
  m_folders.user = root + QStringLiteral("/data/Ondrevo");
  m_folders.common = root + QStringLiteral("/common/Mervane/Ondrevo");
  m_folders.install = root + QStringLiteral("/install");
  m_folders.desktop = root + QStringLiteral("/Bureau");
  m_folders.temp = root + QStringLiteral("/tmp");
  // The user folder is not created here; writeFile makes it when a test first writes inside it.
  for (const QString &dir : {m_folders.common, m_folders.install, m_folders.desktop, m_folders.temp}) {
    QDir().mkpath(dir);
  }
}

void TempHome::writeFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray TempHome::readFile(const QString &path) {
  QFile file(path);
  // A missing or unreadable file reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
