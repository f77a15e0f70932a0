#pragma once

#include <QString>
#include <QtGlobal>

// The programs' modules, the parts that link heavy libraries (multimedia,
// network, the graphic and print libraries of the command line) and are
// loaded when first needed rather than at every start.
// A module sits next to the program in the build, and in the library folder
// of an installation (`fromProgram`, relative to the program's folder); it is
// never unloaded. Null when no module file gives the symbol.
QFunctionPointer programModuleEntry(const QString &fileName, const QString &fromProgram, const char *symbol);
// The same from a program's folder, before its application object exists.
QFunctionPointer programModuleEntry(const QString &programFolder, const QString &fileName,
                                    const QString &fromProgram, const char *symbol);
