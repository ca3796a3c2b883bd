#pragma once

#include <deque>
#include <optional>

#include "bake/templates/library.h"
#include "platform/math/random.h"
#include "platform/math/vector.h"

namespace ironlane::bake {

class Value;
struct Binding;
struct Evaluation;

/// The names that can be seen at one place of a template. Cheap to copy, and valid as long as its `Evaluation`.
class Scope {
public:
    explicit Scope(Evaluation& evaluation) : shared(&evaluation) {}

    Scope with(std::string name, const Value& value) const;
    Scope with(std::string name, std::string text) const;
    Scope with(std::string name, int number) const { return with(std::move(name), std::to_string(number)); }
    /// The same names, but chance is drawn anew.
    Scope fresh() const { return with("", 0); }

    /// A parameter, else a shared value, else an absent one.
    Value find(std::string_view name) const;
    Evaluation& evaluation() const { return *shared; }

private:
    friend class Value;

    Evaluation* shared;
    const Binding* newest = nullptr;
};

/// A term and the names that it sees. Reading it as the wrong thing throws an `Error`.
class Value {
public:
    /// A null `term` makes an absent value.
    Value(const Term* term, Scope scope) : term(term), names(scope) {}

    explicit operator bool() const { return term && term->kind != Term::Kind::Empty; }
    bool isMap() const { return term && term->kind == Term::Kind::Map; }
    bool isList() const { return term && term->kind == Term::Kind::List; }
    Scope scope() const { return names; }
    Value seenFrom(Scope scope) const { return {term, scope}; }

    /// As if that had been written in its place.
    Value withText(std::string text) const;

    /// What the value stands for when it is only a name, with or without "$"; otherwise the value itself.
    Value resolved() const { return follow(false); }

    /// The value of a key as written, which may be absent.
    Value operator[](std::string_view key) const;
    /// A list's items. An absent value has none, and anything else is its own only item.
    std::vector<Value> items() const;
    /// The items of a list that must have `fewest` to `most` of them.
    std::vector<Value> items(std::size_t fewest, std::size_t most) const;
    std::vector<std::pair<std::string, Value>> entries() const;
    /// One of the items, by chance.
    Value pick() const;

    double number() const;
    float real() const { return static_cast<float>(number()); }
    float real(float fallback) const { return *this ? real() : fallback; }
    /// A whole number from `lowest` up.
    int count(int lowest) const;
    bool flag(bool fallback) const;
    Vector2 pair() const;
    Vector2 pair(Vector2 fallback) const { return *this ? pair() : fallback; }
    Vector3 vector() const;
    Vector3 vector(Vector3 fallback) const { return *this ? vector() : fallback; }
    /// "x", "-z" and the like, or a vector, as a direction.
    Vector3 direction(Vector3 fallback) const;
    /// With every "$name" and "$(arithmetic)" replaced.
    std::string text() const;
    nlohmann::json toJson() const;

    std::string where() const { return term->source.where(); }
    [[noreturn]] void fail(std::string_view message) const { term->source.fail(message); }

private:
    Value follow(bool needsDollar) const;
    double calculated(std::string_view arithmetic) const;
    Value named(std::string_view name) const;
    nlohmann::json mapToJson() const;
    /// Remembers a result, so that a name that involves chance means the same wherever it is used.
    template <class Draw>
    double once(Draw draw) const;

    const Term* term;
    Scope names;
};

struct Binding {
    std::string name;
    Value value;
    const Binding* older;
};

/// What the scopes of one template share.
struct Evaluation {
    const Library& library;
    RandomGenerator chance;
    std::deque<Binding> bindings;
    std::deque<Term> madeTerms;
    std::map<std::pair<const Term*, const Binding*>, double> results;
    int depth = 0;
};

/// Held while a definition is worked out, to report one that leads back to itself.
class Nesting {
public:
    explicit Nesting(const Value& definition);
    Nesting(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    int& depth;
};

}  // namespace ironlane::bake
