#include "shell/help/HelpForm.h"

#include "VnNML/core/VnModuleTexts.h"
#include "platform/Application.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"
#include "shell/help/ManualLocation.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace {

constexpr const char *kPlaceSeparator = " > ";

std::string Joined(const std::string &first, const std::vector<std::string> &rest) {
    std::string text = first;
    for (const std::string &part : rest)
        text += (text.empty() ? "" : kPlaceSeparator) + part;
    return text;
}

std::string Quoted(const std::string &text) { return "\"" + text + "\""; }

// A panel that only holds other controls: no bevel, aligned.
TPanel *HoldingPanel(TWinControl *parent, const std::string &name, TAlign align) {
    auto *panel = new TPanel(parent, name);
    panel->SetBevelOuter(bvNone);
    panel->SetAlign(align);
    return panel;
}

} // namespace

TManualView::TManualView(TWinControl *parent, const std::string &name)
    : QTextBrowser(ClientOf(parent)), TControl(this, name) {
    setTabChangesFocus(true);
    // Links are followed by the window: a page link opens that page with
    // its pictures, anything else is not the manual's.
    setOpenLinks(false);
    SetBounds(0, 0, 400, 300);
}

THelpForm::THelpForm(std::unique_ptr<Manual> manual) : TForm(nullptr, "HelpForm"), manual_(std::move(manual)) {
    SetCaption(std::string(kHelpTitle) + ": " + deviceAddressText);
    SetPosition(poScreenCenter);
    SetClientSize(1000, 640);
    CreateControls();
    // F1 in this window explains this window.
    SetHelpPlace(*this, PlaceOfMenuPath({"Help", "Help"}));

    for (const Manual::Page &page : manual_->Pages()) {
        TListItem *row = LV_Contents->AddItem();
        row->SetCaption(page.title);
    }
    LV_Contents->OnSelectItem = [this](TListItem *item, bool selected) {
        if (selected && item && !following_)
            OpenPlace({manual_->Pages().at(static_cast<std::size_t>(item->Index())).file, {}});
    };
    Button_Search->OnClick = [this] { Button_SearchClick(); };
    LV_Results->OnSelectItem = [this](TListItem *item, bool selected) {
        if (selected && item)
            OpenHit(hits_.at(static_cast<std::size_t>(item->Index())));
    };
    // Enter in the results opens the place found, as a click would; the
    // form would otherwise give it to the default button and search again.
    LV_Results->OnKeyDown = [this](int &key, TShiftState) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        if (const TListItem *item = LV_Results->Selected())
            OpenHit(hits_.at(static_cast<std::size_t>(item->Index())));
        key = 0;
    };
    connect(HelpText, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        RunGuarded([&] { LinkClicked(link); });
    });
    OpenPlace({kManualContentsPage, {}});
}

THelpForm::~THelpForm() {
    // The view shows pages the manual owns, and the manual goes before the
    // window's controls: the view must not outlive the page it shows.
    delete HelpText;
}

void THelpForm::CreateControls() {
    Panel_Search = HoldingPanel(this, "Panel_Search", alTop);
    Panel_Search->SetHeight(33);

    Label_Search = new TLabel(Panel_Search, "Label_Search");
    Label_Search->SetCaption("Find in the manual:");
    Label_Search->SetBounds(8, 10, 100, 13);

    ED_Search = new TEdit(Panel_Search, "ED_Search");
    ED_Search->SetBounds(112, 6, 300, 21);

    Button_Search = new TButton(Panel_Search, "Button_Search");
    Button_Search->SetCaption("Search");
    Button_Search->SetBounds(418, 4, 75, 25);
    // Enter anywhere in the window searches, except in the results.
    Button_Search->SetDefault(true);

    StatusBar = new TStatusBar(this, "StatusBar");
    StatusBar->SetSimplePanel(true);

    Panel_Navigation = HoldingPanel(this, "Panel_Navigation", alLeft);
    Panel_Navigation->SetWidth(300);

    LV_Contents = new TListView(Panel_Navigation, "LV_Contents");
    LV_Contents->SetBounds(0, 0, 300, 240);
    LV_Contents->SetAlign(alTop);
    LV_Contents->AddColumn("Contents", 276);

    LV_Results = new TListView(Panel_Navigation, "LV_Results");
    LV_Results->SetAlign(alClient);
    LV_Results->AddColumn("Found in", 170);
    LV_Results->AddColumn("Text", 400);

    Splitter_Pages = new TSplitter(this, "Splitter_Pages");
    Splitter_Pages->SetMinSize(150);

    Panel_Page = HoldingPanel(this, "Panel_Page", alClient);

    Label_Place = new TLabel(Panel_Page, "Label_Place");
    Label_Place->SetBounds(0, 0, 600, 22);
    Label_Place->SetAlign(alTop);
    Label_Place->setIndent(6);
    Label_Place->SetFont({.Name = {}, .Size = 8, .Bold = true});

    HelpText = new TManualView(Panel_Page, "HelpText");
    HelpText->SetAlign(alClient);
}

bool THelpForm::event(QEvent *event) {
    // A modal window came up: follow it (on the next turn of the event
    // loop, out of the window system's own bookkeeping of blocked windows).
    if (event->type() == QEvent::WindowBlocked)
        QTimer::singleShot(0, this, [this] { FollowModalWindow(); });
    return TForm::event(event);
}

