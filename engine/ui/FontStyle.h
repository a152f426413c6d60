#pragma once

namespace engine {

// The style a label asks of its font.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace engine
