#pragma once

#include <array>

#include "app/documents/DocumentRequest.h"
#include "platform/DeferredDialog.h"
#include "report/PrintReport.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QShowEvent;

// The print dialog: which of the documents the table offers in the print choices to print (the
// report and the interpretation), and whether the diagram is printed in black and white or in
// colour. It is made once and keeps the user's last choices for the whole
// run; it has no behaviour of its own besides closing with OK or Cancel. Its controls are built
// at once or on first use (platform::DeferredDialog).
class TPrintDlg : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit TPrintDlg(QWidget* parent = nullptr, platform::Content content = platform::Content::Now);

  // The document is offered here and ticked.
  bool Chosen(app::DocumentId document) const;
  // Offers the document or takes it away, for a request that holds (or lacks) what it shows:
  // its check box shows, ticked when it comes back, or hides. The report and the interpretation
  // are always offered; the comparison only while there is an earlier assessment to compare with.
  void SetOffered(app::DocumentId document, bool offered);
  // The check box of a document offered here; nullptr for another.
  QCheckBox* ChoiceBox(app::DocumentId document) const {
    EnsureContent();
    return choiceBox_[app::IndexOf(document)];
  }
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
  // The documents' check boxes: the report's, the interpretation's and the comparison's.
  QCheckBox* CheckBox1() const { return ChoiceBox(app::DocumentId::Report); }
  QCheckBox* CheckBox2() const { return ChoiceBox(app::DocumentId::Interpretation); }
  QCheckBox* CheckBox3() const { return ChoiceBox(app::DocumentId::Comparison); }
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
  std::array<QCheckBox*, app::kDocumentCount> choiceBox_{};  // by document; nullptr if not offered
  QRadioButton* radioButton1_ = nullptr;
  QRadioButton* radioButton2_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
};
