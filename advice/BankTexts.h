#pragma once

#include <vector>

#include "advice/AdviceBank.h"

// The paragraphs of each bank as keyed line lists, in ascending key order. Each bank reads its own
// list once, when it is created.
std::vector<BankParagraph> Ch0020Text();
std::vector<BankParagraph> Ch2040Text();
std::vector<BankParagraph> Ch4060Text();
std::vector<BankParagraph> Ch6080Text();
std::vector<BankParagraph> Ch80100Text();
