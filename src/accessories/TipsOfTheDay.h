#pragma once

#include <QStringList>

// The tip-of-the-day window's texts: one short hint per feature a user can reach.
namespace TipsOfTheDay {

QStringList tips();
// The tip after `index`, back to the first after the last.
int next(int index);
// The tip to show first: one per day of the year, so that each start does
// not repeat yesterday's.
int firstFor(int dayOfYear);

QString title();          // "Astuce du jour"
QString header();         // "Savez-vous que..."
QString showAgainText();  // "Revoir au prochain lancement"

}  // namespace TipsOfTheDay
