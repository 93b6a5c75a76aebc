// Copy and export of list views that show the switch's tables through their
// bindings, in feature windows against the simulated switch: the file holds
// the rows the window shows, a masked secret stays masked and a column the
// window hides stays out.
#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Automation.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/ListViewExport.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/ShownRows.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace kxt::test;

#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rows as the request engine hands them to the binding, one at a time.
class FedBinding : public VnSNMPRequest2Edits {
public:
    using VnSNMPRequest2Edits::VnSNMPRequest2Edits;
    void Feed(const std::vector<std::vector<std::string>> &rows) {
        BeforeGet();
        for (const auto &row : rows) {
            for (size_t i = 0; i < row.size(); ++i)
                request.varList.Item(static_cast<int>(i)).value = row[i];
            RowReceived();
        }
        AfterGet();
    }
};

const VnSNMPVarDesc kServerKeys[] = {
    {"1.3.6.1.4.1.32473.99.1.1", "Server", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.32473.99.1.2", "Key", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.4.1.32473.99.1.3", "Pass Phrase", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_WRITEONLY},
    {"1.3.6.1.4.1.32473.99.1.4", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};

// A switch that did answer with its secrets: the binding masks the key
// column and keeps the write-only one at width 0; neither secret leaves.
TEST(TableExport, MaskedAndWriteOnlySecretsOfABindingStayInside) {
    TForm form(nullptr, "F_Servers");
    auto *view = new TListView(&form, "LV_Servers");
    view->SetBounds(0, 0, 300, 120);
    FedBinding binding(&form);
    binding.request.varList = VnSNMPVarList(kServerKeys, MVT_UMV, 1);
    binding.BindListView(view);
    binding.MaskColumn(1);
    binding.Feed({{"radius-1", "Sw0rdfish", "Ph4se", "1812"}, {"tacacs-1", "", "", "49"}});
    ASSERT_EQ(view->ItemCount(), 2);

    const std::string csv = ListViewCsv(*view);
    EXPECT_EQ(csv, "Server,Key,Port\r\nradius-1,********,1812\r\ntacacs-1,,49\r\n");
    // The first column is the write-only one, at width 0: the item view's
    // own Ctrl+C would have copied the focused cell of it.
    ActivateForm(form);
    view->SetItemIndex(0);
    PressKey(*view, Qt::Key_C, ssCtrl);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, "Server\tKey\tPort\nradius-1\t********\t1812\n");
    for (const std::string &text : {csv, copied, ToTabSeparated(ShownTable(*view, ListRows::All))}) {
        EXPECT_EQ(text.find("Sw0rdfish"), std::string::npos) << text;
        EXPECT_EQ(text.find("Ph4se"), std::string::npos) << text;
    }
}

// The key typed for the server reaches neither the clipboard nor the file:
// the view holds the mask (here empty, as the switch answers no key), and
// the copy and the export read the view alone.
TEST(TableExport, ServerKeyNeverReachesTheCopyOrTheFile) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::string csv = run.directory() + "/servers.csv";
    const std::string dump = run.directory() + "/servers.json";
    const auto result = run.Run(R"script(
menu Security "AAC " "Server Information"
  wait-idle
  set IPEdit 10.1.1.1
  set ProtocolComboBox RADIUS
  set PortEdit 1812
  set KeyEdit Sw0rdfish
  set TimeoutEdit 5
  set RetryCEdit 3
  set RowComboBox createAndGo
  click AddButton
  wait-idle
  expect-no-message
  expect-rows ListView1 1
  select ListView1 0
  key ListView1 ctrl+c
  # The switch never answers with a key: the masked column holds none.
  expect-clipboard "IP Address\tAuthtication Protocol\tAuthtication Port\tAuthtication Key\tTimeout\tRetry Count\tRow Status\n10.1.1.1\tRADIUS\t1812\t\t5\t3\tactive\n"
  export-list ListView1 )script" + csv + R"script(
  dump )script" + dump + R"script(
  close
)script");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("export-list " + csv + " 1 rows"), std::string::npos) << result.out;

    const QJsonObject view = DumpedControl(dump, "ListView1");
    const TableText shown = ShownRowsOfDump(view);
    ASSERT_EQ(shown.rows.size(), 1u);
    const std::string file = ReadFile(csv);
    EXPECT_EQ(file, ToCsv(shown));
    EXPECT_EQ(file, "IP Address,Authtication Protocol,Authtication Port,Authtication Key,Timeout,Retry Count,"
                    "Row Status\r\n10.1.1.1,RADIUS,1812,,5,3,active\r\n");
    EXPECT_EQ(file.find("Sw0rdfish"), std::string::npos);
    EXPECT_EQ(result.out.find("Sw0rdfish"), std::string::npos);
}

TEST(TableExport, HiddenReceivePortColumnStaysOutOfTheFile) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::string csv = run.directory() + "/unicast.csv";
    const std::string dump = run.directory() + "/unicast.json";
    const auto result = run.Run(R"script(
menu VLAN 802.1Q "Static Filtering " "Unicast Information"
  wait-idle
  set ED_UnicastVID 1
  set UnicastAddress 001B213C4D5E
  check PortSelector_4 on
  click SetBtn
  wait-idle
  expect ST_Count 1
  export-list ListView1 )script" + csv + R"script(
  dump )script" + dump + R"script(
  select ListView1 0
  click Btn_Delete
  wait-idle
  expect ST_Count 0
  close
)script");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

    const QJsonObject view = DumpedControl(dump, "ListView1");
    const QJsonArray widths = view["widths"].toArray();
    const QJsonArray captions = view["columns"].toArray();
    ASSERT_EQ(widths.size(), captions.size());
    QString hidden;
    for (qsizetype c = 0; c < widths.size(); ++c)
        if (widths[c].toInt() == 0)
            hidden = captions[c].toString();
    ASSERT_FALSE(hidden.isEmpty()) << "the window hides its receive port column";

    const TableText shown = ShownRowsOfDump(view);
    ASSERT_EQ(shown.rows.size(), 1u);
    ASSERT_EQ(shown.captions.size() + 1, static_cast<size_t>(captions.size()));
    const std::string file = ReadFile(csv);
    EXPECT_EQ(file, ToCsv(shown));
    EXPECT_EQ(hidden.toStdString(), "Receive Port");
    EXPECT_EQ(file, "VLAN ID,Unicast Address,Allowed To Go To,Status\r\n1,001B213C4D5E,1000000000000000,permanent\r\n");
}

} // namespace
