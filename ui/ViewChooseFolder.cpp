#include "ViewChooseFolder.h"

#include "FolderPicker.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"

ViewChooseFolder::ViewChooseFolder(QWidget* parent, QRect geometry, QString captionText)
    : QWidget(parent)
{
    setGeometry(geometry);
    caption = new ViewLabel(this, QRect(0, 0, 50, 20), captionText, 1);
    btnChoose = new ViewBtnText(this, QRect(0, 0, 60, 25), tr("Choose"));
    //: Button that opens the folder dialog
    LanguageChangeHook::on_change(this, [this] { btnChoose->set_text(tr("Choose")); });
    btnChoose->set_default_colors();
    connect(btnChoose, &ViewBtnText::ViewBtnText_Clic, this, &ViewChooseFolder::act_btn_choose);
    link = new ViewFileLink(this, QRect(0, 0, 50, 20), 2);
    apply_layout();
    finish_qt_setup();
}

void ViewChooseFolder::set_path(const QString& path)
{
    folder = path;
    link->set_path(path);
}

void ViewChooseFolder::set_multiple_values(bool multiple)
{
    multipleValues = multiple;
    link->multipleValues = multiple;
    link->update_display();
}

void ViewChooseFolder::act_btn_choose()
{
    const QString chosen = FolderPicker::choose(this, tr("Choose folder"), folder.isEmpty() ? QStringLiteral(".") : folder);
    if (chosen.isEmpty())
        return;
    multipleValues = false;
    folder = chosen;
    link->clear_multiple_values();
    link->set_path(chosen);
    emit ViewChooseFolder_FolderChange(senderTag);
}

void ViewChooseFolder::resizeEvent(QResizeEvent*)
{
    apply_layout();
}

void ViewChooseFolder::apply_layout()
{
    const int buttonWidth = btnChoose->width();
    const int buttonHeight = btnChoose->height();
    btnChoose->setGeometry(width() - buttonWidth, 0, buttonWidth, buttonHeight);
    caption->setGeometry(0, 0, width() - buttonWidth - 5, 20);
    link->setGeometry(0, height() - buttonHeight, width(), 20);
}

void ViewChooseFolder::write_path(const QString& newPath)
{
    if (newPath == path())
        return;
    set_path(newPath);
    notify_path();
}

void ViewChooseFolder::notify_path()
{
    if (pathNotice.moved(path()))
        emit pathChanged(path());
}

void ViewChooseFolder::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pathNotice.prime(path());
    connect(this, &ViewChooseFolder::ViewChooseFolder_FolderChange, this, &ViewChooseFolder::notify_path);
}

QSize ViewChooseFolder::sizeHint() const
{
    // The button row over the link, as the resize layout places them.
    return QSize(300, 45);
}

QSize ViewChooseFolder::minimumSizeHint() const
{
    return QSize(150, 45);
}
