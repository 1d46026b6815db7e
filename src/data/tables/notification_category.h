/*
 * Kinds of local notification, numbered from 0 in the order written;
 * `NotificationInfoCSVData::Type` holds these numbers.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

BOOST_DEFINE_ENUM_CLASS(NotificationCategory, None, CommonNoty, InteriorActiveNoty, DailyMissionNoty,
                        ChallengeMissionNoty, SoftLaunch)

} // namespace KVRT
