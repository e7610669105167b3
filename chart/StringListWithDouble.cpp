/*
 * Appends an item, taking over its record.
 */
#include "chart/StringListWithDouble.h"

// `record` must not be null: Objects dereferences it.
void TStringListWithDouble::Add(const QString& text, std::unique_ptr<TObjectAndDouble> record) {
  items_.push_back(Item{text, std::move(record)});
}
