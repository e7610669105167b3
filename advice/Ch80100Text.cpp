#include "advice/BankTexts.h"

// The paragraphs of bank 80-100, by page key. Groups 1, 2 and 9 indent every line by two
// blanks; groups 3 to 8 are bullet items (eight blanks, an asterisk and three blanks, then
// continuation lines of thirteen blanks). At most 84 characters a line.
std::vector<BankParagraph> Ch80100Text() {
  // clang-format off
  return {
      {"1.1",
       {
           "  O Odontorisco indica um Baixo Risco de cárie. No entanto,",
           "  a taxa de secreção salivar muito baixa é um fator de risco em",
           "  potencial, e a baixa exposição ao flúor também é desfavorável.",
       }},
      {"1.2",
       {
           "  O Odontorisco indica um Baixo Risco de cárie.",
           "  Entretanto, a taxa de secreção salivar muito baixa é um",
           "  fator de risco em potencial, que merece acompanhamento.",
       }},
      {"1.3",
       {
           "  O Odontorisco indica um Baixo Risco de cárie. A baixa exposição ao flúor,",
           "  porém, é um fator desfavorável que aponta para um risco em potencial.",
       }},
      {"1.4",
       {
           "  O Odontorisco indica um Baixo Risco de cárie.",
       }},
      {"2.1",
       {
           "  Se o objetivo for reduzir ainda mais o risco, considere",
           "  os fatores que receberam escore acima de 0 ou 1: seria",
           "  possível levar alguns deles a um escore mais baixo?",
       }},
      {"3.1",
       {
           "        *   A dieta, tanto pelo conteúdo de carboidratos quanto",
           "             pela frequência de ingestão, pode ser melhorada.",
       }},
      {"3.2",
       {
           "        *   O conteúdo de carboidratos da dieta pode ser melhorado, reduzindo-se,",
           "             por exemplo, o consumo de açúcar e de alimentos açucarados.",
       }},
      {"3.3",
       {
           "        *   A frequência de consumo pode ser melhorada, com",
           "             menos lanches entre as refeições principais.",
       }},
      {"3.4",
       {
           "        *   Para uma melhor compreensão do perfil de risco, deveria ser incluída",
           "             uma avaliação dos fatores da dieta (conteúdo e frequência).",
       }},
      {"4.1",
       {
           "        *   Tanto a quantidade de placa quanto o nível de",
           "             estreptococos do grupo mutans deveriam ser reduzidos.",
       }},
      {"4.2",
       {
           "        *   A quantidade de placa poderia ser reduzida",
           "             por meio de uma higiene bucal mais adequada.",
       }},
      {"4.3",
       {
           "        *   O nível de estreptococos do grupo mutans é alto, o que constitui um",
           "             fator de risco em potencial. Enquanto os outros fatores se mantiverem",
           "             favoráveis, não é necessária nenhuma ação antimicrobiana geral.",
       }},
      {"4.4",
       {
           "        *   A avaliação da quantidade de placa tornaria",
           "             a análise do risco de cárie mais completa.",
       }},
      {"5.1",
       {
           "        *   O paciente não utiliza flúor. O dentifrício fluoretado,",
           "             usado diariamente, é uma boa medida preventiva básica.",
       }},
      {"5.2",
       {
           "        *   Recomenda-se sempre verificar o fator \"Programa de flúor\".",
       }},
      {"6.1",
       {
           "        *   A taxa de secreção salivar é baixa. Procure descobrir",
           "             as razões e as possibilidades de aumentá-la, por",
           "             exemplo, revendo os medicamentos em uso.",
       }},
      {"6.2",
       {
           "        *   A taxa de secreção salivar é baixa. Procure descobrir",
           "             as razões. É muito importante saber se existem",
           "             sinais de uma redução ainda maior da secreção.",
       }},
      {"7.1",
       {
           "        *   A capacidade tampão está reduzida. Procure descobrir as",
           "             razões: ela está em parte relacionada com a taxa de secreção",
           "             salivar. O fumo também reduz a capacidade tampão, o que",
           "             é mais um motivo para orientar o paciente a deixar de fumar.",
       }},
      {"8.1",
       {
           "        *   Sua avaliação clínica (=2) identificou fatores de risco",
           "             de cárie adicionais, que não aparecem nos demais dados",
           "             e testes. Aproveite todas as possibilidades de",
           "             reduzi-los. O escore normal desse fator é 1.",
       }},
      {"8.2",
       {
           "        *   Uma avaliação clínica igual a 3 significa que você está convencido de",
           "             que lesões de cárie irão se desenvolver. O escore 3 se sobrepõe ao",
           "             peso de todos os outros fatores. O escore normal desse fator é 1.",
       }},
      {"9.1",
       {
           "  Explique ao paciente os fatores responsáveis pela situação",
           "  favorável, para que ele possa mantê-los. Lembre-se de que o perfil",
           "  de risco de uma única superfície dentária pode ser diferente",
           "  daquele expresso pelo Odontorisco. Para qualquer superfície com",
           "  lesões em progressão, devem ser estimuladas medidas preventivas.",
           "",
           "  O Odontorisco expressa o risco total de cárie. Ele não leva",
           "  em conta fraturas, restaurações existentes, manchas e outras",
           "  condições semelhantes que possam exigir novas restaurações.",
       }},
  };
  // clang-format on
}
