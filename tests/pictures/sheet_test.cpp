/*
 * Loads small SVG sheets from text and checks the pictures read from them and the faults reported.
 * Sheet::load reads one file, while checkIds looks at several sheets together, since a name may be
 * used in one and defined in another.
 */
#include "bake/pictures/sheet.h"

#include "bake/common/step.h"
#include "support/engine_test.h"

namespace ironlane::bake {
namespace {

class PictureSheets : public EngineTest {
protected:
    /// A sheet whose second line is `body`.
    Sheet sheet(const std::string& name, const std::string& body) const {
        const std::string file = dataDir + "/" + name;
        writeFile(file, "<svg>\n" + body + "\n</svg>");
        return Sheet::load(file);
    }
};

TEST_F(PictureSheets, APictureMayUseThePartsOfAnotherSheet) {
    const Sheet pictures =
        sheet("a.svg", R"(<symbol id="key" viewBox="-8 -8 16 20" data-slice="1 2 3 4"><use href="#dot"/></symbol>)");
    // "dot" is defined in b.svg alone, so checking a.svg without it would leave the reference
    // unresolved.
    EXPECT_NO_THROW(checkIds({pictures, sheet("b.svg", R"(<defs><circle id="dot"/></defs>)")}));
    ASSERT_EQ(pictures.pictures.size(), 1u);
    // The viewBox gives x, y, width and height, so 20 is its last number.
    EXPECT_EQ(pictures.pictures[0].height, 20);
    EXPECT_THAT(pictures.pictures[0].slice, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(pictures.pictures[0].iconSizes.empty());
}

TEST_F(PictureSheets, TheDesktopIconListsItsSizes) {
    const Sheet icon = sheet("a.svg", R"(<symbol id="game" viewBox="0 0 128 128" data-icon-sizes="48 256"/>)");
    ASSERT_EQ(icon.pictures.size(), 1u);
    EXPECT_THAT(icon.pictures[0].iconSizes, testing::ElementsAre(48, 256));
}

TEST_F(PictureSheets, FaultsNameTheirFileAndLine) {
    // Insets of 4 and 4 use up the whole 8 units, so no middle remains. The last case needs its
    // own raw string delimiter, because its text contains a bracket followed by a quote, which
    // would end a plain one.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="a"/>)", "a picture needs an id and a viewBox"},
        {R"(<symbol id="a" viewBox="0 0 8"/>)", "viewBox needs 4 whole numbers"},
        {R"(<symbol id="a" viewBox="0 0 8 8" slice="1"/>)", "unknown attribute \"slice\""},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-slice="4 0 4 0"/>)", "the slice insets leave no middle"},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-icon-sizes="48 0"/>)", "data-icon-sizes needs sizes in whole"},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-icon-sizes=""/>)", "data-icon-sizes needs sizes in whole"},
        {R"(<g id="a"/><g id="a"/>)", "\"a\" is already defined"},
        {R"svg(<g fill="url(#gold)"/>)svg", "nothing is named \"gold\""}};
    for (const auto& fault : cases) {
        // Loading and checking sit in one lambda because a fault may be thrown by either.
        EXPECT_THAT([&] { checkIds({sheet("bad.svg", fault.first)}); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(std::string("bad.svg:2: ") + fault.second)));
    }
}

}  // namespace
}  // namespace ironlane::bake
