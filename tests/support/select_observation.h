#pragma once
// The rows every select answers, on any connection of the process, for as
// long as an observation lives: the tests see which rows a road reads. Seen
// through SQLite's own trace, set by the tests on every connection; the
// program compiles in nothing of it.
#include <QString>
#include <QStringList>

#include <vector>

namespace test_support {

class SelectObservation {
public:
    // One run of a statement that answers columns, and the rows it answered.
    struct Read {
        QStringList columns;
        std::vector<QStringList> rows;
        // The position of `column` (in any letter case), or -1.
        int Position(const QString& column) const;
    };

    SelectObservation();
    ~SelectObservation();
    SelectObservation(const SelectObservation&) = delete;
    SelectObservation& operator=(const SelectObservation&) = delete;

    const std::vector<Read>& Reads() const { return reads_; }

private:
    friend struct SelectTrace;
    std::vector<Read> reads_;
};

} // namespace test_support
