#include "platform/cloud/embedded/EmbeddedCloud.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include "platform/cloud/embedded/AccessRules.h"
#include "platform/cloud/embedded/StoredAccounts.h"
#include "platform/cloud/embedded/StoredTree.h"

namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;
constexpr int EVENTS_KEPT = 1000;
constexpr Ticks POLL_INTERVAL = TICKS_PER_SECOND / 5;

SQLite::Database Open(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
    database.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, user TEXT, name TEXT)");
    return database;
}

}  // namespace

struct EmbeddedCloud::Connection {
    Connection(const std::filesystem::path& file, const std::filesystem::path& dataDir)
        : Database(Open(file)), Tree(Database), Accounts(Database, dataDir) {}

    SQLite::Database Database;
    StoredTree Tree;
    StoredAccounts Accounts;
};

EmbeddedCloud::EmbeddedCloud(std::filesystem::path file, std::filesystem::path dataDir)
    : _file(std::move(file)), _dataDir(std::move(dataDir)) {}

EmbeddedCloud::~EmbeddedCloud() = default;

void EmbeddedCloud::Send(CloudRequest request) {
    if (request.Call == eCloudCall::Listen) {
        _watches.push_back({std::move(request)});
        _bWatchesStale = true;
    } else if (request.Call == eCloudCall::StopListening) {
        _watches.clear();
    } else {
        _answers.push_back({request.Id, TryExecute(request)});
    }
}

std::vector<CloudAnswer> EmbeddedCloud::Collect() {
    if (!_watches.empty() && (std::exchange(_bWatchesStale, false) || HasAnotherProgramWritten())) ReportChanges();
    return std::exchange(_answers, {});
}

CloudResult EmbeddedCloud::TryExecute(const CloudRequest& request) {
    try {
        if (!_connection) _connection = std::make_unique<Connection>(_file, _dataDir);
        return Execute(request);
    } catch (const std::runtime_error& error) {
        return CloudResult::Unreachable(_file.string() + ": " + error.what());
    }
}

CloudResult EmbeddedCloud::Execute(const CloudRequest& request) {
    switch (request.Call) {
        case eCloudCall::Get:
        case eCloudCall::Listen: return Read(request);
        case eCloudCall::Set:
        case eCloudCall::Update: return Write(request);
        case eCloudCall::LogEvent: return AppendEvent(request.Target);
        default: return _connection->Accounts.Execute(request);
    }
}

CloudResult EmbeddedCloud::Read(const CloudRequest& request) const {
    const StoredAccounts& accounts = _connection->Accounts;
    const JsonTree::Path path = JsonTree::Steps(request.Target);
    if (!accounts.IsOperator() && !AccessRules::MayRead(accounts.UserID(), path)) {
        return CloudResult::Refused("Permission denied");
    }
    return {.Json = JsonTree::Dump(_connection->Tree.Get(path))};
}

CloudResult EmbeddedCloud::Write(const CloudRequest& request) {
    const StoredAccounts& accounts = _connection->Accounts;
    JsonTree::Json changes = JsonTree::Parse(request.Body);
    if (request.Call == eCloudCall::Set) changes = JsonTree::Json::object({{"", std::move(changes)}});
    for (const auto& change : changes.items()) {
        const JsonTree::Path path = JsonTree::Steps(request.Target + '/' + change.key());
        if (!accounts.IsOperator() && !AccessRules::MayWrite(accounts.UserID(), path)) {
            return CloudResult::Refused("Permission denied");
        }
    }
    _connection->Tree.Update(JsonTree::Steps(request.Target), changes);
    _bWatchesStale = true;
    return {};
}

CloudResult EmbeddedCloud::AppendEvent(const std::string& name) {
    const SQLite::Database& database = _connection->Database;
    SQLite::Statement insert(database, "INSERT INTO events (user, name) VALUES (?, ?)");
    insert.bind(1, _connection->Accounts.UserID());
    insert.bind(2, name);
    insert.exec();
    SQLite::Statement trim(database, "DELETE FROM events WHERE id <= last_insert_rowid() - ?");
    trim.bind(1, EVENTS_KEPT);
    trim.exec();
    return {};
}

bool EmbeddedCloud::HasAnotherProgramWritten() {
    const Ticks now = FrameClock::Instance().UnscaledNow();
    if (!_connection || now < _nextPoll) return false;
    _nextPoll = now + POLL_INTERVAL;
    try {
        const int version = _connection->Database.execAndGet("PRAGMA data_version").getInt();
        return std::exchange(_dataVersion, version) != version;
    } catch (const SQLite::Exception&) {
        return true;  // Reading the watched nodes reports what is wrong.
    }
}

void EmbeddedCloud::ReportChanges() {
    for (Watch& watch : _watches) {
        CloudResult result = TryExecute(watch.Read);
        const std::string& now = result.IsOk() ? result.Json : result.Error;
        if (std::exchange(watch.Seen, now) != now) _answers.push_back({watch.Read.Id, std::move(result)});
    }
}
