/*
 * Registers the services behind the rules in a fixed order, with the time source chosen by the
 * settings.
 */
#include "model/save/RuleServices.h"

#include "foundation/analytics/FBAnalytics.h"
#include "foundation/text/Terms.h"
#include "foundation/time/TimeMgr.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudMail.h"
#include "model/account/CloudSync.h"
#include "model/account/DeleteAuth.h"
#include "model/account/FirebaseTriggerMgr.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/tables/InfoTableMgr.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/settings/Settings.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/DeviceNetworkTime.h"
#include "platform/time/SntpTime.h"

void AddRuleServices(Services& services) {
    const Settings& settings = Settings::Instance();
    services.Add<PreferenceStore>(settings.DataDir / "town.db");
    // Exactly one time source is added: the device's network time when no server is set, otherwise
    // SntpTime with that server.
    if (settings.TimeServer.empty()) {
        services.Add<DeviceNetworkTime>();
    } else {
        services.Add<SntpTime>(settings.TimeServer);
    }
    Cloud::AddTo(services);
    services.Add<GamesSignIn>();
    services.Add<Terms>(settings.Language);
    services.Add<FBAnalytics>();
    services.Add<TimeMgr>();
    services.Add<InfoTableMgr>();
    services.Add<GameEvents>();
    // DataMgr::Init must wait until this function is done: it makes an AuthData, whose constructor
    // reads AccountMgr, added just below.
    services.Add<DataMgr>();
    services.Add<AccountMgr>();
    services.Add<CloudSync>();
    services.Add<AccountDeletion>();
    services.Add<CloudMail>();
    services.Add<FirebaseTriggerMgr>();
}
