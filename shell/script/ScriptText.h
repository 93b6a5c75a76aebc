#pragma once
// The text side of scripts: splitting a line into words and matching
// glob patterns.

#include <stdexcept>
#include <string>
#include <vector>

class ScriptSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits a script line into words as a shell would: blanks separate words,
// '...' quotes literally, "..." quotes with backslash escapes, "#" at the
// start of a word begins a comment. Outside single quotes \n stands for a
// line break, \t for a tab, and a backslash before any other character
// stands for that character. Raises ScriptSyntaxError for an unterminated
// quote or a backslash at the end of the line.
std::vector<std::string> SplitScriptLine(const std::string &line);

// A word of a script file as the module's texts hold it: the script is
// UTF-8, the module's texts are Latin-1 (one byte a character), so "é"
// becomes the one byte E9. A word that is not UTF-8 stays as it is (a
// Latin-1 script). Raises ScriptSyntaxError for a character Latin-1 lacks.
std::string ScriptWordToLatin1(const std::string &word);

// Glob match of the whole text: "*" any run of characters (line breaks
// too), "?" one character, "[...]" a set, a backslash quotes the next
// character.
bool GlobMatch(const std::string &pattern, const std::string &text);

// A text made printable on one line: line breaks as \n, tabs as \t.
std::string OneLine(const std::string &text);
