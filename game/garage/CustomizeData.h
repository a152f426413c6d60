#pragma once
#include <map>
#include <string>
#include <vector>

// The packaged data of the customisation screens (Garage/Customize): the carousels' pages,
// the swatch page widths, the plate input's length, font sizes and extra characters, and the
// suspension slider's range. A line that does not read is logged and left out; what is
// missing keeps the values below.
class CustomizeData {
public:
    std::vector<std::string> rims;
    std::vector<std::string> spoilers;
    std::vector<std::string> decals;
    std::map<std::string, float> swatchFactors;
    int plateLength = 12;
    std::vector<int> plateFontSizes;
    std::string plateChars;
    float suspensionMin = -0.5f;
    float suspensionMax = 1.5f;

    static CustomizeData Parse(const std::string& text);
    static CustomizeData Load();
};
