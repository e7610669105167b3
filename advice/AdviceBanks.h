#pragma once

#include "advice/AdviceBank.h"
#include "advice/ChanceBracket.h"

// The program's one bank for each bracket. A bank is created on the first call for its bracket
// (start-up calls this in its creation order) and lives until the program ends.
const AdviceBank& BankFor(ChanceBracket bracket);
