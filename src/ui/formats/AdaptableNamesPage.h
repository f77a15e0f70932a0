#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "formats/FormatId.h"

class FieldEdit;
class Prompts;
class Sounds;

// "Paramètres Adaptables": the labels the user gives the two adaptable
// formats. A label never stays empty; "Valider" hands it over to be stored.
class AdaptableNamesPage : public QWidget {
  Q_OBJECT
 public:
  AdaptableNamesPage(Sounds &sounds, Prompts &prompts, std::function<bool()> muted,
                     QWidget *parent = nullptr);

  // The label as its field shows it, validated or not.
  QString label(FormatId id) const;
  // The labels as validated or read at start, without signalling.
  void showLabels(const QString &adaptable1, const QString &adaptable2);

 signals:
  // The field's text after each key: the caption of the format's page follows it.
  void labelEdited(FormatId id, const QString &label);
  // "Valider": store the label and rename the format where it shows.
  void labelValidated(FormatId id, const QString &label);

 private:
  static size_t slot(FormatId id) { return id == FormatId::Adaptable2 ? 1 : 0; }

  Sounds &m_sounds;
  Prompts &m_prompts;
  std::function<bool()> m_muted;
  std::array<FieldEdit *, 2> m_fields{};
};
