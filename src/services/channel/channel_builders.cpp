/*
 * Fills the fields the caller left unset in payment and player records, then returns a plain copy
 * of the record.
 */
#include "services/channel/channel_builders.h"

#include "engine/base/date_time.h"

namespace NibSDK {
namespace {

// Unset means equal to T{}, so a buyNum set to 0 on purpose still becomes 1. T is deduced from the
// field alone, which lets a literal such as "0" convert to std::string.
template <class T>
void Default(T& field, const std::type_identity_t<T>& value) {
    if (field == T{}) field = value;
}

std::int64_t LocalMilliseconds() {
    return (DateTime::Now() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

} // namespace

NIBPayParams NIBPayParamsBuilder::builder() {
    Default(extension, std::to_string(LocalMilliseconds()));
    Default(buyNum, 1);
    Default(roleLevel, 1);
    Default(vip, "0");
    for (auto* text : {&serverId, &serverName, &roleId, &roleName}) Default(*text, "1");
    return static_cast<const NIBPayParams&>(*this);
}

NIBUserExtraData NIBUserExtraDataBuilder::builder() {
    Default(roleCreateTime, LocalMilliseconds());
    Default(roleLevelUpTime, LocalMilliseconds());
    Default(vip, "0");
    for (auto* text : {&professionID, &professionName, &power, &partyID, &partyName}) Default(*text, "1");
    return static_cast<const NIBUserExtraData&>(*this);
}

} // namespace NibSDK
