#pragma once

namespace KVRT {

// Whether the collection book chooses a look for all songs or for one.
enum class CollectionOpenType { None, Global, Custom };

} // namespace KVRT
