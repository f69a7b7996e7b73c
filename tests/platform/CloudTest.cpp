/*
 * Tests the cloud interface in both of its forms: an embedded one on a local database and a hosted
 * one that talks to a server run by the test. The fixture connects a player and an operator to the
 * same data, so that one can write what the other hears. Answers come through callbacks: Call
 * waits for a single one, and Listen collects them in _heard. Hosted tests ask the server for
 * faults by name, then check statuses, log lines or the calls it received. Tests without a fixture
 * hand answers and event streams straight to the code that reads them.
 */
#include "platform/cloud/Cloud.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/cloud/embedded/EmbeddedCloud.h"
#include "platform/cloud/hosted/EventStream.h"
#include "platform/cloud/hosted/HostedCloud.h"
#include "platform/cloud/hosted/HttpClient.h"
#include "platform/device/VirtualDevice.h"
#include "support/CloudServer.h"
#include "support/Eventually.h"

namespace {

using enum eCloudStatus;

/// A signed-in player and an operator, each with a connection of their own. The parameter says whether it is hosted.
class CloudTest : public testing::TestWithParam<bool> {
protected:
    // The server comes up before Connect, because PointAt fills in the settings that a connection
    // is made from. The player signs in before the operator does, and the id it gets makes the
    // path of _home.
    CloudTest() {
        _services.Add<VirtualDevice>(_folder.Path(), LocalTime{});
        if (GetParam()) _server.emplace().PointAt(_settings);
        _player = Connect();
        _operator = Connect();
        _id = Call(*_player, &Cloud::SignInWithCredential, "ann").UserID;
        _home = "Users/" + _id;
        Call(*_operator, &Cloud::SignInAsOperator, CloudServer::OPERATOR_EMAIL, CloudServer::OPERATOR_PASSWORD);
    }

    // Makes a new client on the same data, which the tests use like another device or a later
    // start of the game.
    std::unique_ptr<Cloud> Connect() const {
        if (GetParam()) return std::make_unique<HostedCloud>(_settings);
        return std::make_unique<EmbeddedCloud>(_settings.DatabaseAddress(), _settings.DataDir);
    }

    // Calls a Cloud method with the callback added as its last argument and waits for the answer.
    // If none comes in time, value() throws and ends the test instead of giving an empty result.
    static CloudResult Call(Cloud& cloud, auto method, auto... arguments) {
        std::optional<CloudResult> result;
        (cloud.*method)(arguments..., [&](const CloudResult& answer) { result = answer; });
        EXPECT_FALSE(result) << "a result must wait for a later frame";
        Eventually([&] { return result.has_value(); });
        return result.value();
    }

    void Listen(const std::string& path) {
        _player->Listen(path, [this](const CloudResult& now) { _heard.push_back(now.IsOk() ? now.Json : "error"); });
    }

    // Looks at the latest value only, so tests that care about extra or repeated answers also
    // check the size of _heard.
    bool Hears(const std::string& json) {
        return Eventually([&] { return !_heard.empty() && _heard.back() == json; });
    }

