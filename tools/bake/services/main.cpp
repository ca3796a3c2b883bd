/*
 * Writes the SDK's settings as one JSON asset, and the service pages as small HTML files, one for
 * each language of each page.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "bake/common/step.h"
#include "platform/sdk/sdk_settings.h"

namespace ironlane::bake {
namespace {

std::string toHtml(const Source& page) {
    // The text goes into the HTML unescaped, so the characters that would begin a tag or an entity
    // are refused.
    if (page.text().find_first_of("<&") != std::string::npos) page.fail("a page is plain text, without < or &");
    std::istringstream lines(page.text());
    std::string line;
    // The first line becomes the title, and each later line a paragraph of its own, even an empty
    // one.
    std::getline(lines, line);
    std::string html = "<!doctype html>\n<title>" + line + "</title>\n";
    while (std::getline(lines, line)) html += "<p>" + line + "</p>\n";
    return html;
}

void bakePages(Step& step) {
    for (const auto& [name, page] : Source::load(step.contentDir + "/services/pages.yaml").entries()) {
        page.allowKeys({"en", "ar", "es", "fr", "ja", "ko", "pt", "zh-cn", "zh-tw"});
        const std::string asset = "services/pages/" + name + ".html";
        // English takes the plain name and the others add their locale: "help.html" beside
        // "help.html.fr".
        step.write(asset, toHtml(page.at("en")));
        for (const auto& [locale, text] : page.entries()) {
            if (locale != "en") step.write(asset + '.' + locale, toHtml(text));
        }
    }
}

void bakeServices(Step& step) {
    const Source file = Source::load(step.contentDir + "/services/settings.yaml");
// Names come from the SDK's own list of settings, so the keys allowed and the keys written cannot
// drift apart from it.
#define IRONLANE_SETTING_NAME(name) #name,
    const std::initializer_list<std::string_view> names{IRONLANE_SDK_SETTINGS(IRONLANE_SETTING_NAME)};
    file.allowKeys(names);
    nlohmann::json settings;
    for (const std::string_view name : names) settings[std::string(name)] = file.at(name).text();
    step.write(SdkSettings::asset, settings.dump(2));
    bakePages(step);
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeServices);
}
