#pragma once

#include <QWidget>
#include <map>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"

class QToolButton;
class QSpinBox;

// The adjustment page of one bank format: its reset button and one spin field
// per layout parameter, named "Edit" + number + "Bq" + the format's field
// suffix. The fields take whole numbers within their range only; an emptied
// field becomes its emptied value at once.
class FormatPage : public QWidget {
  Q_OBJECT
 public:
  explicit FormatPage(FormatId id, QWidget *parent = nullptr);

  FormatId format() const { return m_format; }

  // Shows the values of layout without signalling changes.
  void showLayout(const FormatLayout &layout);

 signals:
  void parameterChanged(FormatId id, int parameter, int value);
  void resetRequested(FormatId id);
  void alignmentRequested(FormatId id);

 private:
  QSpinBox *makeField(int parameter);

  FormatId m_format;
  QToolButton *m_reset = nullptr;
  std::map<int, QSpinBox *> m_fields;
};
