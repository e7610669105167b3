#include "advice/PatientMeasures.h"

#include <array>

namespace {

struct MeasureRow {
  RiskFactor factor;
  std::string_view text;
};

// Each sentence says what the banks' paragraphs for the factor recommend, without their terms:
// the diet (3.x), the plaque and the bacteria (4.x), the fluoride (5.x), the saliva (6.x) and
// the buffer capacity (7.x).
constexpr std::array<MeasureRow, 7> kMeasures = {{
    {RiskFactor::DietContents,
     "Coma e beba menos açúcar: diminua os doces, as bebidas e os alimentos açucarados."},
    {RiskFactor::DietFrequency,
     "Faça menos lanches ao longo do dia e evite comer e beber açúcar entre as refeições."},
    {RiskFactor::PlaqueAmount,
     "Escove bem os dentes e use o fio dental, como o dentista orientar. Faça as limpezas "
     "profissionais dos dentes que o dentista indicar."},
    {RiskFactor::MutansStreptococci,
     "Faça o tratamento que o dentista indicar para diminuir as bactérias que causam cárie, "
     "como o gel de clorexidina."},
    {RiskFactor::FluorideProgramme,
     "Escove os dentes todos os dias com creme dental com flúor e siga o programa de flúor que "
     "o dentista indicar, com aplicações regulares."},
    {RiskFactor::SalivaSecretion,
     "Masque chiclete (goma de mascar) sem açúcar para estimular a saliva. Conte ao dentista os "
     "remédios que você usa: alguns diminuem a saliva, e o seu médico pode indicar outros."},
    {RiskFactor::BufferCapacity,
     "Se você fuma, procure deixar de fumar: o fumo diminui a capacidade da saliva de proteger "
     "os dentes."},
}};

}  // namespace

std::string_view PatientMeasure(RiskFactor factor) {
  for (const MeasureRow& row : kMeasures) {
    if (row.factor == factor)
      return row.text;
  }
  return {};
}