    // The order matters: _settings reads _folder, and members are destroyed in reverse, so the two
    // clients end before the services, the server and the folder.
    TemporaryFolder _folder;
    SettingValues _settings{.DataDir = _folder.Path()};
    std::optional<CloudServer> _server;
    Services _services;
    std::unique_ptr<Cloud> _player;
    std::unique_ptr<Cloud> _operator;
    std::string _id;
    std::string _home;
    std::vector<std::string> _heard;
};

class HostedCloudTest : public CloudTest {};
class EmbeddedCloudTest : public CloudTest {};

TEST_P(CloudTest, SetsUpdatesAndRemovesInTheOrderAsked) {
    std::vector<std::string> read;
    const auto note = [&](const CloudResult& result) { read.push_back(result.IsOk() ? result.Json : "error"); };
    // Nothing waits between these calls; the five answers noted must show that a read sees just
    // the writes asked for before it.
    _player->Get(_home, note);
    _player->Set(_home, R"({"a":{"b":1,"c":2},"list":[5,6]})");
    _player->Get("Users//", note);
    _player->Update(_home, R"({"a/b":null,"a/d e":"é"})");
    _player->Get(_home + "/a", note);
    _player->Get(_home + "/list/1", note);
    _player->Remove(_home + "/list");
    // Takes away the last children. A node without children is gone too, so the final read of
    // _home gives null.
    _player->Update(_home, R"({"a/c":null,"a/d e":null})");
    _player->Get(_home, note);
    ASSERT_TRUE(Eventually([&] { return read.size() == 5; }));
    EXPECT_EQ(read, (std::vector<std::string>{"null", "error", R"({"c":2,"d e":"é"})", "6", "null"}));
}

TEST_P(CloudTest, APlayerReachesOnlyWhatIsTheirs) {
    // Each row gives a path, then the status of reading and of writing it. The "x" added to _home
    // shows that whole path parts are compared and not just the beginning.
    const std::tuple<std::string, eCloudStatus, eCloudStatus> cases[] = {
        {_home + "/Auth", Ok, Ok},
        {"HighUser/first/" + _id, Ok, Ok},
        {"Official/PostBox/mail", Ok, Refused},
        {"Users", Refused, Refused},
        {"Users/other/PostBox", Refused, Refused},
        {_home + "x", Refused, Refused},
        {_home + "/../other", Refused, Refused},
        {"HighUser/first", Refused, Refused},
        {"HighUser/first/other", Refused, Refused},
    };
    for (const auto& [path, read, write] : cases) {
        EXPECT_EQ(Call(*_player, &Cloud::Get, path).Status, read) << path;
        EXPECT_EQ(Call(*_player, &Cloud::Set, path, "1").Status, write) << path;
    }
    // One path here is the player's and one is not. The update is refused as a whole, so Auth
    // still reads 1 below.
    const CloudResult refused = Call(*_player, &Cloud::Update, "Users", R"({")" + _id + R"(/Auth":2,"other":2})");
    EXPECT_EQ(refused.Status, Refused);
    EXPECT_NE(refused.Error.find("Permission denied"), std::string::npos) << refused.Error;
    EXPECT_EQ(Call(*_player, &Cloud::Get, _home + "/Auth").Json, "1");
    EXPECT_EQ(Call(*Connect(), &Cloud::Get, "Official").Status, Refused);

    EXPECT_TRUE(Call(*_operator, &Cloud::Remove, "Users").IsOk());
    EXPECT_FALSE(Call(*_player, &Cloud::Get, _home).HasValue());
    EXPECT_TRUE(Call(*_player, &Cloud::Get, "HighUser/first/" + _id).HasValue());
}

TEST_P(CloudTest, ListenersHearTheValueAndThenEachChange) {
    Listen(_home + "/Mail");
    ASSERT_TRUE(Hears("null"));
    _operator->Set(_home + "/Other", "1");
    _operator->Set(_home + "/Mail/a", "1");
    ASSERT_TRUE(Hears(R"({"a":1})"));
    // Two changes in one update are heard once, as the finished value. With the null and the first
    // change that makes three; the write to Other is not heard.
    _player->Update(_home, R"({"Mail/a":null,"Mail/b":2})");
    ASSERT_TRUE(Hears(R"({"b":2})"));
    EXPECT_EQ(_heard.size(), 3u);

    _player->StopListening();
    Call(*_player, &Cloud::Remove, _home);
    Listen("Users/other");
    ASSERT_TRUE(Hears("error"));
    EXPECT_EQ(_heard.size(), 4u);
}

TEST_P(CloudTest, AnAnonymousAccountLastsUntilItIsLinkedOrDeleted) {
    // The client is gone after this line, so the next one can know the account only from what was
    // kept in the folder.
    const std::string id = Call(*Connect(), &Cloud::SignInAnonymously).UserID;
    const auto kept = _folder.Path() / (GetParam() ? "refresh-token" : "anonymous-id");
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(kept).permissions(), owner_read | owner_write);

