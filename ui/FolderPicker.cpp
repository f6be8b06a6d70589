/*
 * Asks the installed replacement for a folder, or Qt's own dialog when none is set.
 */
#include "FolderPicker.h"

namespace {

FolderPicker::Function& replacement()
{
    static FolderPicker::Function function;
    return function;
}

}  // namespace

QString FolderPicker::choose(QWidget* parent, const QString& title, const QString& startFolder)
{
    // Built before the branch, so a replacement is given the same options as the dialog.
    const QFileDialog::Options options = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
    if (replacement())
        return replacement()(parent, title, startFolder, options);
    return QFileDialog::getExistingDirectory(parent, title, startFolder, options);
}

void FolderPicker::set_action(Function function)
{
    replacement() = std::move(function);
}
