#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "training/Answer.h"
#include "training/TrainingCase.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TCaseCheck;
class TClassResult;
namespace app {
class PatientSession;
}

// "Casos para treino": the list of the training cases and the chosen case's text, beside the
// main window, where the student scores the case. "Conferir" shows the answer against the
// reference; "Salvar resposta" saves it for the teacher. The answer is read from the main
// window's session: its scores and choices.
class TTrainingCases : public QWidget {
 public:
  // The bank is read from `caseFolder` (training::InstalledCaseFolder in the program).
  TTrainingCases(const app::PatientSession& session, const QString& caseFolder,
                 QWidget* parent = nullptr);
  ~TTrainingCases() override;

  // The frame's size at a scale of 1 (it fits beside the main window on a 1366 x 768 screen).
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 700;

  QListWidget* CaseList() const { return list_; }
  QPlainTextEdit* CaseText() const { return text_; }
  QLineEdit* StudentField() const { return student_; }
  QPushButton* CheckButton() const { return check_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* FolderButton() const { return folder_; }
  QPushButton* ClassResultButton() const { return classResult_; }
  QPushButton* ClassSheetButton() const { return classSheet_; }
  QLabel* Problems() const { return problems_; }
  QLabel* Status() const { return status_; }
  // The "Conferir" window, made when first used; nullptr until then.
  TCaseCheck* CheckDialog() const { return checkDialog_; }
  // The "Resultado da turma" window, made when first used; nullptr until then.
  TClassResult* ClassResultDialog() const { return classResultDialog_; }

  const std::vector<training::TrainingCase>& Cases() const { return cases_; }
  // The chosen case; nullptr while none is chosen.
  const training::TrainingCase* CurrentCase() const;
  // The student's answer to the chosen case: the session's scores and choices now.
  training::StudentAnswer CurrentAnswer() const;

  // "Conferir" and "Salvar resposta", as their buttons run them.
  void Check();
  void SaveAnswer();
  // A teacher's own folder of cases: each file checked as the bank's are; the valid ones join
  // the list, and the others are named with why.
  void AddCaseFolder();
  // "Resultado da turma": a folder of answer files against the cases of the list.
  void ShowClassResult();
  // "Planilha da turma": the same result from one spreadsheet of answers (a row per student and
  // case); its bad rows are named with their line and column and the others used.
  void ShowClassSheet();

 private:
  void ShowCase(int row);
  // Adds the answer as a row of the spreadsheet at `path` (made when it does not exist), the
  // file written whole or not at all.
  void AddToAnswerSheet(const QString& path, const training::StudentAnswer& answer);

  const app::PatientSession& session_;
  std::vector<training::TrainingCase> cases_;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLineEdit* student_ = nullptr;
  QPushButton* check_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* folder_ = nullptr;
  QPushButton* classResult_ = nullptr;
  QPushButton* classSheet_ = nullptr;
  QLabel* problems_ = nullptr;
  QLabel* status_ = nullptr;
  TCaseCheck* checkDialog_ = nullptr;
  TClassResult* classResultDialog_ = nullptr;
  QStringList problemLines_;
  QString lastFolder_;
};

// The file name proposed for an answer: the case and the student, letters and digits kept, every
// other run of characters one hyphen ("caso03-Estudante-07.resposta").
QString ProposedAnswerName(const QString& caseId, const QString& student);

// Writes the text whole or not at all (an earlier file stays as it was on a failure).
bool WriteWholeFile(const QString& path, const QByteArray& contents);