    const auto cloud = Connect();
    EXPECT_EQ(Call(*cloud, &Cloud::SignInAnonymously).UserID, id);
    // The fixture's player signed in as "ann", so that credential belongs to another account,
    // whereas "bob" is free and joins this one without changing its id.
    EXPECT_EQ(Call(*cloud, &Cloud::Link, "ann").Status, Refused);
    EXPECT_EQ(Call(*cloud, &Cloud::Link, "bob").UserID, id);
    EXPECT_EQ(Call(*Connect(), &Cloud::SignInWithCredential, "bob").UserID, id);
    EXPECT_NE(Call(*Connect(), &Cloud::SignInAnonymously).UserID, id);

    EXPECT_TRUE(Call(*cloud, &Cloud::DeleteUser).IsOk());
    EXPECT_EQ(Call(*cloud, &Cloud::Set, "Users/" + id, "1").Status, Refused);
    EXPECT_NE(Call(*cloud, &Cloud::SignInWithCredential, "bob").UserID, id);
}

TEST_P(CloudTest, AnEmailAccountNeedsItsPasswordWhichIsNotKept) {
    const std::string id = Call(*_player, &Cloud::SignUpWithEmail, "a@example.org", "open-sesame").UserID;
    EXPECT_EQ(Call(*_player, &Cloud::SignUpWithEmail, "a@example.org", "another").Status, Refused);
    EXPECT_EQ(Call(*_player, &Cloud::SignInWithEmail, "a@example.org", "wrong").Status, Refused);
    EXPECT_EQ(Call(*Connect(), &Cloud::SignInWithEmail, "a@example.org", "open-sesame").UserID, id);
    // Two empty ids would have compared equal above.
    EXPECT_FALSE(id.empty());
    for (const auto& file : std::filesystem::directory_iterator(_folder.Path())) {
        EXPECT_EQ(ReadFile(file).find("open-sesame"), std::string::npos) << file;
    }
}

TEST_P(CloudTest, AWriteMadeOnQuittingArrives) {
    _player->Set(_home, "7");
    // Ends the client right after Set, so its end must not take the write along with it.
    _player.reset();
    EXPECT_TRUE(Eventually([&] { return Call(*_operator, &Cloud::Get, _home).Json == "7"; }));
}

TEST_P(EmbeddedCloudTest, KeepsOnlyTheLatestEvents) {
    for (int i = 1; i <= 1005; ++i) _player->LogEvent(std::to_string(i));
    SQLite::Database database(_settings.DatabaseAddress());
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM events").getInt(), 1000);
    // Of 1005 events the first five are dropped, which leaves 6 as the oldest.
    EXPECT_EQ(database.execAndGet("SELECT name FROM events ORDER BY id").getString(), "6");
}

TEST_P(HostedCloudTest, ASpoiltAnswerIsAFailureAndNeverAnEmptyNode) {
    for (const char* fault : {"drop", "rubbish", "empty", "busy", "stray"}) {
        _server->Cause(fault);
        // An answer taken for an empty node would look like a player with nothing saved, so the
        // fault has to come out as Unreachable.
        EXPECT_EQ(Call(*_player, &Cloud::Get, _home).Status, Unreachable) << fault;
        _server->Cause(fault);
        const CloudResult set = Call(*_player, &Cloud::Set, _home, "1");
        EXPECT_EQ(set.Status, Unreachable) << fault;
        // It reached the server, which may have done it.
        EXPECT_FALSE(set.Unsent) << fault;
        _server->Cause(fault);
        EXPECT_EQ(Call(*_player, &Cloud::SignInWithCredential, "bob").Status, Unreachable) << fault;
    }
    EXPECT_EQ(_player->UserID(), _id);
    EXPECT_TRUE(Call(*_player, &Cloud::Get, _home).IsOk());
}

TEST_P(HostedCloudTest, CallsAndListenersOutliveTokensAndConnections) {
    Listen(_home);
    ASSERT_TRUE(Hears("null"));
    for (int value = 0; const char* fault : {"expire", "cut-streams", "expire"}) {
        _server->Cause(fault);
        EXPECT_TRUE(Call(*_player, &Cloud::Set, _home, std::to_string(++value)).IsOk()) << fault;
        ASSERT_TRUE(Hears(std::to_string(value))) << fault;
    }
    // The null and the values 1 to 3: connecting again must not repeat a value already told.
    EXPECT_EQ(_heard.size(), 4u);
}

