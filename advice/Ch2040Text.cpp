#include "advice/BankTexts.h"

// The paragraphs of bank 20-40, by page key. Groups 1, 2 and 9 indent every line by two
// blanks; groups 3 to 8 are bullet items (eight blanks, an asterisk and three blanks, then
// continuation lines of thirteen blanks). At most 84 characters a line.
std::vector<BankParagraph> Ch2040Text() {
  // clang-format off
  return {
      {"1.1",
       {
           "  O Odontorisco indica um Alto Risco de cárie. Recomendam-se",
           "  algumas medidas urgentes. A situação está seriamente afetada pela",
           "  combinação de uma secreção salivar muito baixa com uma baixa",
           "  exposição ao flúor, o que diminui bastante a proteção dos dentes.",
       }},
      {"1.2",
       {
           "  O Odontorisco indica um Alto Risco de cárie. Recomendam-se",
           "  algumas medidas imediatas. A situação está seriamente",
           "  afetada porque a secreção salivar é muito baixa.",
       }},
      {"1.3",
       {
           "  O Odontorisco indica um Alto Risco de cárie. Recomendam-se",
           "  algumas medidas imediatas. A situação está seriamente",
           "  afetada porque a exposição ao flúor é muito baixa.",
       }},
      {"1.4",
       {
           "  O Odontorisco indica um Alto Risco de cárie.",
           "  Recomendam-se algumas medidas imediatas para reduzi-lo.",
       }},
      {"2.1",
       {
           "  Examine os fatores que receberam escore 2 ou 3: quais",
           "  deles podem ser levados a um escore mais baixo? As",
           "  medidas recomendadas para isso são apresentadas a seguir.",
       }},
      {"3.1",
       {
           "        *   Sem dúvida, a dieta é um problema, tanto pelo conteúdo de",
           "             carboidratos fermentáveis quanto pela frequência de ingestão.",
           "             Deve-se instituir uma ingestão de carboidratos mais disciplinada,",
           "             com menos lanches e menos açúcar entre as refeições.",
       }},
      {"3.2",
       {
           "        *   Sem dúvida, o conteúdo de carboidratos fermentáveis da",
           "             dieta é um problema. Recomenda-se reduzi-lo,",
           "             diminuindo em especial o consumo de açúcar e de doces.",
       }},
      {"3.3",
       {
           "        *   Sem dúvida, a frequência das refeições é um problema.",
           "             É aconselhável diminuir os lanches e o açúcar entre as refeições.",
       }},
      {"3.4",
       {
           "        *   Recomenda-se avaliar ambos os fatores da dieta (conteúdo",
           "             e frequência) para completar a análise do risco.",
       }},
      {"4.1",
       {
           "        *   A placa e os estreptococos do grupo mutans têm um grande",
           "             impacto, e ambos devem ser controlados. As medidas",
           "             recomendadas são: melhora da higiene bucal, com instrução",
           "             e motivação do paciente; limpezas profissionais frequentes",
           "             dos dentes; e um tratamento com gel de clorexidina para",
           "             reduzir os estreptococos do grupo mutans.",
       }},
      {"4.2",
       {
           "        *   A quantidade de placa é um dos problemas. Recomendam-se",
           "             a melhora da higiene bucal, com orientação sobre a escovação",
           "             e o uso do fio dental, e limpezas profissionais frequentes.",
       }},
      {"4.3",
       {
           "        *   O nível de estreptococos do grupo mutans é um dos",
           "             problemas. Aconselha-se um tratamento com gel de",
           "             clorexidina para reduzir esses microrganismos.",
       }},
      {"4.4",
       {
           "        *   Para que as medidas preventivas tenham efeito,",
           "             é necessário avaliar os dois fatores bacterianos",
           "             (quantidade de placa e estreptococos do grupo mutans).",
       }},
      {"5.1",
       {
           "        *   O não uso de flúor agrava seriamente a situação.",
           "             Recomenda-se estimular um programa de flúor",
           "             associado ao uso diário de dentifrício fluoretado.",
       }},
      {"5.2",
       {
           "        *   Devido ao alto risco de cárie, recomenda-se estimular",
           "             um programa de flúor, associado ao dentifrício",
           "             fluoretado que o paciente já usa no dia a dia.",
       }},
      {"5.3",
       {
           "        *   Recomenda-se iniciar um programa adicional de flúor",
           "             (além do dentifrício fluoretado). O alto risco requer",
           "             um programa eficaz, com aplicações regulares, e não",
           "             somente o uso ocasional de meios adicionais de flúor.",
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
           "        *   O problema principal é a baixa taxa de secreção salivar.",
           "             Procure descobrir as razões e as possibilidades de",
           "             aumentá-la. Medicamentos, doenças sistêmicas e tratamentos",
           "             como a radioterapia de cabeça e pescoço estão entre as causas",
           "             frequentes. Se a medicação para uma doença sistêmica for uma",
           "             das causas, discuta alternativas com o médico do paciente.",
           "             Caso a secreção não possa ser melhorada, os demais parâmetros",
           "             deverão ser examinados e controlados com atenção redobrada.",
       }},
      {"6.2",
       {
           "        *   A secreção salivar reduzida é um problema relevante. Procure descobrir",
           "             as razões e como aumentá-la, revendo, por exemplo, os medicamentos",
           "             em uso e estimulando a mastigação com goma de mascar sem açúcar.",
       }},
      {"6.3",
       {
           "        *   Nesse caso, recomenda-se verificar a secreção salivar.",
       }},
      {"7.1",
       {
           "        *   A capacidade tampão está reduzida. Procure descobrir as razões.",
           "             Ela está em parte relacionada com a taxa de secreção salivar,",
           "             que também deve ser avaliada. Considere as formas de melhorar",
           "             a capacidade tampão. Lembre-se de que o fumo a diminui, o que",
           "             é mais um motivo para orientar o paciente a deixar de fumar.",
       }},
      {"7.2",
       {
           "        *   Nesse caso, recomenda-se verificar a capacidade tampão da saliva.",
       }},
      {"8.1",
       {
           "        *   Sua avaliação clínica (=2) indicou um risco de cárie aumentado.",
           "             Aproveite todas as possibilidades de reduzir os fatores que",
           "             agravam a situação. O escore normal desse fator é 1.",
       }},
      {"8.2",
       {
           "        *   Uma avaliação clínica igual a 3 significa que você está convencido de",
           "             que lesões de cárie vão se desenvolver. O escore 3 se sobrepõe ao",
           "             peso de todos os demais fatores. O escore normal desse fator é 1.",
       }},
      {"9.1",
       {
           "  Procure compreender POR QUE os fatores desfavoráveis estão",
           "  presentes antes de decidir quais causas devem ser reduzidas.",
           "",
           "  Seis meses após o início das medidas adequadas, faça uma",
           "  nova avaliação do risco de cárie para confirmar que ele",
           "  de fato diminuiu e, se necessário, ajustar as medidas.",
           "",
           "  O Odontorisco expressa o risco total de cárie. Ele não leva",
           "  em conta fraturas, restaurações existentes, manchas e outras",
           "  condições semelhantes que possam exigir novas restaurações.",
       }},
  };
  // clang-format on
}
