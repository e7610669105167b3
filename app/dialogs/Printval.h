#pragma once

#include "platform/DeferredDialog.h"
#include "report/PrintReport.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QShowEvent;

// The print dialog: which of the two documents to print and whether the diagram is printed in
// black and white or in colour. It is made once and keeps the user's last choices for the whole
// run; it has no behaviour of its own besides closing with OK or Cancel. Its controls are built
// at once or on first use (platform::DeferredDialog).
class TPrintDlg : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit TPrintDlg(QWidget* parent = nullptr, platform::Content content = platform::Content::Now);

  // The report document ("Odontorisco e Comentários") is chosen.
  bool ReportChosen() const;
  // The interpretation document is chosen.
  bool InterpretationChosen() const;
  // RadioButton2 checked means colour, otherwise black and white.
  report::PrintColourMode ColourMode() const;

  // What the choices serve: printing (titled " Imprimir") or saving as PDF (titled
  // " Salvar como PDF").
  enum class Purpose { Print, SavePdf };
  void SetPurpose(Purpose purpose);

  QGroupBox* GroupBox1() const {
    EnsureContent();
    return groupBox1_;
  }
  QCheckBox* CheckBox1() const {
    EnsureContent();
    return checkBox1_;
  }
  QCheckBox* CheckBox2() const {
    EnsureContent();
    return checkBox2_;
  }
  QRadioButton* RadioButton1() const {
    EnsureContent();
    return radioButton1_;
  }
  QRadioButton* RadioButton2() const {
    EnsureContent();
    return radioButton2_;
  }
  QPushButton* OKBtn() const {
    EnsureContent();
    return okBtn_;
  }
  QPushButton* CancelBtn() const {
    EnsureContent();
    return cancelBtn_;
  }

 protected:
  void BuildContent() override;
  void showEvent(QShowEvent* event) override;

 private:
  // OK is enabled while at least one document is ticked.
  void UpdateOk();

  QGroupBox* groupBox1_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QCheckBox* checkBox2_ = nullptr;
  QRadioButton* radioButton1_ = nullptr;
  QRadioButton* radioButton2_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
};
