#pragma once
#include "db/bank_content.h"

namespace db {

// The sample question bank a new installation starts with: the general
// chapters, the six registry exam chapters, the glossary and the chapter
// review, with the user's name for the printed reports.
BankContent SampleBank(const UserName& user);

} // namespace db
