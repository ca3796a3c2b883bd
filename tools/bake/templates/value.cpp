/*
 * Works out the values written in a template: names, arithmetic, chance, lists and maps. A `Value`
 * pairs a term with the `Scope` it is read in, and a scope is a chain of bindings searched from
 * the newest back, then the library. Readers such as `number`, `text` and `toJson` follow names
 * through `find`, each in the scope that the found value carries. Bindings, made terms, remembered
 * results and the nesting depth live in the shared `Evaluation`, which must outlive every scope
 * and value.
 */
#include "bake/templates/value.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/common/expression.h"

namespace ironlane::bake {
namespace {

// Counts the definitions open at once, so a long chain without a loop is stopped too: 200 may be
// open, and the next one fails.
constexpr int deepestNesting = 200;

// Accepts only text that is a number to its last character. "12px" is refused, and so are "inf"
// and "nan", which `from_chars` would read.
std::optional<double> plainNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool fits = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    return fits ? std::optional(value) : std::nullopt;
}

// Whole numbers are written as integers, so 3.0 becomes 3 and 2.5 stays as it is.
nlohmann::json numberToJson(double value) {
    return value == toInt(value) ? nlohmann::json(toInt(value)) : nlohmann::json(value);
}

}  // namespace

Scope Scope::with(std::string name, const Value& value) const {
    Scope inner = *this;
    // The new binding points to the previous newest one, and this scope stays unchanged, so
    // several scopes can branch off the same chain. The address stays valid because a deque does
    // not move its elements when it grows at the end.
    inner.newest = &shared->bindings.emplace_back(Binding{std::move(name), value, newest});
    return inner;
}

Scope Scope::with(std::string name, std::string text) const {
    // The text gets a scope without bindings, so names in it can only mean library values, not
    // parameters. Its term has no source, which `toJson` uses to tell it apart.
    return with(std::move(name), Value(nullptr, Scope(*shared)).withText(std::move(text)));
}

Value Scope::find(std::string_view name) const {
    for (const Binding* binding = newest; binding; binding = binding->older) {
        if (binding->name == name) return binding->value;
    }
    // A library value is read with the names of the scope that asks, whereas a bound value keeps
    // the scope it was bound with.
    return {findTerm(shared->library.values, name), *this};
}

Nesting::Nesting(const Value& definition) : depth(definition.scope().evaluation().depth) {
    // Failing before the increment keeps the count right, since the destructor does not run for an
    // object whose constructor throws.
    if (depth >= deepestNesting) definition.fail("this definition leads back to itself");
    ++depth;
}

Value Value::withText(std::string text) const {
    Term& made = names.shared->madeTerms.emplace_back();
    // Keeping the source lets an error in the new text point to the place of the old one.
    if (term) made.source = term->source;
    made.kind = Term::Kind::Scalar;
    made.text = std::move(text);
    return {&made, names};
}

Value Value::follow(bool needsDollar) const {
    if (!term || term->kind != Term::Kind::Scalar) return *this;
    std::string_view name = term->text;
    const bool hasDollar = name.starts_with('$');
    name.remove_prefix(hasDollar);
    // Only text that is a name from end to end is followed, so "$a b" stays as it is.
    if (name.empty() || nameLength(name) != name.size() || (needsDollar && !hasDollar)) return *this;
    // With "$" an unknown name is an error; a bare word may be plain text, so it is returned
    // unchanged.
    const Value found = hasDollar ? named(name) : names.find(name);
    if (!found.term) return *this;
    // Held during the recursion, so that two names defined as each other run into the limit
    // instead of overflowing the stack.
    const Nesting nesting(*this);
    return found.follow(needsDollar);
}

Value Value::named(std::string_view name) const {
    const Value found = names.find(name);
    if (!found.term) fail(fmt::format("unknown name \"{}\"", name));
    return found;
}

Value Value::operator[](std::string_view key) const {
    if (!isMap()) return {nullptr, names};
    // `keys` and `children` run in parallel, so a key's position is also that of its value.
    const auto found = std::ranges::find(term->keys, key);
    return {found == term->keys.end() ? nullptr : &term->children[found - term->keys.begin()], names};
}

std::vector<Value> Value::items() const {
    const Value list = resolved();
    if (!list) return {};
    if (!list.isList()) return {list};
    std::vector<Value> result;
    // Items see the names of the place where the list was found, which can differ from those of
    // the value that named it.
    for (const Term& item : list.term->children) result.emplace_back(&item, list.names);
    return result;
}

std::vector<Value> Value::items(std::size_t fewest, std::size_t most) const {
    auto result = items();
    // Called on this value, not on the resolved list, so the error points to where the list was
    // used.
    if (result.size() < fewest) fail(fmt::format("expected a list of at least {}", fewest));
    if (result.size() > most)
        fail(fmt::format("expected a list of at most {} (quote a text that holds a comma)", most));
    return result;
}

std::vector<std::pair<std::string, Value>> Value::entries() const {
    const Value map = resolved();
    if (!map) return {};
    if (!map.isMap()) fail("expected keys and values");
    std::vector<std::pair<std::string, Value>> result;
    for (std::size_t index = 0; index < map.term->keys.size(); ++index)
        result.emplace_back(map.term->keys[index], Value(&map.term->children[index], map.names));
    return result;
}

template <class Draw>
double Value::once(Draw draw) const {
    auto& results = names.shared->results;
    // The newest binding stands for the whole chain behind it. The same term under the same names
    // gives the remembered result, while any added binding makes a new key, which is how
    // `Scope::fresh` brings new draws.
    const std::pair key(term, names.newest);
    const auto known = results.find(key);
    return known != results.end() ? known->second : results.emplace(key, draw()).first->second;
}

