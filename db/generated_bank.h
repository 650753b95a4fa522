#pragma once
#include "db/bank_content.h"

namespace db {

// A made-up bank of `questions` questions spread evenly over `chapters`
// chapters ("Chapter 1", "Chapter 2", ...), with texts of realistic length
// and one Mark row per question. Used to test and measure large banks.
BankContent GeneratedBank(int questions, int chapters);

} // namespace db
