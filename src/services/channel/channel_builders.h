// Set the fields that matter, then call `builder()` for a record with the channel's defaults in the rest.
#pragma once

#include "core/app/builder.h"
#include "services/channel/channel_records.h"

namespace NibSDK {

struct NIBPayParamsBuilder : Builder<NIBPayParams>, NIBPayParams {
    NIBPayParams builder() override;
};

struct NIBUserExtraDataBuilder : Builder<NIBUserExtraData>, NIBUserExtraData {
    NIBUserExtraData builder() override;
};

} // namespace NibSDK
