#pragma once

#include <QStringList>

#include "base/Folders.h"
#include "base/Prompts.h"

// Creates the user's folder when it is missing; reports a failure.
[[nodiscard]] bool createUserFolder(const Folders &folders, Prompts &prompts);

// The files copied from the all-users folder at the first run.
QStringList firstRunFiles();

// Copies each first-run file missing from the user's folder; an existing file
// is never overwritten. A file missing from the all-users folder as well is
// reported and skipped; a copy that fails (full or read-only disk) is reported
// with its reason and leaves no partial file.
void copyFirstRunFiles(const Folders &folders, Prompts &prompts);
