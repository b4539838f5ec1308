#include "halvane/ui/ui_messages.h"

#include "common/save_path.h"

#include <QFileDialog>
#include <QMessageBox>

namespace halvane::ui {

namespace {
MessageHandler &handler()
{
    static MessageHandler current;
    return current;
}

FileRequestHandler &fileHandler()
{
    static FileRequestHandler current;
    return current;
}
QuestionHandler &questionHandler()
{
    static QuestionHandler current;
    return current;
}
} // namespace

int askYesNoCancel(QWidget *parent, const QString &text, const QString &caption)
{
    const MessageRequest request{parent, caption, text};
    if (questionHandler())
        return questionHandler()(request);
    return QMessageBox::question(parent, caption, text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

bool askYesNo(QWidget *parent, const QString &text, const QString &caption)
{
    const MessageRequest request{parent, caption, text};
    if (questionHandler())
        return questionHandler()(request) == QMessageBox::Yes;
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
        QMessageBox::Yes;
}

void setQuestionHandler(QuestionHandler handler)
{
    questionHandler() = std::move(handler);
}

void showMessage(QWidget *parent, const QString &text, const QString &caption)
{
    const MessageRequest request{
        parent, caption.isEmpty() ? QCoreApplication::translate("halvane::ui", kPromptCaption) : caption,
        text};
    if (handler()) {
        handler()(request);
        return;
    }
    QMessageBox::information(request.parent, request.caption, request.text);
}

void setMessageHandler(MessageHandler handler_)
{
    handler() = std::move(handler_);
}

bool mayReplace(QWidget *parent, const QString &path)
{
    return askYesNo(parent, common::replaceQuestionText(path),
                    QCoreApplication::translate("halvane::ui", "Halvane"));
}

namespace {
QString askForFile(const FileRequest &request)
{
    if (fileHandler())
        return fileHandler()(request);
    if (!request.save)
        return QFileDialog::getOpenFileName(request.parent, QString(), request.folder, request.filter);
    QFileDialog dialog(request.parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(request.folder);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString chooseFile(const FileRequest &request)
{
    const QString chosen = askForFile(request);
    if (!request.save)
        return chosen;
    return common::finalSavePath(chosen, request.suffix,
                                 [&request](const QString &path) { return mayReplace(request.parent, path); });
}

void setFileRequestHandler(FileRequestHandler handler)
{
    fileHandler() = std::move(handler);
}

} // namespace halvane::ui
