/*
 * Lays out text with Pango to fit a box, and paints it with Cairo. A lookup by text, style, box
 * and language settings returns a cached result or builds one. Building shrinks the font until the
 * text fits, breaks words as a last resort, evens out centred lines, and then fixes the baselines,
 * the ink bounds and the places of pictures. Painting only reads what was fixed, so a finished
 * text can be shared. Offsets into the text are in bytes throughout, and lengths are turned to and
 * from Pango's units at each call.
 */
#include "platform/ui/shaped_text.h"

#include <unordered_map>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <pango/pangocairo.h>

#include "platform/scene/globals.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/settings.h"

namespace ironlane::ui {
namespace {

constexpr float shrinkStep = 0.93f;
constexpr float smallestShare = 0.4f;  ///< Of the style's size.
constexpr float smallestSize = 12;
constexpr float baselineDrop = 0.85f;  ///< From the top of a line, in font sizes: puts capitals in its middle.
constexpr std::size_t cacheLimit = 2000;
constexpr std::string_view rightToLeftMark = "\u200F";

struct Shaper {
    Shaper() : context(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref) {
        // Unhinted outlines measure the same at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        // Rounded positions would make the width depend on the scale again.
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    std::shared_ptr<PangoContext> context;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> cache;
};

int toPango(float units) {
    // Pango counts in 1024ths of a unit: 12.5 becomes 12800.
    return static_cast<int>(units * PANGO_SCALE);
}

float fromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

std::string fontFamilies(const std::string& text) {
    // The display font draws brackets the wrong way round in right-to-left text.
    if (text.starts_with(rightToLeftMark)) return "Noto Sans Arabic,Noto Sans";
    const std::string& locale = settings().locale;
    // The same Chinese character is drawn differently by region, so the font must follow the
    // locale. Any locale not named here gets SC.
    const char* region = locale == "ja" ? "JP" : locale == "ko" ? "KR" : locale == "zh-tw" ? "TC" : "SC";
    return fmt::format("{},Noto Sans,Noto Sans Arabic,Noto Sans CJK {}", settings().fontFamily, region);
}

bool hasArabic(const std::string& text) {
    // Needs valid UTF-8, which `of` sees to before it builds a text.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_ARABIC) return true;
    }
    return false;
}

std::string validUtf8(const std::string& text) {
    // Bad bytes are replaced, since stepping by characters could otherwise run past the end of the
    // string. The result is a new allocation that GLib must free.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
    return valid.get();
}

PangoAttribute* attributeOf(const RichText::Span& span, float shrink) {
    if (span.tag == "u") return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    // Follows the shrinking of the whole text: a size of 40 in a text shrunk to half becomes 20.
    // An argument that is no number reads as 0 and is raised to 1.
    if (span.tag == "size")
        return pango_attr_size_new_absolute(
            toPango(clamp(std::strtof(span.argument.c_str(), nullptr), 1, 200) * shrink));
    // The parser lets through only three plain tags, so this one is a colour. One that can't be
    // read turns white. Pango takes 16 bits a channel and no alpha here.
    const Color color = parseColor(span.argument).value_or(Colors::white) * 65535.0f;
    return pango_attr_foreground_new(static_cast<guint16>(color.r), static_cast<guint16>(color.g),
                                     static_cast<guint16>(color.b));
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    // The list takes over the attribute, so it isn't freed here.
    pango_attr_list_insert(list, attribute);
}

/// Pango would break Korean between any two syllables, where a reader expects whole words.
void keepWordsWhole(PangoAttrList* list, const std::string& text) {
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // For "ab cd" the ranges are 0 to 2 and 3 to 5. The space lies outside both, so a line may
        // still break there.
        end = std::min(text.find_first_of(" \n", start), text.size());
        addAttribute(list, pango_attr_allow_breaks_new(false), start, end);
    }
}

float alignShare(Align align) {
    // The share of the spare width that goes to the left of a line: 0, a half or 1. Left and Right
    // are fixed, while the other two sides swap in right-to-left languages.
    if (align == Align::Centre) return 0.5f;
    if (align == Align::Left || align == Align::Right) return align == Align::Right;
    return (align == Align::End) != settings().rightToLeft;
}

void setSource(cairo_t* canvas, Color color) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
}

}  // namespace

