// odontorisco-lote's run over a spreadsheet of 1,000,000 children (written once, in a temporary
// folder, with names, identifications, dates, the ten scores and the choices, some scores not
// given), side by side with the floor: a bare loop that reads the same file in the same pieces,
// splits each line at the separators and writes its fields back with nine empty columns, in the
// same run. The scores are drawn uniformly from each scale, so that nearly every row is a score
// set of its own. Both end by syncing their output to the disk (the run while it works, the floor
// at its end), which the time, the wall clock's, includes. Rows per second are the counters; "CPU"
// is the process's, every thread's time added (with several processors the run assesses its rows
// on worker threads; on one, run under taskset -c N, it assesses them as it reads them). The peak
// memory of the program is measured outside, with /usr/bin/time -v (see the README).
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "batch/BatchRun.h"

namespace {

constexpr int kRows = 1000000;

// The spreadsheet, written once per process.
const QString& Spreadsheet() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString file = dir.filePath(QStringLiteral("criancas.csv"));
    std::FILE* out = std::fopen(file.toLocal8Bit().constData(), "wb");
    std::fputs(
        "\xEF\xBB\xBFnome;identificacao;data;experiencia_carie;doencas_relacionadas;"
        "dieta_conteudo;dieta_frequencia;placa;mutans;fluor;secrecao_salivar;"
        "capacidade_tampao;avaliacao_clinica;pais_area;grupo\r\n",
        out);
    std::mt19937 random(2026);
    const int maxima[10] = {3, 2, 3, 3, 3, 3, 3, 3, 2, 3};
    for (int row = 0; row < kRows; ++row) {
      std::fprintf(out, "Criança Exemplo %d;E-%07d;%02d/%02d/2026", row, row,
                   static_cast<int>(random() % 28 + 1), static_cast<int>(random() % 12 + 1));
      for (int k = 0; k < 10; ++k) {
        if (random() % 40 == 0)
          std::fputs(";", out);
        else
          std::fprintf(out, ";%d",
                       static_cast<int>(random() % static_cast<unsigned>(maxima[k] + 1)));
      }
      std::fprintf(out, ";%d;%d\r\n", static_cast<int>(random() % 3 + 1),
                   static_cast<int>(random() % 3 + 1));
    }
    std::fclose(out);
    return file;
  }();
  return path;
}

void BM_BatchRun(benchmark::State& state) {
  const QString input = Spreadsheet();
  QTemporaryDir dir;
  batch::RunOptions options;
  options.input = input;
  options.output = dir.filePath(QStringLiteral("saida.csv"));
  options.today = std::chrono::year{2026} / 6 / 15;
  for (auto _ : state) {
    const batch::RunReport report = batch::RunBatch(options);
    if (report.rows != static_cast<std::size_t>(kRows))
      state.SkipWithError("not every row was read");
  }
  state.counters["rows_per_s"] =
      benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BatchRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The floor: read in the same 1 MB pieces, split at ';' and line ends, write the fields back.
void BM_BareReadSplitWrite(benchmark::State& state) {
  const QString input = Spreadsheet();
  QTemporaryDir dir;
  const QString output = dir.filePath(QStringLiteral("saida.csv"));
  std::string piece(1 << 20, '\0');
  for (auto _ : state) {
    std::FILE* in = std::fopen(input.toLocal8Bit().constData(), "rb");
    QSaveFile out(output);
    out.open(QIODevice::WriteOnly);
    std::string carry, line;
    std::size_t rows = 0;
    std::size_t read = 0;
    while ((read = std::fread(piece.data(), 1, piece.size(), in)) > 0) {
      carry.append(piece, 0, read);
      std::size_t start = 0;
      std::size_t end = 0;
      std::string block;
      while ((end = carry.find('\n', start)) != std::string::npos) {
        const std::string_view text(carry.data() + start, end - start);
        std::size_t from = 0;
        line.clear();
        for (;;) {
          const std::size_t cut = text.find(';', from);
          line.append(text.substr(from, cut == std::string_view::npos ? cut : cut - from));
          if (cut == std::string_view::npos)
            break;
          line.push_back(';');
          from = cut + 1;
        }
        line.append(";;;;;;;;;\r\n");
        block.append(line);
        ++rows;
        start = end + 1;
      }
      out.write(block.data(), static_cast<qint64>(block.size()));
      carry.erase(0, start);
    }
    std::fclose(in);
    out.commit();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows_per_s"] =
      benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareReadSplitWrite)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
