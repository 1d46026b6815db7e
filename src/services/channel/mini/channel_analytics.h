#pragma once

#include <stdexcept>

#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// As X(name, parameters, arguments).
#define NIB_ANALYTICS_EVENTS(X)                                      \
    X(Init, (), ())                                                  \
    X(setRegister, (Str msg), (msg))                                 \
    X(Login, (Str msg), (msg))                                       \
    X(Pay, (const NIBPayParams& payParams), (payParams))             \
    X(setCustom, (Str eventId, Str eventData), (eventId, eventData)) \
    X(TrackAdEvent, (const AdParams& adParams), (adParams))          \
    X(setUserProperty, (Str user), (user))                           \
    X(setUserSetOnce, (Str user), (user))                            \
    X(setTrackUserAdd, (Str user), (user))

class AnalyticsInterface {
public:
    virtual ~AnalyticsInterface() = default;
#define X(name, parameters, arguments) virtual void name parameters = 0;
    NIB_ANALYTICS_EVENTS(X)
#undef X
};

// The base of an implementation: an event that it does not override throws.
class AnalyticsInterfaceManager : public AnalyticsInterface {
public:
#define X(name, parameters, arguments) \
    void name parameters override { throw std::logic_error(#name " is not implemented"); }
    NIB_ANALYTICS_EVENTS(X)
#undef X
};

// The channel's analytics, not the game's. Without an interface, events are dropped.
class AnalyticsManager {
public:
    static AnalyticsManager& Instance();
    // Null unless `GameSetting` asks for one and its class is in the build.
    static AnalyticsInterface* _analyticsInterface();

#define X(name, parameters, arguments)                                    \
    void name parameters {                                                \
        if (auto* target = _analyticsInterface()) target->name arguments; \
    }
    NIB_ANALYTICS_EVENTS(X)
#undef X
};

} // namespace NibSDK
