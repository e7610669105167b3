#pragma once

#include <memory>
#include <vector>

#include <QString>

// The numeric part of one chart item: its value and the attachment of the line it came from.
struct TObjectAndDouble {
  void* Data = nullptr;  // not owned
  double Value = 0;
};

// The chart's accepted items in insertion order, duplicates allowed: each string is the item's
// whole trimmed line, each record is owned by the list and released by Clear and destruction.
class TStringListWithDouble {
 public:
  TStringListWithDouble() = default;
  TStringListWithDouble(const TStringListWithDouble&) = delete;
  TStringListWithDouble& operator=(const TStringListWithDouble&) = delete;
  virtual ~TStringListWithDouble() = default;

  void Add(const QString& text, std::unique_ptr<TObjectAndDouble> record);
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  const QString& Strings(int index) const { return items_.at(index).text; }
  const TObjectAndDouble& Objects(int index) const { return *items_.at(index).record; }

 private:
  struct Item {
    QString text;
    std::unique_ptr<TObjectAndDouble> record;
  };
  std::vector<Item> items_;
};
