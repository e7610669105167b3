#pragma once

#include <initializer_list>
#include <vector>

#include "advice/AdviceBank.h"

// The paragraphs of each bank as keyed line lists. Each bank reads its own
// list once, when it is created.
std::vector<BankParagraph> Ch0020Text();
std::vector<BankParagraph> Ch2040Text();
std::vector<BankParagraph> Ch4060Text();
std::vector<BankParagraph> Ch6080Text();
std::vector<BankParagraph> Ch80100Text();

// Appends to target the paragraphs of the given keys from another bank's list: for the keys whose
// text one bank shares with another. Every key must be in the source list.
void AppendParagraphsOf(const std::vector<BankParagraph>& source,
                        std::initializer_list<const char*> keys,
                        std::vector<BankParagraph>& target);
