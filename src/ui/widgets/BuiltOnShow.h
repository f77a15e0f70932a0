#pragma once

#include <QWidget>
#include <functional>
#include <vector>

// A page whose content is made the first time it is shown or asked for, so
// that pages nobody opens cost nothing at start. The content fills the page.
class BuiltOnShow : public QWidget {
 public:
  using Builder = std::function<QWidget *()>;

  explicit BuiltOnShow(Builder build, QWidget *parent = nullptr);

  bool isBuilt() const { return m_content != nullptr; }
  // The content, made now when it was not yet.
  QWidget *content();
  // Runs then on the content once it is made: at once when it is made already.
  void whenBuilt(std::function<void(QWidget *)> then);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  Builder m_build;
  QWidget *m_content = nullptr;
  std::vector<std::function<void(QWidget *)>> m_whenBuilt;
};
