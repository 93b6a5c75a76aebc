// kxt5110-configwin-bench: how long a table window takes to walk and show a
// table, and whether it keeps repainting meanwhile.
//
//   kxt5110-configwin-bench --agent ADDR:PORT [--community C] [--repeat K]
//
// Opens a configuration window with a table panel over the switch's
// forwarding table (dot1qTpFdbTable, columns 2 and 3, keys FDB id and
// address), as the menu would, and prints
//   rows=R seconds=S rows_per_s=X paints=P max_paint_gap_ms=G

#include "VnNML/VnSNMPEventPump.h"
#include "configwin/ConfigForm.h"
#include "platform/ListView.h"
#include "platform/Services.h"

#include <QApplication>
#include <QElapsedTimer>

#include "tools/bench/BenchAgent.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const VnSNMPVarDesc kFdb[] = {
    {"", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};

// Times the paints of the list view while rows arrive.
class PaintWatch : public QObject {
public:
    QElapsedTimer clock;
    qint64 last = 0, maxGap = 0;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock.elapsed();
            maxGap = std::max(maxGap, now - last);
            last = now;
            ++paints;
        }
        return false;
    }
};

struct Options {
    std::string address = "127.0.0.1";
    uint16_t port = 161;
    std::string community = "public";
    int repeat = 1;
};

bool Parse(int argc, char **argv, Options &o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--agent") {
            if (!ParseAgentArgument(value, o.address, o.port))
                return false;
        } else if (arg == "--community") {
            o.community = value;
        } else if (arg == "--repeat") {
            o.repeat = std::max(1, std::stoi(value));
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    InitializeKit(app);
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: kxt5110-configwin-bench --agent ADDR:PORT [--community C] [--repeat K]\n");
        return 2;
    }
    VnSnmpStack::Instance().Open();
    _SnmpEventProcessor::Instance().Start();
    double seconds = 0;
    int rows = 0, paints = 0;
    qint64 maxGap = 0;
    for (int r = 0; r < o.repeat; ++r) {
        TConfigForm form;
        form.SetCaption("FDB Table: " + o.address);
        auto *binding = new VnSNMPRequest2Edits(&form);
        binding->request.varList = VnSNMPVarList(kFdb, MVT_UMV, 2);
        binding->request.device.address = o.address;
        binding->request.device.port = o.port;
        binding->request.security.version = VN_SNMP_V2C;
        binding->request.security.readCommunity = o.community;
        binding->request.timeout = 300;
        form.SetListView(binding);
        TListView *view = FindControlAs<TListView>(form, "LV_Table");
        PaintWatch watch;
        view->viewport()->installEventFilter(&watch);
        QElapsedTimer clock;
        clock.start();
        watch.clock.start();
        form.ShowForm(); // the posted refresh starts the walk
        while (!binding->busy && clock.elapsed() < 5000)
            ProcessPendingMessages();
        while (binding->busy)
            ProcessPendingMessages();
        seconds += clock.elapsed() / 1000.0;
        rows = view->ItemCount();
        paints += watch.paints;
        maxGap = std::max(maxGap, watch.maxGap);
        view->viewport()->removeEventFilter(&watch);
        form.Close();
    }
    std::printf("rows=%d seconds=%.4f rows_per_s=%.1f paints=%d max_paint_gap_ms=%lld\n", rows, seconds / o.repeat,
                seconds > 0 ? rows * o.repeat / seconds : 0.0, paints / o.repeat, static_cast<long long>(maxGap));
    return rows > 0 ? 0 : 1;
}
