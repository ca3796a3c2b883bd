/*
 * Runs the real bake tools as separate processes on a copy of the game's content and checks their
 * output and complaints. Each case adds one extra YAML file through bakeWith, which returns what
 * the tool wrote to its error stream. Successful bakes are read back with the game's own loader or
 * DataStream, so writer and reader are checked against each other. The substitution rules are
 * tested directly, without a process.
 */
#include <cstdlib>
#include <filesystem>

#include "bake/common/expression.h"
#include "bake/common/step.h"
#include "data/config/configs_manager.h"
#include "data/config/data_stream.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs a bake tool on the game's own tables, texts and layers plus one more file.
class DesignBake : public EngineTest {
protected:
    // The tools run inside dataDir, so they write their results next to this copy and leave the
    // real content alone.
    DesignBake() {
        for (const char* folder : {"/tables", "/texts", "/layers.yaml"})
            std::filesystem::copy(std::string(IRONLANE_CONTENT) + folder, dataDir + folder,
                                  std::filesystem::copy_options::recursive);
    }

    /// What the tool complains of; empty when it succeeds.
    std::string bakeWith(const std::string& folder, const std::string& yaml,
                         const char* tool = IRONLANE_BAKE_DESIGN) const {
        const std::string file = fmt::format("{}/{}/zz_extra.yaml", dataDir, folder);
        bake::writeFile(file, yaml);
        const int status =
            std::system(fmt::format("cd '{}' && '{}' . assets catalogue.tsv 2>errors", dataDir, tool).c_str());
        // The extra file must go before the next run, as cases call this in a loop and an old
        // faulty row would be reported again.
        std::filesystem::remove(file);
        const std::string errors = bake::readFile(dataDir + "/errors");
        // The exit status and the error text have to agree: a success prints nothing, and a
        // failure has to say why.
        EXPECT_EQ(status == 0, errors.empty());
        return errors;
    }

    std::string baked() const { return bake::readFile(dataDir + "/assets/design.bytes"); }
};

TEST_F(DesignBake, RowsInheritRepeatAndCompute) {
    // Each entry of "each" goes through all rows before the next one starts. With base 900, n runs
    // over 0 and 1 for the repeated row, giving 900 and 901. The last row is 905, and its own
    // frontStep of 905 * 2 = 1810 replaces the shared 1.
    ASSERT_EQ(bakeWith("tables", R"(
GuideSet:
  - each: [{base: 900, word: left}, {base: 910, word: right}]
    targetPath: $word/$id
    frontStep: 1
    rows:
      - {repeat: 2, id: $(base+n)}
      - {id: $(base+5), frontStep: $(id*2)}
MainSet:
  - {id: 900, shopMotorcycle: $list, let: {list: [7, {from: $(id+1), count: 2}]}}
  - {id: 901, shopMotorcycle: [{each: [{car: 3}, {car: 5}], value: $(car*2+id)}, 4]}
)"),
              "");
    ConfigsManager::Instance().loadAll(baked());
    StringList rows;
    for (const GuideItem& row : configs().GuideSet.getList())
        rows.push_back(fmt::format("{} {}", row.targetPath(), row.frontStep()));
    EXPECT_THAT(
        rows, ElementsAre("left/900 1", "left/901 1", "left/905 1810", "right/910 1", "right/911 1", "right/915 1830"));
    // A range counts up from its start: id 900 gives from 901, and two values follow the 7.
    EXPECT_THAT(configs().MainSet.GetItem(900)->shopMotorcycle(), ElementsAre(7, 901, 902));
    // The formula runs once for each car: 3 * 2 + 901 is 907 and 5 * 2 + 901 is 911.
    EXPECT_THAT(configs().MainSet.GetItem(901)->shopMotorcycle(), ElementsAre(907, 911, 4));
}

TEST_F(DesignBake, EveryTableIsWrittenWithItsTrueSize) {
    ASSERT_EQ(bakeWith("tables", "MainSet: []"), "");
    const std::string bytes = baked();
    int tables = 0;
    // The walk trusts nothing but the sizes. If one were wrong, the next header would be read from
    // the middle of a row, and the walk would fail or count other than 31 tables.
    for (DataStream file(bytes); file.Available() > 0; ++tables) {
        file.ReadInt();
        const int size = file.ReadInt();
        file.ReadInt();
        // Skip returns how far it got, so a size that reaches past the end is noticed here.
        ASSERT_EQ(file.Skip(size), size);
    }
    EXPECT_EQ(tables, 31);
}

