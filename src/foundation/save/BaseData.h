#pragma once

#include <string>

#include "engine/core/Handle.h"

class Archive;

/// A live record: part of the town that is saved.
class BaseData : public Tracked {
public:
    /// Lists what is saved, in order. Whatever must follow a load goes at the end, under `if (a.IsLoading())`.
    virtual void Fields(Archive& a) = 0;

    std::string GetJsonData();
    /// False, with nothing changed, when the text is not a record at all.
    bool LoadJsonData(std::string_view jsonData);
};

/// One of the records at the top of the tree, stored under a key of its own.
class StoredData : public BaseData {
public:
    explicit StoredData(std::string key) : Key(std::move(key)) {}

    const std::string Key;

    /// Both do nothing while the store is sealed: during the load, and once the town has been replaced or deleted.
    void SetJsonData(const std::string& jsonData) const;
    /// Without flushing.
    void LocalSave() { SetJsonData(GetJsonData()); }
    static void FlushSave();

    /// False when there is a stored text and it cannot be read.
    bool LocalLoad();

    bool IsSealed = true;
};

/// While one lives, flushes wait, and the last to end makes one flush of all that was saved meanwhile: what a claim
/// takes and what it pays are stored together or not at all.
class SaveTogether {
public:
    SaveTogether() { ++_held; }
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

private:
    friend class StoredData;
    static inline int _held = 0;
    static inline bool _bFlushWanted = false;
};
