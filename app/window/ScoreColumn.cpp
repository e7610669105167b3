#include "app/window/ScoreColumn.h"

#include <string>

#include <QFont>
#include <QLabel>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include "app/controls/FitText.h"
#include "app/controls/ScoreField.h"
#include "app/controls/SpinButton.h"
#include "app/session/PatientSession.h"
#include "app/window/FactorRows.h"
#include "model/ScoreText.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Hints.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

// The top of the scale of the factor with the field number k.
std::uint8_t Maximum(int k) {
  return static_cast<std::uint8_t>(FactsOf(FactorNumbered(k)).maximum);
}

}  // namespace

TScoreColumn::TScoreColumn(QWidget* parent, app::PatientSession& session)
    : TPanel(parent), session_(session) {
  setObjectName(QStringLiteral("Panel2"));
  setFont(PixelFont(kSansFace, 16));
  BuildRows();
  // Connected once the start texts are in: building the rows changes no score.
  ConnectHandlers();
}

void TScoreColumn::BuildRows() {
  const auto& rows = app::FactorRows();
  // A caption ends two pixels before its score field. The captions in the common size share
  // one width, so that they read alike; the diet contents' caption is larger.
  constexpr int kCaptionRoom = 129 - 11 - 2;
  constexpr RiskFactor kLargeCaption = RiskFactor::DietContents;
  QStringList commonCaptions;
  for (const FactorFacts& factor : kFactors)
    if (factor.factor != kLargeCaption)
      commonCaptions << QString::fromUtf8(factor.caption);
  const QFont captionFont =
      app::CondensedToFit(PixelFont(kSansFace, 13), commonCaptions, kCaptionRoom);
  const QFont largeCaptionFont = app::CondensedToFit(
      PixelFont(kSansFace, 15), {QString::fromUtf8(FactsOf(kLargeCaption).caption)}, kCaptionRoom);
  for (int k = 1; k <= kFactorCount; ++k) {
    const app::FactorRow& row = rows[k - 1];
    const RiskFactor factor = FactorNumbered(k);
    const int top = row.fieldTop;

    auto* caption = new QLabel(QString::fromUtf8(FactsOf(factor).caption), this);
    caption->setObjectName(QStringLiteral("Label%1").arg(k));
    caption->setFont(factor == kLargeCaption ? largeCaptionFont : captionFont);
    caption->adjustSize();
    caption->move(11, top + (37 - caption->height()) / 2);
    platform::SetHint(*caption, QString::fromUtf8(row.captionHint));
    platform::SetShowHint(*caption, true);
    captionLabel_[k - 1] = caption;

    auto* field = new TScoreField(this);
    field->setObjectName(QStringLiteral("MaskEdit%1").arg(k));
    field->setGeometry(129, top, 28, 37);
    field->setFont(PixelFont(kSansFace, 24));
    field->setText(QString::fromUtf8(FactsOf(factor).startText));
    // A screen reader names the field and its spin button after the factor.
    field->setAccessibleName(QString::fromUtf8(FactsOf(factor).caption));
    maskEdit_[k - 1] = field;

    auto* spin = new TSpinButton(this);
    spin->setObjectName(QStringLiteral("SpinButton%1").arg(k));
    spin->setGeometry(155, top, 25, 37);
    spin->setAccessibleName(QString::fromUtf8(FactsOf(factor).caption));
    spinButton_[k - 1] = spin;

    auto* scale = new QLabel(app::ScaleText(factor), this);
    scale->setObjectName(QString::fromLatin1(row.scaleLabelName));
    scale->setFont(PixelFont(kSansFace, 16));
    scale->setGeometry(187, top + (37 - 20) / 2, 23, 20);
    platform::SetHint(*scale, QString::fromUtf8(row.scaleHint));
    platform::SetShowHint(*scale, true);
    scaleLabel_[k - 1] = scale;
  }
}

void TScoreColumn::ConnectHandlers() {
  for (int k = 1; k <= kFactorCount; ++k) {
    TScoreField* field = maskEdit_[k - 1];
    TSpinButton* spin = spinButton_[k - 1];
    connect(field, &QLineEdit::textChanged, this, [this, k] { MaskEditChange_Exit(k); });
    connect(field, &TScoreField::Exited, this, [this, k] { MaskEditChange_Exit(k); });
    connect(field, &TScoreField::ScoreTyped, this, [this, field, k](const QString& text) {
      Type(*field, static_cast<std::uint8_t>(k), text);
    });
    // The arrow keys step the score whether the field or its spin button has the focus.
    connect(field, &TScoreField::StepUpKey, this, [this, k] { SpinButtonUpClick(k); });
    connect(field, &TScoreField::StepDownKey, this, [this, k] { SpinButtonDownClick(k); });
    connect(spin, &TSpinButton::UpClick, this, [this, k] { SpinButtonUpClick(k); });
    connect(spin, &TSpinButton::DownClick, this, [this, k] { SpinButtonDownClick(k); });
  }
}

void TScoreColumn::ValidateAndApply(TScoreField& field, std::uint8_t maximum, std::uint8_t factor) {
  const QString text = field.text();
  switch (RiskModel::CheckScoreText(text.toStdString(), maximum)) {
    case RiskModel::ScoreCheck::NotANumber:
      platform::ShowStopMessage(window(), QStringLiteral("Not a numerical value"));
      field.setFocus();
      return;
    case RiskModel::ScoreCheck::OutOfRange:
      platform::ShowStopMessage(window(), QStringLiteral("Value out of range"));
      field.setFocus();
      return;
    case RiskModel::ScoreCheck::Acceptable:
      break;
  }
  emit ScoresChanged(session_.SetScore(factor, text.toStdString()));
}

void TScoreColumn::Type(TScoreField& field, std::uint8_t factor, const QString& text) {
  // Typing the text the field shows is no change, as a step at the end of the scale is none.
  if (text == field.text())
    return;
  field.setText(text);
  const QString kept = QString::fromStdString(session_.Store().StoredScore(factor));
  if (field.text() != kept) {
    // Refused: the field shows the score the store kept, a text already checked.
    const QSignalBlocker quiet(field);
    field.setText(kept);
  }
}

void TScoreColumn::StepUp(TScoreField& field, std::uint8_t maximum) {
  field.setFocus();
  const QString stepped =
      QString::fromStdString(RiskModel::SteppedUp(field.text().toStdString(), maximum));
  // At the top of the scale the text stays as it is, without a change event.
  if (stepped != field.text())
    field.setText(stepped);
}

void TScoreColumn::StepDown(TScoreField& field) {
  field.setFocus();
  field.setText(QString::fromStdString(RiskModel::SteppedDown(field.text().toStdString())));
}

void TScoreColumn::MaskEditChange_Exit(int k) {
  ValidateAndApply(*maskEdit_[k - 1], Maximum(k), static_cast<std::uint8_t>(k));
}

void TScoreColumn::SpinButtonUpClick(int k) {
  StepUp(*maskEdit_[k - 1], Maximum(k));
}

void TScoreColumn::SpinButtonDownClick(int k) {
  StepDown(*maskEdit_[k - 1]);
}
