#include "tools/dbbuilder/TableLayout.h"

#include <regex>
#include <stdexcept>

namespace dbbuilder {
namespace {

TableLayout Make(char letter, const std::vector<CellKind>& kinds) {
    TableLayout t{letter, {}};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        t.columns.push_back({ColumnName(static_cast<int>(i) + 1), kinds[i]});
    return t;
}

}  // namespace

std::string ColumnName(int n) {
    std::string name(1, static_cast<char>('a' + (n - 1) % 26));
    if (n > 26) name += std::to_string(n / 26);
    return name;
}

int TableLayout::IndexOf(const std::string& column) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return static_cast<int>(i);
    return -1;
}

const std::vector<TableLayout>& Tables() {
    using K = CellKind;
    static const std::vector<TableLayout> tables = {
        // Cars: id, body and window colour, maker, model, class, spoiler, decal, rim, plate,
        // height, weight, top speed (km/h), acceleration, steering, brake, two spare cells,
        // owned, selected, available, odometer, 0-100 time, braking distance, key price,
        // unlocked early, interior colours.
        Make('A', {K::Plain, K::Plain, K::Plain, K::Text, K::Text, K::Text, K::Text, K::Text,
                   K::Text, K::Text, K::Decimal, K::Decimal, K::Decimal, K::Decimal, K::Decimal,
                   K::Decimal, K::Unused, K::Unused, K::LowerFlag, K::LowerFlag, K::LowerFlag,
                   K::Decimal, K::Decimal, K::Decimal, K::Whole, K::UpperFlag, K::Text}),
        // Upgrades: id, car, statistic, level, gain per level, next price, top level, finish
        // time, done, change of the shown figure per level.
        Make('B', {K::Plain, K::Plain, K::Whole, K::Whole, K::Decimal, K::Whole, K::Whole,
                   K::Moment, K::UpperFlag, K::Decimal}),
        // Colours: id, red, green, blue, place in the pickers.
        Make('C', {K::Plain, K::Decimal, K::Decimal, K::Decimal, K::Plain}),
        // Decals: id, car, colour, name, spare, owned, selected, colourable, bonus.
        Make('D', {K::Plain, K::Plain, K::Plain, K::Text, K::Unused, K::LowerFlag, K::LowerFlag,
                   K::UpperFlag, K::Whole}),
        // Rims and spoilers: id, car, colour, full name, spare, owned, selected.
        Make('E', {K::Plain, K::Plain, K::Plain, K::Text, K::Unused, K::LowerFlag, K::LowerFlag}),
        Make('F', {K::Plain, K::Plain, K::Plain, K::Text, K::Unused, K::LowerFlag, K::LowerFlag}),
        // Key-value tables: id, key, value.
        Make('G', {K::Plain, K::Text, K::Text}),
        Make('H', {K::Plain, K::Text, K::Text}),
        Make('I', {K::Plain, K::Text, K::Text}),
    };
    return tables;
}

const TableLayout& Table(char letter) {
    for (const TableLayout& t : Tables())
        if (t.letter == letter) return t;
    throw std::out_of_range(std::string("no table ") + letter);
}

bool IsValidValue(CellKind kind, const std::string& clear) {
    static const std::regex plain("-?[0-9]+");
    static const std::regex decimal("-?[0-9]+(\\.[0-9]+)?");
    static const std::regex moment("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    switch (kind) {
        case CellKind::Plain:
        case CellKind::Whole: return std::regex_match(clear, plain);
        case CellKind::Decimal: return std::regex_match(clear, decimal);
        case CellKind::LowerFlag: return clear == "true" || clear == "false";
        case CellKind::UpperFlag: return clear == "True" || clear == "False";
        case CellKind::Moment: return std::regex_match(clear, moment);
        case CellKind::Text:
        case CellKind::Unused: return clear.find_first_of("\t\r\n") == std::string::npos;
    }
    return false;
}

}  // namespace dbbuilder
