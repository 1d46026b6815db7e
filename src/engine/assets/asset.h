#pragma once

namespace engine {

// Anything loaded by address. Assets are shared: one lives as long as something holds its `std::shared_ptr`.
class Asset {
public:
    virtual ~Asset() = default;
};

} // namespace engine
