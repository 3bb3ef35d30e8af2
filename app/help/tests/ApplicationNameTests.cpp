// The application has one name in every text a user sees: the bundle's resource texts and
// its user guide, the help-tag tables, and the texts compiled into the program (alerts,
// progress texts, palette labels). Names that are stored or looked up as they stand (file
// names, block tags, the preference files' version tag, bundle paths) keep the older word.
#include "foundation/platform/StringTables.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>
#include <poppler.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char kOtherName[] = "tarno";

std::string AppNameLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool AppNameOtherNameIn(const std::string& text) { return AppNameLower(text).find(kOtherName) != std::string::npos; }

// Read in one go: the walk reads every source file of the tree, and a character at a time
// that costs seconds in a checked build.
std::string AppNameWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// Whether the text holds the other name in any case; the library's search keeps the walk
// over the whole tree cheap, and only the few files that hold it are taken apart.
bool AppNameTextHoldsTheOtherName(const std::string& text)
{
    if (text.find('\0') != std::string::npos) return AppNameOtherNameIn(text);
    return strcasestr(text.c_str(), kOtherName) != nullptr;
}

// The text of every page of a PDF file.
std::string AppNamePDFText(const std::filesystem::path& path)
{
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
    if (!uri) {
        g_clear_error(&error);
        return {};
    }
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, &error);
    g_free(uri);
    std::string text;
    if (!document) {
        g_clear_error(&error);
        return text;
    }
    for (int i = 0; i < poppler_document_get_n_pages(document); ++i) {
        PopplerPage* page = poppler_document_get_page(document, i);
        if (!page) continue;
        if (gchar* t = poppler_page_get_text(page)) {
            text += t;
            g_free(t);
        }
        g_object_unref(page);
    }
    g_object_unref(document);
    return text;
}

// A literal that names a stored or looked-up thing: a bundle path, the preference files'
// version tag, the bare word the legacy-name mapping looks for, or the word joined to a
// name (file names, block tags, helper names).
bool AppNameIsAStoredName(const std::string& literal)
{
    if (literal.rfind(":Resources:", 0) == 0 || literal.rfind("Tarno Version 1.", 0) == 0 || literal == "Tarno")
        return true;
    const std::string lower = AppNameLower(literal);
    for (size_t at = lower.find(kOtherName); at != std::string::npos; at = lower.find(kOtherName, at + 1)) {
        const size_t after = at + sizeof kOtherName - 1;
        if (after >= literal.size()) return false;
        const unsigned char c = static_cast<unsigned char>(literal[after]);
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
    }
    return true;
}

// The string literals of a C++ source text, comments and character constants left out.
std::vector<std::string> AppNameStringLiterals(const std::string& source)
{
    std::vector<std::string> literals;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string literal;
            size_t j = i + 1;
            for (; j < source.size() && source[j] != c && source[j] != '\n'; ++j) {
                if (source[j] == '\\' && j + 1 < source.size()) literal += source[j++];
                literal += source[j];
            }
            if (c == '"') literals.push_back(literal);
            i = j;
        }
    }
    return literals;
}

} // namespace

TEST(ApplicationName, TheBundlesTextsAndUserGuideNameOnlyQuorel)
{
    const std::filesystem::path resources = QuorelSourcePath("/resources");
    int texts = 0;
    bool guide = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path& path = entry.path();
        std::string text;
        if (path.extension() == ".pdf") {
            text = AppNamePDFText(path);
            EXPECT_FALSE(text.empty()) << path;
            guide = guide || path.filename() == "Quorel_Help.pdf";
        } else {
            text = AppNameWholeFile(path);
            if (text.find('\0') != std::string::npos) continue;   // pictures and icons
            ++texts;
        }
        EXPECT_FALSE(AppNameOtherNameIn(text)) << path;
    }
    EXPECT_GT(texts, 10);
    EXPECT_TRUE(guide);
}

TEST(ApplicationName, TheHelpTagsNameOnlyQuorel)
{
    for (int n = 0; n < kNumberOfHelpTagStrings; ++n)
        for (int shortForm : {0, 1}) {
            const char* text = GetPointerToInternationalHelpTagString(n, shortForm);
            EXPECT_FALSE(AppNameOtherNameIn(text ? text : "")) << n << " " << shortForm;
        }
    EXPECT_STREQ(GetPointerToInternationalHelpTagString(111, 0),
                 "Uncheck to hide the entire database from Quorel pipelines");
}

TEST(ApplicationName, TheProgramsOwnTextsNameOnlyQuorel)
{
    // The walk must see the kinds of text it is for, or it proves nothing.
    EXPECT_FALSE(AppNameIsAStoredName("Tarno was unable to read the following file:"));
    EXPECT_FALSE(AppNameIsAStoredName("Plot Tarno-ROC"));
    EXPECT_FALSE(AppNameIsAStoredName("Reading Native Tarno File"));
    EXPECT_TRUE(AppNameIsAStoredName("Tarno_2.0_Viewer"));
    EXPECT_TRUE(AppNameIsAStoredName(":Resources:Tarno Help:Tarno Help"));

    const std::filesystem::path top = QuorelSourceFolder();
    int files = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(top); it != std::filesystem::recursive_directory_iterator();
         ++it) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            // Tests and test support quote older texts on purpose; builds hold no sources.
            if (name == "build" || name == "tests" || name == "testing" || name[0] == '.') it.disable_recursion_pending();
            continue;
        }
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        ++files;
        const std::string source = AppNameWholeFile(path);
        // A literal that names it lies in a file that holds it.
        if (!AppNameTextHoldsTheOtherName(source)) continue;
        for (const std::string& literal : AppNameStringLiterals(source))
            if (AppNameOtherNameIn(literal)) EXPECT_TRUE(AppNameIsAStoredName(literal)) << path << ": \"" << literal << '"';
    }
    EXPECT_GT(files, 100);
}
