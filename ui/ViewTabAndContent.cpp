#include "ViewTabAndContent.h"

#include "KeyboardFocus_p.h"
#include "ViewLabel.h"
#include "ViewTabBtn.h"

#include <QApplication>
#include "ToolkitLog_p.h"
#include <QKeyEvent>

namespace {
constexpr int tabPadding = 28;
}

ViewTabAndContent::ViewTabAndContent(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    finish_qt_setup();
}

uint32_t ViewTabAndContent::add_tab(const QString& text, QWidget* content)
{
    const auto index = static_cast<uint32_t>(buttons.size());
    auto* button = new ViewTabBtn(this, QRect(0, 0, 10, tabBarHeight), text);
    button->senderTag = index;
    connect(button, &ViewTabBtn::ViewTabBtnDelegate_Clic, this, &ViewTabAndContent::ViewTabBtnDelegate_Clic);
    button->show();
    buttons.append(button);
    content->setParent(this);
    contents.append(content);
    apply_selection();
    relayout();
    return index;
}

QRect ViewTabAndContent::content_rect() const
{
    return QRect(0, tabBarHeight, width(), qMax(0, height() - tabBarHeight));
}

void ViewTabAndContent::ViewTabBtnDelegate_Clic(uint32_t index)
{
    if (index < static_cast<uint32_t>(buttons.size()))
        currentIndex = index;
    if (buttons.isEmpty())
        qCDebug(lcOstrevane) << "No tab";
    else
        apply_selection();
    emit ViewTabAndContent_Clic(senderTag, index);
}

void ViewTabAndContent::apply_selection()
{
    for (int i = 0; i < buttons.size(); ++i) {
        const bool current = static_cast<uint32_t>(i) == currentIndex;
        buttons[i]->set_selected(current);
        if (QWidget* content = contents.value(i))
            content->setVisible(current);
    }
}

void ViewTabAndContent::relayout()
{
    // Buttons take their text's width; when the row does not fit they shrink together (texts elide).
    QList<int> widths;
    int total = 0;
    for (ViewTabBtn* button : buttons) {
        const int wanted = button->selectedLabel->fontMetrics().horizontalAdvance(button->selectedLabel->fullText)
                           + tabPadding;
        widths.append(wanted);
        total += wanted;
    }
    const double scale = total > width() && total > 0 ? static_cast<double>(width()) / total : 1.0;
    int x = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        const int w = static_cast<int>(widths[i] * scale);
        buttons[i]->setGeometry(x, 0, w, tabBarHeight);
        x += w;
    }
    for (QWidget* content : contents)
        content->setGeometry(content_rect());
}

void ViewTabAndContent::resizeEvent(QResizeEvent*)
{
    relayout();
}

void ViewTabAndContent::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const bool back = event->modifiers() & Qt::ShiftModifier;
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            select_neighbour(back || event->key() == Qt::Key_Backtab ? -1 : 1);
            return;
        case Qt::Key_PageDown:
            select_neighbour(1);
            return;
        case Qt::Key_PageUp:
            select_neighbour(-1);
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void ViewTabAndContent::select_neighbour(int step)
{
    const int count = static_cast<int>(buttons.size());
    if (count == 0)
        return;
    const int next = (static_cast<int>(currentIndex) + step + count) % count;
    ViewTabBtn* button = buttons[next];
    // A tab button that had the focus hands it on to the newly selected one.
    const bool onButtons = buttons.contains(QApplication::focusWidget());
    KeyboardFocus::press(button);
    if (onButtons)
        button->setFocus(Qt::TabFocusReason);
}

void ViewTabAndContent::set_current_index(int index)
{
    if (index < 0 || index >= buttons.size() || static_cast<uint32_t>(index) == currentIndex)
        return;
    currentIndex = static_cast<uint32_t>(index);
    apply_selection();
    notify_current_index();
}

void ViewTabAndContent::notify_current_index()
{
    if (indexNotice.moved(currentIndex))
        emit currentIndexChanged(static_cast<int>(currentIndex));
}

void ViewTabAndContent::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    indexNotice.prime(currentIndex);
    connect(this, &ViewTabAndContent::ViewTabAndContent_Clic, this, &ViewTabAndContent::notify_current_index);
}

QSize ViewTabAndContent::sizeHint() const
{
    return QSize(300, 200);
}

QSize ViewTabAndContent::minimumSizeHint() const
{
    return QSize(100, tabBarHeight + 20);
}
