#pragma once

#include <QString>

// The caption of every confirmation box.
QString attentionTitle();  // "Votre attention s'il vous plaît..."

// The question asked before putting original values back: it advises a
// backup of the settings file, which also holds `whatIsStored` ("les données
// de ces réglages de disposition d'axe"), then asks `question`. Lines are
// joined with CR LF.
QString backupAdvice(const QString &whatIsStored, const QString &question);

// The refusal of a field that must not be left empty.
QString emptyFieldRefused();  // "Ce champ ne peut rester vide !"
