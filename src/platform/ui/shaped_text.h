#pragma once

#include <memory>
#include <vector>

#include "platform/ui/text_style.h"

struct _cairo;
struct _PangoLayout;

namespace ironlane::ui {

/// Text that has been broken into lines and shrunk to a box, in that box's coordinates.
class ShapedText {
public:
    /// Stands for a side of the box that sets no limit.
    static constexpr float unlimited = 1e5f;

    struct Picture {
        Rect rect;
        std::string url;
    };

    /// Equal requests share one result.
    static std::shared_ptr<const ShapedText> of(const std::string& text, const TextStyle& style, Vector2 box);

    ShapedText(const std::string& text, const TextStyle& style, Vector2 box, std::string key);

    std::string key;  ///< Equal for texts that look the same.
    Vector2 size;     ///< Of the block of lines.
    Rect ink;         ///< What `paint` may touch.
    float fontSize = 0;
    bool overflows = false;
    bool lacksGlyph = false;
    std::vector<Picture> pictures;

    void paint(_cairo* canvas) const;

private:
    void layOut(const std::string& text, bool breakWords);
    bool fits() const { return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f; }
    /// Narrows wrapped lines as far as their number stays the same, so that no lone word is left for the last.
    void balanceLines();
    void measure();
    void placeLines();
    float stroke() const { return style.stroke * fontSize / style.size; }
    float linePitch() const;

    TextStyle style;
    Vector2 box;
    std::shared_ptr<_PangoLayout> layout;
    std::vector<Vector2> baselines;                         ///< Where each line starts.
    std::vector<std::pair<int, std::string>> pictureMarks;  ///< Byte index and URL.
};

}  // namespace ironlane::ui
