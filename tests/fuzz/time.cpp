// Any packet from the time server must be read as no answer or as a moment in the protocol's range, and a town must
// live on through that moment: the clock set to it, the daily reset caught up, and the records still saved. Saved
// then, the town must also load again when the clock has gone back.

#include <spdlog/logger.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/time/SntpTime.h"
#include "support/RulesRun.h"

namespace {

using namespace std::chrono;

/// What the era rule can give: the lower half of the 32-bit seconds counts from 2036.
const sys_seconds EARLIEST = sys_days{1968y / January / 20} + 3h + 14min + 8s;
const sys_seconds LATEST = sys_days{2104y / February / 26} + 9h + 42min + 24s;

/// Waking up a minute before the daily reset, in a middling town.
const DateTime WOKEN(2026, 6, 1, 8, 59);

class Run : public RulesRun {
public:
    Run() : _town(nlohmann::json::parse(std::ifstream(SharePath("source/tests/towns/mid.json")))) {}

    /// From the stored town, or from what was saved last.
    void Reload(bool fromStoredTown) {
        if (fromStoredTown) {
            for (const auto& [name, record] : _town.items()) {
                PreferenceStore::Instance().SetString(name + "Data", record.dump());
            }
            PreferenceStore::Instance().Flush();
        }
        _device->Skip(duration<double>(WOKEN.ToLocalTime() - _device->Now()).count());
        LoadAt(WOKEN);
    }

    /// The device's own clock answers for the time server, so the answer is set there and asked for on resuming.
    void Answer(LocalTime answer) {
        Application::Instance().OnPause.Raise(true);
        _device->Skip(duration<double>(answer - _device->Now()).count());
        Application::Instance().OnPause.Raise(false);
    }

private:
    nlohmann::json _town;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static Run run;
    Log::Logger().set_level(spdlog::level::off);

    const SntpTime::Moment moment = SntpTime::ReadAnswer({data, size});
    if (!moment) return 0;
    if (*moment < EARLIEST || *moment >= LATEST) std::abort();

    run.Reload(true);
    const LocalTime answer = ToLocalTime(*moment);
    run.Answer(answer);
    RulesRun::Wait(2.5);
    // The clock ticks on from the answer.
    const TimeSpan sinceAnswer = TimeMgr::Now() - DateTime(answer);
    if (sinceAnswer < TimeSpan{} || sinceAnswer > TimeSpan::FromSeconds(4)) std::abort();
    if (!nlohmann::json::accept(RulesRun::Data().GetUserData())) std::abort();

    RulesRun::Data().LocalSave();
    run.Reload(false);
    RulesRun::Wait(1.5);
    if (!nlohmann::json::accept(RulesRun::Data().GetUserData())) std::abort();
    return 0;
}
