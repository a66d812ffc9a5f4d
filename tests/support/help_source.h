#pragma once
// The help's source pages as a reader meets them: the files, their visible text, their links
// and the messages they quote. The test target sets QUIRE_HELP_SOURCE_DIR.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace quire::test_support {

/// Stands where a quoted message has words in italics: a path, a description, a number.
inline const std::string Placeholder = "[...]";

/// A file of the help's source folder, as written (UTF-8); where the target sets
/// QUIRE_HELP_FILLED_DIR, a page the build fills in is read as filled.
inline std::string helpSource(const std::string& name)
{
    std::string path = std::string(QUIRE_HELP_SOURCE_DIR) + "/" + name;
#ifdef QUIRE_HELP_FILLED_DIR
    const std::string filled = std::string(QUIRE_HELP_FILLED_DIR) + "/" + name;
    if (std::filesystem::exists(filled)) path = filled;
#endif
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The names of the help's pages, every *.html of the folder.
inline std::vector<std::string> helpPages()
{
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(QUIRE_HELP_SOURCE_DIR))
        if (entry.path().extension() == ".html") pages.push_back(entry.path().filename().string());
    return pages;
}

/// What a browser shows of a piece of HTML: tags dropped, the entities the pages use decoded,
/// white space collapsed to single spaces.
inline std::string visibleText(std::string_view html)
{
    std::string text = std::regex_replace(std::string(html), std::regex("<[^>]*>"), " ");
    for (const auto& [entity, character] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}}) {
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += character.size())
            text.replace(at, entity.size(), character);
    }
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    return text;
}

/// Every message the pages quote (<p class="message">), in the order met: a <br> stands for
/// the CR LF of a two-line message, each <i> for Placeholder, other markup is dropped.
inline std::vector<std::string> quotedMessages()
{
    static const std::regex quote("<p class=\"message\">([\\s\\S]*?)</p>");
    static const std::regex variable("<i>[\\s\\S]*?</i>");
    static const std::regex markup("<(?!br>)[^>]*>");
    static const std::regex space("\\s+");
    static const std::regex lineBreak(" ?<br> ?");
    std::vector<std::string> messages;
    for (const std::string& page : helpPages()) {
        const std::string html = helpSource(page);
        for (std::sregex_iterator it(html.begin(), html.end(), quote), end; it != end; ++it) {
            std::string message = std::regex_replace((*it)[1].str(), variable, Placeholder);
            message = std::regex_replace(message, markup, "");
            message = std::regex_replace(message, space, " ");
            messages.push_back(std::regex_replace(message, lineBreak, "\r\n"));
        }
    }
    return messages;
}

}  // namespace quire::test_support
