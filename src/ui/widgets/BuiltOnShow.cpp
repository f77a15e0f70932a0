#include "ui/widgets/BuiltOnShow.h"

#include <QVBoxLayout>
#include <utility>

BuiltOnShow::BuiltOnShow(Builder build, QWidget *parent) : QWidget(parent), m_build(std::move(build)) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

QWidget *BuiltOnShow::content() {
  if (m_content) return m_content;
  m_content = m_build();
  m_build = nullptr;
  layout()->addWidget(m_content);
  for (const auto &then : std::exchange(m_whenBuilt, {})) then(m_content);
  // Added to a page already on screen, the content shows at once rather
  // than on the layout's next round.
  if (isVisible()) {
    m_content->show();
    layout()->activate();
  }
  return m_content;
}

void BuiltOnShow::whenBuilt(std::function<void(QWidget *)> then) {
  if (m_content) {
    then(m_content);
  } else {
    m_whenBuilt.push_back(std::move(then));
  }
}

void BuiltOnShow::showEvent(QShowEvent *event) {
  content();
  QWidget::showEvent(event);
}
