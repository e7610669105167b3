#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "model/Assessment.h"

namespace RiskModel {

// Who an assessment is of, as the notes give it (UTF-8 texts; empty when not given).
struct Patient {
  // Longest texts, in characters (an accented letter is one character). Brazilian full names of
  // four to six words are common: the name takes 70.
  static constexpr int kNameMax = 70;
  static constexpr int kIdentMax = 31;

  std::string name;   // the patient's name
  std::string ident;  // the clinic's identification number ("Nº. de Ident")

  bool IsEmpty() const { return name.empty() && ident.empty(); }
  friend bool operator==(const Patient&, const Patient&) = default;
};

// What the notes say of one visit: of whom, on which day, by whom, with the comments. The date is
// kept as the user typed it, since the documents print it so; the day it stands for is VisitDay's.
// Nothing of it is ever written to disk or logged but by the user's own save.
struct VisitNotes {
  static constexpr int kDateMax = 23;
  static constexpr int kExaminerMax = 70;

  Patient patient;
  std::string dateText;               // the visit's date as typed; empty when not given
  std::string examiner;               // who assessed
  std::vector<std::string> comments;  // the comment lines as the notes memo displays them

  // True when no note holds a character: the patient, the date, the examiner and every comment
  // line empty.
  bool IsEmpty() const;
  friend bool operator==(const VisitNotes&, const VisitNotes&) = default;
};

// One visit: what was assessed, dated the visit's day, and its notes.
struct Visit {
  Assessment assessment;
  VisitNotes notes;

  friend bool operator==(const Visit&, const Visit&) = default;
};

// The day a visit is of: the day the typed date names (dd/mm/aaaa) within the code's days, else
// `today`.
std::chrono::year_month_day VisitDay(const std::string& dateText,
                                     std::chrono::year_month_day today);

}  // namespace RiskModel
