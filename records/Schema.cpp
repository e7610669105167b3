#include "records/Schema.h"

#include <array>

namespace records {
namespace {

// Version 1. Everything identifying or describing a patient is in the sealed columns; in the
// clear are only the keys, the link of a correction to the version it corrects, when and by whom
// a row was stored, the keyed hashes that keep CPF and CNS unique, and the access log. Rows of
// patients, visits and the log are only ever inserted.
const std::array kSteps{
    SchemaStep{1,
               {
                   R"sql(CREATE TABLE schema_version (
                           version INTEGER PRIMARY KEY,
                           applied_at BIGINT NOT NULL))sql",
                   // The one row of the record's keys: the passphrase's salt and Argon2id limits,
                   // and the data key wrapped under the passphrase and under the recovery key.
                   R"sql(CREATE TABLE record_keys (
                           id INTEGER PRIMARY KEY CHECK (id = 1),
                           salt {bytes} NOT NULL,
                           ops_limit BIGINT NOT NULL,
                           mem_limit BIGINT NOT NULL,
                           by_passphrase {bytes} NOT NULL,
                           by_recovery_key {bytes} NOT NULL))sql",
                   R"sql(CREATE TABLE patients (
                           key {key} PRIMARY KEY,
                           sealed {bytes} NOT NULL,
                           cpf_lookup {bytes} UNIQUE,
                           cns_lookup {bytes} UNIQUE,
                           stored_at BIGINT NOT NULL,
                           stored_by TEXT NOT NULL))sql",
                   // A correction names the version it corrects; UNIQUE, so that two corrections
                   // of one version conflict instead of one of them being lost.
                   R"sql(CREATE TABLE visits (
                           key {key} PRIMARY KEY,
                           patient BIGINT NOT NULL REFERENCES patients (key),
                           corrects BIGINT UNIQUE REFERENCES visits (key),
                           sealed {bytes} NOT NULL,
                           stored_at BIGINT NOT NULL,
                           stored_by TEXT NOT NULL))sql",
                   "CREATE INDEX visits_by_patient ON visits (patient)",
                   R"sql(CREATE TABLE access_log (
                           sequence BIGINT PRIMARY KEY,
                           at BIGINT NOT NULL,
                           who TEXT NOT NULL,
                           what INTEGER NOT NULL,
                           patient BIGINT,
                           hash {bytes} NOT NULL))sql",
               }},
};

void ReplaceAll(std::string& text, std::string_view token, std::string_view by) {
  for (std::size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + by.size()))
    text.replace(at, token.size(), by);
}

}  // namespace

std::span<const SchemaStep> SchemaSteps() {
  return kSteps;
}

int CurrentSchemaVersion() {
  return kSteps.back().version;
}

std::vector<std::string> StatementsOf(const SchemaStep& step, std::string_view keyType,
                                      std::string_view bytesType) {
  std::vector<std::string> statements;
  statements.reserve(step.statements.size());
  for (const std::string_view statement : step.statements) {
    std::string text(statement);
    ReplaceAll(text, "{key}", keyType);
    ReplaceAll(text, "{bytes}", bytesType);
    statements.push_back(std::move(text));
  }
  return statements;
}

}  // namespace records
