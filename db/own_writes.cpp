#include "db/own_writes.h"

#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace db::detail {
namespace {

// Every commit rewrites the first 100 bytes: the change counter among them
// (and the journal mode, the page count, the freelist).
constexpr int kHeaderBytes = 100;

struct NotedBank {
    int descriptor = -1;
    FileIdentity file;
    QByteArray header;
    bool changed = false;
};

struct BankPath {
    QByteArray path;
    FileIdentity file;
};

// Never destroyed: SQLite's file calls may come while statics are torn down.
std::vector<NotedBank>& Noted()
{
    static auto* noted = new std::vector<NotedBank>;
    return *noted;
}

std::vector<BankPath>& Paths()
{
    static auto* paths = new std::vector<BankPath>;
    return *paths;
}

QByteArray HeaderOf(int descriptor)
{
    QByteArray header(kHeaderBytes, '\0');
    const ssize_t read = ::pread(descriptor, header.data(), size_t(header.size()), 0);
    if (read < 0)
        return {};
    header.truncate(qsizetype(read));
    return header;
}

NotedBank* NotedOf(int descriptor)
{
    for (NotedBank& bank : Noted())
        if (bank.descriptor == descriptor)
            return &bank;
    return nullptr;
}

// The bank that `path` lies beside with `suffix`, when it is one noted.
NotedBank* NotedBeside(std::string_view path, std::string_view suffix)
{
    if (path.size() <= suffix.size() || path.substr(path.size() - suffix.size()) != suffix)
        return nullptr;
    const std::string_view bankPath = path.substr(0, path.size() - suffix.size());
    for (const BankPath& known : Paths()) {
        if (std::string_view(known.path.constData(), size_t(known.path.size())) != bankPath)
            continue;
        for (NotedBank& bank : Noted())
            if (known.file == bank.file)
                return &bank;
    }
    return nullptr;
}

// Whether the file is still as the last commit left it; a change is kept.
bool StillOwn(NotedBank& bank)
{
    if (!bank.changed && HeaderOf(bank.descriptor) != bank.header)
        bank.changed = true;
    return !bank.changed;
}

} // namespace

void NoteOwnWrites(int descriptor)
{
    struct stat claimed = {};
    if (descriptor < 0 || NotedOf(descriptor) || ::fstat(descriptor, &claimed) != 0)
        return;
    Noted().push_back({descriptor, FileIdentity{quint64(claimed.st_dev), quint64(claimed.st_ino)},
                       HeaderOf(descriptor), false});
}

void StopNotingOwnWrites(int descriptor)
{
    std::erase_if(Noted(), [descriptor](const NotedBank& bank) { return bank.descriptor == descriptor; });
}

bool WrittenByAnother(int descriptor)
{
    NotedBank* bank = NotedOf(descriptor);
    return bank && !StillOwn(*bank);
}

bool NotingOwnWritesTo(const FileIdentity& file)
{
    for (NotedBank& bank : Noted())
        if (bank.file == file)
            return StillOwn(bank);
    return false;
}

void NoteBankPath(const QByteArray& path, const FileIdentity& file)
{
    for (BankPath& known : Paths()) {
        if (known.path == path) {
            known.file = file;
            return;
        }
    }
    Paths().push_back({path, file});
}

bool MayOpenBeside(const char* path)
{
    if (!path || Noted().empty())
        return true;
    const std::string_view name(path);
    if (NotedBank* bank = NotedBeside(name, "-journal"))
        return StillOwn(*bank);
    // A connection follows the file into write-ahead logging at its next
    // read: another program switched it, and the log would be written
    // beside whatever file lies at the path by then.
    for (const std::string_view log : {"-wal", "-shm"}) {
        if (NotedBank* bank = NotedBeside(name, log)) {
            bank->changed = true;
            return false;
        }
    }
    return true;
}

void NoteRemoved(const char* path)
{
    if (!path || Noted().empty())
        return;
    if (NotedBank* bank = NotedBeside(path, "-journal"); bank && !bank->changed)
        bank->header = HeaderOf(bank->descriptor);
}

} // namespace db::detail
