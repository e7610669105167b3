#pragma once

#include <array>

#include "app/documents/DocumentRequest.h"
#include "platform/DeferredDialog.h"
#include "platform/PrinterService.h"
#include "report/PrintReport.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSpinBox;

// The print dialog: which of the documents the table offers in the print choices to print (the
// report and the interpretation, the comparison and the trend when they apply), whether the diagram
// is printed in black and white or in colour, and, when it asks for printing, on which of the
// installed printers and in how many copies. It is made once and keeps the user's last choices for
// the whole run, in memory only; it has no behaviour of its own besides closing with OK or Cancel.
// Its controls are built at once or on first use (platform::DeferredDialog).
class TPrintDlg : public platform::DeferredDialog {
  Q_OBJECT

 public:
  explicit TPrintDlg(QWidget* parent = nullptr, platform::Content content = platform::Content::Now);

  // The document is offered here and ticked.
  bool Chosen(app::DocumentId document) const;
  // Offers the document or takes it away, for a request that holds (or lacks) what it shows:
  // its check box shows, ticked when it comes back, or hides. The report and the interpretation
  // are always offered; the comparison only while there is an earlier assessment to compare with;
  // the trend only while the patient has two stored visits or more.
  void SetOffered(app::DocumentId document, bool offered);
  // The check box of a document offered here; nullptr for another.
  QCheckBox* ChoiceBox(app::DocumentId document) const {
    EnsureContent();
    return choiceBox_[app::IndexOf(document)];
  }
  // RadioButton2 checked means colour, otherwise black and white.
  report::PrintColourMode ColourMode() const;

  // What the choices serve: printing (titled " Imprimir", with the printer and the copies),
  // saving as PDF (titled " Salvar como PDF") or the preview (titled " Visualizar a impressão"),
  // the last two without the printer and the copies, in a shorter dialog.
  enum class Purpose { Print, SavePdf, Preview };
  void SetPurpose(Purpose purpose);

  // The printers to choose from, in their order, the default marked " (padrão)". The printer
  // chosen before stays chosen while it is listed; otherwise the first is. Without printers the
  // dialog says that none is installed instead.
  void SetPrinters(const platform::InstalledPrinters& printers);
  // The printer chosen (empty when none is listed) and the copies, 1 to kMostCopies.
  platform::PrinterChoice ChosenPrinter() const;
  static constexpr int kMostCopies = 99;

  QGroupBox* GroupBox1() const {
    EnsureContent();
    return groupBox1_;
  }
  // The documents' check boxes: the report's, the interpretation's, the comparison's and the
  // trend's.
  QCheckBox* CheckBox1() const { return ChoiceBox(app::DocumentId::Report); }
  QCheckBox* CheckBox2() const { return ChoiceBox(app::DocumentId::Interpretation); }
  QCheckBox* CheckBox3() const { return ChoiceBox(app::DocumentId::Comparison); }
  QCheckBox* CheckBox4() const { return ChoiceBox(app::DocumentId::Trend); }
  QRadioButton* RadioButton1() const {
    EnsureContent();
    return radioButton1_;
  }
  QRadioButton* RadioButton2() const {
    EnsureContent();
    return radioButton2_;
  }
  // The printer and copies of the print purpose: GroupBox2 " Impressora" holds the list of
  // printers ComboBox1, the notice Label2 in its place when there is none, and the copies
  // SpinEdit1 after its caption Label1 "Cópias:".
  QGroupBox* GroupBox2() const {
    EnsureContent();
    return groupBox2_;
  }
  QComboBox* ComboBox1() const {
    EnsureContent();
    return printerBox_;
  }
  QLabel* Label2() const {
    EnsureContent();
    return noPrinterLabel_;
  }
  QSpinBox* SpinEdit1() const {
    EnsureContent();
    return copiesBox_;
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
  // Shows the printer's controls for printing only, and places the buttons below what shows.
  void Arrange();

  QGroupBox* groupBox1_ = nullptr;
  std::array<QCheckBox*, app::kDocumentCount> choiceBox_{};  // by document; nullptr if not offered
  QRadioButton* radioButton1_ = nullptr;
  QRadioButton* radioButton2_ = nullptr;
  QGroupBox* groupBox2_ = nullptr;
  QComboBox* printerBox_ = nullptr;  // each item's data: the printer's name
  QLabel* noPrinterLabel_ = nullptr;
  QLabel* copiesLabel_ = nullptr;
  QSpinBox* copiesBox_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  Purpose purpose_ = Purpose::Print;
};
