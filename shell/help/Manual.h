#pragma once
// The manual as the help window reads it: the contents page and the pages it
// links to, in that order, each rendered once when first wanted, and a
// search over all of them.

#include "shell/help/ManualPage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QTextDocument;

// One place a search found: a paragraph or heading holding every word.
struct ManualHit {
    std::string page;                 // file name
    std::string pageTitle;
    std::vector<std::string> section; // headings from level 2 down
    int position = 0;                 // of the first word in the page's document
    int length = 0;                   // of that word
    std::string excerpt;              // the paragraph's text around it
};

// What a search found, and the pages it could not read (their errors).
struct ManualSearch {
    std::vector<ManualHit> hits;
    std::vector<std::string> errors;
};

class Manual {
public:
    struct Page {
        std::string file;
        std::string title;
    };

    // Reads the contents page of `directory` for the list of pages. Raises
    // std::runtime_error naming the file and the system's reason when the
    // contents page cannot be read; a linked page that cannot be read is
    // listed under its file name and raises when it is opened.
    explicit Manual(std::string directory);
    ~Manual();
    Manual(const Manual &) = delete;
    Manual &operator=(const Manual &) = delete;

    const std::string &Directory() const { return directory_; }
    // The contents page first, then the pages it links to in its order.
    const std::vector<Page> &Pages() const { return pages_; }
    bool HasPage(const std::string &file) const;
    const Page *FindPage(const std::string &file) const;

    // The page rendered with its pictures, made on first use and kept.
    // Raises std::runtime_error when its file cannot be read.
    QTextDocument &Document(const std::string &file);

    // The paragraphs and headings of all pages that hold every word of
    // `query` (blanks separate words; case does not count), in page order;
    // a page that cannot be read is left out and its error kept.
    ManualSearch Search(const std::string &query);

private:
    std::string directory_;
    std::vector<Page> pages_;
    std::map<std::string, std::unique_ptr<QTextDocument>> documents_;
};

// The page files a contents page links to, in order, each once.
std::vector<std::string> LinkedPages(const QTextDocument &contents);

// Reads a page's Markdown; raises std::runtime_error with the file's name
// and the system's reason when it cannot.
QString ReadManualFile(const std::string &path);
