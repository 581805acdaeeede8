// The users' readme answers every message the program can show: each text that reaches a message
// box or the check's error line, collected from the sources themselves, stands in it word for word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/brenvik.h"
#include "exchange/label_writer.h"
#include "jww/read_header.h"
#include "sleeve/beam_rules.h"
#include "sleeve/label.h"
#include "text/codepage.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The code with its comments blanked out, string and character literals kept as they are.
std::string WithoutComments(const std::string& code) {
    std::string out = code;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            size_t end = out.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

// The text of a literal's body: escapes decoded, split at its line breaks (a box shows each line).
std::vector<std::string> LiteralLines(const std::string& body) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '\\' && i + 1 < body.size()) {
            c = body[++i];
            if (c == 'r' || c == 'n') {
                lines.emplace_back();
                continue;
            }
            if (c == 't') c = '\t';
        }
        lines.back() += c;
    }
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    return lines;
}

const std::regex kLiteral(R"re(u"((?:[^"\\]|\\.)*)")re");

std::vector<std::string> LiteralsIn(const std::string& code) {
    std::vector<std::string> out;
    for (std::sregex_iterator it(code.begin(), code.end(), kLiteral), end; it != end; ++it)
        for (std::string& line : LiteralLines((*it)[1])) out.push_back(std::move(line));
    return out;
}

// From the opening parenthesis at `open`, the first argument: up to the first comma or closing
// parenthesis outside brackets and literals.
std::string FirstArgument(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ')' || c == ',') && depth == 0) {
            return code.substr(open + 1, i - open - 1);
        }
    }
    return code.substr(open + 1);
}

// From the opening brace at `open`, everything up to its closing brace.
std::string Block(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            for (++i; i < code.size() && code[i] != quote; ++i)
                if (code[i] == '\\') ++i;
        } else if (code[i] == '{') {
            ++depth;
        } else if (code[i] == '}' && --depth == 0) {
            return code.substr(open, i - open + 1);
        }
    }
    return code.substr(open);
}

struct MessageText {
    std::string where;                   // file and line of the call
    std::vector<std::string> fragments;  // its fixed texts, in order; what it inserts stands between
};

// Every text the program can show the user: the arguments of the message boxes, the texts put
// into the error line, and the messages of the label output's failures. A message composed of
// pieces counts each piece; the pieces come from literals, from named constants (kName =
// u"..."), from the helpers that compose them and from the build's settings.
class MessageSources {
public:
    MessageSources() {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            files_.emplace_back(fs::relative(path, kRoot).generic_string(), WithoutComments(ReadBytes(path)));
        }
        CollectConstantsAndHelpers();
        CollectMessages();
    }

    const std::vector<MessageText>& Messages() const { return messages_; }
    const std::vector<std::string>& Unresolved() const { return unresolved_; }

private:
    void CollectConstantsAndHelpers() {
        const std::regex constant(R"re(\b(k[A-Z]\w*)\s*=\s*((?:u"(?:[^"\\]|\\.)*"\s*)+)[;,}])re");
        const std::regex helper(R"(std::u16string\s+(\w+)\s*\([^()]*\)\s*\{)");
        for (const auto& [name, code] : files_) {
            for (std::sregex_iterator it(code.begin(), code.end(), constant), end; it != end; ++it)
                constants_[(*it)[1]] = LiteralsIn((*it)[2]);
            for (std::sregex_iterator it(code.begin(), code.end(), helper), end; it != end; ++it) {
                const size_t brace = static_cast<size_t>(it->position(0) + it->length(0) - 1);
                helpers_[(*it)[1]] = LiteralsIn(Block(code, brace));
            }
        }
    }

    void CollectMessages() {
        // A call, not the declaration or definition of the function (those follow "void" or "::").
        const std::regex sink(R"((\bvoid\s+|::)?\b(ShowMessage|Text8\s*\.\s*SetText|fail)\s*\()");
        const std::regex name(R"(\b(?:\w+::)*(\w+)\s*(\()?)");
        for (const auto& [file, code] : files_) {
            for (std::sregex_iterator it(code.begin(), code.end(), sink), end; it != end; ++it) {
                if ((*it)[1].matched) continue;
                const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
                const std::string argument = FirstArgument(code, open);
                MessageText message;
                message.where = file + ":" + std::to_string(1 + std::count(code.begin(), code.begin() + open, '\n'));
                for (std::string& literal : LiteralsIn(argument)) message.fragments.push_back(std::move(literal));
                const std::string outside = std::regex_replace(argument, kLiteral, " ");
                for (std::sregex_iterator n(outside.begin(), outside.end(), name), none; n != none; ++n) {
                    const std::string identifier = (*n)[1];
                    const bool called = (*n)[2].matched;
                    if (auto c = constants_.find(identifier); c != constants_.end()) {
                        message.fragments.insert(message.fragments.end(), c->second.begin(), c->second.end());
                    } else if (auto h = helpers_.find(identifier); called && h != helpers_.end()) {
                        message.fragments.insert(message.fragments.end(), h->second.begin(), h->second.end());
                    } else if (identifier == "BRENVIK_TAR32_URL") {
                        message.fragments.push_back(text::ToUtf8(BRENVIK_TAR32_URL));
                    } else if (identifier.starts_with('k') && identifier.size() > 1 && std::isupper(static_cast<unsigned char>(identifier[1]))) {
                        unresolved_.push_back(message.where + ": " + identifier);
                    }
                }
                if (!message.fragments.empty()) messages_.push_back(std::move(message));
            }
        }
    }

    std::vector<std::pair<std::string, std::string>> files_;
    std::map<std::string, std::vector<std::string>> constants_;
    std::map<std::string, std::vector<std::string>> helpers_;
    std::vector<MessageText> messages_;
    std::vector<std::string> unresolved_;
};

