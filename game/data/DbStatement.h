#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/data/DbValue.h"

// One statement for the database: its SQL text and the values bound to its "?" parameters,
// in order. Values from outside the game's own code (scrambled cells, player texts) always go
// in as parameters, so no text can change what the statement does. A plain text converts
// implicitly (a statement without parameters).
struct DbStatement {
    std::string sql;
    std::vector<DbValue> params;

    DbStatement() = default;
    DbStatement(std::string text) : sql(std::move(text)) {}  // NOLINT: implicit on purpose
    DbStatement(const char* text) : sql(text) {}             // NOLINT
    DbStatement(std::string text, std::vector<DbValue> values)
        : sql(std::move(text)), params(std::move(values)) {}
};
