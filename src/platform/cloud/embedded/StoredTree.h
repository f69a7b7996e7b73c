#pragma once

#include "platform/cloud/JsonTree.h"

namespace SQLite {
class Database;
}

/// The embedded cloud's JSON tree: one row for each node of its second level, such as a player's document.
class StoredTree {
public:
    explicit StoredTree(SQLite::Database& database);

    JsonTree::Json Get(const JsonTree::Path& path) const;
    /// Sets each member of `changes` at its key's path below `base`, in one transaction.
    void Update(const JsonTree::Path& base, const JsonTree::Json& changes);

private:
    /// The tree from its root, holding only the rows that the path can reach.
    JsonTree::Json Load(const JsonTree::Path& path) const;
    void Store(const JsonTree::Path& path, const JsonTree::Json& tree);

    SQLite::Database& _database;
};
