/*
 * Works out why the diagram is missing and supplies the Portuguese notice for it. NoticeFor
 * narrows the cause down in a fixed order, scores before selectors, and NoticeLines turns its
 * answer into fixed text.
 */
#include "model/ChartNotice.h"

#include "model/Normalisation.h"
#include "model/RiskModel.h"

namespace RiskModel {

ChartNotice NoticeFor(std::uint8_t missingCount, std::uint8_t country, std::uint8_t group) {
  if (Computes(missingCount, country, group))
    return ChartNotice::None;
  // Standard choices stand in for both selectors, so a refusal here can only come from the missing
  // scores. Without this step, too few scores together with an undefined country would be reported
  // as a selector problem.
  if (!Computes(missingCount, kStandardSample, kStandardSample))
    return ChartNotice::Scores;
  const bool countryDefined = ChoiceDefined(country);
  const bool groupDefined = ChoiceDefined(group);
  if (!countryDefined && !groupDefined)
    return ChartNotice::CountryAndGroup;
  // At most one choice is undefined here, so a defined country leaves the group as the cause.
  return countryDefined ? ChartNotice::Group : ChartNotice::Country;
}

std::array<std::string_view, kNoticeLineCount> NoticeLines(ChartNotice notice) {
  switch (notice) {
    case ChartNotice::None:
      return {};
    case ChartNotice::Scores:
      return {"Um Odontorisco aparecerá", "AQUI", "quando pelo menos 7 valores",
              "forem atribuídos às", "lacunas à direita"};
    case ChartNotice::Country:
      return {"Um Odontorisco aparecerá", "AQUI", "quando houver uma opção",
              "válida em \"País/Área\"", "no alto, à direita"};
    case ChartNotice::Group:
      return {"Um Odontorisco aparecerá", "AQUI", "quando houver uma opção", "válida em \"Grupo\"",
              "no alto, à direita"};
    case ChartNotice::CountryAndGroup:
      return {"Um Odontorisco aparecerá", "AQUI", "quando houver opções válidas",
              "em \"País/Área\" e \"Grupo\"", "no alto, à direita"};
  }
  // Reached only by a value outside the enumerators; it gives five empty lines.
  return {};
}

}  // namespace RiskModel
