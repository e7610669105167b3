// Every hint of the factor rows and of the two selectors, word for word: blanks, quotation marks
// and "@" breaks as the user reads them, with the corrected spellings "mesmo que", "especialmente",
// "remoção de placa" and "de acordo com".
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/dialogs/Helpbox.h"
#include "app/window/Toolbar.h"
#include "platform/Hints.h"

namespace {

struct HintText {
  const char* control;
  const char* hint;
};

// Label1..Label10: what each factor measures; Label11..Label20: what each score means;
// Label22 and Label21: the "País/Área" and "Grupo" selectors.
const HintText kHints[] = {
    {"Label1",
     R"( Experiência de cárie anterior, incluindo cavidades, @ restaurações e dentes extraídos devido à cárie. @ As novas cavidades de cárie que apareceram no @ decorrer do ano anterior devem receber escore "3", @ mesmo que o número de restaurações seja baixo.)"},
    {"Label2", R"( Doenças sistêmicas ou condições @ associadas à cárie.)"},
    {"Label3",
     R"( Estimativa da cariogenicidade dos alimentos,@ especialmente o conteúdo de carboidratos fermentáveis. )"},
    {"Label4",
     R"( Estimativa do número de refeições e lanches @ ao dia, média em "dias normais".)"},
    {"Label5",
     R"( Estimativa de higiene bucal, por exemplo, de acordo com @ o Índice de Placa de  Silness-Loe (IP). Dentes apinhados@ que dificultam a remoção de placa interproximal devem ser @ considerados. )"},
    {"Label6",
     R"( A estimativa dos níveis salivares de Mutans streptococci @ (Streptococcus mutans, Streptococcus sobrinus) utilizando @ por exemplo, o teste Strip mutans.)"},
    {"Label7",
     R"( Estimativa  da quantidade disponível de flúor @ na cavidade bucal por um determinado período @ de tempo.)"},
    {"Label8",
     R"( Estimativa da quantidade de saliva utilizando por @ exemplo, a secreção salivar estimulada pela parafina, @ com resultados expressos em ml de saliva / minuto. )"},
    {"Label9",
     R"( Estimativa da capacidade tampão da saliva, @ por exemplo, através do teste Dentobuff.)"},
    {"Label10", R"( Parecer do dentista, "Visão Clínica".)"},
    {"Label11",
     R"( 0 = Livre de cárie, sem restaurações @ 1 = Melhor que o normal @ 2 = Normal para a faixa etária @ 3 = Pior que o normal)"},
    {"Label12",
     R"( 0 = Sem doença@ 1 = Doença/condições, grau suave @ 2 = Grau severo, duradouro )"},
    {"Label13",
     R"( Conteúdo de carboidratos fermentáveis:@ 0 = Muito baixo (a mais baixa contagem de lactobacillus) @ 1 = Baixo, dieta "não cariogênica" @ 2 = Conteúdo moderado @ 3 = Alto, dieta imprópria)"},
    {"Label14",
     R"( Refeições por dia, incluindo entre refeições: @ 0 =   0 - 3 refeições@ 1 =   4 - 5 refeições@ 2 =   6 - 7   refeições@ 3 =   Mais de sete refeições)"},
    {"Label15",
     R"( 0 = Higiene bucal excelente, Índice de Placa = 0 @ 1 = Boa higiene bucal, IP = 1 @ 2 = Higiene bucal de qualidade regular, IP = 2 @ 3 = Higiene bucal ruim, IP = 3 )"},
    {"Label16",
     R"( 0 = Strip mutans classe 0 @ 1 = Strip mutans classe 1 @ 2 = Strip mutans classe 2 @ 3 = Strip mutans classe 3 )"},
    {"Label17",
     R"( 0 = Recebe o programa "máximo" de flúor @ 1 = Meios adicionais de F, ocasionalmente @ 2 = Dentifrício fluoretado, sem suplementos @ 3 = Não utiliza flúor, sem dentifrício fluoretado )"},
    {"Label18",
     R"( (Valores abaixo são para adultos) @ 0 = Secreção salivar normal @ 1 = Baixa, 0,9 - 1,1 ml de saliva estimulada /min @ 2 = Baixa, 0,5 - 0,9 ml de saliva estimulada/min @ 3 = Muito baixa, Xerostomia, <0,5 ml, duradoura )"},
    {"Label19",
     R"( 0 = Adequada, azul do teste Dentobuff @ 1 = Reduzida, verde do teste Dentobuff @ 2 = Baixa, amarela do teste Dentobuff )"},
    {"Label20",
     R"(0 = Mais positiva do que aquela indicada pelos dados e testes acima@1 = Padrão normal. O risco está de acordo com os dados@2 = Risco aumentado se comparado aos dados e testes@3 = Risco muito alto, o examinador está convencido de que cárie irá ocorrer )"},
    {"Label22",
     R"( O examinador pode desejar que o Odontorisco expresse@ continuamente qualquer "Risco" para mais ou para menos @ com relação à amostra padrão, sem alterar a importância @ relativa dos fatores.)"},
    {"Label21",
     R"( O paciente pode pertencer a um "grupo" com maior ou menor @ risco de cárie. @ Por exemplo: Pacientes mais velhos com superfícies radiculares @ expostas apresentam maior risco de cárie: escolha "Alto risco".)"},
};

TEST_F(MainWindowTest, EveryFactorAndSelectorHintWordForWord) {
  TForm1& f = Open();
  for (const HintText& h : kHints) {
    SCOPED_TRACE(h.control);
    const auto* label = f.findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(platform::Hint(*label).toStdString(), h.hint);
    EXPECT_TRUE(platform::ShowsHintPopup(*label));
  }
}

}  // namespace

namespace {

// The notice shown in place of the chart: one sentence over five labels, "às" no longer the
// corrupted "`as".
TEST_F(MainWindowTest, TheNoticeReadsAsOneSentence) {
  TForm1& f = Open();
  QStringList words;
  for (const char* name : {"Label28", "Label29", "Label30", "Label31", "Label32"})
    words << f.findChild<QLabel*>(QLatin1String(name))->text();
  EXPECT_EQ(words.join(' ').toStdString(),
            "Um Odontorisco aparecerá AQUI quando pelo menos 7 valores forem atribuídos às "
            "lacunas à direita");
}

TEST_F(MainWindowTest, TheHelpExplainsEveryToolbarCommandByItsHint) {
  TForm1& f = Open();
  const QString help = THelpBox1::CommandHelpLines().join(QLatin1Char(' ')).simplified();
  // Exit, about and help explain themselves; every other command is in the help as its hint
  // names it.
  for (const app::ToolbarButton& b : app::kToolbarButtons) {
    if (b.command == app::Command::Exit || b.command == app::Command::About ||
        b.command == app::Command::Help)
      continue;
    const QString hint =
        platform::Hint(*f.CommandButton(b.command)).replace(QLatin1Char('@'), QLatin1Char(' '));
    EXPECT_TRUE(help.contains(hint.simplified())) << hint.toStdString();
  }
}

}  // namespace
