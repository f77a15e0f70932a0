#pragma once

#include <QWidget>
#include <map>
#include <optional>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"

class QGridLayout;
class QToolButton;
class QSpinBox;

// The adjustment page of one bank format: its reset button and one spin field
// per layout parameter, named "Edit" + number + "Bq" + the format's field
// suffix. The fields take whole numbers within their range only; an emptied
// field becomes its emptied value at once. They are made when the page first
// shows, or when asked for (ensureBuilt): a letter page holds several formats
// and shows one.
class FormatPage : public QWidget {
  Q_OBJECT
 public:
  explicit FormatPage(FormatId id, QWidget *parent = nullptr);

  FormatId format() const { return m_format; }
  void ensureBuilt();

  // Shows the values of layout without signalling changes.
  void showLayout(const FormatLayout &layout);

 protected:
  void showEvent(QShowEvent *event) override;

 signals:
  void parameterChanged(FormatId id, int parameter, int value);
  void resetRequested(FormatId id);
  void alignmentRequested(FormatId id);

 private:
  void build();
  QSpinBox *makeField(int parameter);
  static void addField(QGridLayout *grid, int row, int column, const QString &caption, QSpinBox *field,
                       const QString &name);

  FormatId m_format;
  std::optional<FormatLayout> m_layout;  // the values shown, kept until the fields are made
  QToolButton *m_reset = nullptr;
  std::map<int, QSpinBox *> m_fields;
};
