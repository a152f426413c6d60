#pragma once
#include <algorithm>

namespace engine {

// Sorts a short range in place keeping equal elements in their order, without the buffer
// std::stable_sort asks the heap for: for the few cameras and canvases sorted every frame.
template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
    if (first == last) return;
    for (It i = first + 1; i != last; ++i)
        for (It j = i; j != first && less(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
}

}  // namespace engine
