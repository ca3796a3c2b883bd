/*
 * Reads an SVG sheet with GLib's markup parser into a flat list of elements, and takes from it the
 * pictures, the ids that are defined and the ids that are referred to. Sheet::load then cuts the
 * content of the root element out of the raw text, so the body keeps its exact form. checkIds
 * takes all sheets at once, because a reference may lead to another sheet. Bad input ends in an
 * Error that names the place.
 */
#include "bake/pictures/sheet.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <glib.h>

#include "bake/common/step.h"

namespace ironlane::bake {
namespace {

// A start tag with its attributes. Nesting and text are not kept, since pictures and ids can be
// read without them.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string where;

    [[noreturn]] void fail(std::string_view message) const { throw Error(fmt::format("{}: {}", where, message)); }

    // An absent attribute and an empty one give the same result here; list tells them apart.
    std::string text(const std::string& key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::string() : found->second;
    }

    /// Exactly `count` whole numbers, or none when the attribute is absent.
    std::vector<int> integers(const std::string& key, std::size_t count) const {
        const std::string needed = fmt::format("{} needs {} whole numbers", key, count);
        std::vector<int> values = list(key, needed);
        // An empty list can only mean an absent attribute, because list fails on one that is
        // present but has no numbers.
        if (!values.empty() && values.size() != count) fail(needed);
        return values;
    }

    /// Whole numbers above 0, or none when the attribute is absent.
    std::vector<int> sizes(const std::string& key) const {
        const std::string needed = fmt::format("{} needs sizes in whole pixels", key);
        std::vector<int> values = list(key, needed);
        if (std::ranges::any_of(values, [](int value) { return value <= 0; })) fail(needed);
        return values;
    }

private:
    /// The whole numbers of an attribute that is present; fails with `needed` on anything else in it.
    std::vector<int> list(const std::string& key, const std::string& needed) const {
        if (!attributes.contains(key)) return {};
        std::istringstream stream(text(key));
        // Reading stops at the first thing that is not a whole number, and then the end of the
        // text is not reached. So "4 8" passes, while "4 8px" and "4,8" fail.
        std::vector<int> values{std::istream_iterator<int>(stream), {}};
        if (!stream.eof() || values.empty()) fail(needed);
        return values;
    }
};

std::vector<Element> parseElements(const std::string& text, const std::string& file) {
    struct Collector {
        std::string file;
        std::vector<Element> elements;
    } collector{file, {}};

    // Callbacks left null are skipped by GLib, so end tags, text and comments pass unnoticed.
    GMarkupParser parser{};
    // The lambda captures nothing, as a C callback requires; the collector arrives through `data`.
    parser.start_element = [](GMarkupParseContext* context, const char* tag, const char** keys, const char** values,
                              void* data, GError**) {
        auto& into = *static_cast<Collector*>(data);
        int line = 0;
        g_markup_parse_context_get_position(context, &line, nullptr);
        Element& element = into.elements.emplace_back(Element{tag, {}, fmt::format("{}:{}", into.file, line)});
        // Keys and values are parallel arrays that end with a null. Their strings belong to GLib,
        // so they are copied.
        for (; *keys; ++keys, ++values) element.attributes[*keys] = *values;
    };
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &collector, nullptr), g_markup_parse_context_free);
    g_autoptr(GError) error = nullptr;
    // Parsing alone accepts a text that breaks off; it is end_parse that reports an element left
    // open.
    if (!g_markup_parse_context_parse(context.get(), text.data(), static_cast<gssize>(text.size()), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        throw Error(fmt::format("{}: {}", file, error->message));
    }
    return collector.elements;
}

Picture readPicture(const Element& symbol) {
    static const std::set<std::string> known{"id",         "viewBox",      "data-size",
                                             "data-slice", "data-texture", "data-icon-sizes"};
    // Being strict here catches a misspelt attribute, which would otherwise quietly have no
    // effect.
    for (const auto& [key, value] : symbol.attributes) {
        if (!known.contains(key)) symbol.fail(fmt::format("unknown attribute \"{}\"", key));
    }
    const auto box = symbol.integers("viewBox", 4);
    if (symbol.text("id").empty() || box.empty()) symbol.fail("a picture needs an id and a viewBox");
    auto size = symbol.integers("data-size", 2);
    // A viewBox is x, y, width and height, so by default one unit becomes one pixel: "0 0 64 32"
    // gives 64 by 32.
    if (size.empty()) size = {box[2], box[3]};
    const auto slice = symbol.integers("data-slice", 4);
    // The insets are left, top, right and bottom, so opposite sides are added. At a width of 64,
    // insets of 32 and 32 fail, while 31 and 32 leave one pixel to stretch.
    if (!slice.empty() && (slice[0] + slice[2] >= size[0] || slice[1] + slice[3] >= size[1])) {
        symbol.fail("the slice insets leave no middle");
    }
    // Filled by position, so this order must follow the fields of Picture.
    return {symbol.text("id"),
            symbol.where,
            size[0],
            size[1],
            slice,
            symbol.text("data-texture"),
            symbol.sizes("data-icon-sizes")};
}

/// The id in "#id" (a link) or "url(#id)" (a paint, clip or filter), else empty.
std::string referredId(const std::string& key, const std::string& value) {
    if (key == "href" && value.starts_with('#')) return value.substr(1);
    constexpr std::string_view opening = "url(#";
    // In "url(#glow)" the id starts at 5 and the bracket is at 9, which leaves 4 letters: "glow".
    // Only a value that begins with the opening counts.
    if (value.starts_with(opening)) return value.substr(opening.size(), value.find(')') - opening.size());
    return {};
}

}  // namespace

Sheet Sheet::load(const std::string& file) {
    const std::string text = readFile(file);
    Sheet sheet;
    for (const Element& element : parseElements(text, file)) {
        // A symbol is both a picture and a definition, so its id is also recorded below and takes
        // part in the check for duplicates.
        if (element.tag == "symbol") sheet.pictures.push_back(readPicture(element));
        for (const auto& [key, value] : element.attributes) {
            if (key == "id") sheet.definitions.push_back({value, element.where});
            if (auto id = referredId(key, value); !id.empty()) sheet.references.push_back({id, element.where});
        }
    }
    // Without "<svg" the inner search gives npos, and searching from there gives npos again, so
    // one test covers both a missing tag and an unfinished one.
    const auto opening = text.find('>', text.find("<svg")), closing = text.rfind("</svg>");
    if (opening == std::string::npos || closing == std::string::npos) throw Error(file + ":1: no <svg> element");
    sheet.body = text.substr(opening + 1, closing - opening - 1);
    return sheet;
}

void checkIds(const std::vector<Sheet>& sheets) {
    std::map<std::string, std::string> places;
    for (const Sheet& sheet : sheets) {
        for (const auto& [id, where] : sheet.definitions) {
            // On a duplicate, `first` points at the earlier entry, so the message can name both
            // places.
            const auto [first, isNew] = places.emplace(id, where);
            if (!isNew) throw Error(fmt::format("{}: \"{}\" is already defined at {}", where, id, first->second));
        }
    }
    // A second pass, because a reference may come before its definition or in an earlier sheet.
    for (const Sheet& sheet : sheets) {
        for (const auto& [id, where] : sheet.references) {
            if (!places.contains(id)) throw Error(fmt::format("{}: nothing is named \"{}\"", where, id));
        }
    }
}

}  // namespace ironlane::bake