std::shared_ptr<const ShapedText> ShapedText::of(const std::string& text, const TextStyle& style, Vector2 box) {
    // Numbers and colours enter the key as raw bytes of fixed length, so neighbours can't run
    // together. The three flags add up to a distinct number for each mix: bold and rich give 5.
    const float numbers[] = {box.x,
                             box.y,
                             style.size,
                             style.stroke,
                             alignShare(style.align),
                             style.verticalAlign,
                             static_cast<float>(style.bold + 2 * style.wrap + 4 * style.rich),
                             static_cast<float>(style.pictures.size())};
    const Color colors[] = {style.color, style.strokeColor};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof(numbers));
    key.append(reinterpret_cast<const char*>(colors), sizeof(colors));
    key += settings().locale + settings().fontFamily + '\n' + text;

    auto& cache = global<Shaper>().cache;
    // Must come before the reference into the map is taken below. Texts still held elsewhere live
    // on through their shared pointers.
    if (cache.size() > cacheLimit) cache.clear();
    auto& shaped = cache[key];
    // The map has its own copy of the key by now, so this one can be moved away.
    if (!shaped) shaped = std::make_shared<ShapedText>(validUtf8(text), style, box, std::move(key));
    return shaped;
}

ShapedText::ShapedText(const std::string& text, const TextStyle& style, Vector2 box, std::string key)
    : key(std::move(key)), fontSize(std::min(style.size, box.y)), style(style), box(box),
      layout(pango_layout_new(global<Shaper>().context.get()), g_object_unref) {
    // Bare numbers such as "+5" or "3/10" keep their order in every language.
    const std::string directed = settings().rightToLeft && hasArabic(text) ? std::string(rightToLeftMark) + text : text;
    // A style of 40 may shrink to 16, its smallest share; one of 20 stops at 12; one of 10 is
    // below that already and doesn't shrink.
    const float smallest = std::min(style.size, std::max(smallestSize, style.size * smallestShare));
    // The size starts no higher than the box, but a very low box must not push it under the
    // smallest.
    fontSize = std::max(fontSize, smallest);
    // A size of 40 goes to 37.2, then about 34.6, and so on. The last step lands exactly on the
    // smallest size, which ends the loop.
    for (layOut(directed, false); !fits() && fontSize > smallest; layOut(directed, false))
        fontSize = std::max(smallest, fontSize * shrinkStep);
    // Words are broken only when even the smallest size doesn't fit.
    if (!fits()) layOut(directed, true);
    overflows = !fits();
    // Only for text that fits, as balancing keeps the number of lines and so can't cure an
    // overflow.
    if (!overflows && style.wrap && style.align == Align::Centre && box.x < unlimited) balanceLines();
    lacksGlyph = pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
    // Comes last, since the baselines must match the final lines.
    placeLines();
}

float ShapedText::linePitch() const {
    return fontSize * (settings().rightToLeft ? 1.4f : 1.22f);
}

void ShapedText::layOut(const std::string& text, bool breakWords) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, fontFamilies(text).c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, toPango(fontSize));
    pango_layout_set_font_description(layout.get(), font);
    // The layout has made its own copy.
    pango_font_description_free(font);

    const RichText rich = style.rich ? RichText::parse(text) : RichText{text};
    PangoAttrList* attributes = pango_attr_list_new();
    addAttribute(attributes, pango_attr_language_new(pango_language_from_string(settings().locale.c_str())), 0,
                 rich.plain.size());
    for (const auto& span : rich.spans)
        addAttribute(attributes, attributeOf(span, fontSize / style.size), span.start, span.end);
    // Left out on the last try, where these attributes would forbid the very breaks it needs.
    if (settings().locale == "ko" && !breakWords) keepWordsWhole(attributes, rich.plain);
    // Runs once for each size tried, so the marks of the earlier try must go.
    pictureMarks.clear();
    for (const char *start = rich.plain.c_str(), *at = start; *at; at = g_utf8_next_char(at)) {
        const auto picture = style.pictures.find(g_utf8_get_char(at));
        if (picture == style.pictures.end()) continue;
        // Reserves a square in the line for the picture. Y grows downward from the baseline: at
        // size 20 it reaches 17 above and 3 below.
        const PangoRectangle room{0, -toPango(fontSize * baselineDrop), toPango(fontSize), toPango(fontSize)};
        addAttribute(attributes, pango_attr_shape_new(&room, &room), at - start, g_utf8_next_char(at) - start);
        pictureMarks.emplace_back(at - start, picture->second);
    }
    pango_layout_set_text(layout.get(), rich.plain.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
    pango_layout_set_wrap(layout.get(), breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // A width of -1 turns wrapping off.
    pango_layout_set_width(layout.get(), style.wrap && box.x < unlimited ? toPango(box.x) : -1);
    measure();
}

void ShapedText::balanceLines() {
    const int lines = pango_layout_get_line_count(layout.get());
    if (lines == 1) return;
    // Looks by halving for the narrowest width that doesn't add a line, so the last line isn't
    // left short. With size 20, a text 200 wide and a box of 300, it starts between 100 and 300,
    // and stops after five tries with the two 6.25 apart.
    float tooNarrow = size.x / 2, wideEnough = box.x;
    while (wideEnough - tooNarrow > fontSize / 2) {
        const float width = (tooNarrow + wideEnough) / 2;
        pango_layout_set_width(layout.get(), toPango(width));
        (pango_layout_get_line_count(layout.get()) > lines ? tooNarrow : wideEnough) = width;
    }
    // The last width tried may have been too narrow, so the good one is set again.
    pango_layout_set_width(layout.get(), toPango(wideEnough));
    measure();
}

void ShapedText::measure() {
    // Starts one pitch short, so the first line counts as the font size and each further one as a
    // pitch: two lines at size 20 are 44.4 high, or 48 right-to-left.
    size = {0, fontSize - linePitch()};
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &logical);
        size = {std::max(size.x, fromPango(logical.width)), size.y + linePitch()};
    }
}

