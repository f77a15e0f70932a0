#pragma once

#include <QString>

// The caption of every confirmation box.
QString attentionTitle();  // "Votre attention s'il vous plaît..."

// The question asked before putting original values back: it advises a backup
// of the settings file first, then asks `question` (lines joined with CR LF).
QString backupAdvice(const QString &question);
