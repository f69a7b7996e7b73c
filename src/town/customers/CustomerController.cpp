/*
 * Brings customers to the town by timers, call-ins and the Guide, and tracks them until they turn
 * for home. Customers come from a pool through Spawn, which raises the active count; HaveVacant
 * lowers it and sends the head of the queue on, so each spawned customer has to pass through it
 * once. Guests are fixed objects instead, switched on when their turn comes, with a single wait
 * pending for the next. The customer loops run from PlayCustomerSpawnProcess on, and the walking
 * speed kept here is handed to everybody already walking when it changes.
 */
#include "town/customers/CustomerController.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/sprites/CustomerBalloonKind.h"
#include "town/customers/BaseCustomer.h"
#include "town/customers/Chance.h"
#include "town/customers/ChatterObj.h"
#include "town/guests/Guest.h"
#include "town/root/Main.h"
#include "town/root/TycoonMgr.h"

REGISTER_COMPONENT(CustomerController);

namespace {

constexpr int MAX_QUEUE = 30;
constexpr int MAX_REQUESTS = 3;
// In percent.
constexpr float GUIDE_CHANCE = 3;
constexpr float CAMERA_BALLOON_SECONDS = 60;

constexpr int START_BONUS_CNT = 10;
constexpr double START_BONUS_INTERVAL = 2;
constexpr double AUTO_SPAWN_INTERVAL = 0.2;
constexpr double TOWN_LEVEL_FIRST_DELAY = 5;
constexpr double TOWN_LEVEL_INTERVAL = 1.5;

constexpr float FIRST_GUEST_DELAY = 120;
constexpr float INVITED_GUEST_DELAY = 5;
constexpr float MIN_GUEST_DELAY = 100;
constexpr float MAX_GUEST_DELAY = 180;

constexpr float GROUP_GAP = 1.2f;
/// Where the Guide's party gathers, from the Guide.
constexpr Rect PARTY_AREA{{-1, -1.5f}, {1, 0}};

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

const Main& Root() {
    return TycoonMgr::Instance().GetMain();
}

int BuiltFloors(int siteIdx) {
    return Town().Sites[siteIdx].BuiltFloorNum;
}

Vec2 TownBottom() {
    return {Root().GetTownEntranceRangeX(), Root().TownEntrance().Min.y};
}

Vec2 TownTop() {
    const Rect entrance = Root().TownEntrance();
    return {Root().GetTownEntranceRangeX(), Random::Range(entrance.Center().y, entrance.Max.y)};
}

/// The x of a group's leftmost member, such that all of it stays on the road.
float GroupLeft(int cnt) {
    // With three in the group, the last stands 2.4 to the right of the first, so the left one may
    // go no further than 2.4 short of the road's right edge. The left edge is applied last and
    // wins if the group is wider than the road.
    const auto others = static_cast<float>(cnt - 1);
    const float left = Root().GetTownEntranceMiddle(Random::Range(1.7f, 2.3f) - 0.1f * others);
    const Rect entrance = Root().TownEntrance();
    return std::max(entrance.Min.x, std::min(left, entrance.Max.x - GROUP_GAP * others));
}

/// A taller town draws more at a time.
int DrawAutoSpawnCnt() {
    const float draw = Random::Range(0.f, 100.f);
    if (draw >= 60 && BuiltFloors(0) > 3) return 2;
    return draw >= 90 && BuiltFloors(1) >= 3 ? 3 : 1;
}

}  // namespace

void CustomerController::Bind(Binder& bind) {
    Prefab* _baseCustomerPrefab{};
    Prefab* _chatterPrefab{};
    BIND(_baseCustomerPrefab, _chatterPrefab);
    _customerPool.Init(*_baseCustomerPrefab, GetNode());
    _chatterPool.Init(*_chatterPrefab, GetNode());
    // The guests lie in the order of the enum, as GetGuest uses the type's number as the index.
    for (const eGuest type : EnumValues<eGuest>()) bind.Field(EnumName(type), _guests.emplace_back());
}

void CustomerController::Init() {
    Town().OnGuestsInvited.Add(this, [this] { PlayGuestSpawnProcess(INVITED_GUEST_DELAY); });
    Town().OnFirstStore.Add(this, &CustomerController::UpdateMaxEnterCustomerCnt);
    DataMgr::Instance().Additional->AdsBuff.OnCustomerSpeedChanged.Add(this, &CustomerController::SetMoveSpeed);
    UpdateMaxEnterCustomerCnt();
}

void CustomerController::OnLoadCompleteEvent() {
    UpdateMaxEnterCustomerCnt();
    SetMoveSpeed();
    // Ten customers, two seconds apart, so that a town with two floors or more does not start
    // empty. The last comes 18 seconds after the first.
    if (BuiltFloors(0) >= 2) Run(SpawnSeveral(START_BONUS_CNT, START_BONUS_INTERVAL));
}

