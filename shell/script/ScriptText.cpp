/*
 * Cuts script lines into words, converts a word's encoding and matches or prints texts.
 * SplitScriptLine walks the line once and throws ScriptSyntaxError when a quote or an escape runs
 * past the end. The words it returns keep the bytes of the script; ScriptWordToLatin1 is a
 * separate step for one word. The functions share no state.
 */
#include "shell/script/ScriptText.h"

#include <QString>

#include <fnmatch.h>

#include <algorithm>

namespace {

char Escaped(char c) {
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    default: return c;
    }
}

} // namespace

std::vector<std::string> SplitScriptLine(const std::string &line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(std::move(word));
            // The move above leaves the content of word unspecified, so it must be cleared before
            // the next word starts.
            word.clear();
            inWord = false;
            continue;
        }
        if (c == '#' && !inWord)
            break;
        // Set before quotes are looked at, so '' alone still gives a word, an empty one, and the #
        // in a#b is plain text.
        inWord = true;
        if (c == '\\') {
            if (++i >= line.size())
                throw ScriptSyntaxError("backslash at the end of the line");
            word += Escaped(line[i]);
        } else if (c == '\'') {
            const auto end = line.find('\'', i + 1);
            if (end == std::string::npos)
                throw ScriptSyntaxError("unterminated ' quote");
            word += line.substr(i + 1, end - i - 1);
            // Stops on the closing quote; the loop's ++i steps past it. The word stays open, so 'a
            // b'c is the one word a bc.
            i = end;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= line.size())
                    throw ScriptSyntaxError("unterminated \" quote");
                if (line[i] == '"')
                    break;
                if (line[i] == '\\') {
                    if (++i >= line.size())
                        throw ScriptSyntaxError("unterminated \" quote");
                    word += Escaped(line[i]);
                } else {
                    word += line[i];
                }
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

bool GlobMatch(const std::string &pattern, const std::string &text) {
    return ::fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

std::string OneLine(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string ScriptWordToLatin1(const std::string &word) {
    const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return word;
    const QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    // fromUtf8 puts U+FFFD in place of invalid bytes, so a lone E9 comes back as EF BF BD and the
    // word is returned untouched.
    if (text.toUtf8().toStdString() != word)
        return word; // not UTF-8: the bytes are Latin-1 already
    // These are UTF-16 units: a character above U+FFFF arrives as two surrogates, both over 0xFF,
    // and is refused too.
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            throw ScriptSyntaxError("\"" + word + "\" has a character the module's texts cannot hold (they are Latin-1)");
    return text.toLatin1().toStdString();
}
