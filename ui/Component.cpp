/*
 * Keeps each component on its owner's list from construction until destruction, and has an owner
 * delete what it owns when it goes. Lookup by index or by name (case-insensitive, one level deep)
 * reads that same list.
 */
#include "ui/Component.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ui {

TComponent::TComponent(TComponent* owner) : m_Owner(owner) {
    if (m_Owner) m_Owner->m_Components.push_back(this);
}

TComponent::~TComponent() {
    // The token expires before the owned components are deleted, so code holding AliveToken sees
    // this component as gone while its children are still being torn down.
    m_Alive.reset();
    // The last created first; each one takes itself off the list.
    while (!m_Components.empty()) delete m_Components.back();
    if (m_Owner) {
        auto& list = m_Owner->m_Components;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TComponent* TComponent::Components(int index) const {
    QASSERT(index >= 0 && index < ComponentCount());
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return m_Components[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : m_Components)
        if (platform::SameTextNoCase(c->Name(), name)) return c;
    return nullptr;
}

}  // namespace ui
