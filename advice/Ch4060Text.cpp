#include "advice/BankTexts.h"

// The paragraphs of bank 40-60, by page key. Groups 1, 2 and 9 indent every line by two
// blanks; groups 3 to 8 are bullet items (eight blanks, an asterisk and three blanks, then
// continuation lines of thirteen blanks). At most 84 characters a line.
std::vector<BankParagraph> Ch4060Text() {
  // clang-format off
  std::vector<BankParagraph> text = {
      {"1.1",
       {
           "  O Odontorisco indica um Risco Intermediário de cárie.",
           "  Recomendam-se algumas medidas para reduzir o risco. A situação",
           "  é afetada negativamente pela combinação de uma secreção",
           "  salivar muito baixa com uma baixa exposição ao flúor.",
       }},
      {"1.2",
       {
           "  O Odontorisco indica um Risco Intermediário de cárie.",
           "  Recomendam-se algumas medidas para reduzir o risco. A situação",
           "  é afetada negativamente porque a secreção salivar é muito baixa.",
       }},
      {"1.3",
       {
           "  O Odontorisco indica um Risco Intermediário de cárie.",
           "  Recomendam-se algumas medidas para reduzir o risco. A situação",
           "  é afetada negativamente porque a exposição ao flúor é muito baixa.",
       }},
      {"1.4",
       {
           "  O Odontorisco indica um Risco Intermediário de cárie.",
           "  Recomendam-se algumas medidas para reduzir o risco.",
       }},
      {"3.1",
       {
           "        *   A dieta, tanto pelo conteúdo de carboidratos quanto",
           "             pela frequência de ingestão, pode ser melhorada.",
       }},
      {"3.2",
       {
           "        *   O conteúdo de carboidratos da dieta é um",
           "             problema. É aconselhável reduzir o consumo,",
           "             sobretudo de açúcar e de alimentos açucarados.",
       }},
      {"3.3",
       {
           "        *   A frequência de consumo (refeições e lanches) é um problema.",
           "             É aconselhável reduzi-la, diminuindo os lanches ao longo do dia.",
       }},
      {"4.1",
       {
           "        *   A placa e os estreptococos do grupo mutans têm um grande",
           "             impacto, e ambos devem ser levados em consideração.",
           "             Recomendam-se a melhora da higiene bucal, com instrução",
           "             e motivação do paciente, e limpeza profissional dos",
           "             dentes. Onde houver lesões de cárie ativas, indica-se",
           "             também um tratamento local com flúor e clorexidina.",
       }},
      {"4.2",
       {
           "        *   A quantidade de placa é um dos problemas. Recomendam-se",
           "             a melhora da higiene bucal, com orientação sobre a escovação",
           "             e o uso do fio dental, e uma limpeza profissional dos dentes.",
       }},
      {"4.3",
       {
           "        *   O nível de estreptococos do grupo mutans é um dos",
           "             problemas. Se houver lesões em progressão, indica-se",
           "             um tratamento local com clorexidina e flúor.",
       }},
      {"4.4",
       {
           "        *   A avaliação dos dois fatores bacterianos",
           "             (quantidade de placa e estreptococos do grupo",
           "             mutans) tornaria a análise do risco mais completa.",
       }},
      {"5.1",
       {
           "        *   A falta de uso de flúor agrava a situação. O dentifrício",
           "             fluoretado é uma boa medida preventiva básica.",
       }},
      {"5.2",
       {
           "        *   Um programa de flúor, em combinação com o dentifrício",
           "             fluoretado que o paciente já utiliza, é uma das formas",
           "             de reduzir o risco de cárie e merece ser considerado.",
       }},
      {"5.3",
       {
           "        *   O programa adicional de flúor já iniciado (junto com",
           "             o dentifrício fluoretado) tem grande valor e deve ser mantido.",
       }},
      {"5.4",
       {
           "        *   O programa adicional de flúor já iniciado (junto com",
           "             o dentifrício fluoretado) tem grande valor e deve ser mantido.",
       }},
      {"5.5",
       {
           "        *   Nesse caso, recomenda-se verificar o fator \"Programa de flúor\".",
       }},
      {"6.1",
       {
           "        *   A baixa taxa de secreção salivar é um problema. Procure",
           "             descobrir as razões e as possibilidades de aumentá-la,",
           "             por exemplo, revendo os medicamentos em uso. Se não",
           "             for possível melhorá-la, recomenda-se examinar os",
           "             outros parâmetros com atenção ainda maior.",
       }},
      {"6.2",
       {
           "        *   A secreção salivar reduzida é um problema. Procure descobrir as razões",
           "             e as possibilidades de aumentá-la, por exemplo, revendo os medicamentos",
           "             em uso e estimulando a mastigação com goma de mascar sem açúcar.",
       }},
      {"6.3",
       {
           "        *   A medição da secreção salivar poderia revelar",
           "             outra causa importante do risco de cárie.",
       }},
      {"9.1",
       {
           "  Procure compreender POR QUE os fatores desfavoráveis estão",
           "  presentes antes de escolher quais causas devem ser reduzidas.",
           "",
           "  Por se tratar de um caso limítrofe, acompanhe os",
           "  resultados das medidas adotadas. Lembre-se de que",
           "  o perfil de risco de uma única superfície dentária",
           "  pode ser diferente daquele expresso pelo Odontorisco.",
           "  Para qualquer superfície com lesões em progressão,",
           "  devem ser estimuladas medidas preventivas, mesmo que",
           "  o risco geral pareça aceitável.",
           "",
           "  O Odontorisco expressa o risco total de cárie. Ele não leva",
           "  em conta fraturas, restaurações existentes, manchas e outras",
           "  condições semelhantes que possam exigir novas restaurações.",
       }},
  };
  // clang-format on
  // These say the same as in bank 0-20.
  AppendParagraphsOf(Ch0020Text(), {"2.1", "3.4", "7.1", "8.1", "8.2"}, text);
  return text;
}