Value Value::pick() const {
    const auto choices = items(1, SIZE_MAX);
    return choices[toInt(once([&] { return names.shared->chance.range(0, static_cast<int>(choices.size())); }))];
}

// The term must not be null, so callers test for an absent value first. Plain numbers and "true"
// or "false", read as 1 or 0, need no remembering.
double Value::number() const {
    if (term->kind != Term::Kind::Scalar) fail("expected a number");
    if (const auto plain = plainNumber(term->text)) return *plain;
    if (term->text == "true" || term->text == "false") return term->text == "true";
    return once([&] { return calculated(term->text); });
}

double Value::calculated(std::string_view arithmetic) const {
    const Nesting nesting(*this);
    const auto lookup = [&](const std::string& name) {
        if (name.find('.') == name.npos) return named(name).number();
        // For "size.y" the axis is 'y' - 'x' = 1 and the name before the dot is "size", which must
        // then have at least two items.
        const int axis = name.back() - 'x';
        return named(name.substr(0, name.size() - 2)).items(axis + 1, SIZE_MAX)[axis].number();
    };
    constexpr int steps = 1 << 20;
    try {
        return evaluate(arithmetic, lookup, [&] { return names.shared->chance.range(0, steps) / double(steps); });
    } catch (const std::invalid_argument& fault) {
        // Adds the arithmetic and its place in the template to a message that knows neither.
        fail(fmt::format("in \"{}\": {}", arithmetic, fault.what()));
    }
}

int Value::count(int lowest) const {
    // Rounded before the comparison, so 0.5 passes as 1 where `lowest` is 1.
    const int value = toInt(std::round(number()));
    if (value < lowest) fail(fmt::format("expected at least {}", lowest));
    return value;
}

bool Value::flag(bool fallback) const {
    return *this ? number() != 0 : fallback;
}

Vector2 Value::pair() const {
    // A single number counts for both axes.
    if (!resolved().isList()) return Vector2(real());
    const auto axes = items(2, 2);
    return {axes[0].real(), axes[1].real()};
}

Vector3 Value::vector() const {
    if (!resolved().isList()) return Vector3(real());
    const auto axes = items(3, 3);
    return {axes[0].real(), axes[1].real(), axes[2].real()};
}

Vector3 Value::direction(Vector3 fallback) const {
    if (!*this) return fallback;
    Vector3 result;
    // `text` would fail on a list, so a list, or a "$name" that means one, gives an empty name
    // here. A bare word is not looked up yet, so "x" means the axis even where a parameter is
    // called x.
    const std::string name = follow(true).isList() ? "" : text();
    const std::size_t axis = std::string_view("xyz").find(name.substr(name.starts_with('-')));
    // The length check is needed because `find` also accepts "" and "xy" at position 0. For "-z"
    // the axis is 2 and the result (0, 0, -1).
    if (axis != name.npos && name.size() == 1u + name.starts_with('-'))
        result[static_cast<int>(axis)] = name.starts_with('-') ? -1 : 1;
    else if (resolved().isList())
        result = normalized(vector());
    else if (const Value meant = resolved(); meant.term != term)
        return meant.direction(fallback);
    if (result == Vector3()) fail("expected an axis or a direction");
    return result;
}

std::string Value::text() const {
    if (term->kind != Term::Kind::Scalar) fail("expected a single value");
    const Nesting nesting(*this);
    // `known` can ask about a name without failing, while `name` reports an unknown one. "{:g}"
    // keeps six significant digits and drops trailing zeros, so 0.50 is written as 0.5.
    return substitute(term->text,
                      {.known = [&](std::string_view name) { return names.find(name).term != nullptr; },
                       .name = [&](std::string_view name) { return named(name).text(); },
                       .formula = [&](std::string_view formula) { return fmt::format("{:g}", calculated(formula)); }});
}

nlohmann::json Value::toJson() const {
    if (!*this) return nullptr;
    const Nesting nesting(*this);
    if (isMap()) return mapToJson();
    if (isList()) {
        auto list = nlohmann::json::array();
        for (const Value& item : items()) list.push_back(item.toJson());
        return list;
    }
    const std::string_view written = term->text;
    // Made text has no source to take a type from, so whatever reads as a number becomes one.
    if (!term->source) return plainNumber(written) ? numberToJson(number()) : nlohmann::json(written);
    if (written.find('$') == written.npos) return term->source.toJson();
    if (isFormula(written)) return numberToJson(number());
    const std::string_view name = written.substr(1);
    // A lone "$name" keeps the type of what it names, be it a map, a list or a number. Mixed text
    // such as "$a-$b" becomes a string.
    const bool isOneName = written.starts_with('$') && nameLength(name) == name.size() && names.find(name).term;
    return isOneName ? names.find(name).toJson() : nlohmann::json(text());
}

nlohmann::json Value::mapToJson() const {
    auto map = nlohmann::json::object();
    // Bases go in first and in order, so later ones override earlier ones and the map's own keys
    // override them all.
    for (const Value& base : (*this)["<<"].items()) {
        if (!base.resolved().isMap()) base.fail("only keys and values can be merged in");
        map.merge_patch(base.resolved().toJson());
    }
    for (const auto& [key, value] : entries()) {
        if (key == "<<") continue;
        // Keys may contain "$name" too, and are read with the names and source of their value.
        auto& slot = map[value.withText(key).text()];
        // Maps merge key by key: a base with size {x: 1, y: 2} and an own size {y: 5} give {x: 1,
        // y: 5}. A new key is assigned instead, because `merge_patch` drops members that are null.
        if (slot.is_null())
            slot = value.toJson();
        else
            slot.merge_patch(value.toJson());
    }
    return map;
}

}  // namespace ironlane::bake
