#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/common/source.h"

namespace ironlane::bake {

/// A source value as a plain tree, which is quick to walk however often an assembly is used.
struct Term {
    enum class Kind { Empty, Scalar, List, Map };

    Term() = default;
    explicit Term(const Source& source);

    Source source;
    Kind kind = Kind::Empty;
    std::string text;               ///< Of a scalar.
    std::vector<Term> children;     ///< A list's items or a map's values.
    std::vector<std::string> keys;  ///< A map's keys, one for each child.
};

/// Everything that the template sources define, by name.
struct Library {
    using Section = std::map<std::string, Term, std::less<>>;

    /// Adds a file's definitions. A name may be defined only once in each section.
    void add(const Source& file);

    Section palette;
    Section values;
    Section assemblies;
    Section templates;
};

/// Null when the section lacks that name.
const Term* findTerm(const Library::Section& section, std::string_view name);

}  // namespace ironlane::bake
