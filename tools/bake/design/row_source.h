#pragma once

#include <map>

#include "bake/common/source.h"

namespace ironlane::bake {

/// One row as it is written, with all that it inherits and the variables that its formulas may use.
struct RowSource {
    Source origin;
    std::map<std::string, Source> values;  ///< Columns, by name.
    std::map<std::string, Source> variables;
    int repetition = 0;  ///< `n` in formulas.

    int id() const;
    /// A number, or a formula after "=".
    double number(const Source& value, int depth = 0) const;
    /// With each `<name>` replaced by that variable or column.
    std::string text(const Source& value) const;
    /// Follows "$name" to the variable.
    Source resolve(const Source& value) const;
    /// The variable or else the column of that name; absent when there is neither.
    Source named(const std::string& name) const;
};

/// The rows that a table's entry in a source file stands for.
std::vector<RowSource> expandRows(const Source& table);

}  // namespace ironlane::bake
