/*
 * Keeps one entry per kind in a small vector searched from the front, which preserves the order of
 * adding and needs neither hashing nor ordering of Kind.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/namespaces.h"
#include "data/state/saturating.h"

namespace KVRT {

// An amount for each kind of reward, in the order in which the kinds were added.
template <class Kind>
class RewardAmounts {
public:
    RewardAmounts() = default;
    // Goes through Add, so a kind listed twice with 5 and 3 becomes one entry of 8.
    RewardAmounts(std::initializer_list<std::pair<Kind, int>> entries) {
        for (const auto& [kind, amount] : entries) Add(kind, amount);
    }

    bool Contains(Kind kind) const { return Position(kind) < _entries.size(); }
    int Get(Kind kind) const { return Contains(kind) ? _entries[Position(kind)].second : 0; }
    // Setting 0 keeps the entry, so Contains stays true.
    void Set(Kind kind, int amount) {
        if (!Contains(kind)) _entries.emplace_back(kind, 0);
        _entries[Position(kind)].second = amount;
    }
    void Add(Kind kind, int amount) { Set(kind, SaturatingSum(Get(kind), amount)); }
    void Clear() { _entries.clear(); }

    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    // Gives _entries.size() for an absent kind, which Contains relies on.
    std::size_t Position(Kind kind) const {
        return std::ranges::find(_entries, kind, &std::pair<Kind, int>::first) - _entries.begin();
    }

    std::vector<std::pair<Kind, int>> _entries;
};

} // namespace KVRT
