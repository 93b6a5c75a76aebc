/*
 * Routes each save-file question to the service held in one shared slot, which is filled with the
 * Qt dialog when a question finds it empty.
 */
#include "platform/FileDialogs.h"

#include <QFile>
#include <QFileDialog>

namespace {

class DesktopFileDialogService : public FileDialogService {
public:
    std::string AskSaveFile(const SaveFileRequest &request) override {
        const QString path = QFileDialog::getSaveFileName(request.parent, QString::fromStdString(request.caption),
                                                          QFile::decodeName(request.suggestedName.c_str()),
                                                          QString::fromStdString(request.filter));
        // A cancelled dialog gives a null QString, which encodes to the "" that callers read as
        // cancel.
        return QFile::encodeName(path).toStdString();
    }
};

std::shared_ptr<FileDialogService> &Installed() {
    static std::shared_ptr<FileDialogService> service;
    return service;
}

} // namespace

std::shared_ptr<FileDialogService> SetFileDialogService(std::shared_ptr<FileDialogService> service) {
    // Copied before the slot is overwritten; null if nothing was installed or asked yet, and
    // passing that null back later still restores the desktop dialog.
    auto previous = Installed();
    Installed() = std::move(service);
    return previous;
}

std::string AskSaveFileName(const SaveFileRequest &request) {
    auto &service = Installed();
    if (!service)
        service = std::make_shared<DesktopFileDialogService>();
    return service->AskSaveFile(request);
}

std::string ScriptedFileDialogService::AskSaveFile(const SaveFileRequest &request) {
    // Recorded before the queue is checked, so cancelled requests are listed too.
    asked_.push_back(request);
    if (answers_.empty())
        return {};
    std::string path = answers_.front();
    answers_.pop_front();
    return path;
}
