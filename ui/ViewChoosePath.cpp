#include "ViewChoosePath.h"

#include "FolderPicker.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewFileLink.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>

namespace {
constexpr int buttonMinWidth = 60;
constexpr int buttonHeight = 25;
constexpr int buttonPadding = 10;  // each side of the caption
constexpr int linkHeight = 20;
}  // namespace

ViewChoosePath::ViewChoosePath(QWidget* parent, QRect geometry, bool folderModeValue, const QString& caption)
    : QWidget(parent)
    , folderMode(folderModeValue)
{
    setGeometry(geometry);
    link = new ViewFileLink(this, QRect(0, 0, 50, linkHeight), 1);
    //: Button that opens the file or folder dialog
    btnChoose = new ViewBtnText(this, QRect(0, 0, buttonMinWidth, buttonHeight), caption.isEmpty() ? tr("Choose") : caption);
    btnChoose->set_default_colors();
    connect(btnChoose, &ViewBtnText::ViewBtnText_Clic, this, &ViewChoosePath::ViewBtnText_Clic);
    // The button is as wide as its caption, the toolkit's own word included, in any language.
    LanguageChangeHook::keep_translated(this, [this, caption] {
        const QString buttonText = caption.isEmpty() ? tr("Choose") : caption;
        btnChoose->set_text(buttonText);
        btnChoose->resize(qMax(buttonMinWidth, btnChoose->fontMetrics().horizontalAdvance(buttonText) + 2 * buttonPadding),
                          buttonHeight);
        apply_layout();
    });
    finish_qt_setup();
}

void ViewChoosePath::set_path(const QString& path)
{
    chosenPath = path;
    link->set_path(path);
}

void ViewChoosePath::set_multiple_values(bool multiple)
{
    multipleValues = multiple;
    link->multipleValues = multiple;
    link->update_display();
}

void ViewChoosePath::ViewBtnText_Clic(uint32_t, Qt::KeyboardModifiers)
{
    const QString startPath = chosenPath.isEmpty() ? QStringLiteral(".") : chosenPath;
    if (!folderMode) {
        open_file_dialog(startPath);
        return;
    }
    const QString chosen = FolderPicker::choose(this, tr("Choose folder"), startPath);
    if (!chosen.isEmpty() && chosen != startPath)
        take_choice(chosen);
}

void ViewChoosePath::open_file_dialog(const QString& startPath)
{
    if (fileDialog) {
        disconnect(fileDialog, nullptr, this, nullptr);  // its late answer must not count for the new one
        fileDialog->deleteLater();
        fileDialog = nullptr;
    }
    fileDialog = new QFileDialog(this, QString(), QString(), QString());
    fileDialog->setSupportedSchemes({QStringLiteral("file")});
    fileDialog->setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog->setDirectory(QFileInfo(startPath).dir().absolutePath());
    fileDialog->setFileMode(QFileDialog::AnyFile);
    connect(fileDialog, &QFileDialog::finished, this, &ViewChoosePath::act_close_dialog_choose_file);
    fileDialog->setModal(true);
    fileDialog->show();
}

void ViewChoosePath::act_close_dialog_choose_file(int result)
{
    if (!fileDialog)
        return;
    // Released before reporting, so that an owner reacting with a new click keeps its new dialog.
    QFileDialog* dialog = fileDialog;
    fileDialog = nullptr;
    dialog->deleteLater();
    const QStringList selected = dialog->selectedFiles();
    if (result == QDialog::Accepted && !selected.isEmpty() && selected.first() != chosenPath)
        take_choice(selected.first());
}

void ViewChoosePath::take_choice(const QString& chosen)
{
    multipleValues = false;
    chosenPath = chosen;
    link->clear_multiple_values();
    link->set_path(chosen);
    emit ViewChoosePathDelegate_PathChange(senderTag);
}

void ViewChoosePath::resizeEvent(QResizeEvent*)
{
    apply_layout();
}

// As the folder chooser's, with the button standing in for the caption: button at the top right,
// link across the full width along the bottom.
void ViewChoosePath::apply_layout()
{
    const int buttonWidth = btnChoose->width();
    btnChoose->setGeometry(width() - buttonWidth, 0, buttonWidth, btnChoose->height());
    link->setGeometry(0, height() - btnChoose->height(), width(), linkHeight);
}

void ViewChoosePath::write_path(const QString& newPath)
{
    if (newPath == path())
        return;
    set_path(newPath);
    notify_path();
}

void ViewChoosePath::notify_path()
{
    if (pathNotice.moved(path()))
        emit pathChanged(path());
}

void ViewChoosePath::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pathNotice.prime(path());
    connect(this, &ViewChoosePath::ViewChoosePathDelegate_PathChange, this, &ViewChoosePath::notify_path);
}

QSize ViewChoosePath::sizeHint() const
{
    // The button row over the link, as the resize layout places them.
    return QSize(300, 45);
}

QSize ViewChoosePath::minimumSizeHint() const
{
    return QSize(150, 45);
}
