#pragma once
// The rows a benchmark selects to check its work: a refused select ends the
// run, as no figure taken after it would mean anything.
#include "db/record_set.h"

#include <cstdio>
#include <cstdlib>

namespace bench_support {

inline db::RecordSet Rows(const db::Selected& selected)
{
    db::RecordSet rows;
    if (!selected.Into(rows)) {
        std::fprintf(stderr, "a benchmark's select was refused: %s\n", qPrintable(selected.ErrorMessage()));
        std::abort();
    }
    return rows;
}

} // namespace bench_support