TEST_P(HostedCloudTest, AListenerKeepsTryingAndReportsNoSpoiltAnswer) {
    ASSERT_TRUE(Call(*_player, &Cloud::Set, _home, "1").IsOk());
    // Set up together before listening, so the listener meets one after another and has to try
    // again each time.
    for (const char* fault : {"drop", "rubbish", "busy"}) _server->Cause(fault);
    Listen(_home);
    ASSERT_TRUE(Hears("1"));
    EXPECT_EQ(_heard.size(), 1u);
}

TEST_P(HostedCloudTest, AnAnswerThatDoesNotStreamIsToldOnceAndListenedPast) {
    const auto told = [] {
        return std::ranges::count_if(Log::RecentLines(), [](const std::string& line) {
            return line.find("does not stream") != std::string::npos;
        });
    };
    const auto before = told();
    ASSERT_TRUE(Call(*_player, &Cloud::Set, _home, "1").IsOk());
    // More such answers than listeners. The log may hold lines from before, so told() is compared
    // with its earlier count.
    for (int i = 0; i < 3; ++i) _server->Cause("unstreamed");
    Listen(_home);
    Listen(_home + "/Other");
    ASSERT_TRUE(Eventually([&] { return _heard.size() == 2; }));
    std::ranges::sort(_heard);
    EXPECT_EQ(_heard, (std::vector<std::string>{"1", "null"}));
    EXPECT_EQ(told(), before + 1);
}

TEST_P(HostedCloudTest, OnlyATokenThatIsRefusedIsRenewed) {
    const auto cloud = Connect();
    Call(*cloud, &Cloud::SignInAnonymously);
    // Reading the calls also empties the list, so this drops those made by signing in.
    _server->Calls();
    EXPECT_EQ(Call(*cloud, &Cloud::Link, "ann").Status, Refused);
    EXPECT_EQ(Call(*_player, &Cloud::Get, "Users/other").Status, Refused);
    EXPECT_EQ(_server->Calls(), (std::vector<std::string>{"POST /v1/accounts:signInWithIdp", "GET /Users/other.json"}));

    _server->Cause("expire");
    EXPECT_TRUE(Call(*cloud, &Cloud::Link, "bob").IsOk());
    EXPECT_TRUE(Call(*_player, &Cloud::Get, _home).IsOk());
    // Each call is made, refused for its token, and made again after one renewal. Above, a refusal
    // for another reason led to no renewal and no second try.
    EXPECT_EQ(_server->Calls(), (std::vector<std::string>{"POST /v1/accounts:signInWithIdp", "POST /v1/token",
                                                          "POST /v1/accounts:signInWithIdp", "GET /" + _home + ".json",
                                                          "POST /v1/token", "GET /" + _home + ".json"}));
}

TEST_P(HostedCloudTest, ARefusedRenewalEndsNoListenerAndIsToldOnce) {
    const auto told = [] {
        return std::ranges::count_if(Log::RecentLines(), [](const std::string& line) {
            return line.find("would not renew") != std::string::npos;
        });
    };
    const auto before = told();
    Listen(_home);
    Listen(_home + "/Other");
    ASSERT_TRUE(Eventually([&] { return _heard.size() == 2; }));
    // Renewals are refused first, so that when the token expires and the streams are cut, the
    // listeners come back with a token that they cannot replace.
    _server->Cause("refuse-renewals");
    _server->Cause("expire");
    _server->Cause("cut-streams");
    ASSERT_TRUE(Eventually([&] { return told() > before; }));
    // Refused, and asked again.
    long renewals = 0;
    // Calls() empties its list, so the renewals are summed over the tries.
    ASSERT_TRUE(Eventually([&] { return (renewals += std::ranges::count(_server->Calls(), "POST /v1/token")) >= 3; }));

    _server->Cause("accept-renewals");
    _operator->Set(_home, "1");
    ASSERT_TRUE(Hears("1"));
    EXPECT_EQ(told(), before + 1);
    EXPECT_EQ(std::ranges::count(_heard, "error"), 0);
}

