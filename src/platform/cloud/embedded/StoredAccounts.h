#pragma once

#include <optional>

#include "platform/cloud/CloudRequest.h"
#include "platform/cloud/PrivateFile.h"

namespace SQLite {
class Database;
}

/// The embedded cloud's accounts, and which of them is signed in.
class StoredAccounts {
public:
    StoredAccounts(SQLite::Database& database, const std::filesystem::path& dataDir);

    CloudResult Execute(const CloudRequest& request);

    const std::string& UserID() const { return _userID; }
    bool IsOperator() const { return _bOperator; }

private:
    struct Account {
        std::string Id;
        std::string PasswordHash;
    };

    CloudResult SignInAnonymously();
    CloudResult SignInWithCredential(const std::string& login);
    CloudResult SignInWithEmail(const std::string& login, const std::string& password);
    CloudResult SignUpWithEmail(const std::string& login, const std::string& password);
    CloudResult Link(const std::string& login);
    CloudResult SignInToKeptAnonymous();
    CloudResult DeleteUser();
    CloudResult Become(std::string userID, bool isOperator = false);

    std::optional<Account> Find(const std::string& login) const;
    void Create(const std::string& id, const std::string& login, const std::string& passwordHash = {});

    SQLite::Database& _database;
    PrivateFile _anonymousId;
    std::string _userID;
    bool _bOperator = false;
};
