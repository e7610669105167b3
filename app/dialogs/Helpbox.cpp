#include "app/dialogs/Helpbox.h"

#include <QFrame>
#include <QLatin1Char>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTextOption>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"

using platform::kSansFace;
using platform::kSerifFace;
using platform::PixelFont;

namespace {

// A panel with a lowered outer and a raised inner bevel, each one pixel; returns the inner frame,
// whose inside is the panel's client area.
QFrame* AddDoubleBevelPanel(QWidget* parent, const char* name, const QRect& bounds) {
  auto* outer = new QFrame(parent);
  outer->setObjectName(QString::fromLatin1(name));
  outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  outer->setLineWidth(1);
  outer->setGeometry(bounds);
  auto* inner = new QFrame(outer);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  inner->setLineWidth(1);
  inner->setGeometry(outer->contentsRect());
  return inner;
}

}  // namespace

QStringList THelpBox1::HelpLines() {
  return {
      QStringLiteral("  Informe os dados relevantes nos campos à direita:"),
      QStringLiteral("  digite o valor ou use as setas para cima e para baixo."),
      QStringLiteral("  Espaço, Delete ou Backspace esvaziam o campo."),
      QStringLiteral("  Quando sete ou mais valores tiverem sido atribuídos,"),
      QStringLiteral("  aparece no meio da tela o diagrama do que os dados"),
      QStringLiteral("  indicam. Com o cursor parado sobre as faixas 0-3 ou"),
      QStringLiteral("  0-2, aparece uma breve explicação da escala. Para"),
      QStringLiteral("  todos os fatores, 0 é o melhor valor e 3 (ou 2, onde"),
      QStringLiteral("  2 é o máximo) o mais desfavorável."),
      QString(),
      QStringLiteral("  O programa tem várias dicas que aparecem sozinhas:"),
      QStringLiteral("  aponte para os textos com o cursor para vê-las."),
      QString(),
      QStringLiteral("  O fator \"Avaliação clínica\" já vem com o valor 1,"),
      QStringLiteral("  para que os demais fatores expressem a chance de"),
      QStringLiteral("  evitar novas cavidades tal como o programa a calcula."),
      QStringLiteral("  Quem tiver motivos para crer que as chances são"),
      QStringLiteral("  melhores ou piores deve mudá-lo para um valor menor"),
      QStringLiteral("  (0) ou maior (2 ou 3)."),
      QString(),
      QStringLiteral("  Uma grande área verde (a chance de evitar novas cavidades)"),
      QStringLiteral("  indica uma situação favorável. Uma área verde de 80 % ou"),
      QStringLiteral("  mais indica uma chance muito boa de evitar cavidades no"),
      QStringLiteral("  próximo ano se as condições não mudarem; uma de 20 % ou"),
      QStringLiteral("  menos, um risco de cárie muito alto."),
      QString(),
      QStringLiteral("  O diagrama expressa o risco de cárie global; não leva em"),
      QStringLiteral("  conta fraturas dentárias, restaurações, descolorações e"),
      QStringLiteral("  semelhantes, que podem exigir novas restaurações."),
      QString(),
      QString(),
      QString(),
      QString(),
  };
}

