// Closing a configuration window whose switch has stopped answering: one
// deadline for the whole close, and nothing a second click does during it.
#include "tests/configwin/ConfigWindowFixture.h"

#include "platform/ExtControls.h"

#include <QTimer>

namespace configwin_test {
namespace {

// Counts the reads its window starts.
class CountingEdits : public VnSNMPRequest2Edits {
public:
    CountingEdits(TForm *owner, int &reads) : VnSNMPRequest2Edits(owner), reads_(reads) {}

protected:
    void BeforeGet() override {
        ++reads_;
        VnSNMPRequest2Edits::BeforeGet();
    }

private:
    int &reads_;
};

class SilentSwitchCloseTest : public ConfigWindowTest {
public:
    std::vector<std::string> AgentArguments() const override { return {"--fault", "drop=100"}; }
};

TEST_F(SilentSwitchCloseTest, TwoBusyPagesCloseWithinOneDeadlineWhateverIsClickedMeanwhile) {
    form_ = std::make_unique<TConfigForm>();
    TPageControl *pages = form_->MakePages();
    int reads = 0;
    std::vector<TSNMPPanel *> panels;
    for (int page = 0; page < 2; ++page) {
        auto *binding = new CountingEdits(form_.get(), reads);
        binding->request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
        PointAt(binding->request);
        binding->request.timeout = 500; // two tries of 5 s: far beyond the close's 6 s
        panels.push_back(form_->AddListViewPage("Page " + std::to_string(page + 1), binding));
    }

    QElapsedTimer sinceClose;
    int readsAtClose = -1;
    bool bothBusy = false, clicksLanded = true;
    onModal_ = [&](TForm &) {
        // The first page reads once shown; the operator turns to the second,
        // whose read starts while the first one's is still unanswered.
        ASSERT_TRUE(WaitFor([&] { return form_->bindings[0]->busy != 0; }, 3000));
        pages->setCurrentIndex(1);
        bothBusy = form_->bindings[0]->busy && form_->bindings[1]->busy;
        readsAtClose = reads;
        // While the close waits: Close again, the window's close button and
        // Refresh; later the first page comes back and is clicked too.
        QTimer::singleShot(300, form_.get(), [&] {
            clicksLanded = ClickControl(*panels[1]->buttons->close) && clicksLanded;
            form_->close();
            clicksLanded = ClickControl(*panels[1]->buttons->refresh) && clicksLanded;
        });
        QTimer::singleShot(2000, form_.get(), [&] {
            pages->setCurrentIndex(0);
            clicksLanded = ClickControl(*panels[0]->buttons->refresh) && clicksLanded;
            clicksLanded = ClickControl(*panels[0]->buttons->close) && clicksLanded;
        });
        sinceClose.start();
        EXPECT_TRUE(ClickControl(*panels[1]->buttons->close));
    };
    const int result = form_->ShowModal();
    const qint64 closeMs = sinceClose.elapsed();

    EXPECT_TRUE(bothBusy);
    EXPECT_TRUE(clicksLanded);
    EXPECT_LT(closeMs, 6500) << "the close waited longer than its deadline";
    EXPECT_GE(closeMs, 5500) << "a switch that might still answer is given the whole deadline";
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(form_->bindings.empty());
    EXPECT_EQ(reads, readsAtClose) << "a click during the close started a read";

    QElapsedTimer destroying;
    destroying.start();
    form_.reset();
    EXPECT_LT(destroying.elapsed(), 500) << "the bindings were released already";
}

} // namespace
} // namespace configwin_test
