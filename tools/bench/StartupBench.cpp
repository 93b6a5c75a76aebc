// kxt5110-startup-bench: how long the module takes from process start until
// the main window shows the front panel.
//
//   kxt5110-startup-bench [module arguments...]
//
// Starts the module exactly as kxt5110-module does (same arguments, registry
// and profile), watches for the first paint of the front panel and then ends
// the module. Prints, in milliseconds from process start (as the kernel
// counts it, in its clock ticks):
//   main_ms=M windows_ms=W painted_ms=P
// main: main() entered (loading of the program and its libraries);
// windows: the main window constructed (library start, profile, the two
// blocking reads); painted: the front panel's first paint.

#include "VnNML/core/VnSNMPLibrary.h"
#include "panel/PanelKXT5110FormUnit.h"
#include "platform/Application.h"
#include "shell/MainForm.h"
#include "shell/ModuleProgram.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds since this process started: the kernel's start time (field 22
// of /proc/self/stat, clock ticks since boot) against the boot-time clock.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold blanks; the fields after it are plain.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const double startTicks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Notes the first paint of the front panel (or a control on it) and ends
// the module from the event loop.
class PanelPaintWatch : public QObject {
public:
    double paintedMs = -1;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (paintedMs < 0 && event->type() == QEvent::Paint) {
            for (QObject *o = watched; o; o = o->parent()) {
                if (qobject_cast<TPanelKXT5110Form *>(o)) {
                    paintedMs = MillisecondsSinceProcessStart();
                    QTimer::singleShot(0, [] { TerminateApplication(); });
                    break;
                }
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv) {
    const double mainMs = MillisecondsSinceProcessStart();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PanelPaintWatch watch;
    app.installEventFilter(&watch);
    InitializeModuleApplication(app);
    QPointer<TMainForm> mainForm = CreateModuleWindows(std::vector<std::string>(argv + 1, argv + argc));
    const double windowsMs = MillisecondsSinceProcessStart();
    if (!mainForm) {
        std::fprintf(stderr, "the module did not start\n");
        return 1;
    }
    // Ends the run if the panel never paints.
    QTimer::singleShot(30000, [] { TerminateApplication(); });
    RunApplication(*mainForm);
    delete mainForm.data();
    if (watch.paintedMs < 0) {
        std::fprintf(stderr, "the front panel was not painted\n");
        return 1;
    }
    std::printf("main_ms=%.0f windows_ms=%.0f painted_ms=%.0f\n", mainMs, windowsMs, watch.paintedMs);
    return 0;
}