void ShapedText::placeLines() {
    // Along an unlimited side the text is its own room, so alignment moves nothing there.
    const Vector2 room(box.x < unlimited ? box.x : size.x, box.y < unlimited ? box.y : size.y);
    // In a box 100 high, two lines of 44.4 at size 20, aligned at 0.5, leave 27.8 above them; the
    // first baseline is then at 44.8.
    float baseline = (room.y - size.y) * style.verticalAlign + fontSize * baselineDrop;
    Vector2 low(unlimited), high(-unlimited);
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        PangoRectangle inked, logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), &inked, &logical);
        const Vector2 start((room.x - fromPango(logical.width)) * alignShare(style.align), baseline);
        const Vector2 corner = start + Vector2(fromPango(inked.x), fromPango(inked.y));
        low = min(low, corner);
        high = max(high, corner + Vector2(fromPango(inked.width), fromPango(inked.height)));
        baselines.push_back(start);
        baseline += linePitch();
    }
    // The outline reaches one stroke beyond the letters and sits 0.3 of a stroke lower, which 1.6
    // strokes cover. The 2 leaves room for soft edges.
    const float margin = stroke() * 1.6f + 2;
    ink = {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin};

    for (const auto& [index, url] : pictureMarks) {
        int line = 0, leading = 0, trailing = 0;
        pango_layout_index_to_line_x(layout.get(), index, false, &line, &leading);
        pango_layout_index_to_line_x(layout.get(), index, true, &line, &trailing);
        // In right-to-left text the trailing edge is the left one, so the smaller of the two is
        // the picture's left side.
        const Vector2 corner =
            baselines[line] + Vector2(fromPango(std::min(leading, trailing)), -fontSize * baselineDrop);
        pictures.push_back({{corner.x, corner.y, fontSize, fontSize}, url});
    }
}

void ShapedText::paint(cairo_t* canvas) const {
    // Lines are drawn one by one at the stored baselines, because Pango's own drawing of a layout
    // would use its own line spacing.
    const auto eachLine = [&](float drop, void (*draw)(cairo_t*, PangoLayoutLine*)) {
        for (int line = 0; line < std::ssize(baselines); ++line) {
            cairo_move_to(canvas, baselines[line].x, baselines[line].y + drop);
            draw(canvas, pango_layout_get_line_readonly(layout.get(), line));
        }
    };
    // Comes before the fill, which then covers the half of the outline that lies inside the
    // letters. That is why the line is twice as wide as the stroke: 3 gives a line of 6, with 3
    // showing outside.
    if (stroke() > 0) {
        // The outline sits a little low, which reads as thickness.
        eachLine(stroke() * 0.3f, pango_cairo_layout_line_path);
        setSource(canvas, style.strokeColor);
        cairo_set_line_width(canvas, 2 * stroke());
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_tolerance(canvas, 0.25);
        // The paths of all lines are stroked at once, so a translucent outline isn't darker where
        // lines overlap.
        cairo_stroke(canvas);
    }
    setSource(canvas, style.color);
    eachLine(0, pango_cairo_show_layout_line);
}

}  // namespace ironlane::ui
