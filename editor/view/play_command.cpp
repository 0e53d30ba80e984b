/*
 * Turns a command written as one line into separate words with the file paths filled in. Splitting
 * comes before filling in, so a path with blanks stays one word: "game %l" with "/my maps/a" gives
 * "game" and "/my maps/a". withPlayFiles and asksFor both go through substituted(), so they agree
 * on what counts as a placeholder.
 */
#include "play_command.h"

#include <algorithm>
#include <utility>

namespace mapsmith {

namespace {

// Only these three separate words; a carriage return, for one, becomes part of a word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The word with each "%" and the character after it replaced by what
// `each` makes of that character; a "%" that ends the word stays.
template <typename Each>
std::string substituted(const std::string& word, Each each)
{
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%' || i + 1 == word.size()) {
            out += word[i];
            continue;
        }
        // What `each` returns is not scanned again, so a "%w" inside a path survives. Stepping
        // over the letter lets "%%l" come out as "%l" in withPlayFiles.
        out += each(word[i + 1]);
        ++i;
    }
    return out;
}

}  // namespace

gridwright::Result<std::vector<std::string>> splitCommandWords(std::string_view command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // also a word of only quotes: '' is an empty word
    std::size_t i = 0;
    while (i < command.size()) {
        const char c = command[i];
        if (isBlank(c)) {
            if (inWord)
                words.push_back(std::exchange(word, {}));
            // Cleared so that a run of several blanks ends a word only once.
            inWord = false;
            ++i;
            continue;
        }
        // Stays set across quotes and backslashes, so touching pieces join: a'b c'd is the single
        // word "ab cd".
        inWord = true;
        if (c == '\\') {
            if (i + 1 == command.size())
                return gridwright::failure("the command ends with a lone \\");
            // A backslash before a line break joins the lines.
            if (command[i + 1] != '\n')
                word += command[i + 1];
            i += 2;
        } else if (c == '\'') {
            const std::size_t close = command.find('\'', i + 1);
            if (close == std::string_view::npos)
                return gridwright::failure("the command has a ' that is not closed");
            // The length leaves out both quotes: for 'ab' starting at 0, close is 3 and two
            // characters are taken.
            word += command.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '"') {
            ++i;
            for (;;) {
                if (i == command.size())
                    return gridwright::failure("the command has a \" that is not closed");
                const char inner = command[i];
                if (inner == '"') {
                    ++i;
                    break;
                }
                // Before any other character the backslash falls through and is kept along with
                // it. One that ends the command is kept too, and the next round then reports the
                // open quote.
                if (inner == '\\' && i + 1 < command.size()) {
                    const char escaped = command[i + 1];
                    if (escaped == '"' || escaped == '\\' || escaped == '$' || escaped == '`') {
                        word += escaped;
                        i += 2;
                        continue;
                    }
                    if (escaped == '\n') {
                        i += 2;
                        continue;
                    }
                }
                word += inner;
                ++i;
            }
        } else {
            word += c;
            ++i;
        }
    }
    // The last word may have no blank after it to push it.
    if (inWord)
        words.push_back(word);
    return words;
}

std::vector<std::string> withPlayFiles(const std::vector<std::string>& words, const std::string& levelPath,
                                       const std::string& worldPath)
{
    std::vector<std::string> out;
    out.reserve(words.size());
    for (const std::string& word : words) {
        out.push_back(substituted(word, [&](char letter) -> std::string {
            switch (letter) {
            case 'l':
                return levelPath;
            case 'w':
                return worldPath;
            case '%':
                return "%";
            default:
                // Braces make a string of these two characters; parentheses would take '%' as a
                // repeat count.
                return std::string{'%', letter};
            }
        }));
    }
    return out;
}

bool asksFor(const std::vector<std::string>& words, char which)
{
    return std::any_of(words.begin(), words.end(), [which](const std::string& word) {
        // The substitution runs only for its callback, which sees letters paired as withPlayFiles
        // pairs them: in "%%l" the letter is '%' and the l is plain text, so the word does not ask
        // for 'l'.
        bool asks = false;
        (void)substituted(word, [&](char letter) {
            asks = asks || letter == which;
            return std::string();
        });
        return asks;
    });
}

}  // namespace mapsmith
