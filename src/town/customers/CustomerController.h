#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"
#include "model/customers/CustomerKind.h"

class BaseCustomer;
class ChatterObj;
class Guest;

enum class eCustomerSpawnResult { Success, TooMuch, NotBuilt };

/// Brings customers and guests to the town, and keeps the queue at its gate.
class CustomerController final : public Singleton<CustomerController> {
public:
    static constexpr float DEFAULT_MOVE_SPEED = 2;

    /// Somebody has joined the queue.
    Event<> OnWaitCustomer;
    /// A camera balloon has gone, tapped or not. The screen capture listens.
    Event<> OnCameraBalloonGone;
    /// A request was taken at this point of the screen. The requests' button listens, and flies its icon home.
    Event<Vec2> OnClickRequestBalloon;

    void Init();
    void OnLoadCompleteEvent();
    void UpdateMaxEnterCustomerCnt();
    void PlayCustomerSpawnProcess();

    eCustomerSpawnResult GetSpawnableCustomerState() const;
    /// These are null when nobody came, or the Guide came instead.
    BaseCustomer* SpawnCustomer(bool isAuto);
    BaseCustomer* SpawnCustomerByGuide(Vec2 guidePos);
    void SpawnChatterCustomer(bool isAuto, int cnt);

    /// Restarts the wait for the next guest. A delay of 0 is drawn at random.
    void PlayGuestSpawnProcess(float delay = 0, bool bRightNow = false);
    /// Nothing happens when it is in town already.
    void SpawnGuest(eGuest type);
    Guest& GetGuest(eGuest type) const { return *_guests.at(ToInt(type)); }

    bool IsInTownFull() const { return std::ssize(_inTownCustomers) >= _maxEnterCustomerCnt; }
    void WaitCustomer(BaseCustomer& customer);
    void EnterCustomer(BaseCustomer& customer) { _inTownCustomers.push_back(&customer); }
    /// It has turned for home, and the first in the queue takes its place.
    void HaveVacant(BaseCustomer& customer);

    /// Everybody on the streets or in a store, oldest first.
    std::vector<BaseCustomer*> Customers() const;
    const std::vector<BaseCustomer*>& InTownCustomers() const { return _inTownCustomers; }
    const std::deque<BaseCustomer*>& WaitingCustomers() const { return _waitingCustomers; }

    /// The next customer to come in may bring a special request.
    void PermitRequest() { _bCanRequesting = true; }
    bool CanRequest() const { return _bCanRequesting; }
    void OnRequesting();
    void OffRequesting() { --_requestingQuestCustomerCnt; }
    bool IsRequestingCustomerMax() const;

    void SetMoveSpeed();
    /// False when everybody's balloon is busy.
    bool ShowRandomScreenCaptureBalloon();

    float MoveSpeed = DEFAULT_MOVE_SPEED;

private:
    void Bind(Binder& bind) override;
    BaseCustomer* Spawn(bool isAuto, Vec2 start, Vec2 goal);
    bool TryToutGuide();
    void SpawnNextGuest();

    Routine SpawnSeveral(int cnt, double interval);
    Routine AutoSpawnCustomerProcess();
    Routine TownLevelAutoSpawnCustomerProcess();
    Routine SpawnGuestProcess(float delay, bool bRightNow);

    ObjectPool<BaseCustomer> _customerPool;
    ObjectPool<ChatterObj> _chatterPool;
    std::vector<Guest*> _guests;
    std::vector<BaseCustomer*> _inTownCustomers;
    std::deque<BaseCustomer*> _waitingCustomers;
    int _maxEnterCustomerCnt = 0;
    /// Those who have not yet turned for home, the queue included.
    int _activeCustomerCnt = 0;
    eGuest _lastSpawnGuestType = eGuest::None;
    bool _bCanRequesting = false;
    int _requestingQuestCustomerCnt = 0;
    TaskHandle cor_autoSpawnCustomerProcess;
    TaskHandle cor_spawnGuestProcess;
};
