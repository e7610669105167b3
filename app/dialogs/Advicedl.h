#pragma once

#include <string>
#include <vector>

#include <QStringList>

#include "platform/DeferredDialog.h"

class QPlainTextEdit;
class QPushButton;
class QShowEvent;

// The advice display: a fixed-size dialog whose read-only memo holds the composed preliminary
// interpretation and proposed measures until the next composition. Its controls are built at
// once or on first use (platform::DeferredDialog).
class TAdvice : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit TAdvice(QWidget* parent = nullptr, platform::Content content = platform::Content::Now);

  // Replaces the memo's text with the composed lines (UTF-8) and scrolls to the first line.
  void SetAdviceLines(const std::vector<std::string>& lines);
  // Composed lines as the memo displays them once set (long lines broken as the memo wraps
  // them), without setting them: the rows the printed interpretation takes.
  QStringList DisplayedLinesOf(const std::vector<std::string>& lines) const;

  QPlainTextEdit* MemoAdvice() const {
    EnsureContent();
    return memoAdvice_;
  }
  QPushButton* OKBtn() const {
    EnsureContent();
    return okBtn_;
  }

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;
  // Closing by the system menu or Escape has the same effect as OK.
  void reject() override { accept(); }

 private:
  QPlainTextEdit* memoAdvice_ = nullptr;
  QPushButton* okBtn_ = nullptr;
};
