#include "engine/core/ComponentType.h"

#include <typeindex>
#include <unordered_map>


namespace engine {

int ComponentType::IndexOf(const std::type_info& type) {
    // Classes are a fixed set for the program's whole life: the table only grows.
    static std::unordered_map<std::type_index, int> numbers;
    auto [it, fresh] = numbers.try_emplace(std::type_index(type), static_cast<int>(numbers.size()));
    return it->second;
}

}  // namespace engine
