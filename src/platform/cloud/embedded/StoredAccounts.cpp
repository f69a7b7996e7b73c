#include "platform/cloud/embedded/StoredAccounts.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <random>

namespace {

constexpr int HASH_ROUNDS = 100'000;

// A login is one of these and a name, so that no kind can pose as another.
const std::string ANONYMOUS = "anonymous:";
const std::string GAMES = "games:";
const std::string EMAIL = "email:";

std::string NewId() {
    std::random_device chance;
    return fmt::format("{:08x}{:08x}{:08x}", chance(), chance(), chance());
}

/// The account's id, being random, is the salt.
std::string Hash(const std::string& password, const std::string& id) {
    std::array<unsigned char, 32> hash{};
    const std::vector<unsigned char> salt(id.begin(), id.end());
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), HASH_ROUNDS, EVP_sha256(), hash.size(), hash.data())) {
        throw std::runtime_error("cannot hash a password");
    }
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace

StoredAccounts::StoredAccounts(SQLite::Database& database, const std::filesystem::path& dataDir)
    : _database(database), _anonymousId(dataDir / "anonymous-id") {
    _database.exec("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, login TEXT UNIQUE, password_hash TEXT)");
}

CloudResult StoredAccounts::Execute(const CloudRequest& request) {
    switch (request.Call) {
        case eCloudCall::SignInAnonymously: return SignInAnonymously();
        case eCloudCall::SignInWithCredential: return SignInWithCredential(GAMES + request.Body);
        case eCloudCall::SignInWithEmail: return SignInWithEmail(EMAIL + request.Target, request.Body);
        case eCloudCall::SignUpWithEmail: return SignUpWithEmail(EMAIL + request.Target, request.Body);
        case eCloudCall::SignInAsOperator: return Become("operator", true);
        case eCloudCall::Link: return Link(GAMES + request.Body);
        case eCloudCall::SignInToKeptAnonymous: return SignInToKeptAnonymous();
        default: return DeleteUser();
    }
}

CloudResult StoredAccounts::SignInAnonymously() {
    if (const auto known = Find(ANONYMOUS + _anonymousId.Read())) return Become(known->Id);
    const std::string id = NewId();
    Create(id, ANONYMOUS + id);
    _anonymousId.Write(id);
    return Become(id);
}

CloudResult StoredAccounts::SignInToKeptAnonymous() {
    if (const auto known = Find(ANONYMOUS + _anonymousId.Read())) return Become(known->Id);
    _anonymousId.Remove();
    CloudResult none = CloudResult::Refused("no anonymous account is kept");
    none.AccountGone = true;
    return none;
}

CloudResult StoredAccounts::SignInWithCredential(const std::string& login) {
    if (login == GAMES) return CloudResult::Refused("no credential");
    if (!Find(login)) Create(NewId(), login);
    return Become(Find(login).value().Id);  // NOLINT(bugprone-unchecked-optional-access): made just above
}

CloudResult StoredAccounts::SignInWithEmail(const std::string& login, const std::string& password) {
    const auto account = Find(login);
    if (account && account->PasswordHash == Hash(password, account->Id)) return Become(account->Id);
    return CloudResult::Refused("wrong address or password");
}

CloudResult StoredAccounts::SignUpWithEmail(const std::string& login, const std::string& password) {
    if (login == EMAIL || password.empty() || Find(login)) return CloudResult::Refused("the address cannot be used");
    const std::string id = NewId();
    Create(id, login, Hash(password, id));
    return Become(id);
}

CloudResult StoredAccounts::Link(const std::string& login) {
    SQLite::Statement link(_database, "UPDATE OR IGNORE accounts SET login = ? WHERE id = ?");
    link.bind(1, login);
    link.bind(2, _userID);
    return link.exec() == 1 ? Become(_userID) : CloudResult::Refused("the credential has an account already");
}

CloudResult StoredAccounts::DeleteUser() {
    SQLite::Statement remove(_database, "DELETE FROM accounts WHERE id = ?");
    remove.bind(1, _userID);
    if (_userID.empty()) return CloudResult::Refused("not signed in");
    // Gone already is gone.
    remove.exec();
    if (!Find(ANONYMOUS + _anonymousId.Read())) _anonymousId.Remove();
    return Become({});
}

CloudResult StoredAccounts::Become(std::string userID, bool isOperator) {
    _userID = std::move(userID);
    _bOperator = isOperator;
    return {.UserID = _userID};
}

std::optional<StoredAccounts::Account> StoredAccounts::Find(const std::string& login) const {
    SQLite::Statement row(_database, "SELECT id, password_hash FROM accounts WHERE login = ?");
    row.bind(1, login);
    if (!row.executeStep()) return std::nullopt;
    return Account{row.getColumn(0).getString(), row.getColumn(1).getString()};
}

void StoredAccounts::Create(const std::string& id, const std::string& login, const std::string& passwordHash) {
    SQLite::Statement insert(_database, "INSERT INTO accounts VALUES (?, ?, ?)");
    insert.bind(1, id);
    insert.bind(2, login);
    insert.bind(3, passwordHash);
    insert.exec();
}
