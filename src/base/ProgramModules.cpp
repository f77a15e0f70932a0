/*
 * Finds an entry point in a loadable module. It tries the file beside the program first, then the
 * installed library path, loads each without ever unloading it, and returns the first symbol
 * found.
 */
#include "base/ProgramModules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

QFunctionPointer programModuleEntry(const QString &fileName, const QString &fromProgram, const char *symbol) {
  return programModuleEntry(QCoreApplication::applicationDirPath(), fileName, fromProgram, symbol);
}

QFunctionPointer programModuleEntry(const QString &programFolder, const QString &fileName,
                                    const QString &fromProgram, const char *symbol) {
  const QStringList places = {programFolder + u'/' + fileName, programFolder + u'/' + fromProgram};
  for (const QString &path : places) {
    QLibrary module(path);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    // A missing path is skipped before any load; a file that loads but lacks the symbol falls
    // through to the next place.
    if (!QFileInfo(path).isFile() || !module.load()) continue;
    if (const QFunctionPointer entry = module.resolve(symbol)) return entry;
  }
  return nullptr;
}
