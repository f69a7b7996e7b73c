#include "model/save/RuleServices.h"

#include "foundation/analytics/FBAnalytics.h"
#include "foundation/text/Terms.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "platform/settings/Settings.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/DeviceNetworkTime.h"

void AddRuleServices(Services& services) {
    const Settings& settings = Settings::Instance();
    services.Add<PreferenceStore>(settings.DataDir / "town.db");
    services.Add<DeviceNetworkTime>();
    services.Add<Terms>(settings.Language);
    services.Add<FBAnalytics>();
    services.Add<TimeMgr>();
    services.Add<DataMgr>();
}
