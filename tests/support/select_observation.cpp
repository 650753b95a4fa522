/*
 * Records, while one SelectObservation lives, the columns and rows of every statement that answers
 * columns on any SQLite connection of the process. The constructor puts the observation in
 * SelectTrace's static state. It sets the trace on each connection already open and adds an auto
 * extension so later connections get it too; the destructor undoes both. OnEvent turns each
 * statement start into a new Read and each row into a row of that Read, found through the running
 * map.
 */
#include "tests/support/select_observation.h"

#include "db/connection.h"

#include <sqlite3.h>

#include <QHash>

namespace test_support {

// The trace set on every connection: one observation at a time.
struct SelectTrace {
    static SelectObservation* observing;
    static QHash<sqlite3_stmt*, size_t> running; // a statement's run: its read

    static int OnEvent(unsigned event, void*, void* p, void*)
    {
        if (!observing)
            return 0;
        auto* stmt = static_cast<sqlite3_stmt*>(p);
        const int columns = sqlite3_column_count(stmt);
        // Statements that answer no columns, such as an UPDATE, are not reads and leave no entry.
        if (columns == 0)
            return 0;
        auto& reads = observing->reads_;
        if (event == SQLITE_TRACE_STMT) {
            SelectObservation::Read read;
            for (int i = 0; i < columns; ++i)
                read.columns << QString::fromUtf8(sqlite3_column_name(stmt, i));
            // A statement run again gets a new Read: insert replaces its index, so later rows go
            // to its latest run.
            running.insert(stmt, reads.size());
            reads.push_back(std::move(read));
        } else if (event == SQLITE_TRACE_ROW && running.contains(stmt)) {
            QStringList row;
            for (int i = 0; i < columns; ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
            // Each value is taken as text, so tests compare numbers by their text.
            reads[running.value(stmt)].rows.push_back(std::move(row));
        }
        return 0;
    }

    static void Trace(sqlite3* handle)
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &SelectTrace::OnEvent, nullptr);
    }

    // Every connection opened while observing.
    static int OnOpen(sqlite3* handle, const char**, const sqlite3_api_routines*)
    {
        Trace(handle);
        return SQLITE_OK;
    }
    using EntryPoint = void (*)();
};

SelectObservation* SelectTrace::observing = nullptr;
QHash<sqlite3_stmt*, size_t> SelectTrace::running;

// Case-insensitive: with columns ID and XX, Position("xx") is 1.
int SelectObservation::Read::Position(const QString& column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

SelectObservation::SelectObservation()
{
    Q_ASSERT(!SelectTrace::observing);
    SelectTrace::observing = this;
    // Emptied because statement pointers from an earlier observation can be reused by new
    // statements.
    SelectTrace::running.clear();
    for (const db::detail::Connection* connection : db::detail::Connection::EveryOpen())
        if (connection->Handle())
            SelectTrace::Trace(connection->Handle());
    // SQLite calls OnOpen for each connection opened from now on; the cast fits the entry-point
    // type the call takes.
    sqlite3_auto_extension(reinterpret_cast<SelectTrace::EntryPoint>(&SelectTrace::OnOpen));
}

SelectObservation::~SelectObservation()
{
    // Cancelled before the traces are cleared, so no connection opened meanwhile keeps a trace.
    sqlite3_cancel_auto_extension(reinterpret_cast<SelectTrace::EntryPoint>(&SelectTrace::OnOpen));
    for (const db::detail::Connection* connection : db::detail::Connection::EveryOpen())
        if (connection->Handle())
            sqlite3_trace_v2(connection->Handle(), 0, nullptr, nullptr);
    SelectTrace::observing = nullptr;
    SelectTrace::running.clear();
}

} // namespace test_support
