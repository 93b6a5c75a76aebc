#pragma once
// Opens every window of the module in turn, as an operator would from the
// menu, and hands each to a visitor once its first read is done: the main
// window, the window of every configuration and feature command, the Add
// and Edit dialogs of every generated table, the dialogs feature windows
// open from their buttons, the command finder and the write journal.
// External tools (separate programs) and the commands that only ask a
// question (Refresh, Reboot) or open the manual are not windows of the
// module and are left out.

#include <functional>
#include <string>
#include <vector>

class TForm;

// A window's place in the module: its menu captions, and for a dialog the
// caption of what opened it ("Add", "Edit", "TLVs"), or the name of a
// window that no menu command opens ("Command Finder").
using TourPath = std::vector<std::string>;

// "Layer 2 > ACL > IP Rule > Add".
std::string TourPathText(const TourPath &path);

// The picture file name of a window (PictureNameOf): the manual shows the
// tour's pictures by these names; the main window is "main-window.png".
std::string TourPictureName(const TourPath &path);

class WindowTour {
public:
    using Visitor = std::function<void(const TourPath &path, TForm &window)>;

    WindowTour(TForm &mainWindow, Visitor visit);

    // Runs the whole tour; returns the paths of windows that did not open.
    std::vector<std::string> Run();

private:
    void VisitShown(const TourPath &path, TForm &window);
    void OpenDialogs(const TourPath &path, TForm &window, const std::string &windowClass);
    // Runs `open` (which shows a modal window) and visits the window it
    // shows under `path`; false when none showed.
    bool VisitModal(const TourPath &path, const std::function<void()> &open, const std::string &windowClass);

    TForm &main_;
    Visitor visit_;
    std::vector<std::string> missed_;
};
