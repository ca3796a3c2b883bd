/*
 * Collects the names that are made and the names that are needed in two ordered sets, and reports
 * the needed ones that have no maker. load() adds to what is there, so several saved catalogues
 * can be gathered into one before dangling() compares the sets.
 */
#include "bake/common/catalogue.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace ironlane::bake {

void Catalogue::provide(std::string_view kind, std::string_view name) {
    provided.emplace(kind, name);
}

void Catalogue::require(std::string_view kind, std::string_view name, std::string_view where) {
    // The place is part of the entry, so a name needed at two places gives two messages.
    required.emplace(Name(kind, name), where);
}

std::vector<std::string> Catalogue::dangling() const {
    std::vector<std::string> messages;
    for (const auto& [name, where] : required) {
        if (!provided.contains(name))
            messages.push_back(fmt::format("{}: no {} \"{}\"", where, name.first, name.second));
    }
    return messages;
}

void Catalogue::save(const std::string& file) const {
    std::ofstream out(file);
    // Throws at once if the file could not be opened.
    out.exceptions(std::ios::failbit);
    for (const auto& [kind, name] : provided) out << kind << '\t' << name << '\n';
    for (const auto& [name, where] : required) out << name.first << '\t' << name.second << '\t' << where << '\n';
}

void Catalogue::load(const std::string& file) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream columns(line);
        std::string kind, name, where;
        std::getline(columns, kind, '\t');
        std::getline(columns, name, '\t');
        // Three columns are a requirement, two a provided name.
        if (std::getline(columns, where)) {
            require(kind, name, where);
        } else {
            provide(kind, name);
        }
    }
}

}  // namespace ironlane::bake
