/*
 * Finds resources in the build's embedded table by a linear scan that ignores case; AllResources
 * returns pointers into that same table, in its order.
 */
#include "platform/Resources.h"

#include "platform/Platform.h"

namespace platform {

extern const Resource g_EmbeddedResources[];
extern const size_t g_EmbeddedResourceCount;

const Resource* FindResource(const std::string& name) {
    // The first case-blind match wins, so a later entry with the same name is never found.
    for (size_t i = 0; i < g_EmbeddedResourceCount; ++i)
        if (SameTextNoCase(g_EmbeddedResources[i].Name, name)) return &g_EmbeddedResources[i];
    return nullptr;
}

std::vector<const Resource*> AllResources() {
    std::vector<const Resource*> all;
    for (size_t i = 0; i < g_EmbeddedResourceCount; ++i) all.push_back(&g_EmbeddedResources[i]);
    return all;
}

}  // namespace platform
