/*
 * Shows a form loaded at run time from a Qt resource: build() creates it under the page's content
 * and logs its toolkit widgets, and place() stacks it below the caption; when loading fails the
 * page keeps just the caption.
 */
#include "LayoutsPage.h"

#include "ToolkitFormLoader.h"
#include "ToolkitWidgets.h"
#include "ViewLabel.h"

#include <QFile>

namespace {
constexpr int maxFormWidth = 700;
}  // namespace

LayoutsPage::LayoutsPage(QWidget* parent)
    : GalleryPage(parent)
{
}

void LayoutsPage::build()
{
    caption = add_caption([] { return tr("A settings form made in Qt Designer: toolkit widgets in a form layout, each at its "
                             "size hint, the entry and the chooser taking the width the window gives"); });
    QFile file(QStringLiteral(":/forms/LayoutsPage.ui"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    ToolkitFormLoader loader;
    form = loader.load(&file, content());
    if (!form)
        return;
    // Only classes that ToolkitWidgets knows are logged, which leaves out other widgets in the
    // form.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (ToolkitWidgets::find(QString::fromLatin1(widget->metaObject()->className())))
            log_signals(widget);
    }
}

int LayoutsPage::place(int width, int)
{
    const int inner = width - 2 * margin;
    caption->setGeometry(margin, margin, inner, caption->heightForWidth(inner));
    // QRect::bottom() is top + height - 1, so 1 is added to get the first free row.
    int bottom = caption->geometry().bottom() + 1;
    if (form) {
        const int formWidth = qMin(inner, maxFormWidth);
        form->setGeometry(margin, bottom + margin, formWidth, form->sizeHint().height());
        bottom = form->geometry().bottom() + 1;
    }
    return bottom + margin;
}
