#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
class CloneContext;
// Non-template base of Ref, so that Instantiate can point the references copied inside a
// cloned hierarchy at the clone.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(std::shared_ptr<Handle> h) : handle_(std::move(h)) {}
    RefBase(const RefBase& o);
    RefBase(RefBase&& o) noexcept;
    RefBase& operator=(const RefBase& o);
    RefBase& operator=(RefBase&& o) noexcept;
    ~RefBase();

protected:
    Object* raw() const { return handle_ ? handle_->object : nullptr; }
    std::shared_ptr<Handle> handle_;

private:
    friend class CloneContext;
    void Track();
};
}  // namespace detail

// A weak reference to a scene object or component: reads as null once the object has been
// destroyed (for example when its scene is unloaded).
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p ? p->handle() : nullptr) {}

    T* get() const { return static_cast<T*>(raw()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // These two need no complete T, so a handle to a class of a later layer can be tested.
    explicit operator bool() const { return raw() != nullptr; }
    // A plain pointer lives no longer than the call that asked for it: say so with get().
    explicit operator T*() const { return get(); }

    bool operator==(std::nullptr_t) const { return raw() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
};

}  // namespace engine
