#include "app/window/FactorRows.h"

// Places, start texts and hint texts of the factor rows, as the user reads them.
namespace app {

const std::array<FactorRow, kFactorCount>& FactorRows() {
  static const std::array<FactorRow, kFactorCount> rows = {{
      {16, "Label11",
       R"( Experiência de cárie anterior, incluindo cavidades, @ restaurações e dentes extraídos devido à cárie. @ As novas cavidades de cárie que apareceram no @ decorrer do ano anterior devem receber escore "3", @ mesmo que o número de restaurações seja baixo.)",
       R"( 0 = Livre de cárie, sem restaurações @ 1 = Melhor que o normal @ 2 = Normal para a faixa etária @ 3 = Pior que o normal)"},
      {63, "Label12", R"( Doenças sistêmicas ou condições @ associadas à cárie.)",
       R"( 0 = Sem doença@ 1 = Doença/condições, grau suave @ 2 = Grau severo, duradouro )"},
      {109, "Label13",
       R"( Estimativa da cariogenicidade dos alimentos,@ especialmente o conteúdo de carboidratos fermentáveis. )",
       R"( Conteúdo de carboidratos fermentáveis:@ 0 = Muito baixo (a mais baixa contagem de lactobacillus) @ 1 = Baixo, dieta "não cariogênica" @ 2 = Conteúdo moderado @ 3 = Alto, dieta imprópria)"},
      {156, "Label14",
       R"( Estimativa do número de refeições e lanches @ ao dia, média em "dias normais".)",
       R"( Refeições por dia, incluindo entre refeições: @ 0 =   0 - 3 refeições@ 1 =   4 - 5 refeições@ 2 =   6 - 7   refeições@ 3 =   Mais de sete refeições)"},
      {202, "Label15",
       R"( Estimativa de higiene bucal, por exemplo, de acordo com @ o Índice de Placa de  Silness-Loe (IP). Dentes apinhados@ que dificultam a remoção de placa interproximal devem ser @ considerados. )",
       R"( 0 = Higiene bucal excelente, Índice de Placa = 0 @ 1 = Boa higiene bucal, IP = 1 @ 2 = Higiene bucal de qualidade regular, IP = 2 @ 3 = Higiene bucal ruim, IP = 3 )"},
      {249, "Label16",
       R"( A estimativa dos níveis salivares de Mutans streptococci @ (Streptococcus mutans, Streptococcus sobrinus) utilizando @ por exemplo, o teste Strip mutans.)",
       R"( 0 = Strip mutans classe 0 @ 1 = Strip mutans classe 1 @ 2 = Strip mutans classe 2 @ 3 = Strip mutans classe 3 )"},
      {295, "Label17",
       R"( Estimativa  da quantidade disponível de flúor @ na cavidade bucal por um determinado período @ de tempo.)",
       R"( 0 = Recebe o programa "máximo" de flúor @ 1 = Meios adicionais de F, ocasionalmente @ 2 = Dentifrício fluoretado, sem suplementos @ 3 = Não utiliza flúor, sem dentifrício fluoretado )"},
      {342, "Label18",
       R"( Estimativa da quantidade de saliva utilizando por @ exemplo, a secreção salivar estimulada pela parafina, @ com resultados expressos em ml de saliva / minuto. )",
       R"( (Valores abaixo são para adultos) @ 0 = Secreção salivar normal @ 1 = Baixa, 0,9 - 1,1 ml de saliva estimulada /min @ 2 = Baixa, 0,5 - 0,9 ml de saliva estimulada/min @ 3 = Muito baixa, Xerostomia, <0,5 ml, duradoura )"},
      {388, "Label19",
       R"( Estimativa da capacidade tampão da saliva, @ por exemplo, através do teste Dentobuff.)",
       R"( 0 = Adequada, azul do teste Dentobuff @ 1 = Reduzida, verde do teste Dentobuff @ 2 = Baixa, amarela do teste Dentobuff )"},
      {435, "Label20", R"( Parecer do dentista, "Visão Clínica".)",
       R"(0 = Mais positiva do que aquela indicada pelos dados e testes acima@1 = Padrão normal. O risco está de acordo com os dados@2 = Risco aumentado se comparado aos dados e testes@3 = Risco muito alto, o examinador está convencido de que cárie irá ocorrer )"},
  }};
  return rows;
}

QString ScaleText(RiskFactor factor) {
  return QStringLiteral("0-%1").arg(FactsOf(factor).maximum);
}

const char* CountryBoxHint() {
  return R"( O examinador pode desejar que o Odontorisco expresse@ continuamente qualquer "Risco" para mais ou para menos @ com relação à amostra padrão, sem alterar a importância @ relativa dos fatores.)";
}

const char* GroupBoxHint() {
  return R"( O paciente pode pertencer a um "grupo" com maior ou menor @ risco de cárie. @ Por exemplo: Pacientes mais velhos com superfícies radiculares @ expostas apresentam maior risco de cárie: escolha "Alto risco".)";
}

}  // namespace app
