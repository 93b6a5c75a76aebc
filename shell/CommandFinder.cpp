/*
 * Flattens the menu catalogue into a list of commands, ranks it against a typed query and lets the
 * user run one from a modal window. InstallCommandFinder builds the list once; each opening
 * creates a form whose shown_ points into that list. An edit of the text refills shown_ and the
 * visible rows together, so one row number serves both. Choosing a row stores its menu item and
 * closes the form, and the shortcut handler then clicks the item.
 */
#include "shell/CommandFinder.h"

#include "catalogue/Catalogue.h"
#include "platform/FormShortcut.h"
#include "platform/ListView.h"
#include "platform/Menus.h"
#include "platform/StdControls.h"
#include "shell/help/ManualPlaces.h"

#include <QPalette>

#include <algorithm>
#include <cctype>
#include <tuple>

namespace {

constexpr const char *kPathSeparator = " > ";
constexpr const char *kDisabledMarker = "disabled";

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A caption on one line: some captions carry a line break or trailing
// blanks that mean nothing to someone searching for them.
std::string OneLineCaption(const char *caption) {
    std::string text;
    // A blank is written only after a non-blank, which drops leading blanks and folds runs, so at
    // most one is left at the end to remove.
    for (const char *c = caption; *c; ++c) {
        const bool blank = std::isspace(static_cast<unsigned char>(*c)) != 0;
        if (!blank)
            text += *c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The query's words, lower case; ">" separates words like a blank, so a
// path typed as the finder shows it matches.
std::vector<std::string> QueryWords(std::string_view query) {
    std::vector<std::string> words;
    std::string word;
    for (char c : query) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == '>') {
            if (!word.empty())
                words.push_back(Lowered(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(Lowered(word));
    return words;
}

// Whether `word` occurs in `text` where a word of the text begins.
bool StartsAWord(const std::string &text, const std::string &word) {
    // Later occurrences count too: "port" in "import port" fails at 2, where a letter stands
    // before it, and passes at 7.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if (at == 0 || !IsWordCharacter(text[at - 1]))
            return true;
    return false;
}

// Listed from best to worst; RankCommands sorts by this order, so a new tier must be inserted at
// its rank.
enum class MatchTier { CaptionPrefix, CaptionWordStarts, PathWordStarts, Inside, None };

MatchTier Match(const CommandEntry &entry, const std::vector<std::string> &words, const std::string &phrase) {
    const std::string path = Lowered(entry.pathText);
    // Words may occur in any order, also in the captions of the submenus above; one missing word
    // rules the command out.
    for (const std::string &word : words)
        if (path.find(word) == std::string::npos)
            return MatchTier::None;
    // path is never empty for entries from MenuCommands, whose last element is the command's own
    // caption.
    const std::string caption = Lowered(entry.path.back());
    // phrase joins the words with single blanks, so extra blanks typed between "vlan" and "set" do
    // not keep it from matching "VLAN Setup".
    if (caption.starts_with(phrase))
        return MatchTier::CaptionPrefix;
    auto allStart = [&words](const std::string &text) {
        return std::all_of(words.begin(), words.end(), [&text](const std::string &w) { return StartsAWord(text, w); });
    };
    if (allStart(caption))
        return MatchTier::CaptionWordStarts;
    if (allStart(path))
        return MatchTier::PathWordStarts;
    // Reached when a word occurs only in the middle of another, as "lan" does in "vlan".
    return MatchTier::Inside;
}

} // namespace

std::vector<CommandEntry> MenuCommands(const std::vector<MenuArea> &areas) {
    std::vector<CommandEntry> commands;
    // captions[d] is the caption of the open submenu at depth d.
    std::vector<std::string> captions;
    for (const MenuArea &area : areas) {
        for (const MenuLine &line : area) {
            // Drops the captions of submenus that have ended and of the previous command. With
            // {"System", "Time"} held, a line of depth 1 leaves {"System"} before its own caption
            // is added. This relies on depth growing by at most one per line, since resize would
            // fill a larger jump with empty captions.
            captions.resize(line.depth);
            if (line.kind == MenuKind::Separator)
                continue;
            captions.push_back(OneLineCaption(line.caption));
            if (line.kind == MenuKind::Submenu)
                continue;
            CommandEntry entry;
            // The entry points into the caller's areas, which must outlive it.
            entry.line = &line;
            entry.path = captions;
            for (const std::string &caption : captions)
                entry.pathText += (entry.pathText.empty() ? "" : kPathSeparator) + caption;
            entry.order = static_cast<int>(commands.size());
            commands.push_back(std::move(entry));
        }
    }
    return commands;
}

std::vector<const CommandEntry *> RankCommands(const std::vector<CommandEntry> &commands, std::string_view query) {
    const std::vector<std::string> words = QueryWords(query);
    std::string phrase;
    for (const std::string &word : words)
        phrase += (phrase.empty() ? "" : " ") + word;

    struct Ranked {
        MatchTier tier;
        const CommandEntry *entry;
        // Tuples compare from left to right. As order differs for each entry of MenuCommands, no
        // two keys are equal, and std::sort gives one fixed result although it is not stable.
        auto Key() const { return std::tuple(tier, entry->path.size(), entry->pathText.size(), entry->order); }
    };
    std::vector<Ranked> ranked;
    for (const CommandEntry &entry : commands) {
        // A query without words, such as "" or ">", skips both Match and the sort, which leaves
        // the menu order. The tier given here only has to differ from None.
        const MatchTier tier = words.empty() ? MatchTier::Inside : Match(entry, words, phrase);
        if (tier != MatchTier::None)
            ranked.push_back({tier, &entry});
    }
    if (!words.empty())
        std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) { return a.Key() < b.Key(); });

    // The result points at elements of commands, so that vector must stay alive and unchanged
    // while the result is used.
    std::vector<const CommandEntry *> result;
    result.reserve(ranked.size());
    for (const Ranked &r : ranked)
        result.push_back(r.entry);
    return result;
}

// ---- the window ------------------------------------------------------------

TCommandFinderForm::TCommandFinderForm(TForm *owner, const std::vector<CommandEntry> &commands,
                                       MenuItemOfLine itemOf)
    : TForm(owner, "CommandFinderForm"), commands_(commands), itemOf_(std::move(itemOf)) {
    SetCaption(kFindCommandCaption);
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientSize(480, 304);
    SetHelpPlace(*this, {kKeyboardPage, {kFindCommandSection}});

    FindEdit = new TEdit(this, "FindEdit");
    FindEdit->SetBounds(8, 8, 464, 21);

    FindResults = new TListView(this, "FindResults");
    FindResults->SetBounds(8, 36, 464, 240);
    FindResults->AddColumn("Command", 390);
    FindResults->AddColumn("State", 60);

    FindHint = new TLabel(this, "FindHint");
    FindHint->SetBounds(8, 284, 464, 13);

    FindEdit->OnChange = [this] { FindEditChange(); };
    // The edit field and the list share one key handler, so the selection can be moved while the
    // focus stays in the text.
    FindEdit->OnKeyDown = [this](int &key, TShiftState shift) { KeyDown(key, shift); };
    FindResults->OnKeyDown = [this](int &key, TShiftState shift) { KeyDown(key, shift); };
    FindResults->OnDblClick = [this] { OpenSelected(); };
    OnShow = [this] { FindEdit->SetFocus(); };

    // The first fill comes last because it uses all three controls.
    FindEditChange();
}

TMenuItem *TCommandFinderForm::ItemOfRow(int row) const {
    // Null stands for a row out of range as well as for a line without a live menu item; callers
    // treat both as not choosable.
    return row >= 0 && row < static_cast<int>(shown_.size()) ? itemOf_(*shown_[row]->line) : nullptr;
}

void TCommandFinderForm::FindEditChange() {
    // shown_ must be replaced before the rows are built, as ItemOfRow looks rows up in it.
    shown_ = RankCommands(commands_, FindEdit->Text());
    const QColor greyed = FindResults->palette().color(QPalette::Disabled, QPalette::Text);
    FindResults->BeginUpdate();
    FindResults->ClearItems();
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        TListItem *item = FindResults->AddItem();
        item->SetCaption(shown_[row]->pathText);
        const TMenuItem *menuItem = ItemOfRow(static_cast<int>(row));
        // Whether a command can be chosen is asked anew at each refill.
        if (!menuItem || !CanChooseMenuItem(*menuItem)) {
            item->AddSubItem(kDisabledMarker);
            item->setForeground(0, greyed);
            item->setForeground(1, greyed);
        }
    }
    FindResults->EndUpdate();
    // Selecting the best match lets Enter open it without an arrow key first.
    if (!shown_.empty())
        FindResults->SetItemIndex(0);
    const std::size_t count = shown_.size();
    FindHint->SetCaption(count == 0   ? "No command matches."
                         : count == 1 ? "1 command"
                                      : std::to_string(count) + " commands");
}

void TCommandFinderForm::KeyDown(int &key, TShiftState shift) {
    // With a modifier held, the key is left unchanged for others to handle.
    if (shift != 0)
        return;
    switch (key) {
    case Qt::Key_Up:
        MoveSelection(-1);
        break;
    case Qt::Key_Down:
        MoveSelection(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenSelected();
        break;
    case Qt::Key_Escape:
        SetModalResult(mrCancel);
        break;
    default:
        return;
    }
    // Zero marks the key as used. Other keys have returned from the default branch with their
    // value intact, so typing still works.
    key = 0;
}

void TCommandFinderForm::MoveSelection(int step) {
    if (shown_.empty())
        return;
    const int last = static_cast<int>(shown_.size()) - 1;
    // The selection stops at the ends instead of wrapping: with 3 rows, Down on row 2 gives
    // clamp(3, 0, 2) = 2. From no selection (-1), either direction lands on row 0.
    const int row = std::clamp(FindResults->ItemIndex() + step, 0, last);
    FindResults->SetItemIndex(row);
    FindResults->scrollToItem(FindResults->Item(row));
}

void TCommandFinderForm::OpenSelected() {
    const int row = FindResults->ItemIndex();
    if (row < 0)
        return;
    TMenuItem *item = ItemOfRow(row);
    if (!item || !CanChooseMenuItem(*item)) {
        // As in the menu, a disabled command does nothing; say why here.
        FindHint->SetCaption("\"" + shown_[row]->pathText + "\" is disabled.");
        return;
    }
    // Set only here, together with mrOk, so a cancelled window leaves it null.
    chosen_ = item;
    SetModalResult(mrOk);
}

void InstallCommandFinder(TForm &mainWindow, MenuItemOfLine itemOf) {
    // The form keeps only a reference to the list; the shared pointer captured below keeps it
    // alive as long as the shortcut's handler exists.
    auto commands = std::make_shared<const std::vector<CommandEntry>>(MenuCommands(CatalogueAreas()));
    AddFormShortcut(mainWindow, Qt::Key_K, ssCtrl, [&mainWindow, commands, itemOf] {
        TMenuItem *chosen = nullptr;
        {
            TCommandFinderForm finder(&mainWindow, *commands, itemOf);
            if (finder.ShowModal() == mrOk)
                chosen = finder.Chosen();
        }
        // The command runs once the finder is gone, so its window opens
        // above the main window as it does from the menu.
        if (chosen && CanChooseMenuItem(*chosen))
            chosen->Click();
    });
}
