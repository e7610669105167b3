#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The record's tables, versioned from the first: each version is a numbered step of statements
// that brings a database of the version before it to its own, and a database records every step
// applied to it in schema_version. Steps are never changed once released; a change of the tables
// is a new step. Standard library only.
namespace records {

struct SchemaStep {
  int version = 0;
  // The statements, in SQL both SQLite and PostgreSQL read, the dialect's types written as
  // {key} (a 63-bit key) and {bytes} (sealed bytes, hashes).
  std::vector<std::string_view> statements;
};

// Every step, in the order of their versions (1, 2, ...).
std::span<const SchemaStep> SchemaSteps();
// The version this program writes: the last step's.
int CurrentSchemaVersion();

// A step's statements with the dialect's types put in.
std::vector<std::string> StatementsOf(const SchemaStep& step, std::string_view keyType,
                                      std::string_view bytesType);

}  // namespace records
