#pragma once
// File dialogs through one replaceable service, as message boxes are: the
// desktop shows the platform's dialog, tests and scripts answer from a list.

#include <deque>
#include <memory>
#include <string>
#include <vector>

class QWidget;

struct SaveFileRequest {
    std::string caption;
    // The file name offered first, without a folder.
    std::string suggestedName;
    // Qt's filter form: "CSV files (*.csv);;All files (*)".
    std::string filter;
    QWidget *parent = nullptr;
};

// Asks where to save a file; answers the chosen path in the local file
// name encoding, or "" when the operator cancels.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::string AskSaveFile(const SaveFileRequest &request) = 0;
};

// Installs a service and returns the previous one; null restores the
// desktop service.
std::shared_ptr<FileDialogService> SetFileDialogService(std::shared_ptr<FileDialogService> service);

std::string AskSaveFileName(const SaveFileRequest &request);

// Answers from a queue and records every request; with the queue empty it
// cancels. For tests and scripts.
class ScriptedFileDialogService : public FileDialogService {
public:
    std::string AskSaveFile(const SaveFileRequest &request) override;
    void QueueAnswer(const std::string &path) { answers_.push_back(path); }
    const std::vector<SaveFileRequest> &Asked() const { return asked_; }

private:
    std::deque<std::string> answers_;
    std::vector<SaveFileRequest> asked_;
};
