// The roots of the form layer: TObject (the type every event's Sender has)
// and TComponent (a named object owned by another component, which deletes
// it).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

// Event handlers take the object that fired them.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a member function as an event handler:
//   ButtonGen->OnClick = ui::Method(this, &TFormElverin::ButtonGenClick);
template <class T, class... Args>
auto Method(T* object, void (T::*member)(Args...)) {
    return [object, member](Args... args) { (object->*member)(args...); };
}

class TComponent : public TObject {
public:
    // The owner (may be null) deletes this component when it is deleted
    // itself; deleting the component first takes it off its owner's list.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return m_Owner; }

    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }

    int Tag() const { return m_Tag; }
    void SetTag(int tag) { m_Tag = tag; }

    // The components this one owns, in the order they were created.
    int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    TComponent* Components(int index) const;
    // Searches the owned components (not deeper) by name, without regard to
    // case; null when none has that name.
    TComponent* FindComponent(const std::string& name) const;
    template <class T>
    T* Find(const std::string& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }

    // Expires when the component is deleted: code that fires several events
    // in a row checks it, since a handler may delete the component.
    std::weak_ptr<void> AliveToken() const { return m_Alive; }

private:
    TComponent* m_Owner;
    std::string m_Name;
    int m_Tag = 0;
    std::vector<TComponent*> m_Components;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace ui
