/*
 * Compares, hashes and prints versions, and turns lists of them into sorted ones. The attribute's
 * constructor does the sorting, and GetProtocolVersions goes through it as well, so both give the
 * order that CompareTo defines.
 */
#include "data/save/protocol_version.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

namespace KVRTUtility::Versioning {

std::optional<DateTime> ProtocolVersion::GroupVersion() const {
    if (_groupVersion == DateTime()) return {};
    return _groupVersion;
}

bool ProtocolVersion::Equals(const std::optional<ProtocolVersion>& other) const {
    return other && _majorVersion == other->_majorVersion && _minorVersion == other->_minorVersion;
}

int ProtocolVersion::CompareTo(const std::optional<ProtocolVersion>& other) const {
    if (!other) return 1;
    // The tuples are compared from the left, and as numbers: within one group 0.9 comes before
    // 0.10, which gives -1.
    const auto order = std::tie(_groupVersion, _majorVersion, _minorVersion) <=>
                       std::tie(other->_groupVersion, other->_majorVersion, other->_minorVersion);
    return (order > 0) - (order < 0);
}

std::int32_t ProtocolVersion::GetHashCode() const {
    // An absent group hashes to 0 and so drops out of the fold.
    auto hash = std::uint32_t(_groupVersion.Ticks() ^ _groupVersion.Ticks() >> 32);
    // The multiplication wraps, being unsigned. Without a group, version 1.2 gives 1 and then 2 ^
    // 397 = 399.
    for (const std::uint32_t part : {_majorVersion, _minorVersion}) hash = part ^ hash * 397;
    return std::int32_t(hash);
}

std::string ProtocolVersion::ToString() const {
    // Two digits are the least, not the most: 12.100 prints as "12.100".
    return fmt::format("{:02}.{:02}", _majorVersion, _minorVersion);
}

ProtocolVersionBaseAttribute::ProtocolVersionBaseAttribute(std::vector<ProtocolVersion> versions)
    : _versions(std::move(versions)) {
    // unique drops only equal neighbours, so the sort has to come first.
    std::sort(_versions.begin(), _versions.end());
    _versions.erase(std::unique(_versions.begin(), _versions.end()), _versions.end());
}

std::string SerializableVersionAttribute::ToString() const {
    // The constructor passes exactly one version, so there is a front to take.
    const ProtocolVersion& version = Versions().front();
    return fmt::format("{}.{}-{}", version.MajorVersion(), version.MinorVersion(), _description);
}

std::vector<ProtocolVersion> VersioningExtension::GetProtocolVersions(
    std::span<const SerializableVersionAttribute> declared) {
    std::vector<ProtocolVersion> all;
    for (const auto& declaration : declared) {
        all.insert(all.end(), declaration.Versions().begin(), declaration.Versions().end());
    }
    // The result is a copy, made before the temporary attribute and its list are gone.
    return ProtocolVersionBaseAttribute(std::move(all)).Versions();
}

} // namespace KVRTUtility::Versioning