TEST_P(HostedCloudTest, ADeletionWhoseAnswerWasLostIsDoneWhenTriedAgain) {
    _server->Cause("lose/v1/accounts:delete");
    EXPECT_EQ(Call(*_player, &Cloud::DeleteUser).Status, Unreachable);
    // The server had deleted the account and only the answer was lost. The second try finds no
    // account, which counts as done.
    EXPECT_TRUE(Call(*_player, &Cloud::DeleteUser).IsOk());
    EXPECT_EQ(Call(*_player, &Cloud::Get, _home).Status, Refused);
}

TEST_P(HostedCloudTest, NoCredentialThatWasSentIsToldBack) {
    const auto told = [&](auto method, auto... arguments) {
        _server->Cause("quote");
        const CloudResult result = Call(*Connect(), method, arguments...);
        EXPECT_EQ(result.Status, Refused);
        return result.Error;
    };
    EXPECT_EQ(
        told(&Cloud::SignInWithCredential, "ann's secret"),
        "HTTP status 400: INVALID_ARGUMENT : cannot read id_token=[credential]&providerId= with key [credential]");
    EXPECT_EQ(told(&Cloud::SignInWithEmail, CloudServer::OPERATOR_EMAIL, "open sesame"),
              "HTTP status 400: INVALID_ARGUMENT : cannot read [credential] with key [credential]");
    _server->Cause("quote");
    EXPECT_EQ(Call(*_player, &Cloud::Get, _home).Error, "HTTP status 400: Invalid token in path: [credential]");

    // A long credential is taken out before the words are cut short, so no start of it is left.
    const std::string token(300, 't');
    // The token has 300 letters and an error keeps 200 bytes of the server's words; if those were
    // cut first, what is left would no longer match the whole token.
    const HttpResponse quoted{401, R"({"error":"Bad token )" + token + R"("})", "HTTP status 401"};
    const std::string_view sent[] = {token};
    EXPECT_EQ(ToCloudResult(quoted, sent).Error, "HTTP status 401: Bad token [credential]");
}

TEST(HostedAnswerTest, OnlyARefusalOfTheTokenAsksForANewOne) {
    const auto identity = [](const char* fault) {
        return fmt::format(R"({{"error":{{"code":400,"message":"{}","status":"INVALID_ARGUMENT"}}}})", fault);
    };
    // Each row gives an answer, its status and whether the token itself was refused. Single words
    // mislead: "Invalid token in path" is about the path, and "the id_token has expired" is about
    // the credential handed in, so neither counts.
    const std::pair<HttpResponse, std::pair<eCloudStatus, bool>> cases[] = {
        // The database, in words.
        {{401, R"({"error":"Auth token is expired"})"}, {Refused, true}},
        {{401, R"({"error":"Could not parse auth token."})"}, {Refused, true}},
        {{401, R"({"error":"Permission denied"})"}, {Refused, false}},
        {{400, R"({"error":"Invalid path: Invalid token in path"})"}, {Refused, false}},
        // The identity service, in capitals.
        {{400, identity("INVALID_ID_TOKEN")}, {Refused, true}},
        {{400, identity("TOKEN_EXPIRED")}, {Refused, true}},
        {{400, identity("FEDERATED_USER_ID_ALREADY_LINKED")}, {Refused, false}},
        {{400, identity("INVALID_IDP_RESPONSE : the id_token has expired")}, {Refused, false}},
        {{400, identity("CREDENTIAL_TOO_OLD_LOGIN_AGAIN")}, {Refused, false}},
        {{400, identity("INVALID_REFRESH_TOKEN")}, {Refused, false}},
        {{503, R"({"error":"busy"})"}, {Unreachable, false}},
        {{200, R"({"a":1})"}, {Ok, false}},
    };
    for (const auto& [response, expected] : cases) {
        const CloudResult result = ToCloudResult(response);
        EXPECT_EQ(result.Status, expected.first) << response.Body;
        EXPECT_EQ(result.TokenRefused, expected.second) << response.Body;
    }
}

