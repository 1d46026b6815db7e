/*
 * Models the version of a record and gathers the versions that a record type declares. A record
 * type lists SerializableVersionAttribute objects, each holding a single version;
 * VersioningExtension collects them, merges their versions and returns one sorted list. The using
 * directive at the end lets code in KVRTUtility name these types without the inner namespace.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/date_time.h"

namespace KVRTUtility::Versioning {

// The version of a saved record. "No version" is an empty `std::optional`, which sorts before every version.
class ProtocolVersion {
public:
    ProtocolVersion() = default;
    // Leaves the group at its default, which GroupVersion reports as none.
    ProtocolVersion(std::uint16_t major, std::uint16_t minor) : _majorVersion(major), _minorVersion(minor) {}
    ProtocolVersion(DateTime group, std::uint16_t major, std::uint16_t minor)
        : _groupVersion(group), _majorVersion(major), _minorVersion(minor) {}

    std::optional<DateTime> GroupVersion() const;
    std::uint16_t MajorVersion() const { return _majorVersion; }
    std::uint16_t MinorVersion() const { return _minorVersion; }
    std::uint16_t ImpliedMinorVersion() const { return _minorVersion; }
    void SetGroupVersion(DateTime group) { _groupVersion = group; }
    void SetMajorVersion(std::uint16_t major) { _majorVersion = major; }
    void SetMinorVersion(std::uint16_t minor) { _minorVersion = minor; }

    // Equality leaves the group out; the order puts it first.
    bool Equals(const std::optional<ProtocolVersion>& other) const;
    int CompareTo(const std::optional<ProtocolVersion>& other) const;
    bool operator==(const ProtocolVersion& other) const { return Equals(other); }
    // CompareTo answers -1, 0 or 1, and comparing that with 0 gives the ordering behind <, > and
    // std::sort.
    std::weak_ordering operator<=>(const ProtocolVersion& other) const { return CompareTo(other) <=> 0; }

    std::int32_t GetHashCode() const;
    std::string ToString() const; // "00.04"
    std::string ToString(std::string format) const { return format; }

private:
    // DateTime() stands for no group, so that value cannot serve as a real one.
    DateTime _groupVersion;
    std::uint16_t _majorVersion = 0;
    std::uint16_t _minorVersion = 0;
};

// The protected destructor keeps callers from deleting an object through this interface.
class IProtocolVersion {
public:
    virtual const std::optional<ProtocolVersion>& CurrentVersion() const = 0;

protected:
    ~IProtocolVersion() = default;
};

class IProtocolVersionProvider {
public:
    // Returned by reference, so an implementation has to hold the list and not build it for each
    // call.
    virtual const std::vector<ProtocolVersion>& Versions() const = 0;

protected:
    ~IProtocolVersionProvider() = default;
};

// The list is put in order once, in the constructor, and has no setter, so Versions can hand it
// out as it is.
class ProtocolVersionBaseAttribute : public IProtocolVersionProvider {
public:
    explicit ProtocolVersionBaseAttribute(std::vector<ProtocolVersion> versions);
    // Public and virtual, unlike the interface's, so a derived attribute may be deleted through
    // this class.
    virtual ~ProtocolVersionBaseAttribute() = default;

    // Ascending, each once.
    const std::vector<ProtocolVersion>& Versions() const override { return _versions; }

private:
    std::vector<ProtocolVersion> _versions;
};

// One version that a record supports. A record lists them in a static `DeclaredVersions()`.
class SerializableVersionAttribute : public ProtocolVersionBaseAttribute {
public:
    // Hands the base exactly one version; ToString relies on that.
    SerializableVersionAttribute(std::uint16_t major, std::uint16_t minor, std::string description)
        : ProtocolVersionBaseAttribute({ProtocolVersion(major, minor)}), _description(std::move(description)) {}

    const std::string& Description() const { return _description; }
    std::string ToString() const;

private:
    std::string _description;
};

class VersioningExtension {
public:
    template <class Record>
    static std::vector<SerializableVersionAttribute> GetAttributes() {
        // Decided at compile time: a record type without DeclaredVersions still compiles and gives
        // an empty list.
        if constexpr (requires { Record::DeclaredVersions(); }) return Record::DeclaredVersions();
        return {};
    }
    // Ascending, each once.
    static std::vector<ProtocolVersion> GetProtocolVersions(std::span<const SerializableVersionAttribute> declared);
    template <class Record>
    static std::vector<ProtocolVersion> GetSupportedProtocols() {
        // The temporary vector lives until the call has returned, so the span over it stays valid.
        return GetProtocolVersions(GetAttributes<Record>());
    }
};

} // namespace KVRTUtility::Versioning

namespace KVRTUtility {
using namespace Versioning;
}
