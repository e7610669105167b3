#include "advice/BankTexts.h"

// The paragraphs of bank 80-100, by page key. Groups 1, 2 and 9 indent every line by two
// blanks; groups 3 to 8 are bullet items (eight blanks, an asterisk and three blanks, then
// continuation lines of thirteen blanks). At most 84 characters a line.
std::vector<BankParagraph> Ch80100Text() {
  // clang-format off
  std::vector<BankParagraph> text = {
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
  };
  // clang-format on
  // These say the same as in bank 60-80.
  AppendParagraphsOf(Ch6080Text(), {"2.1", "4.4", "5.1", "5.2", "7.1", "8.1", "8.2", "9.1"}, text);
  return text;
}
