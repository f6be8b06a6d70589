/*
 * Keeps a row of tab buttons and their contents in step with currentIndex. Clicks, setCurrentIndex
 * and add_tab each change the index first, then let apply_selection update buttons and contents,
 * and report the move through notify_current_index. The lists buttons and contents run in
 * parallel, and a button's position is also its sender tag. An index asked for too early waits in
 * requestedIndex.
 */
#include "ViewTabAndContent.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "ViewLabel.h"
#include "ViewTabAndContent_p.h"
#include "ViewTabBtn.h"

#include <QApplication>
#include "ToolkitLog_p.h"
#include <QKeyEvent>

namespace {
// Pixels added to the text width of each button.
constexpr int tabPadding = 28;
}

ViewTabAndContent::ViewTabAndContent(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewTabAndContentPrivate>(this))
{
    setGeometry(geometry);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->indexNotice.prime(currentIndex);
    // Connected in the constructor, so it runs before slots that owners connect later: on a click,
    // currentIndexChanged goes out ahead of their click handling.
    connect(this, &ViewTabAndContent::ViewTabAndContent_Clic, this, [this] { d->notify_current_index(); });
}

ViewTabAndContent::~ViewTabAndContent() = default;

ViewTabAndContentPrivate::ViewTabAndContentPrivate(ViewTabAndContent* tabs)
    : q(tabs)
{
}

// Appends to both lists so that positions stay paired; content must not be null. The explicit show
// is needed because a child added to a visible parent stays hidden, while the content's visibility
// is left to apply_selection.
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
    // A waiting request is met before the selection is applied. After setCurrentIndex(2) on an
    // empty container, the first two calls leave tab 0 shown and the third moves to tab 2.
    if (d->requestedIndex == index) {
        d->requestedIndex.reset();
        currentIndex = index;
    }
    d->apply_selection();
    d->relayout();
    d->notify_current_index();
    return index;
}

QRect ViewTabAndContent::content_rect() const
{
    // A container lower than the tab bar gets an empty area: height 20 gives 0, not -10.
    return QRect(0, tabBarHeight, width(), qMax(0, height() - tabBarHeight));
}

void ViewTabAndContent::ViewTabBtnDelegate_Clic(uint32_t index)
{
    if (index < static_cast<uint32_t>(buttons.size())) {
        currentIndex = index;
        // The click overrides a request still waiting, so a tab added later does not take the
        // selection away.
        d->requestedIndex.reset();
    }
    if (buttons.isEmpty())
        qCDebug(lcOstrevane) << "No tab";
    else
        d->apply_selection();
    emit ViewTabAndContent_Clic(senderTag, index);
}

void ViewTabAndContentPrivate::apply_selection()
{
    for (int i = 0; i < q->buttons.size(); ++i) {
        const bool current = static_cast<uint32_t>(i) == q->currentIndex;
        q->buttons[i]->set_selected(current);
        // QList::value gives null past the end, so a button without content is tolerated.
        if (QWidget* content = q->contents.value(i))
            content->setVisible(current);
    }
}

void ViewTabAndContentPrivate::relayout()
{
    const QList<ViewTabBtn*>& buttons = q->buttons;
    // Buttons take their text's width; when the row does not fit they shrink together (texts elide).
    QList<int> widths;
    int total = 0;
    for (ViewTabBtn* button : buttons) {
        const int wanted = button->selectedLabel->fontMetrics().horizontalAdvance(button->selectedLabel->fullText)
                           + tabPadding;
        widths.append(wanted);
        total += wanted;
    }
    const int width = q->width();
    // Widths of 100, 200 and 100 in a 300 pixel container give 0.75, so the buttons become 75, 150
    // and 75. A row that fits keeps scale 1 and is not stretched.
    const double scale = total > width && total > 0 ? static_cast<double>(width) / total : 1.0;
    int x = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        const int w = static_cast<int>(widths[i] * scale);
        buttons[i]->setGeometry(x, 0, w, ViewTabAndContent::tabBarHeight);
        x += w;
    }
    for (QWidget* content : q->contents)
        content->setGeometry(q->content_rect());
}

void ViewTabAndContent::resizeEvent(QResizeEvent*)
{
    d->relayout();
}

void ViewTabAndContent::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const bool back = event->modifiers() & Qt::ShiftModifier;
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Both keys are handled because Qt commonly reports Shift+Tab as Key_Backtab.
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
    // Other keys go to the base class, which ignores them so that they can reach the parent.
    QWidget::keyPressEvent(event);
}

void ViewTabAndContent::select_neighbour(int step)
{
    const int count = static_cast<int>(buttons.size());
    if (count == 0)
        return;
    // Adding count keeps the left side from going negative: with 4 tabs, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3, and forward from 3 gives 0.
    const int next = (static_cast<int>(currentIndex) + step + count) % count;
    ViewTabBtn* button = buttons[next];
    // A tab button that had the focus hands it on to the newly selected one.
    const bool onButtons = buttons.contains(QApplication::focusWidget());
    // The focus was looked up before this press, since slots run by the click may move it.
    KeyboardFocus::press(button);
    if (onButtons)
        button->setFocus(Qt::TabFocusReason);
}

void ViewTabAndContent::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewTabAndContent::senderTagChanged);
}

void ViewTabAndContent::setCurrentIndex(uint32_t index)
{
    if (index >= static_cast<uint32_t>(buttons.size())) {
        d->requestedIndex = index;
        return;
    }
    // Any valid write drops an older waiting request, even when the index is already current.
    d->requestedIndex.reset();
    if (index == currentIndex)
        return;
    currentIndex = index;
    d->apply_selection();
    d->notify_current_index();
}

int ViewTabAndContent::current_index() const
{
    return static_cast<int>(currentIndex);
}

void ViewTabAndContent::set_current_index(int index)
{
    // Negative values must stop here: cast to unsigned, -1 would become 4294967295 and be kept as
    // a request.
    if (index >= 0 && index < buttons.size())
        setCurrentIndex(static_cast<uint32_t>(index));
}

void ViewTabAndContentPrivate::notify_current_index()
{
    // Shared by every path that changes the index, so callers may call it without checking for a
    // move themselves.
    if (indexNotice.moved(q->currentIndex))
        emit q->currentIndexChanged(q->currentIndex);
}

QSize ViewTabAndContent::sizeHint() const
{
    return QSize(300, 200);
}

QSize ViewTabAndContent::minimumSizeHint() const
{
    return QSize(100, tabBarHeight + 20);
}
