#include "platform/store/PreferenceStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

/// SQLite opens a file that it may not write for reading alone, and fails later as if the disk were broken.
bool MayWrite(const std::filesystem::path& file) {
    const auto writable = [](const std::filesystem::path& path) {
        return access(path.c_str(), F_OK) != 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    };
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0 && writable(file) &&
           writable(file.string() + "-wal");
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : _file(file) {
    if (!MayWrite(file)) {
        throw std::runtime_error(fmt::format("Cannot save the town in {}: it is read-only. It was left as it is.",
                                             file.parent_path().string()));
    }
    try {
        Open(file);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() == SQLITE_BUSY) {
            throw std::runtime_error("Brindlemoor is already running with the town in " + file.parent_path().string());
        }
        throw std::runtime_error(fmt::format("Cannot use {} ({}). It was left as it is.", file.string(), error.what()));
    }
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open(const std::filesystem::path& file) {
    _database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The exclusive lock is what keeps a second game out, and it goes with the process however that ends.
    _database->exec("PRAGMA locking_mode = EXCLUSIVE");
    if (_database->execAndGet("PRAGMA quick_check").getString() != "ok") throw SQLite::Exception("it is damaged");
    // With the write-ahead log, a commit outlives the process however it ends without waiting for the disk, which
    // would stall the frame of every auto-save. A power cut can lose the last saves, but never half of one. The log is
    // copied into the file only when asked (`Checkpoint`), for that waits for the disk: left to SQLite, it would
    // stall whichever frame's flush filled the log, a claim's as likely as any.
    _database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; BEGIN EXCLUSIVE;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL); COMMIT");
    SQLite::Statement rows(*_database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) _values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const float value = ParseNumber<float>(GetString(key)).value_or(fallback);
    return std::isfinite(value) ? value : fallback;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = value;
    _changed.insert(key);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}

void PreferenceStore::DeleteKey(const std::string& key) {
    _changed.insert(key);
    _values.erase(key);
}

void PreferenceStore::DeleteAll() {
    for (const auto& entry : _values) _changed.insert(entry.first);
    _values.clear();
}

bool PreferenceStore::Flush() {
    if (_changed.empty()) return true;
    if (!MayWrite(_file)) return Fail(fmt::format("{} is read-only", _file.parent_path().string()), true);
    try {
        SQLite::Transaction transaction(*_database);
        for (const std::string& key : _changed) {
            const bool kept = HasKey(key);
            SQLite::Statement change(
                *_database, kept ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
            change.bind(1, key);
            if (kept) change.bindNoCopy(2, _values.at(key));
            change.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        return Fail(error.what(), false);
    }
    _changed.clear();
    _bFailing = false;
    return true;
}

void PreferenceStore::Checkpoint() {
    try {
        _database->exec("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const SQLite::Exception& error) {
        Log::Warning("The store's log could not be copied into it ({}); it will be tried again", error.what());
    }
}

bool PreferenceStore::Fail(std::string_view why, bool readOnly) {
    Log::Error("The town could not be saved ({}); the earlier save is kept", why);
    if (!std::exchange(_bFailing, true)) OnFlushFailed.Raise(readOnly);
    return false;
}