void CustomerController::UpdateMaxEnterCustomerCnt() {
    _maxEnterCustomerCnt = Town().MaxEnterCustomerCnt;
}

void CustomerController::PlayCustomerSpawnProcess() {
    // The handle also stands for the town level loop, which has none of its own. Without this
    // check a second call would leave two of those loops running.
    if (cor_autoSpawnCustomerProcess) return;
    Restart(cor_autoSpawnCustomerProcess, AutoSpawnCustomerProcess());
    Run(TownLevelAutoSpawnCustomerProcess());
    PlayGuestSpawnProcess(FIRST_GUEST_DELAY);
}

Routine CustomerController::SpawnSeveral(int cnt, double interval) {
    for (int i = 0; i < cnt; ++i) {
        SpawnCustomer(true);
        // The pause follows the last customer too, so it adds to whatever the caller waits next. A
        // customer that is refused still uses up its turn.
        co_await Seconds(interval);
    }
}

Routine CustomerController::AutoSpawnCustomerProcess() {
    for (;;) {
        co_await SpawnSeveral(DrawAutoSpawnCnt(), AUTO_SPAWN_INTERVAL);
        co_await Seconds(CustomersData::GetAutoToutDelay());
    }
}

Routine CustomerController::TownLevelAutoSpawnCustomerProcess() {
    const WealthData& wealth = *DataMgr::Instance().Wealth;
    co_await Seconds(TOWN_LEVEL_FIRST_DELAY);
    for (;;) {
        // The level, the count and the delay are read anew on each round, so a level gained takes
        // effect without restarting the loop. Below level 2 the loop just keeps waiting.
        if (wealth.TownLevel >= 2) co_await SpawnSeveral(wealth.TownLevelAutoToutCustomerCnt, TOWN_LEVEL_INTERVAL);
        co_await Seconds(wealth.TownLevelAutoToutDelay);
    }
}

eCustomerSpawnResult CustomerController::GetSpawnableCustomerState() const {
    if (!Town().Sites[0].Floors[0].IsStoreNotNone()) return eCustomerSpawnResult::NotBuilt;
    // The active count includes the queue, hence the allowance on top of the town's own limit.
    // With a limit of 10, the answer is TooMuch from 40 active customers on.
    const bool crowded = _activeCustomerCnt >= _maxEnterCustomerCnt + MAX_QUEUE;
    return crowded ? eCustomerSpawnResult::TooMuch : eCustomerSpawnResult::Success;
}

BaseCustomer* CustomerController::SpawnCustomer(bool isAuto) {
    // An automatic customer is turned away only by TooMuch, so it also comes while nothing is
    // built. A call-in does not look at the crowd here, but the Guide may take its place.
    if (isAuto ? GetSpawnableCustomerState() == eCustomerSpawnResult::TooMuch : TryToutGuide()) return nullptr;
    const Vec2 start = TownBottom();
    return Spawn(isAuto, start, TownTop());
}

BaseCustomer* CustomerController::SpawnCustomerByGuide(Vec2 guidePos) {
    const Vec2 start = TownBottom();
    // The goal lies up to 1 to either side of the Guide and up to 1.5 below, never above.
    const Vec2 offset = PARTY_AREA.At({Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)});
    return Spawn(true, start, guidePos + offset);
}

void CustomerController::SpawnChatterCustomer(bool isAuto, int cnt) {
    const Rect entrance = Root().TownEntrance();
    const float left = GroupLeft(cnt);
    for (int i = 0; i < cnt; ++i) {
        const float x = left + GROUP_GAP * static_cast<float>(i);
        BaseCustomer* customer = Spawn(isAuto, {x, entrance.Min.y}, {x, entrance.Max.y});
        // The call-in has been paid for, so it counts even when no kind could come.
        if (!customer) break;
        // Only the two ends of the group get a chatter object, and they turn towards each other:
        // the first to the right, the last to the left. A group of one counts as the last.
        const bool isLast = i == cnt - 1;
        if (i != 0 && !isLast) continue;
        _chatterPool.Get().SetInfo(*customer->trs_posHeart, cnt, isLast);
        isLast ? customer->SetLeft() : customer->SetRight();
    }
    // Raised once for the group, whatever its size.
    GameEvents::Instance().OnToutChatterCustomer.Raise(1);
}

BaseCustomer* CustomerController::Spawn(bool isAuto, Vec2 start, Vec2 goal) {
    CustomerData* kind = Town().Customers->GetRandomOpendCustomer(isAuto);
    // The kind is drawn before the pool is touched, so a failed draw leaves neither an idle
    // customer in use nor a wrong active count.
    if (!kind) return nullptr;
    BaseCustomer& customer = _customerPool.Get();
    customer.SetCreatedInfo(*kind, start, goal);
    ++_activeCustomerCnt;
    return &customer;
}

