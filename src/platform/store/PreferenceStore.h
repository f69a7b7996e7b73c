#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

namespace SQLite {
class Database;
}

/// Texts by key, kept in one SQLite file. Changes wait in memory until a flush stores all of them or none.
class PreferenceStore final : public Service<PreferenceStore> {
public:
    /// Throws, having changed nothing, when the file is damaged or read-only, or another game has it open.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();

    /// Raised when flushes begin to fail, with whether the folder or the file has been made read-only.
    Event<bool> OnFlushFailed;

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// After a failure the file is as it was, and the next flush tries the same changes again. A file made read-only
    /// while open could still be written, but is left alone as at the start.
    bool Flush();
    /// Copies what the flushes have logged into the file, waiting for the disk: for a moment when nothing is claimed.
    void Checkpoint();

private:
    void Open(const std::filesystem::path& file);
    bool Fail(std::string_view why, bool readOnly);

    std::filesystem::path _file;
    std::unique_ptr<SQLite::Database> _database;
    std::map<std::string, std::string> _values;
    std::set<std::string> _changed;
    bool _bFailing = false;
};
