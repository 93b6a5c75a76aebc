#pragma once
// The help window: the module's manual beside the windows it describes. On
// the left the contents (one row a page) and a search whose results open
// the page at the place found; on the right the page. It is not modal, and
// it stays usable while a modal window runs (it stands above the innermost
// one), so the operator can read about a window while working in it (F1
// there opens its place).

#include "platform/Form.h"
#include "shell/help/Manual.h"
#include "shell/help/ManualPlaces.h"

#include <QTextBrowser>

#include <memory>
#include <string>
#include <vector>

class TButton;
class TEdit;
class TLabel;
class TListView;
class TPanel;
class TSplitter;
class TStatusBar;

inline constexpr const char *kHelpTitle = "Help";

// The page view: a read-only rich text view that the kit aligns, tabs to
// and finds by name like its own controls. Tab walks the page's links and
// then leaves the view; it never types a tab into the page.
class TManualView : public QTextBrowser, public TControl {
    Q_OBJECT
public:
    explicit TManualView(TWinControl *parent, const std::string &name = {});
};

class THelpForm : public TForm {
    Q_OBJECT
public:
    // The window reads the manual it is given. It is a top-level window of
    // its own: its maker keeps it.
    explicit THelpForm(std::unique_ptr<Manual> manual);
    ~THelpForm() override;

    TPanel *Panel_Search;
    TLabel *Label_Search;
    TEdit *ED_Search;
    TButton *Button_Search;
    TPanel *Panel_Navigation;
    TListView *LV_Contents;
    TListView *LV_Results;
    TSplitter *Splitter_Pages;
    TPanel *Panel_Page;
    TLabel *Label_Place;
    TManualView *HelpText;
    TStatusBar *StatusBar;

    // Opens the place and brings the window up, beside the other windows.
    void ShowPlace(const ManualPlace &place);
    // Searches the manual for the words of the search box.
    void Button_SearchClick();

    const ManualPlace &CurrentPlace() const { return current_; }
    const std::vector<ManualHit> &Hits() const { return hits_; }
    Manual &ManualPages() { return *manual_; }

protected:
    bool event(QEvent *event) override;

private:
    void CreateControls();
    void FollowModalWindow();
    // Shows the place in the view; a page or heading the manual lacks is
    // said in the status line and the nearest place is shown instead.
    void OpenPlace(const ManualPlace &place);
    void OpenHit(const ManualHit &hit);
    bool ShowPage(const std::string &file);
    void ScrollToBlock(int blockNumber);
    void SelectContentsRow(const std::string &file);
    void LinkClicked(const QUrl &link);
    void ShowStatus(const std::string &text);

    std::unique_ptr<Manual> manual_;
    std::vector<ManualHit> hits_;
    ManualPlace current_;
    // True while the window itself changes the contents' selection.
    bool following_ = false;
};
