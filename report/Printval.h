#pragma once

#include <QDialog>

#include "report/PrintReport.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The print dialog: which of the two documents to print and whether the diagram is printed in
// black and white or in colour. It is made once and keeps the user's last choices for the whole
// run; it has no behaviour of its own besides closing with OK or Cancel.
class TPrintDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPrintDlg(QWidget* parent = nullptr);

  // The report document ("Odontorisco e Comentários") is chosen.
  bool ReportChosen() const;
  // The interpretation document is chosen.
  bool InterpretationChosen() const;
  // RadioButton2 checked means colour, otherwise black and white.
  report::PrintColourMode ColourMode() const;

  QGroupBox* GroupBox1() const { return groupBox1_; }
  QCheckBox* CheckBox1() const { return checkBox1_; }
  QCheckBox* CheckBox2() const { return checkBox2_; }
  QRadioButton* RadioButton1() const { return radioButton1_; }
  QRadioButton* RadioButton2() const { return radioButton2_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QGroupBox* groupBox1_;
  QCheckBox* checkBox1_;
  QCheckBox* checkBox2_;
  QRadioButton* radioButton1_;
  QRadioButton* radioButton2_;
  QPushButton* okBtn_;
  QPushButton* cancelBtn_;
};