bool CustomerController::TryToutGuide() {
    const bool unlocked = Town().Customers->GetGuest(eGuest::GuestGuide).IsSpawnAble();
    // True tells the caller that the Guide has used up this call-in. The chance is drawn only once
    // the Guide is unlocked.
    if (!unlocked || !Chance(GUIDE_CHANCE) || GetGuest(eGuest::GuestGuide).IsActive()) return false;
    SpawnGuest(eGuest::GuestGuide);
    return true;
}

void CustomerController::PlayGuestSpawnProcess(float delay, bool bRightNow) {
    Restart(cor_spawnGuestProcess, SpawnGuestProcess(delay, bRightNow));
}

Routine CustomerController::SpawnGuestProcess(float delay, bool bRightNow) {
    // Without a given delay the wait is 100 to 180 seconds.
    if (!bRightNow) co_await Seconds(delay > 0 ? delay : Random::Range(MIN_GUEST_DELAY, MAX_GUEST_DELAY));
    SpawnNextGuest();
}

void CustomerController::SpawnNextGuest() {
    // Works on a copy, as the list of opened guests must stay whole. The Guide is left out because
    // it comes through TryToutGuide.
    std::vector<eGuest> candidates = Town().Customers->OpendGuestCustomers;
    std::erase_if(candidates, [this](eGuest type) { return type == eGuest::GuestGuide || GetGuest(type).IsActive(); });
    // The last guest is dropped only if somebody else remains, so a sole candidate may come twice
    // running. With everyone away or in town already, a new random wait begins.
    if (candidates.size() > 1) std::erase(candidates, _lastSpawnGuestType);
    if (candidates.empty()) return PlayGuestSpawnProcess();
    _lastSpawnGuestType = Random::Pick(candidates);
    SpawnGuest(_lastSpawnGuestType);
}

void CustomerController::SpawnGuest(eGuest type) {
    Guest& guest = GetGuest(type);
    if (guest.IsActive()) return;
    const Rect entrance = Root().TownEntrance();
    // The Guide heads for the top middle of the entrance, other guests for a random spot in its
    // upper half.
    const Vec2 goal = type == eGuest::GuestGuide ? entrance.At({0.5f, 1}) : TownTop();
    guest.SetActive(true);
    guest.SetCreatedInfo(Town().Customers->GetGuest(type), TownBottom(), goal);
}

void CustomerController::WaitCustomer(BaseCustomer& customer) {
    _waitingCustomers.push_back(&customer);
    OnWaitCustomer.Raise();
}

void CustomerController::HaveVacant(BaseCustomer& customer) {
    --_activeCustomerCnt;
    // Does nothing for a customer that never entered. One leaver frees one place, and this is the
    // only point where the queue gets shorter.
    std::erase(_inTownCustomers, &customer);
    if (_waitingCustomers.empty()) return;
    BaseCustomer& next = *_waitingCustomers.front();
    _waitingCustomers.pop_front();
    next.GoToSite();
    next.CheckEntranceSpeech();
}

std::vector<BaseCustomer*> CustomerController::Customers() const {
    return _customerPool.Active();
}

void CustomerController::OnRequesting() {
    // A permit is good for one request; the next needs another PermitRequest.
    _bCanRequesting = false;
    ++_requestingQuestCustomerCnt;
}

bool CustomerController::IsRequestingCustomerMax() const {
    return _requestingQuestCustomerCnt + Town().Facility->SpecialQuestBoard.GetCurrentQuestCnt() > MAX_REQUESTS;
}

void CustomerController::SetMoveSpeed() {
    const double buffPercent = DataMgr::Instance().Additional->AdsBuff.CustomerMoveSpeedBuff();
    // A buff of 50 gives 2.5. The new speed has to be stored before the walkers are told to take
    // it.
    MoveSpeed = DEFAULT_MOVE_SPEED + static_cast<float>(buffPercent / 100);
    for (BaseCustomer* customer : Customers()) customer->SetMoveSpeed();
    for (Guest* guest : _guests) {
        if (guest->IsActive()) guest->SetMoveSpeed();
    }
}

bool CustomerController::ShowRandomScreenCaptureBalloon() {
    // Nothing is drawn at random: the list is in order of entry, so the balloon goes to the
    // earliest arrival without one. Those in the queue are not considered.
    for (BaseCustomer* customer : _inTownCustomers) {
        if (customer->HasWorldBalloon() || customer->HasScreenBalloon()) continue;
        customer->ShowBalloon(eCustomerBalloon::Camera, CAMERA_BALLOON_SECONDS);
        return true;
    }
    return false;
}
