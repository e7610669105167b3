#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The advice display: a fixed-size dialog whose read-only memo holds the composed preliminary
// interpretation and proposed measures until the next composition.
class TAdvice : public QDialog {
  Q_OBJECT

 public:
  explicit TAdvice(QWidget* parent = nullptr);

  // Replaces the memo's text with the composed lines (UTF-8) and scrolls to the first line.
  void SetAdviceLines(const std::vector<std::string>& lines);
  // The memo's lines as it displays them (long lines broken as the memo wraps them).
  QStringList DisplayedLines() const;

  QPlainTextEdit* MemoAdvice() const { return memoAdvice_; }
  QPushButton* OKBtn() const { return okBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing by the system menu or Escape has the same effect as OK.
  void reject() override { accept(); }

 private:
  QPlainTextEdit* memoAdvice_;
  QPushButton* okBtn_;
};
