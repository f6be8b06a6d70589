#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>

class QWidget;
class ViewBtnText;

// A text button's own state beside its label's. Most buttons need none (their colours and tag are
// public members) and leave their d null, costing no allocation beyond their label's; buttons are
// made by the hundred. Only a button made through make() holds one.
class ViewBtnTextPrivate
{
public:
    // Told of the button's clicks before anyone else, as the receiver of the first connection to
    // ViewBtnText_Clic would be, without a connection: a connection costs the button a table of its
    // signals, a few hundred bytes. Called with the button's parent, while it has one.
    using ParentHearer = void (*)(QWidget* parent, ViewBtnText* button);
    ParentHearer parentHearer = nullptr;

    // A button whose parent hears its clicks first through `hearer`, made in the default colours
    // (as by set_default_colors(), with its background in the label's first palette).
    static ViewBtnText* make(QWidget* parent, QRect geometry, const QString& text, ParentHearer hearer);
};
