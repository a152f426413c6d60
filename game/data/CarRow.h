#pragma once
#include <string>

// The fields of a car record that the rim and spoiler writers need: the car's row id in the
// cars table A, its maker's name (A.d) and its model name (A.e).
struct CarRow {
    int id = 0;
    std::string company;
    std::string name;
};
