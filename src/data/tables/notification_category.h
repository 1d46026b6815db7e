#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

enum class NotificationCategory {
    None,
    CommonNoty,
    InteriorActiveNoty,
    DailyMissionNoty,
    ChallengeMissionNoty,
    SoftLaunch
};
BOOST_DESCRIBE_ENUM(NotificationCategory, None, CommonNoty, InteriorActiveNoty, DailyMissionNoty, ChallengeMissionNoty,
                    SoftLaunch)

} // namespace KVRT
