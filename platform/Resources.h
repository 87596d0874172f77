// Data carried inside the program (Verilog sources, pictures), embedded at
// build time from the resources folder and found by name without regard to
// case.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct Resource {
    const char* Name;
    const unsigned char* Data;
    size_t Size;
};

// Null when the program carries no resource of that name.
const Resource* FindResource(const std::string& name);

// Every resource, in manifest order.
std::vector<const Resource*> AllResources();

}  // namespace platform
