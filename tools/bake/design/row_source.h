#pragma once

#include <map>

#include "bake/common/source.h"

namespace ironlane::bake {

/// One row as it is written, with all that it inherits and the variables that its formulas may use.
struct RowSource {
    Source origin;
    std::map<std::string, Source> values;  ///< Columns, by name.
    std::map<std::string, Source> variables;
    int repetition = 0;     ///< `n` in formulas.
    bool verbatim = false;  ///< Its texts are taken as they are written.

    int id() const;
    /// A number, or a `$(formula)`.
    double number(const Source& value, int depth = 0) const;
    /// With each `$name` and `$(formula)` replaced by that variable or column, or the formula's value.
    std::string text(const Source& value) const;
    /// Follows a value that is one `$name` to that variable or column.
    Source resolve(const Source& value) const;
    /// The variable or else the column of that name; absent when there is neither.
    Source named(const std::string& name) const;
};

/// The rows that a table's entry in a source file stands for.
std::vector<RowSource> expandRows(const Source& table);

}  // namespace ironlane::bake
