#pragma once

#include <string>

// A valid case file, adult, every test measured, consistent with its reference; tests change
// one line of it with Replaced.
inline std::string ValidCaseText() {
  return "# comentário\n"
         "Caso: Adulto de teste\n"
         "Idade: 40\n"
         "Sexo: masculino\n"
         "História: revisão.\n"
         "Condições médicas: nenhuma\n"
         "Medicamentos: nenhum\n"
         "Dieta: 07:00 café\n"
         "Dieta: 10:00 fruta\n"
         "Dieta: 12:00 almoço\n"
         "Dieta: 16:00 lanche\n"
         "Dieta: 20:00 jantar\n"
         "Higiene: duas vezes ao dia.\n"
         "Índice de placa: 1,2\n"
         "Strip mutans: classe 2\n"
         "Saliva estimulada: 0,7 ml/min\n"
         "Teste tampão: verde\n"
         "Flúor: dentifrício.\n"
         "Exame: três restaurações.\n"
         "Lesões novas no último ano: 0\n"
         "Impressão do examinador: de acordo.\n"
         "\n"
         "Referência País/Área: Amostra padrão\n"
         "Referência Grupo: Amostra padrão\n"
         "Referência 1: 2 | três restaurações: 2 (normal)\n"
         "Referência 2: 0 | saudável: 0 (sem doença)\n"
         "Referência 3: 1 | pouco açúcar: 1 (baixo)\n"
         "Referência 4: 1 | 5 refeições: 1 (4-5 refeições)\n"
         "Referência 5: 1 | IP 1,2: 1 (IP = 1)\n"
         "Referência 6: 2 | classe 2: 2 (classe 2)\n"
         "Referência 7: 2 | dentifrício: 2 (dentifrício)\n"
         "Referência 8: 2 | 0,7 ml/min: 2 (0,5-0,9)\n"
         "Referência 9: 1 | verde: 1 (verde)\n"
         "Referência 10: 1 | nada: 1 (padrão normal)\n";
}

// The text with its first occurrence of `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}
