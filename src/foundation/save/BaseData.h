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
///
/// Nothing stores itself at once. A record that changes is marked, and whatever one input, timer, routine or frame
/// changed is stored in a single flush when the frame ends (`DataMgr::EndStep`): what a claim takes and what it pays
/// reach the device together or not at all.
class StoredData : public BaseData {
public:
    explicit StoredData(std::string key) : Key(std::move(key)) {}

    const std::string Key;

    /// Both do nothing while the store is sealed: during the load, and once the town has been replaced or deleted.
    void SetJsonData(const std::string& jsonData) const;
    /// Marks the record, so that it is in the flush that ends this step.
    void LocalSave() {
        if (!IsSealed) IsMarked = true;
    }

    /// False when there is a stored text and it cannot be read.
    bool LocalLoad();

    bool IsSealed = true;
    bool IsMarked = false;
};
