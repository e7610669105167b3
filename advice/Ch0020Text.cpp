#include "advice/BankTexts.h"

// The paragraphs of bank 0-20, by page key. Groups 1, 2 and 9 indent every line by two
// blanks; groups 3 to 8 are bullet items (eight blanks, an asterisk and three blanks, then
// continuation lines of thirteen blanks). At most 84 characters a line.
std::vector<BankParagraph> Ch0020Text() {
  // clang-format off
  return {
      {"1.1",
       {
           "  O Odontorisco indica um Risco Muito Alto de cárie. São necessárias",
           "  medidas urgentes. A situação está seriamente agravada pela",
           "  combinação de uma taxa de secreção salivar muito baixa com uma baixa",
           "  exposição ao flúor, o que deixa os dentes com muito pouca proteção.",
       }},
      {"1.2",
       {
           "  O Odontorisco indica um Risco Muito Alto de cárie. São",
           "  necessárias medidas urgentes. A situação está seriamente",
           "  agravada porque a taxa de secreção salivar é muito baixa.",
       }},
      {"1.3",
       {
           "  O Odontorisco indica um Risco Muito Alto de cárie. São",
           "  necessárias medidas urgentes. A situação está seriamente",
           "  agravada porque a exposição ao flúor é muito baixa.",
       }},
      {"1.4",
       {
           "  O Odontorisco indica um Risco Muito Alto de cárie. São",
           "  necessárias medidas urgentes para reduzir esse risco.",
       }},
      {"2.1",
       {
           "  Considere cada um dos fatores que receberam escore 2 ou 3: quais",
           "  deles podem ser reduzidos a um escore mais baixo? A seguir, são",
           "  apresentadas as medidas recomendadas para alcançar esse objetivo.",
       }},
      {"3.1",
       {
           "        *   A dieta, tanto pelo conteúdo de carboidratos fermentáveis quanto",
           "             pela frequência de ingestão, constitui, sem dúvida, um problema.",
           "             É preciso instituir uma ingestão mais disciplinada de carboidratos,",
           "             com menos lanches e menos açúcar entre as refeições.",
       }},
      {"3.2",
       {
           "        *   O conteúdo de carboidratos fermentáveis da dieta constitui, sem",
           "             dúvida, um problema. Recomenda-se reduzir esse conteúdo, diminuindo",
           "             sobretudo o consumo de açúcar e de alimentos açucarados.",
       }},
      {"3.3",
       {
           "        *   A frequência das refeições constitui, sem dúvida, um problema.",
           "             É aconselhável reduzir os lanches e o açúcar entre as refeições.",
       }},
      {"3.4",
       {
           "        *   Recomenda-se avaliar os dois fatores da dieta",
           "             (conteúdo e frequência) para completar a análise.",
       }},
      {"4.1",
       {
           "        *   A placa e os estreptococos do grupo mutans têm um impacto",
           "             muito grande, e ambos devem ser controlados com urgência. As",
           "             medidas recomendadas são as seguintes: melhora da higiene",
           "             bucal, com instrução e motivação do paciente; limpezas",
           "             profissionais frequentes dos dentes; e um tratamento com gel",
           "             de clorexidina contra os estreptococos do grupo mutans.",
       }},
      {"4.2",
       {
           "        *   A quantidade de placa é um dos problemas. Recomendam-se a melhora",
           "             da higiene bucal, com instrução sobre a escovação e o uso do fio",
           "             dental, e limpezas profissionais frequentes dos dentes.",
       }},
      {"4.3",
       {
           "        *   O nível de estreptococos do grupo mutans é um dos",
           "             problemas. Recomenda-se um tratamento com gel de",
           "             clorexidina para reduzir esses microrganismos.",
       }},
      {"4.4",
       {
           "        *   Para que as medidas tenham efeito, é preciso avaliar",
           "             os dois fatores bacterianos: a quantidade de placa",
           "             e o nível de estreptococos do grupo mutans.",
       }},
      {"5.1",
       {
           "        *   A falta de uso de flúor agrava seriamente a situação.",
           "             Deve-se estimular com empenho um programa de flúor",
           "             combinado com o uso diário de dentifrício fluoretado.",
       }},
      {"5.2",
       {
           "        *   Em razão do alto risco de cárie, deve-se estimular a adoção",
           "             de um programa de flúor, combinado com o uso diário do",
           "             dentifrício fluoretado que o paciente já utiliza.",
       }},
      {"5.3",
       {
           "        *   Deve-se iniciar um programa adicional de flúor (além",
           "             do dentifrício fluoretado). O alto risco exige um",
           "             programa eficaz, com aplicações regulares, e não",
           "             apenas o uso ocasional de meios adicionais de flúor.",
       }},
      {"5.4",
       {
           "        *   Estimula-se a continuidade do programa de flúor.",
       }},
      {"5.5",
       {
           "        *   Nesse caso, recomenda-se verificar o fator \"Programa de flúor\".",
       }},
      {"6.1",
       {
           "        *   O principal problema é a baixa taxa de secreção salivar.",
           "             Procure descobrir as razões e as possibilidades de aumentá-la.",
           "             Entre as causas frequentes estão medicamentos, doenças",
           "             sistêmicas e tratamentos como a radioterapia de cabeça",
           "             e pescoço. Se a medicação usada para uma doença sistêmica for",
           "             uma das causas, discuta alternativas com o médico do paciente.",
           "             Se não for possível melhorar a secreção, os outros parâmetros",
           "             deverão ser examinados e controlados com atenção ainda maior.",
       }},
      {"6.2",
       {
           "        *   A secreção salivar reduzida é um problema relevante. Procure descobrir",
           "             as razões e como aumentá-la, por exemplo, revendo os medicamentos",
           "             em uso e estimulando a mastigação com goma de mascar sem açúcar.",
       }},
      {"6.3",
       {
           "        *   Nesse caso, recomenda-se verificar a secreção salivar.",
       }},
      {"6.4",
       {
           "memo64",
       }},
      {"7.1",
       {
           "        *   A capacidade tampão está reduzida. Procure descobrir as razões:",
           "             ela está em parte relacionada com a taxa de secreção salivar,",
           "             que também deve ser avaliada. Considere as formas de melhorar",
           "             a capacidade tampão. Lembre-se de que o fumo a reduz, o que",
           "             é mais um motivo para orientar o paciente a deixar de fumar.",
       }},
      {"7.2",
       {
           "        *   Nesse caso, recomenda-se verificar a capacidade tampão da saliva.",
       }},
      {"7.3",
       {
           "memo73",
       }},
      {"8.1",
       {
           "        *   Sua avaliação clínica (=2) indicou um risco de cárie",
           "             aumentado. Aproveite todas as possibilidades de reduzir",
           "             os fatores agravantes. O escore normal desse fator é 1.",
       }},
      {"8.2",
       {
           "        *   Uma avaliação clínica igual a 3 significa que você está convencido de",
           "             que lesões de cárie irão se desenvolver. O escore 3 se sobrepõe ao",
           "             peso de todos os outros fatores. O escore normal desse fator é 1.",
       }},
      {"9.1",
       {
           "  Antes de escolher quais causas devem ser reduzidas, é importante",
           "  compreender POR QUE os fatores desfavoráveis estão presentes. Só",
           "  assim as medidas poderão atuar sobre a origem do problema.",
           "",
           "  Neste caso de risco muito alto, verifique se as mudanças de",
           "  hábito recomendadas estão de fato sendo adotadas pelo",
           "  paciente e repita a avaliação do risco de cárie após 6 meses.",
           "",
           "  O Odontorisco expressa o risco total de cárie. Ele não leva em",
           "  conta fraturas, restaurações existentes, manchas e outras",
           "  condições semelhantes que possam exigir novas restaurações.",
           "  Essas condições devem ser avaliadas à parte, no exame clínico.",
       }},
  };
  // clang-format on
}
