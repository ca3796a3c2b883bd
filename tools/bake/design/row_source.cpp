/*
 * Expands entries with `let`, `each`, `repeat` and nested `rows` into single rows, and works out
 * the values in them on demand. Values stay as written until they are asked for, so an inherited
 * formula sees the columns and variables of the row that inherits it: a shared "cost: $(level *
 * 10)" gives 30 in a row with level 3. number() and text() both begin with resolve(), and formulas
 * find their names through named().
 */
#include "bake/design/row_source.h"

#include <cmath>

#include <fmt/core.h>

#include "bake/common/expression.h"

namespace ironlane::bake {
namespace {

// Formulas may nest from depth 0 to 16. With `a: $(b)` and `b: $(a)` the depth reaches 17, which
// is reported instead of recursing without end.
constexpr int deepestFormula = 16;

void overlay(std::map<std::string, Source>& values, const Source& map) {
    for (const auto& [key, value] : map.entries()) values[key] = value;
}

// `inherited` is a copy, so what an entry sets reaches its inner rows but not its neighbours.
void expand(const Source& entry, RowSource inherited, std::vector<RowSource>& rows) {
    inherited.origin = entry;
    overlay(inherited.values, entry);
    overlay(inherited.variables, entry["let"]);
    for (const char* keyword : {"let", "each", "repeat", "rows"}) inherited.values.erase(keyword);

    // Without `each` there is one pass with an absent value, which overlays nothing.
    for (const Source& variables : entry["each"] ? entry["each"].items() : std::vector<Source>(1)) {
        RowSource row = inherited;
        overlay(row.variables, variables);
        // Calculated for each entry of `each`, whose variables it may use; `n` is still that of
        // the outer repeat here. Two entries with a repeat of 3 make six rows.
        const int count = entry["repeat"] ? static_cast<int>(row.number(entry["repeat"])) : 1;
        for (int repetition = 0; repetition < count; ++repetition) {
            if (entry["repeat"]) row.repetition = repetition;
            for (const Source& inner : entry["rows"].items()) expand(inner, row, rows);
            if (!entry["rows"]) rows.push_back(row);
        }
    }
}

}  // namespace

int RowSource::id() const {
    if (!values.contains("id")) origin.fail("the row has no id");
    return static_cast<int>(std::lround(number(values.at("id"))));
}

Source RowSource::named(const std::string& name) const {
    return variables.contains(name) ? variables.at(name) : values.contains(name) ? values.at(name) : Source();
}

Source RowSource::resolve(const Source& value) const {
    const std::string name = value.isScalar() && value.text().starts_with('$') ? value.text().substr(1) : "";
    // Formulas and texts like "$a and $b" are more than one name and come back unchanged.
    if (name.empty() || nameLength(name) != name.size()) return value;
    const Source variable = named(name);
    if (!variable) value.fail(fmt::format("{} is not defined", value.text()));
    return variable;
}

double RowSource::number(const Source& written, int depth) const {
    const Source value = resolve(written);
    if (!isFormula(value.text())) return value.number();
    if (depth > deepestFormula) value.fail("the formula depends on itself");
    try {
        // Cutting off the `$` leaves the formula in its brackets. No chance is passed, so rand and
        // pick are unknown in tables.
        return evaluate(value.text().substr(1), [&](const std::string& name) -> std::optional<double> {
            if (name == "n") return repetition;
            const Source other = named(name);
            return other ? std::optional(number(other, depth + 1)) : std::nullopt;
        });
    } catch (const std::invalid_argument& error) {
        // Adds the file and line. A fault in a nested formula is an `Error` by now, which passes
        // this catch and keeps its own line.
        value.fail(error.what());
    }
}

std::string RowSource::text(const Source& value) const {
    const Source resolved = resolve(value);
    if (verbatim) return resolved.text();
    const auto known = [&](std::string_view name) { return name == "n" || named(std::string(name)); };
    return substitute(resolved.text(),
                      {.known = known,
                       .name =
                           [&](std::string_view name) {
                               if (name == "n") return fmt::format("{}", repetition);
                               const Source other = named(std::string(name));
                               if (!other) resolved.fail(fmt::format("${} is not defined", name));
                               return isFormula(other.text()) ? fmt::format("{}", number(other)) : other.text();
                           },
                       .formula =
                           [&](std::string_view formula) {
                               // substitute() has taken the `$` off, and number() needs it back to
                               // recognise a formula.
                               return fmt::format("{}",
                                                  number(Source::parse("$" + std::string(formula), resolved.where())));
                           }});
}

std::vector<RowSource> expandRows(const Source& table) {
    std::vector<RowSource> rows;
    for (const Source& entry : table.items()) expand(entry, {}, rows);
    return rows;
}

}  // namespace ironlane::bake