const MessageSources& Sources() {
    static const MessageSources sources;
    return sources;
}

std::set<std::string> AllFragments() {
    std::set<std::string> all;
    for (const MessageText& message : Sources().Messages()) all.insert(message.fragments.begin(), message.fragments.end());
    return all;
}

std::string Readme() { return ReadBytes(kRoot / "packaging" / "readme.txt"); }

TEST(Readme, HoldsEveryMessageTextOfTheSources) {
    const std::string readme = text::ToUtf8(text::FromCp932(Readme()));
    ASSERT_FALSE(readme.empty());
    for (const MessageText& message : Sources().Messages())
        for (const std::string& fragment : message.fragments)
            EXPECT_NE(readme.find(fragment), std::string::npos)
                << "packaging/readme.txt does not explain the message of " << message.where << ": " << fragment;
    for (const std::string& name : Sources().Unresolved())
        ADD_FAILURE() << "a message names a constant whose text was not found: " << name;
}

// The collection sees what the program really shows: texts of every kind of source, each
// taken from the program itself rather than typed here.
TEST(Readme, CollectionFindsTheProgramsOwnTexts) {
    exchange::JwcTempData no_lines;
    const std::u16string missing_line = exchange::BuildLabelOutput(no_lines, {}).error;
    ASSERT_FALSE(missing_line.empty());

    const std::set<std::string> all = AllFragments();
    const struct {
        const char* what;
        std::u16string text;
    } cases[] = {
        {"a constant put into the error line", std::u16string(sleeve::kDiameterTooLarge)},
        {"another of the check's texts", std::u16string(sleeve::kWidthInvalid)},
        {"a constant shown by the drawing reader's box", std::u16string(jww::kReadFailureText)},
        {"the library's download address, a build setting", BRENVIK_TAR32_URL},
    };
    for (const auto& c : cases) EXPECT_TRUE(all.contains(text::ToUtf8(c.text))) << c.what;

    // A message composed by a helper: its collected pieces make up the whole real text.
    const std::string composed = text::ToUtf8(missing_line);
    std::vector<bool> covered(composed.size());
    for (const std::string& fragment : all)
        for (size_t at = composed.find(fragment); at != std::string::npos; at = composed.find(fragment, at + 1))
            std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(at), fragment.size(), true);
    EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0) << "pieces of " << composed;
}

// The operators pick a BAT in the host's menu by its name: the readme explains each one shipped.
TEST(Readme, NamesEveryBatThePackageShips) {
    const std::string readme = text::ToUtf8(text::FromCp932(Readme()));
    int bats = 0;
    for (const auto& entry : fs::directory_iterator(kRoot / "packaging")) {
        if (entry.path().extension() != ".bat") continue;
        ++bats;
        EXPECT_NE(readme.find(entry.path().filename().string()), std::string::npos) << entry.path().filename();
    }
    EXPECT_GE(bats, 2);
}

// A size figure goes stale with every build: the readme gives none for the program (a limit such as
// a settings line's 1 MiB is no size of the program).
TEST(Readme, StatesNoSizeOfTheProgram) {
    const std::regex program_size("(brenvik\\.exe|プログラム|大きさ)[^\n]*[0-9][0-9.,]* *[KMG]i?B");
    EXPECT_TRUE(std::regex_search(std::string("brenvik.exe は 32 ビットのプログラムです。大きさは約 1.8 MB です。"),
                                  program_size));
    const std::string readme = text::ToUtf8(text::FromCp932(Readme()));
    std::smatch size;
    EXPECT_FALSE(std::regex_search(readme, size, program_size)) << size.str();
}

TEST(Readme, IsCodePage932WithCrLf) {
    const std::string bytes = Readme();
    EXPECT_EQ(text::ToCp932(text::FromCp932(bytes)), bytes) << "every byte decodes in code page 932";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a lone LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a lone CR at byte " << i;
        }
    }
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    // The boxes are titled with the dialog's caption, which carries the version.
    EXPECT_NE(text::ToUtf8(text::FromCp932(bytes)).find(text::ToUtf8(dialog::kCaption)), std::string::npos);
}

}  // namespace
}  // namespace brenvik