TEST(HostedAnswerTest, AFailureSaysWhatTheServerSaid) {
    // The server's words follow the status line, with a line break turned into a space and a limit
    // of 200 bytes. A character that would cross the limit is left out whole, so the last row
    // keeps 199. A body that is not JSON adds nothing.
    const std::pair<HttpResponse, std::string> cases[] = {
        {{401, R"({"error":"Permission denied"})", "HTTP status 401"}, "HTTP status 401: Permission denied"},
        {{400, R"({"error":{"code":400,"message":"INVALID_REFRESH_TOKEN"}})", "HTTP status 400"},
         "HTTP status 400: INVALID_REFRESH_TOKEN"},
        {{503, R"({"error":"busy\nnow"})", "HTTP status 503"}, "HTTP status 503: busy now"},
        {{503, "<html>busy</html>", "HTTP status 503"}, "HTTP status 503"},
        {{401, R"({"error":")" + std::string(1000, 'x') + R"("})", "HTTP status 401"},
         "HTTP status 401: " + std::string(200, 'x')},
        {{401, R"({"error":")" + std::string(199, 'x') + "ê±°" + R"("})", "HTTP status 401"},
         "HTTP status 401: " + std::string(199, 'x')},
    };
    for (const auto& [response, logged] : cases) EXPECT_EQ(ToCloudResult(response).Error, logged) << response.Body;
}

TEST_P(HostedCloudTest, PlainHttpIsForLoopbackOnly) {
    // One address has the loopback numbers only as the start of a longer name, and one has them
    // before the "@", where the user name stands and not the host. Connect itself must throw,
    // before a call is made.
    for (const char* address :
         {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org", ""}) {
        _settings.TokenUrl = address;
        EXPECT_THROW(Connect(), std::runtime_error) << address;
    }
}

TEST_P(HostedCloudTest, ACertificateThatNobodyVouchesForIsRefused) {
    // Replaces the running server by one that speaks HTTPS. The settings are pointed at it again
    // and a new client is made, as _player was connected to the old one.
    _server.emplace("https").PointAt(_settings);
    const CloudResult result = Call(*Connect(), &Cloud::SignInAnonymously);
    EXPECT_EQ(result.Status, Unreachable);
    EXPECT_NE(result.Error.find("certificate"), std::string::npos) << result.Error;
}

TEST(EventStreamTest, ReadsEventsHoweverTheyAreCutAndStopsAtRubbish) {
    EventStream stream;
    // Fed byte by byte, with both kinds of line end and a comment line between. The patch takes
    // away entry 0 of [1,2] and adds x/y, so the list becomes an object with the keys 1 and x.
    for (const char byte : std::string("event: put\r\ndata: {\"path\":\"/\",\"data\":{\"a\":[1,2]}}\r\n\r\n: hello\n\n"
                                       "event: patch\ndata: {\"path\":\"/a\",\"data\":{\"0\":null,\"x/y\":3}}\n\n")) {
        stream.Feed({&byte, 1});
    }
    EXPECT_EQ(stream.Value().dump(), R"({"a":{"1":2,"x":{"y":3}}})");
    EXPECT_TRUE(stream.TakeChange());

    stream.Feed("event: put\ndata: {\"path\":\n\n");
    EXPECT_EQ(stream.State(), EventStream::eState::Garbled);
    EXPECT_FALSE(stream.TakeChange());
}

std::string FormName(const testing::TestParamInfo<bool>& hosted) {
    return hosted.param ? "Hosted" : "Embedded";
}

// False stands for the embedded form and true for the hosted one, so CloudTest runs on both and
// the other two suites on one each. The empty first argument leaves the suite names without a
// prefix.
INSTANTIATE_TEST_SUITE_P(, CloudTest, testing::Bool(), FormName);
INSTANTIATE_TEST_SUITE_P(, EmbeddedCloudTest, testing::Values(false), FormName);
INSTANTIATE_TEST_SUITE_P(, HostedCloudTest, testing::Values(true), FormName);

}  // namespace
