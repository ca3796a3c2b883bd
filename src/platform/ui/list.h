#pragma once

#include <map>

#include "platform/ui/panel.h"

namespace ironlane::ui {

/// A flow of cells that are taken from a pool and given back to it. A pooled cell keeps its state and its handlers, so
/// bind clicks with `onClick.set`.
class List final : public Panel {
public:
    /// Takes an item's index and the cell that is to show it.
    using Renderer = Handler<int, Panel&>;

    List();

    /// The URL of the component that cells are made of.
    void setCellUrl(std::string url) { cellUrl = std::move(url); }
    /// Adds a cell at the end: of the list's own component, or of the one with that URL.
    Panel& addCell(const std::string& url = {});
    /// Null when out of range. In a virtual list this counts only the cells in view.
    Panel* cell(int index) const { return childAt<Panel>(index); }
    /// Gives every cell back to the pool.
    void clearCells();
    /// From now on is as long as its cells.
    void fitToCells();
    float lineGap() const { return flow().gap.y; }

    /// Selects that cell, where cells are buttons, and no other; -1 for none. A click on a cell selects it too.
    void setSelectedIndex(int index);
    int selectedIndex() const { return selection ? indexOf(*selection) : -1; }

    /// Turns a scrolling column or row into `count` items of which only those in view have cells, each rendered as it
    /// comes into view. `lengthOf` gives an item's height or width where that isn't the cell component's.
    void setVirtual(int count, Renderer renderer, const std::function<float(int)>& lengthOf = {});
    int itemCount() const;
    /// Brings an item into view; with `toStart`, to the start of the view as far as the list reaches.
    void scrollToItem(int index, bool animate = false, bool toStart = false);

    /// Cells are the game's to fill.
    void translate(const std::string&) override {}

private:
    struct Span {
        float start = 0;
        float length = 0;
    };

    void tearDown() override;
    void arrange() override;
    void onResized() override;
    void onTapped() override;
    int mainAxis() const { return flow().kind == Flow::Kind::Row ? 0 : 1; }

    void recycle(Widget& cell);
    void refreshVirtual();

    std::string cellUrl;
    std::map<ObjectId, std::string> origins;  ///< The URL of every cell that this list has made.
    std::vector<Ref<Panel>> pool;
    Ref<Widget> selection;

    Renderer render;
    std::vector<Span> spans;           ///< Of every virtual item.
    std::map<int, Ref<Panel>> inView;  ///< By item index.
    bool isVirtual = false;
    bool refreshing = false;  ///< A renderer is at work.
};

}  // namespace ironlane::ui
