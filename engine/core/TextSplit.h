#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Cuts a text at every occurrence of a separator: n separators give n + 1 pieces, empty ones
// included, and an empty text gives one empty piece. An empty separator gives the whole text.
inline std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    if (separator.empty()) return {std::string(text)};
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

inline std::vector<std::string> SplitText(std::string_view text, char separator) {
    return SplitText(text, std::string_view(&separator, 1));
}

}  // namespace engine
