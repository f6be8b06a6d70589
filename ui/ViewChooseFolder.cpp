#include "ViewChooseFolder.h"

#include "Chooser_p.h"
#include "LanguageChangeHook_p.h"
#include "ViewBtnText.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"

ViewChooseFolder::ViewChooseFolder(QWidget* parent, QRect geometry, QString captionText)
    : QWidget(parent)
    , d(std::make_unique<ChooserPrivate>(this))
{
    setGeometry(geometry);
    d->caption = new ViewLabel(this, QRect(0, 0, 50, 20), captionText, 1);
    d->button = new ViewBtnText(this, QRect(0, 0, 60, 25), tr("Choose"));
    //: Button that opens the folder dialog
    LanguageChangeHook::on_change(this, [this] { d->button->set_text(tr("Choose")); });
    d->button->set_default_colors();
    connect(d->button, &ViewBtnText::ViewBtnText_Clic, this, &ViewChooseFolder::act_btn_choose);
    d->link = new ViewFileLink(this, QRect(0, 0, 50, 20), 2);
    d->finish_setup();
    connect(this, &ViewChooseFolder::ViewChooseFolder_FolderChange, this, &ViewChooseFolder::notify_path);
}

ViewLabel* ViewChooseFolder::caption_label() const
{
    return d->caption;
}

void ViewChooseFolder::act_btn_choose()
{
    // Every choice is reported, the same folder again too.
    const QString chosen = d->pick_folder(tr("Choose folder"));
    if (chosen.isEmpty())
        return;
    d->take_choice(chosen);
    emit ViewChooseFolder_FolderChange(senderTag);
}
