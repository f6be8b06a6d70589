#include "ViewChoosePath.h"

#include "Chooser_p.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewFileLink.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <utility>

namespace {
constexpr int buttonMinWidth = 60;
constexpr int buttonHeight = 25;
constexpr int buttonPadding = 10;  // each side of the caption
constexpr int linkHeight = 20;
}  // namespace

ViewChoosePath::ViewChoosePath(QWidget* parent, QRect geometry, bool folderModeValue, const QString& caption)
    : QWidget(parent)
    , folderMode(folderModeValue)
    , d(std::make_unique<ChooserPrivate>(this))
{
    setGeometry(geometry);
    // The button is made first: it sits above the link, and Tab follows the order widgets are made.
    //: Button that opens the file or folder dialog
    d->button = new ViewBtnText(this, QRect(0, 0, buttonMinWidth, buttonHeight), caption.isEmpty() ? tr("Choose") : caption);
    d->button->set_default_colors();
    d->link = new ViewFileLink(this, QRect(0, 0, 50, linkHeight), 1);
    connect(d->button, &ViewBtnText::ViewBtnText_Clic, this, &ViewChoosePath::ViewBtnText_Clic);
    // The button is as wide as its caption, the toolkit's own word included, in any language.
    LanguageChangeHook::keep_translated(this, [this, caption] {
        const QString buttonText = caption.isEmpty() ? tr("Choose") : caption;
        d->button->set_text(buttonText);
        d->button->resize(qMax(buttonMinWidth, d->button->fontMetrics().horizontalAdvance(buttonText) + 2 * buttonPadding),
                          buttonHeight);
        d->lay_out();
    });
    d->finish_setup();
    connect(this, &ViewChoosePath::ViewChoosePathDelegate_PathChange, this, &ViewChoosePath::notify_path);
}

QFileDialog* ViewChoosePath::file_dialog() const
{
    return d->fileDialog;
}

void ViewChoosePath::ViewBtnText_Clic(uint32_t, Qt::KeyboardModifiers)
{
    const QString startPath = d->start_path();
    if (!folderMode) {
        open_file_dialog(startPath);
        return;
    }
    // Only a folder other than the one shown is a choice.
    const QString chosen = d->pick_folder(tr("Choose folder"));
    if (!chosen.isEmpty() && chosen != startPath)
        take_choice(chosen);
}

void ViewChoosePath::open_file_dialog(const QString& startPath)
{
    if (d->fileDialog) {
        disconnect(d->fileDialog, nullptr, this, nullptr);  // its late answer must not count for the new one
        d->fileDialog->deleteLater();
        d->fileDialog = nullptr;
    }
    d->fileDialog = new QFileDialog(this, QString(), QString(), QString());
    d->fileDialog->setSupportedSchemes({QStringLiteral("file")});
    d->fileDialog->setAcceptMode(QFileDialog::AcceptOpen);
    d->fileDialog->setDirectory(QFileInfo(startPath).dir().absolutePath());
    d->fileDialog->setFileMode(QFileDialog::AnyFile);
    connect(d->fileDialog, &QFileDialog::finished, this, &ViewChoosePath::act_close_dialog_choose_file);
    d->fileDialog->setModal(true);
    d->fileDialog->show();
}

void ViewChoosePath::act_close_dialog_choose_file(int result)
{
    if (!d->fileDialog)
        return;
    // Released before reporting, so that an owner reacting with a new click keeps its new dialog.
    QFileDialog* dialog = std::exchange(d->fileDialog, nullptr);
    dialog->deleteLater();
    const QStringList selected = dialog->selectedFiles();
    if (result == QDialog::Accepted && !selected.isEmpty() && selected.first() != d->path)
        take_choice(selected.first());
}

void ViewChoosePath::take_choice(const QString& chosen)
{
    d->take_choice(chosen);
    emit ViewChoosePathDelegate_PathChange(senderTag);
}
