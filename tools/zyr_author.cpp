// Prepares installer entries of a package: see PackageAuthoring.
#include <iostream>
#include <string>
#include <vector>

#include "installer/PackageAuthoring.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return ZYR::PackageAuthoring::run(arguments, std::cout);
}
