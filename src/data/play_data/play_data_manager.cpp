/*
 * Routes each subscription to one of the manager's three handlers, chosen by the major of the
 * declared code. A subscriber lists its callbacks in DeclaredCallbacks, and adding and removing
 * both walk that list. The last two methods let a subscriber enrol and withdraw itself through the
 * manager.
 */
#include "data/play_data/play_data_manager.h"

namespace KVRT {

BasePlayData* PlayDataManager::GetPlayDataProc(MAJOR major) {
    switch (major) {
        case MAJOR::LOBBY: return &_lobby;
        case MAJOR::INGAME: return &_ingame;
        case MAJOR::BILLING: return &_billing;
    }
    // Reached only by a value outside the three enumerators. A new major needs a case here and a
    // place in the array of Initialize.
    return nullptr;
}

void PlayDataManager::AddPlayDataCallback(IPlayDataCallbackBase& subscriber) {
    for (const PlayDataCallbackAttribute& declared : subscriber.DeclaredCallbacks()) {
        BasePlayData& handler = *GetPlayDataProc(declared.Code().Major);
        // A declaration with a method is registered whole; one without is registered by its code
        // alone.
        if (declared.HasMethod()) {
            handler.AddParameterCallback(declared, subscriber);
        } else {
            handler.AddResultCallback(declared.Code(), subscriber);
        }
    }
}

void PlayDataManager::RemovePlayDataCallback(IPlayDataCallbackBase& subscriber) {
    for (const PlayDataCallbackAttribute& declared : subscriber.DeclaredCallbacks()) {
        BasePlayData& handler = *GetPlayDataProc(declared.Code().Major);
        // Must be the same test as in AddPlayDataCallback, or the removal would go to the other
        // kind of subscription.
        if (declared.HasMethod()) {
            handler.RemoveParameterCallback(declared, subscriber);
        } else {
            handler.RemoveResultCallback(declared.Code(), subscriber);
        }
    }
}

void PlayDataManager::Initialize() {
    for (BasePlayData* handler : std::array<BasePlayData*, 3>{&_lobby, &_ingame, &_billing}) {
        handler->RemoveAllResultCallback();
        handler->RemoveAllParameterCallback();
    }
}

void IPlayDataCallbackBase::AddPlayDataBaseCallback() {
    PlayDataManager::Instance().AddPlayDataCallback(*this);
}

void IPlayDataCallbackBase::RemovePlayDataBaseCallback() {
    // At shutdown the manager may go first, and must not be made again.
    if (const auto manager = DontDestroyOnLoadObject<PlayDataManager>::Instance())
        manager->RemovePlayDataCallback(*this);
}

} // namespace KVRT
