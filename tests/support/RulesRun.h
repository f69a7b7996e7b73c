#pragma once

#include "engine/core/Scheduler.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "model/save/RuleServices.h"
#include "platform/device/VirtualDevice.h"
#include "platform/settings/Settings.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TemporaryFolder.h"

/// A new town's records, loaded and ticking on a virtual clock, with no scene.
class RulesRun {
public:
    RulesRun() { Start(DateTime(2026, 6, 1, 10)); }

    static DataMgr& Data() { return DataMgr::Instance(); }
    static void Wait(double seconds) { Scheduler::Instance().RunFrames(seconds, 15); }

    /// What a test does between frames is one step, as an input would be: it ends with its flush.
    static void EndStep() {
        if (DataMgr::Find()) Data().EndStep();
    }

    /// Ends the step, then the run without saving, and starts again from what was flushed.
    void Restart(double secondsAway = 0) { Start(TimeMgr::Now().AddSeconds(secondsAway)); }

    void Start(DateTime now) {
        if (_services) EndStep();
        _services.reset();
        _services.emplace();
        _services->Add<Settings>(SettingValues{.DataDir = _folder.Path()});
        _device = &_services->Add<VirtualDevice>(_folder.Path(), now.ToLocalTime());
        AddRuleServices(*_services);

        TimeMgr& time = TimeMgr::Instance();
        time.Init();
        Wait(0.01);
        LoadAt(now);
        time.StartTimeCorrection();
    }

    /// The records' half of the start-up order: the stored town is read at that moment, and its day reset is checked.
    static void LoadAt(DateTime now) {
        TimeMgr& time = TimeMgr::Instance();
        time.CurrentTime = now;
        Data().Init();
        Data().LocalLoad();
        Data().OnLoadCompleteEvent();
        time.CalculateDailyResetTime();
        time.CheckDailyResetOnStart();
    }

protected:
    TemporaryFolder _folder;
    std::optional<Services> _services;
    VirtualDevice* _device{};
};