void THelpForm::FollowModalWindow() {
    // A modal window blocks every window but its own children and the
    // windows that stand above it. Standing above the innermost modal
    // window keeps this one usable beside it, message boxes included.
    QWindow *modal = QGuiApplication::modalWindow();
    QWindow *own = windowHandle();
    if (own && modal && modal != own && own->transientParent() != modal)
        own->setTransientParent(modal);
}

void THelpForm::ShowPlace(const ManualPlace &place) {
    ShowForm();
    FollowModalWindow();
    OpenPlace(place);
    HelpText->SetFocus();
    // The first show lays the window out after this call: place the view
    // again once it has its size.
    QTimer::singleShot(0, this, [this] {
        if (const int block = HeadingBlock(*HelpText->document(), current_.headings); block >= 0)
            ScrollToBlock(block);
    });
}

void THelpForm::OpenPlace(const ManualPlace &place) {
    if (!ShowPage(place.page))
        return;
    current_ = {place.page, {}};
    const int block = HeadingBlock(*HelpText->document(), place.headings);
    const std::string title = manual_->FindPage(place.page) ? manual_->FindPage(place.page)->title
                                                            : PageTitle(*HelpText->document());
    if (block < 0) {
        ShowStatus("No section " + Quoted(Joined({}, place.headings)) + " on the page " + Quoted(title) + ".");
        Label_Place->SetCaption(title);
        ScrollToBlock(0);
        return;
    }
    current_.headings = place.headings;
    Label_Place->SetCaption(Joined(title, place.headings));
    ShowStatus({});
    ScrollToBlock(block);
}

bool THelpForm::ShowPage(const std::string &file) {
    QTextDocument *page = nullptr;
    try {
        page = &manual_->Document(file);
    } catch (const std::exception &error) {
        // A page the manual lacks: say so and stay where the reader was.
        ShowStatus(error.what());
        return false;
    }
    if (HelpText->document() != page)
        HelpText->setDocument(page);
    SelectContentsRow(file);
    return true;
}

void THelpForm::SelectContentsRow(const std::string &file) {
    following_ = true;
    const auto &pages = manual_->Pages();
    TListItem *row = nullptr;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].file == file)
            row = LV_Contents->Item(static_cast<int>(i));
    LV_Contents->SetSelected(row);
    if (row)
        LV_Contents->scrollToItem(row);
    following_ = false;
}

void THelpForm::ScrollToBlock(int blockNumber) {
    const QTextBlock block = HelpText->document()->findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    HelpText->setTextCursor(cursor);
    // From the end back to the place, so it stands at the top of the view.
    HelpText->verticalScrollBar()->setValue(HelpText->verticalScrollBar()->maximum());
    HelpText->ensureCursorVisible();
}

void THelpForm::Button_SearchClick() {
    const std::string query = ED_Search->Text();
    ManualSearch found = manual_->Search(query);
    hits_ = std::move(found.hits);
    LV_Results->BeginUpdate();
    LV_Results->ClearItems();
    std::vector<std::string> pages;
    for (const ManualHit &hit : hits_) {
        TListItem *row = LV_Results->AddItem();
        row->SetCaption(Joined(hit.pageTitle, hit.section));
        row->AddSubItem(hit.excerpt);
        if (std::find(pages.begin(), pages.end(), hit.page) == pages.end())
            pages.push_back(hit.page);
    }
    LV_Results->EndUpdate();
    std::string status;
    if (QString::fromStdString(query).trimmed().isEmpty())
        status = "Type the words to find.";
    else if (hits_.empty())
        status = "Nothing found for " + Quoted(query) + ".";
    else
        status = std::to_string(hits_.size()) + (hits_.size() == 1 ? " place" : " places") + " on " +
                 std::to_string(pages.size()) + (pages.size() == 1 ? " page" : " pages") + " for " + Quoted(query) +
                 ".";
    for (const std::string &error : found.errors)
        status += " " + error;
    ShowStatus(status);
}

void THelpForm::OpenHit(const ManualHit &hit) {
    if (!ShowPage(hit.page))
        return;
    current_ = {hit.page, hit.section};
    Label_Place->SetCaption(Joined(hit.pageTitle, hit.section));
    QTextCursor cursor(HelpText->document());
    cursor.setPosition(hit.position);
    HelpText->setTextCursor(cursor);
    HelpText->verticalScrollBar()->setValue(HelpText->verticalScrollBar()->maximum());
    HelpText->ensureCursorVisible();
    // The word found stands selected.
    cursor.setPosition(hit.position + hit.length, QTextCursor::KeepAnchor);
    HelpText->setTextCursor(cursor);
}

void THelpForm::LinkClicked(const QUrl &link) {
    const std::string file = link.path().toStdString();
    if (link.isRelative() && manual_->HasPage(file)) {
        OpenPlace({file, {}});
        return;
    }
    ShowStatus("The link " + Quoted(link.toString().toStdString()) + " leads out of the manual.");
}

void THelpForm::ShowStatus(const std::string &text) { StatusBar->SetSimpleText(text); }
