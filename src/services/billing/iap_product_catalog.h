#pragma once

#include <vector>

#include "services/billing/coinlet.h"

namespace KVRT {

// Every store product of the Shop table, once, with the type of its first row.
class IAPProductCatalog : public CorvinaFramework::Coinlet::ICoinletCatalog {
public:
    using Item = CorvinaFramework::Coinlet::CatalogItem;

    IAPProductCatalog();
    std::span<const Item> GetItems() const override { return catalogItems; }

private:
    std::vector<Item> catalogItems;
};

} // namespace KVRT
