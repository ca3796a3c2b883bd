/*
 * Turns HTML into plain text in one pass that eats the input from the front. Text goes letter by
 * letter to one of two writers, for the title or the body, while tags only switch the writer, skip
 * content or set the gap before the next letter.
 */
#include "platform/sdk/page_text.h"

#include <algorithm>
#include <cctype>

namespace ironlane {
namespace {

constexpr std::string_view blockTags[]{"p", "div", "br", "li", "tr", "h1", "h2", "h3", "h4", "section"};
constexpr std::pair<std::string_view, char> entities[]{{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                       {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

/// Joins words by single spaces and paragraphs by empty lines.
struct Writer {
    void add(char letter) {
        if (std::isspace(static_cast<unsigned char>(letter))) {
            // A paragraph gap that is already waiting wins over a space.
            if (gap.empty()) gap = " ";
            return;
        }
        // The gap is written only between letters, so the text neither starts nor ends with white
        // space.
        if (!text.empty()) text += gap;
        gap = {};
        text += letter;
    }

    std::string text;
    std::string_view gap;  ///< What goes before the next letter.
};

char takeLetter(std::string_view& html) {
    // An unknown entity passes through as it stands, beginning with its ampersand.
    const auto entity =
        std::ranges::find_if(entities, [&](const auto& known) { return html.starts_with(known.first); });
    const bool escaped = entity != std::end(entities);
    const char letter = escaped ? entity->second : html.front();
    html.remove_prefix(escaped ? entity->first.size() : 1);
    return letter;
}

// Without the end mark the rest of the page is dropped, which also lets the caller's loop finish.
void skipPast(std::string_view& html, std::string_view end) {
    const std::size_t found = html.find(end);
    html.remove_prefix(found == html.npos ? html.size() : found + end.size());
}

/// The name in lower case, with the slash of an end tag.
std::string takeTag(std::string_view& html) {
    // The search starts at 2 to pass over the slash of an end tag: "</p>" gives "/p", and "<br/>"
    // gives "br".
    std::string name(html.substr(1, html.find_first_of(" \t\r\n/>", 2) - 1));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A comment may hold ">" itself, so it ends at its own mark.
    skipPast(html, name.starts_with("!--") ? "-->" : ">");
    return name;
}

}  // namespace

PageText PageText::fromHtml(std::string_view html) {
    Writer title, body;
    bool inTitle = false;
    while (!html.empty()) {
        if (html.front() != '<') {
            (inTitle ? title : body).add(takeLetter(html));
            continue;
        }
        const std::string tag = takeTag(html);
        inTitle = tag == "title";
        if (tag == "script" || tag == "style") skipPast(html, "</" + tag + '>');
        // Start and end tags both set the gap rather than add to it, so "</p><p>" still makes one
        // empty line.
        if (std::ranges::count(blockTags, tag.substr(tag.starts_with('/') ? 1 : 0)) > 0) body.gap = "\n\n";
    }
    return {title.text, body.text};
}

}  // namespace ironlane