TEST_F(DesignBake, AFaultyRowIsRefusedWithItsFileAndLine) {
    const struct {
        const char *table, *row, *complaint;
    } cases[] = {
        {"SoundSet", "{id: 9000, colour: red}", "unknown column \"colour\""},
        {"SoundSet", "{id: 1008}", "id 1008 is also used at"},
        {"SoundSet", "{id: 9000, delay: $(volume), volume: $(delay)}", "depends on itself"},
        {"BulletSet", "{id: 9000, type: Wobbly}", "expected one of Straight"},
        {"GuideSet", "{id: 9000, targetPath: a/$nowhere}", "$nowhere is not defined"},
        {"BulletSet", "{id: 9000, type: Line}", "hurt interval above 0"},
        {"bossLevelSet", "{id: 9000, levelId: 9999}", "needs LevelSet row 9999"},
        {"ThemeSet", "{id: 9000, levels: []}", "at least 1 of LevelSet"},
        {"RewardItemSet", "{id: 9000, itemId: 1, count: [5]}", "[low, high]"},
        {"dafuwenGridSet", "{id: 28, type: Enemy, paras: [101, 102], paras2: [5]}", "a power for each car"},
        {"challengeSet", "{id: 9000}", "multiple of nine"},
        {"CarSet", "{id: 9000}", "as many digits as the first car's"},
    };
    for (const auto& [table, row, complaint] : cases) {
        EXPECT_THAT(bakeWith("tables", fmt::format("{}:\n  - {}", table, row)),
                    AllOf(HasSubstr("zz_extra.yaml:2: "), HasSubstr(complaint)));
    }
    // No design file may be left behind by a refused bake, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/assets/design.bytes"));
}

TEST(Substitution, NamesBracedNamesAndFormulasAreReplacedAlike) {
    // The transparent std::less<> lets the lookups below take a string_view; with the default
    // comparator they would not compile.
    const std::map<std::string, std::string, std::less<>> names{{"grade", "B"}, {"grade_big", "BB"}, {"model", "m7"}};
    const bake::Substitution with{
        .known = [&](std::string_view name) { return names.contains(name); },
        .name = [&](std::string_view name) { return names.contains(name) ? names.find(name)->second : "?"; },
        .formula = [](std::string_view formula) { return fmt::format("{:g}", bake::evaluate(formula, {})); }};
    // The longest known name wins: $grade_big is BB, while $grade_small falls back to grade and
    // keeps _small as text. Braces end a name where letters follow directly.
    const std::pair<const char*, const char*> cases[] = {
        {"cell_$grade", "cell_B"},    {"cell_$grade_big", "cell_BB"}, {"cell_$grade_small", "cell_B_small"},
        {"${model}Robot", "m7Robot"}, {"$(2*(3+1))px", "8px"},        {"a $nothing b", "a ? b"},
        {"plain", "plain"},
    };
    for (const auto& [written, meant] : cases) EXPECT_EQ(bake::substitute(written, with), meant) << written;
    EXPECT_TRUE(bake::isFormula("$(1+(2))"));
    // The first bracket closes before the end, so the text is not one formula but a formula with
    // text after it.
    EXPECT_FALSE(bake::isFormula("$(1)+(2)"));
}

TEST_F(DesignBake, ATextNeedsNineLanguagesWithTheSamePlaceholders) {
    // The brace is left open, so that the first call can close it with eight languages and the
    // second can add a ninth.
    const std::string eight = "9000: {en: a, zh: a, tw: a, ar: a, fr: a, es: a, pt: a, ja: a";
    EXPECT_THAT(bakeWith("texts", eight + "}"), HasSubstr("zz_extra.yaml:1: needs en, zh"));
    EXPECT_THAT(bakeWith("texts", eight + ", ko: '{0}'}"), HasSubstr("zz_extra.yaml:1: ko and en differ in {0}"));
}

TEST_F(DesignBake, TheNamesForCodeAreWordsGivenOnce) {
    const auto text = [](const std::string& key) {
        return fmt::format("9000: {{key: {}, en: a, zh: a, tw: a, ar: a, fr: a, es: a, pt: a, ja: a, ko: a}}", key);
    };
    // The same text passes both tools, so the refusals below come from the key alone.
    EXPECT_EQ(bakeWith("texts", text("SpareText")), "");
    EXPECT_EQ(bakeWith("texts", text("SpareText"), IRONLANE_BAKE_NAMES), "");
    EXPECT_THAT(bake::readFile(dataDir + "/generated/framework/names/texts.h"),
                HasSubstr("inline constexpr int SpareText = 9000;"));
    EXPECT_THAT(bakeWith("texts", text("Version"), IRONLANE_BAKE_NAMES),
                AllOf(HasSubstr("zz_extra.yaml:1: the name Version is also given at "), HasSubstr("settings.yaml")));
    EXPECT_THAT(bakeWith("texts", text("spare_text"), IRONLANE_BAKE_NAMES),
                HasSubstr("zz_extra.yaml:1: \"spare_text\" is no name for code"));
    // The names tool reads this table too, and refuses a row that has just an id and a value.
    EXPECT_THAT(bakeWith("tables", "AnythingSet:\n  - {id: 9000, intValue: 1}", IRONLANE_BAKE_NAMES),
                HasSubstr("zz_extra.yaml:2: "));
}

}  // namespace
}  // namespace ironlane
