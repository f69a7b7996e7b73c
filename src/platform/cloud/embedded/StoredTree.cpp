#include "platform/cloud/embedded/StoredTree.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

using JsonTree::Json;
using JsonTree::Path;

namespace {

SQLite::Statement OnRowsOf(const SQLite::Database& database, const std::string& verb, const Path& path) {
    const bool oneRow = path.size() > 1;
    SQLite::Statement statement(database, verb + " FROM nodes WHERE root = ?" + (oneRow ? " AND child = ?" : ""));
    statement.bind(1, path[0]);
    if (oneRow) statement.bind(2, path[1]);
    return statement;
}

}  // namespace

StoredTree::StoredTree(SQLite::Database& database) : _database(database) {
    _database.exec("CREATE TABLE IF NOT EXISTS nodes (root TEXT, child TEXT, json TEXT, PRIMARY KEY (root, child))");
}

Json StoredTree::Get(const Path& path) const {
    return JsonTree::At(Load(path), path);
}

void StoredTree::Update(const Path& base, const Json& changes) {
    SQLite::Transaction transaction(_database, SQLite::TransactionBehavior::IMMEDIATE);
    Json tree = Load(base);
    for (const auto& change : changes.items()) {
        Path path = base;
        std::ranges::move(JsonTree::Steps(change.key()), std::back_inserter(path));
        JsonTree::Put(tree, path, change.value());
    }
    Store(base, tree);
    transaction.commit();
}

Json StoredTree::Load(const Path& path) const {
    Json tree;
    for (SQLite::Statement rows = OnRowsOf(_database, "SELECT child, json", path); rows.executeStep();) {
        Json value = JsonTree::Parse(rows.getColumn(1).getString());
        if (value.is_discarded()) throw SQLite::Exception("a stored node is damaged");
        tree[path[0]][rows.getColumn(0).getString()] = std::move(value);
    }
    return tree;
}

void StoredTree::Store(const Path& path, const Json& tree) {
    const Json children = JsonTree::At(tree, std::span(path).first(1));
    OnRowsOf(_database, "DELETE", path).exec();
    for (const auto& child : children.items()) {
        SQLite::Statement insert(_database, "INSERT INTO nodes VALUES (?, ?, ?)");
        insert.bind(1, path[0]);
        insert.bind(2, child.key());
        insert.bind(3, JsonTree::Dump(child.value()));
        insert.exec();
    }
}
