#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// A small number for every component class, handed out the first time the class is met, and
// for every class asked for (a concrete class, a base such as Collider or Behaviour, or an
// interface such as a drive-train view) the answer "is a component of class N one of these"
// found once by a dynamic_cast and kept. A component lookup then costs an index and a compare.
class ComponentType {
public:
    // The number of a class; the same class always gets the same number within a run.
    static int IndexOf(const std::type_info& type);
    template <class T>
    static int Of() {
        static const int index = IndexOf(typeid(T));
        return index;
    }

    // The component as a T, or null: the casts a component lookup makes all go through here.
    template <class T>
    static T* Cast(Component* c);
    template <class T>
    static const T* Cast(const Component* c) {
        return Cast<T>(const_cast<Component*>(c));
    }

private:
    // Per class number, for the class T asked for: kUnknown, kIsNot, or where the T sits
    // inside such a component (its distance in bytes from the Component part, which is the
    // same for every object of one class).
    static constexpr std::intptr_t kUnknown = INTPTR_MIN, kIsNot = INTPTR_MIN + 1;
    template <class T>
    static std::vector<std::intptr_t>& Offsets() {
        static std::vector<std::intptr_t> offsets;
        return offsets;
    }
};

}  // namespace engine
