#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A file named name in a folder of the fuzzer's own, memory-backed when it can
// be: every checked write is synced to the disk.
inline QString fuzzScratchFile(const QString &name) {
  static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                               ? QStringLiteral("/dev/shm/ondrevo-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/ondrevo-fuzz-XXXXXX"));
  return dir.path() + u'/' + name;
}
