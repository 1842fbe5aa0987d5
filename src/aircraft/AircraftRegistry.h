#pragma once
#include <string>
#include <vector>

#include "installer/setup/ProductId.h"

namespace ZYR {

class AircraftConfiguration;
class ISimAdapter;

// Every supported aircraft package, once: the name its package configuration
// gives under "config", and how its aircraft definition is made. The installer
// recognises the package by it and the factory creates the definition from it.
class AircraftRegistry
{
public:
    // A new definition the caller owns.
    using Factory = AircraftConfiguration* (*)(ISimAdapter&);

    struct Product {
        ProductId id;
        const char* name;
        // Null while the package has no aircraft definition.
        Factory create;
    };

    AircraftRegistry() = delete;

    static const std::vector<Product>& get_products();
    // Null when no package has this id or name.
    static const Product* find(ProductId id);
    static const Product* find(const std::string& name);
};

} // namespace ZYR
