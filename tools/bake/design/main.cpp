/*
 * Bakes the tables and texts of the content into one binary file. Sources are expanded into rows,
 * sorted by table and id, encoded in the table order of ConfigsManager, and then loaded back to be
 * checked. The rows are kept until then, since a fault found in the bytes is traced through its
 * table and id to the line that the row came from. Writing comes last, so a fault leaves the
 * earlier file in place.
 */
#include <fmt/core.h>

#include "bake/common/step.h"
#include "bake/design/row_writer.h"
#include "data/config/design_check.h"

namespace ironlane::bake {
namespace {

/// Rows by table and id.
using Rows = std::map<std::string, std::map<int, RowSource>>;

// Language codes in the sources and the columns they fill. Another entry here also raises the
// number of keys that textRow() demands.
constexpr std::pair<const char*, const char*> languages[]{
    {"en", "english"}, {"zh", "chinese"},    {"tw", "chinese_tw"}, {"ar", "arabic"}, {"fr", "french"},
    {"es", "spanish"}, {"pt", "Portuguese"}, {"ja", "japanese"},   {"ko", "korean"}};

void add(Rows& rows, const std::string& table, const RowSource& row) {
    // emplace() keeps the first row of an id, so the fault can name both places.
    const auto [other, added] = rows[table].emplace(row.id(), row);
    if (!added) row.origin.fail(fmt::format("id {} is also used at {}", row.id(), other->second.origin.where()));
}

/// A text's `key` names it for code, and is not baked.
RowSource textRow(const std::string& id, const Source& text) {
    // Together with at() below, which demands each language, the count rules out any other key. An
    // unquoted comma in {en: Yes, sir, ...} adds a key "sir" and is caught here.
    if (text.entries().size() != std::size(languages) + (text["key"] ? 1 : 0))
        text.fail(
            "needs en, zh, tw, ar, fr, es, pt, ja and ko, an optional key, and no more; quote texts that hold commas");
    // The id is a key, plain text without a place of its own, so it is parsed into a value that
    // reports the place of the text.
    RowSource row{text, {{"id", Source::parse(id, text.where())}}};
    row.verbatim = true;
    for (const auto& [code, column] : languages) {
        const Source translation = row.values[column] = text.at(code);
        for (const char* placeholder : {"{0}", "{1}", "{2}"}) {
            const auto has = [&](const Source& source) { return source.text().find(placeholder) != std::string::npos; };
            if (has(translation) != has(text["en"]))
                translation.fail(fmt::format("{} and en differ in {}", code, placeholder));
        }
    }
    return row;
}

Rows gatherRows(Step& step) {
    Rows rows;
    // Makes an entry even for a table without rows; the check of table names below and at() in
    // encode() rely on it.
    ConfigsManager().eachTable([&]<class Row>(Table<Row>&, int) { rows[Row::tableName]; });
    for (const Source& file : step.sources("tables")) {
        for (const auto& [set, table] : file.entries()) {
            // "ShopSet" is looked up as "Shop", and a key without that ending as "".
            const std::string name = set.ends_with("Set") ? set.substr(0, set.size() - 3) : "";
            if (!rows.contains(name)) table.fail(fmt::format("there is no table \"{}\"", set));
            for (RowSource row : expandRows(table)) {
                // A tuning row's names are for code only.
                if (name == AnythingItem::tableName) row.values.erase("name");
                add(rows, name, row);
            }
        }
    }
    for (const Source& file : step.sources("texts")) {
        for (const auto& [id, text] : file.entries()) {
            add(rows, LanguageItem::tableName, textRow(id, text));
            step.catalogue.provide("text", id);
        }
    }
    return rows;
}

std::string encode(const Rows& rows, Catalogue& catalogue) {
    std::string file;
    ConfigsManager().eachTable([&]<class Row>(Table<Row>&, int tag) {
        const auto& table = rows.at(Row::tableName);
        std::string body;
        // Rows come out by ascending id, whatever their order in the sources. The body is built
        // first because its size goes before it.
        for (const auto& [id, row] : table) RowWriter(row, body, catalogue).template writeRow<Row>();
        for (const std::size_t number : {std::size_t(tag), body.size(), table.size()}) appendNumber(file, number);
        file += body;
    });
    return file;
}

/// Reads the file back as the game will, and points to the source of each fault.
void check(const std::string& file, const Rows& rows, const Step& step) {
    ConfigsManager tables;
    tables.loadAll(file);
    std::string report;
    for (const DesignFault& fault : findDesignFaults(tables)) {
        const auto& table = rows.at(fault.table);
        // A fault without a row is put at the table's first row, and at the tables folder if no
        // row is found.
        const auto row = fault.rowId ? table.find(*fault.rowId) : table.begin();
        report += fmt::format("{}: {}\n", row == table.end() ? step.contentDir + "/tables" : row->second.origin.where(),
                              fault.describe());
    }
    if (!report.empty()) throw Error(report);
}

void bakeDesign(Step& step) {
    const Rows rows = gatherRows(step);
    const std::string file = encode(rows, step.catalogue);
    check(file, rows, step);
    step.write("design.bytes", file);
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeDesign);
}
