#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ironlane::bake {

/// The names that a bake step makes and those it expects of other steps, by kind ("template", "image", "text", ...).
/// A node or clip is named by its template's path, a colon and its own name.
class Catalogue {
public:
    void provide(std::string_view kind, std::string_view name);
    /// `where` is "file:line".
    void require(std::string_view kind, std::string_view name, std::string_view where);

    /// One message for each required name that nobody provides.
    std::vector<std::string> dangling() const;

    void save(const std::string& file) const;
    /// Adds the entries of a saved catalogue.
    void load(const std::string& file);

private:
    using Name = std::pair<std::string, std::string>;  ///< Kind and name.

    std::set<Name> provided;
    std::set<std::pair<Name, std::string>> required;
};

}  // namespace ironlane::bake
