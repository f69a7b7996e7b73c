#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/FrameClock.h"
#include "platform/cloud/Cloud.h"

/// The cloud in one SQLite file, which several games and the operator program can share.
class EmbeddedCloud final : public Cloud {
public:
    EmbeddedCloud(std::filesystem::path file, std::filesystem::path dataDir);
    ~EmbeddedCloud() override;

private:
    struct Connection;

    struct Watch {
        CloudRequest Read;
        /// The value or the error that was last reported.
        std::string Seen;
    };

    void Send(CloudRequest request) override;
    std::vector<CloudAnswer> Collect() override;

    CloudResult TryExecute(const CloudRequest& request);
    CloudResult Execute(const CloudRequest& request);
    CloudResult Read(const CloudRequest& request) const;
    CloudResult Write(const CloudRequest& request);
    CloudResult AppendEvent(const std::string& name);
    bool HasAnotherProgramWritten();
    void ReportChanges();

    std::filesystem::path _file;
    std::filesystem::path _dataDir;
    /// Opened by the first call, so that a bad file fails calls and not the game.
    std::unique_ptr<Connection> _connection;
    std::vector<CloudAnswer> _answers;
    std::vector<Watch> _watches;
    bool _bWatchesStale = false;
    int _dataVersion = 0;
    Ticks _nextPoll = 0;
};