QStringList THelpBox1::CommandHelpLines() {
  return {
      QStringLiteral("  COMANDOS E ATALHOS"),
      QString(),
      QStringLiteral("  Novo (Ctrl+N): apaga os valores e as notas para um"),
      QStringLiteral("  novo paciente. Se houver dados ainda não salvos, o"),
      QStringLiteral("  programa pergunta antes."),
      QString(),
      QStringLiteral("  Notas: o nome, o número de identificação, a data, o"),
      QStringLiteral("  examinador e os comentários sobre o paciente. Ficam"),
      QStringLiteral("  só na memória enquanto o programa estiver aberto e"),
      QStringLiteral("  vão para os documentos impressos ou salvos."),
      QString(),
      QStringLiteral("  Interpretação preliminar e medidas propostas: o texto"),
      QStringLiteral("  escolhido para a chance de evitar novas cavidades e"),
      QStringLiteral("  para os valores de cada fator."),
      QString(),
      QStringLiteral("  Imprimir (Ctrl+P): escolha o relatório (diagrama,"),
      QStringLiteral("  valores, identificação e comentários), a interpretação"),
      QStringLiteral("  ou os dois, em cores ou em preto e branco, e a"),
      QStringLiteral("  impressora e o número de cópias."),
      QString(),
      QStringLiteral("  Salvar o relatório como PDF: os mesmos documentos num"),
      QStringLiteral("  arquivo PDF, para arquivar ou enviar. Cada documento"),
      QStringLiteral("  traz o código da avaliação, que guarda só os valores,"),
      QStringLiteral("  as duas opções e a data, nunca o nome do paciente."),
      QString(),
      QStringLiteral("  Visualizar a impressão: as páginas como sairão na"),
      QStringLiteral("  impressora, antes de imprimir."),
      QString(),
      QStringLiteral("  Simular o efeito das medidas preventivas: o diagrama"),
      QStringLiteral("  de hoje ao lado do diagrama das metas. Baixe a meta"),
      QStringLiteral("  de um fator para ver quanto a chance de evitar novas"),
      QStringLiteral("  cavidades aumentaria. Os valores do paciente não"),
      QStringLiteral("  mudam. Dali se imprimem ou salvam as orientações"),
      QStringLiteral("  para o paciente: uma página em linguagem simples"),
      QStringLiteral("  com os dois diagramas e o que ele pode fazer."),
      QString(),
      QStringLiteral("  Abrir uma avaliação salva ou impressa (Ctrl+O): digite"),
      QStringLiteral("  o código da avaliação de um documento, ou escolha o"),
      QStringLiteral("  PDF salvo. Abrir traz de volta os valores; Comparar"),
      QStringLiteral("  mantém os atuais e guarda a aberta como anterior."),
      QString(),
      QStringLiteral("  Comparar com a avaliação anterior: os dois diagramas"),
      QStringLiteral("  lado a lado e o que mudou em cada setor e fator."),
      QString(),
      QStringLiteral("  Guardar a avaliação no prontuário (Ctrl+S): guarda os"),
      QStringLiteral("  valores e as notas no prontuário do paciente, neste"),
      QStringLiteral("  computador, protegido pela senha da clínica. Nada é"),
      QStringLiteral("  guardado sem este comando. Um paciente novo é criado"),
      QStringLiteral("  a partir das notas, com o nascimento, o CPF e o CNS."),
      QString(),
      QStringLiteral("  Pacientes e avaliações guardadas (Ctrl+L): procure"),
      QStringLiteral("  pelo nome (em parte, sem acentos), pela identificação,"),
      QStringLiteral("  pelo CPF ou pelo CNS; escolha o paciente para ver as"),
      QStringLiteral("  avaliações e a evolução. Abrir, Comparar, Nova"),
      QStringLiteral("  avaliação e Corrigir trazem a avaliação para a janela"),
      QStringLiteral("  principal; uma correção é uma nova versão, e a antiga"),
      QStringLiteral("  fica guardada."),
      QString(),
      QStringLiteral("  Avaliar planilha...: avalia de uma vez as crianças de"),
      QStringLiteral("  uma planilha, uma por linha, e grava o resultado de"),
      QStringLiteral("  cada uma numa nova planilha."),
      QString(),
      QStringLiteral("  Casos para treino: casos escritos para calibrar a"),
      QStringLiteral("  avaliação. Leia o caso, dê os escores na janela"),
      QStringLiteral("  principal e confira com a resposta de referência;"),
      QStringLiteral("  salve a resposta para o professor. O professor abre"),
      QStringLiteral("  a pasta das respostas em Resultado da turma: a"),
      QStringLiteral("  concordância e o kappa de cada estudante, impressos"),
      QStringLiteral("  ou salvos em PDF; Pasta de casos junta casos seus."),
      QString(),
      QStringLiteral("  Teclado: Tab passa pelos campos, pelos botões e pelas"),
      QStringLiteral("  listas; num campo, um algarismo dá o valor e as setas"),
      QStringLiteral("  para cima e para baixo o mudam; Espaço ou Enter aciona"),
      QStringLiteral("  um botão. F1 abre esta ajuda. Nas janelas, Enter"),
      QStringLiteral("  confirma e Esc cancela."),
      QString(),
  };
}

THelpBox1::THelpBox1(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("HelpBox1"));
  setWindowTitle(QStringLiteral(" Ajuda"));
  setFont(PixelFont(kSansFace, 13));
  setFixedSize(533, 392);
  if (content == platform::Content::Now)
    EnsureContent();
}

void THelpBox1::BuildContent() {
  QFrame* panel = AddDoubleBevelPanel(this, "Panel1", QRect(14, 12, 503, 319));
  memo1_ = new QPlainTextEdit(panel);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setAccessibleName(QStringLiteral("Ajuda"));
  memo1_->setGeometry(panel->contentsRect());
  memo1_->setReadOnly(true);
  memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo1_->setFont(PixelFont(kSerifFace, 17));
  QPalette palette = memo1_->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  palette.setColor(QPalette::Text, Qt::black);
  memo1_->setPalette(palette);
  // Every line ends with a line break, as in a memo filled line by line; the commands follow the
  // guide to the diagram.
  QString text;
  for (const QString& line : HelpLines() + CommandHelpLines())
    text += line + QLatin1Char('\n');
  memo1_->setPlainText(text);

  okButton_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  okButton_->setGeometry(220, 344, 89, 36);
  okButton_->setFont(PixelFont(kSansFace, 16));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void THelpBox1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  Memo1()->moveCursor(QTextCursor::Start);
  OKButton()->setFocus();
}

void ShowHelp(THelpBox1& help) {
  platform::ExecModal(help);
}
