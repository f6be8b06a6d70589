/*
 * Exercises ViewSimpleScroll and the containers related to it: when bars appear, how content is
 * sized and positioned, timed scrolling, keys, and releases outside the rows. The tests read the
 * container's own members (scroll area, content widget, scroll timer) next to its signals. Setting
 * a content height and deciding on the bars are separate steps, so a test calls
 * update_scroll_layout or resizes the container before it relies on the bars. Timed scrolling
 * moves once immediately and then goes on from the event loop, so later positions are awaited with
 * the QTRY macros.
 */
#include "Theme.h"
#include "ViewBarInsertScroll.h"
#include "ViewCheckbox.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewLabel.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"
#include "ViewScrollLabelList.h"
#include "ViewSimpleScroll.h"
#include "ViewVerticalSplit.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Timers of the container that still run; stopped ones may wait for their deferred deletion.
int active_timers(const ViewSimpleScroll& scroll)
{
    // The search stops at direct children, so timers owned by the scroll area or by other nested
    // objects don't count.
    int count = 0;
    for (QTimer* timer : scroll.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        count += timer->isActive() ? 1 : 0;
    return count;
}

// Counts stopped timers too. After a stop it reaches 0 when the event loop has carried out the
// deferred deletion, hence the QTRY_COMPARE around it in tests where scrolling ran by itself.
int all_timers(const ViewSimpleScroll& scroll)
{
    return static_cast<int>(scroll.findChildren<QTimer*>(Qt::FindDirectChildrenOnly).size());
}

// One of the containers made with a parent alone and given a few lines; `lines` are the widgets
// that must stay whole inside the content.
QWidget* make_filled(const QString& kind, QWidget* parent, QList<QWidget*>* lines)
{
    // The container belongs to `parent`, so callers don't delete it. Kinds that take no rows here
    // leave `lines` empty, and the caller then skips the row checks.
    if (kind == "ViewListLabel") {
        auto* list = new ViewListLabel(parent);
        list->set_lines({"zero", "one", "two"});
        for (ViewLabel* line : std::as_const(list->lines))
            lines->append(line);
        return list;
    }
    if (kind == "ViewListCheckbox") {
        auto* list = new ViewListCheckbox(parent);
        for (const char* text : {"Left", "Right"})
            lines->append(list->add_row(QString::fromLatin1(text)));
        return list;
    }
    if (kind == "ViewDragAndDropFilesList") {
        auto* list = new ViewDragAndDropFilesList(parent);
        list->add_files({"/media/a.wav", "/media/b.wav"});
        for (ViewItemLabelReorganisable* row : std::as_const(list->rows))
            lines->append(row);
        return list;
    }
    if (kind == "ViewScrollLabelList")
        return new ViewScrollLabelList(parent);
    if (kind == "ViewVerticalSplit")
        return new ViewVerticalSplit(parent);
    // An unknown kind also ends up here, so a new name in the data table needs a branch of its own
    // above to be tested.
    return new ViewSimpleScroll(parent);
}

// A shown 300x200 container whose content scrolls over 0..1000.
struct TallScroll
{
    TallScroll()
    {
        scroll.setGeometry(0, 0, 300, 200);
        // 1200 pixels of content in a view of 200 give the bar a range of 1200 - 200 = 1000. The
        // update call is needed because the height by itself leaves the bar policies as they were.
        scroll.set_content_height(1200);
        scroll.update_scroll_layout();
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
    }
    QScrollBar* bar() { return scroll.scrollArea->verticalScrollBar(); }

    ViewSimpleScroll scroll;
};

}  // namespace

class TestViewSimpleScroll : public QObject
{
    Q_OBJECT

private slots:
    void barsShowOnlyBeyondTheTolerance_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        // The limit is 5 pixels of excess, judged for each direction: 205 in a height of 200 shows
        // no bar, 206 does, and likewise 305 and 306 in a width of 300.
        QTest::newRow("same size") << QSize(300, 200) << false << false;
        QTest::newRow("4 taller") << QSize(300, 204) << false << false;
        QTest::newRow("5 taller") << QSize(300, 205) << false << false;
        QTest::newRow("6 taller") << QSize(300, 206) << true << false;
        QTest::newRow("5 wider") << QSize(305, 200) << false << false;
        QTest::newRow("6 wider") << QSize(306, 200) << false << true;
        QTest::newRow("both") << QSize(400, 400) << true << true;
    }
    void barsShowOnlyBeyondTheTolerance()
    {
        QFETCH(QSize, content);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        ViewSimpleScroll scroll;
        // The container is not shown in this test, so the explicit update call is what fits the
        // scroll area and sets the policies.
        scroll.resize(300, 200);
        scroll.contentWidget->resize(content);
        scroll.update_scroll_layout();
        QCOMPARE(scroll.scrollArea->geometry(), QRect(0, 0, 300, 200));
        QCOMPARE(scroll.scrollArea->verticalScrollBarPolicy(),
                 vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QCOMPARE(scroll.scrollArea->horizontalScrollBarPolicy(),
                 horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

    void policiesChangeOnlyWithTheLayout()
    {
        // The rectangle's size carries over to the content, but its position does not: the content
        // starts at (0, 0), not at (50, 50).
        ViewSimpleScroll scroll(nullptr, QRect(50, 50, 300, 200));
        QCOMPARE(scroll.contentWidget->geometry(), QRect(0, 0, 300, 200));
        scroll.resize(300, 200);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        QCOMPARE(scroll.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // 500 pixels in a view of 200 would call for a bar, yet the policy stays off until the
        // layout is evaluated again.
        scroll.set_content_height(500);
        QCOMPARE(scroll.contentWidget->geometry(), QRect(0, 0, 300, 500));
        QCOMPARE(scroll.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        scroll.resize(300, 210);  // the resize re-evaluates
        QCOMPARE(scroll.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(scroll.scrollArea->geometry(), QRect(0, 0, 300, 210));

        scroll.resize(350, 210);
        // Widens the content from 300 to the container's 350 and leaves the height of 500 alone.
        // The vertical bar's policy is on at this point and takes nothing off that width.
        scroll.fit_content_width();
        QCOMPARE(scroll.contentWidget->size(), QSize(350, 500));
    }

    // Made with a parent alone and placed by a layout at its size hint or larger, a container fits
    // its scroll area (or panes) to itself and its lines to the visible width.
    void parentAloneInALayout_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"ViewSimpleScroll", "ViewScrollLabelList", "ViewListLabel", "ViewListCheckbox",
                                 "ViewDragAndDropFilesList", "ViewVerticalSplit"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void parentAloneInALayout()
    {
        QFETCH(QString, kind);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Without margins the widget fills the window exactly, which the size comparison in the
        // loop depends on.
        layout->setContentsMargins(0, 0, 0, 0);
        QList<QWidget*> lines;
        QWidget* widget = make_filled(kind, &window, &lines);
        layout->addWidget(widget);
        window.resize(widget->sizeHint());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The second size, twice the hint, checks that a container already laid out and shown
        // follows when it grows.
        for (const QSize size : {widget->sizeHint(), widget->sizeHint() * 2}) {
            window.resize(size);
            QCOMPARE(widget->size(), size);
            for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Hidden children are left out, as their geometry need not follow the container,
                // and so are splitter handles.
                if (!child->isHidden() && !qobject_cast<QSplitterHandle*>(child))
                    QVERIFY2(widget->rect().contains(child->geometry()), child->metaObject()->className());
            }
            // The two panes add up to the full width, so the handle between them takes no width
            // away. The scroll checks below don't apply to a splitter.
            if (auto* splitter = qobject_cast<ViewVerticalSplit*>(widget)) {
                QCOMPARE(splitter->firstPane->width() + splitter->secondPane->width(), size.width());
                QCOMPARE(splitter->firstPane->height(), size.height());
                continue;
            }
            // A container either is a ViewSimpleScroll or holds one among its descendants, and
            // both cases get the same checks.
            auto* scroll = qobject_cast<ViewSimpleScroll*>(widget);
            if (!scroll)
                scroll = widget->findChild<ViewSimpleScroll*>();
            QVERIFY(scroll);
            QCOMPARE(scroll->scrollArea->geometry(), scroll->rect());
            if (lines.isEmpty())
                continue;
            QCOMPARE(scroll->contentWidget->width(), scroll->scrollArea->viewport()->width());
            for (QWidget* line : std::as_const(lines)) {
                QVERIFY(scroll->contentWidget->rect().contains(line->geometry()));
                // The 10 pixels allow for the margins at the sides of a line, such as the 5 on
                // each side in ViewListLabel.
                QVERIFY(line->width() >= scroll->contentWidget->width() - 10);
            }
        }
    }

    void themedLook()
    {
        ViewSimpleScroll scroll;
        scroll.resize(200, 100);
        scroll.update_scroll_layout();
        // The bars carry the sheet; the rows placed on the content inherit none.
        QCOMPARE(scroll.scrollArea->verticalScrollBar()->styleSheet(), QString::fromLatin1(Theme::scrollBarStyleSheet));
        QCOMPARE(scroll.scrollArea->horizontalScrollBar()->styleSheet(), QString::fromLatin1(Theme::scrollBarStyleSheet));
        QCOMPARE(scroll.scrollArea->styleSheet(), QString());
        // A style sheet on the scroll area or the content would pass to this child and wrap its
        // style in QStyleSheetStyle. Polishing first makes sure the style has been resolved.
        auto* row = new QWidget(scroll.contentWidget);
        row->ensurePolished();
        QVERIFY(!row->style()->inherits("QStyleSheetStyle"));
        QCOMPARE(scroll.scrollArea->frameStyle(), 0);
        // With widgetResizable on, QScrollArea would size the content itself and fight with the
        // height the container sets.
        QVERIFY(!scroll.scrollArea->widgetResizable());
        QCOMPARE(scroll.scrollArea->widget(), scroll.contentWidget);
        const QImage image = scroll.grab().toImage();
        QCOMPARE(image.pixelColor(100, 50), QColor(50, 64, 77));
        // The corner has the same colour as the middle, so no frame is drawn around the view.
        QCOMPARE(image.pixelColor(0, 0), QColor(50, 64, 77));
    }

    void contentKeepsItsScrollPositionWhenResized()
    {
        TallScroll tall;
        tall.bar()->setValue(300);
        QCOMPARE(tall.scroll.contentWidget->pos(), QPoint(0, -300));
        // Setting the same height again must not send the view back to the top.
        tall.scroll.set_content_height(1200);
        QCOMPARE(tall.scroll.contentWidget->pos(), QPoint(0, -300));
        // The new range is 400 - 200 = 200, so the old value of 300 is clamped to 200 and the
        // content moves with it.
        tall.scroll.set_content_height(400);  // the bar's range shrinks to 200
        QCOMPARE(tall.bar()->value(), 200);
        QCOMPARE(tall.scroll.contentWidget->pos(), QPoint(0, -200));
    }

    // Past the tallest a widget can be, the bar spans the content in pixels whatever the scroll area
    // goes through (resizes, bar policies, style and layout requests); back to an ordinary height,
    // the content widget is the content again.
    void contentTallerThanAWidget()
    {
        TallScroll tall;
        // Qt limits a widget to 16777215 pixels, far less than this, so the content widget can
        // stand for no more than a stretch of the content at a time.
        const int height = 100000000;
        QWidget* viewport = tall.scroll.scrollArea->viewport();
        // Where content offset y shows in the view.
        const auto shown_at = [&](int y) {
            // content_top() is the content offset at which the widget's own top lies. Subtracting
            // it turns a content offset into a widget coordinate, which mapTo then places in the
            // viewport.
            return tall.scroll.contentWidget->mapTo(viewport, QPoint(0, y - tall.scroll.content_top())).y();
        };
        tall.scroll.set_content_height(height);
        tall.scroll.update_scroll_layout();
        QCOMPARE(tall.scroll.content_height(), height);
        QCOMPARE(tall.bar()->maximum(), height - 200);
        QCOMPARE(tall.bar()->pageStep(), 200);
        tall.bar()->setValue(90000000);
        // With the bar at 90000000, offset 90000050 belongs 50 pixels below the top of the view.
        QCOMPARE(shown_at(90000050), 50);

        tall.scroll.resize(300, 250);
        QCOMPARE(tall.bar()->maximum(), height - 250);
        tall.scroll.fit_content_width();
        // QScrollArea recomputes its bars on these two events from the widget it holds, which is
        // much shorter than the content. The maximum must come out as the content's all the same.
        QEvent style(QEvent::StyleChange);
        QApplication::sendEvent(tall.scroll.scrollArea, &style);
        QEvent layout(QEvent::LayoutRequest);
        QApplication::sendEvent(tall.scroll.scrollArea, &layout);
        // Switching the policy on and off ends where it began but makes the scroll area lay itself
        // out on the way.
        tall.scroll.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        tall.scroll.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QApplication::processEvents();
        QCOMPARE(tall.bar()->maximum(), height - 250);
        QCOMPARE(tall.bar()->value(), 90000000);
        QCOMPARE(shown_at(90000050), 50);
        tall.scroll.auto_scroll(-30);
        QCOMPARE(tall.bar()->value(), 90000000 - 30);
        // Stops the timed scrolling, so no pending tick can move the bar after the next line sets
        // it.
        tall.scroll.auto_scroll(0);
        tall.bar()->setValue(tall.bar()->maximum());
        // At the maximum of 99999750 the last content pixel, 99999999, lands on 249, the bottom
        // row of a view 250 high.
        QCOMPARE(shown_at(height - 1), 249);

        // Given before the container is first shown, the height is there once it is.
        ViewSimpleScroll unshown;
        unshown.resize(300, 200);
        unshown.set_content_height(height);
        unshown.update_scroll_layout();
        unshown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unshown));
        QCOMPARE(unshown.scrollArea->verticalScrollBar()->maximum(), height - 200);

        // An ordinary height again: the range is 1250 - 250 = 1000, the value is clamped to it,
        // and the widget covers the whole content from offset 0, shifted up by 1000.
        tall.scroll.set_content_height(1250);
        QCOMPARE(tall.scroll.content_top(), 0);
        QCOMPARE(tall.scroll.content_height(), 1250);
        QCOMPARE(tall.bar()->maximum(), 1000);
        QCOMPARE(tall.bar()->value(), 1000);
        QCOMPARE(tall.scroll.contentWidget->geometry(), QRect(0, -1000, 300, 1250));
    }

    // Home and End take a focused container to the ends of its content; the other keys are
    // QScrollArea's.
    void homeAndEndKeys()
    {
        TallScroll tall;
        // Keyboard focus takes effect in an active window, so the window is activated and waited
        // for before the first key.
        tall.scroll.activateWindow();
        tall.scroll.scrollArea->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&tall.scroll));
        QTest::keyClick(tall.scroll.scrollArea, Qt::Key_End);
        QCOMPARE(tall.bar()->value(), 1000);
        // One page is the view's height of 200, so the bar goes from 1000 to 800.
        QTest::keyClick(tall.scroll.scrollArea, Qt::Key_PageUp);
        QCOMPARE(tall.bar()->value(), 800);
        // Control doesn't stop Home from working, whereas Shift below leaves the key without
        // effect.
        QTest::keyClick(tall.scroll.scrollArea, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(tall.bar()->value(), 0);
        QTest::keyClick(tall.scroll.scrollArea, Qt::Key_End, Qt::ShiftModifier);  // a selection key: not ours
        QCOMPARE(tall.bar()->value(), 0);
    }

    void autoScrollMovesAtOnceThenClampsAndStops()
    {
        TallScroll tall;
        QCOMPARE(tall.bar()->maximum(), 1000);
        tall.bar()->setValue(950);
        // The first step happens inside the call: 950 + 30 = 980 before the event loop runs. The
        // next would give 1010, which is clamped to 1000, and there the scrolling ends.
        tall.scroll.auto_scroll(30);
        QCOMPARE(tall.bar()->value(), 980);
        QVERIFY(tall.scroll.autoScrollRunning);
        QCOMPARE(tall.scroll.autoScrollStep.load(), 30);
        QCOMPARE(active_timers(tall.scroll), 1);
        QCOMPARE(tall.scroll.autoScrollTimer->interval(), 10);
        // A single-shot timer fires once, so every further step depends on a timer being started
        // again.
        QVERIFY(tall.scroll.autoScrollTimer->isSingleShot());

        QTRY_COMPARE(tall.bar()->value(), 1000);
        QTRY_VERIFY(!tall.scroll.autoScrollRunning);
        QCOMPARE(tall.scroll.autoScrollTimer, nullptr);
        // The pointer is cleared at the stop, but the timer object goes later, through the event
        // loop, so its disappearance has to be awaited.
        QTRY_COMPARE(all_timers(tall.scroll), 0);
        QCOMPARE(tall.bar()->value(), 1000);
    }

    void autoScrollUpwardsRunsToTheTop()
    {
        TallScroll tall;
        tall.bar()->setValue(45);
        // 45 - 20 = 25 at once, then 5, then -15 clamped to 0.
        tall.scroll.auto_scroll(-20);
        QCOMPARE(tall.bar()->value(), 25);
        QTRY_COMPARE(tall.bar()->value(), 0);
        QTRY_COMPARE(all_timers(tall.scroll), 0);
    }

    void autoScrollAtTheEndDoesNothing_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        // Each row asks for a step that can't move the bar: already at the limit in that
        // direction, or a step of zero. The call must then not even create a timer, so the count
        // of 0 is checked without waiting.
        QTest::newRow("up at the top") << 0 << -5;
        QTest::newRow("down at the bottom") << 1000 << 5;
        QTest::newRow("zero step") << 500 << 0;
    }
    void autoScrollAtTheEndDoesNothing()
    {
        QFETCH(int, start);
        QFETCH(int, step);
        TallScroll tall;
        tall.bar()->setValue(start);
        tall.scroll.auto_scroll(step);
        QCOMPARE(tall.bar()->value(), start);
        QVERIFY(!tall.scroll.autoScrollRunning);
        QCOMPARE(all_timers(tall.scroll), 0);
    }

    void zeroStepStopsAPendingTick()
    {
        TallScroll tall;
        tall.scroll.auto_scroll(10);
        QCOMPARE(tall.bar()->value(), 10);
        tall.scroll.auto_scroll(0);
        QVERIFY(!tall.scroll.autoScrollRunning);
        QCOMPARE(tall.scroll.autoScrollTimer, nullptr);
        QCOMPARE(active_timers(tall.scroll), 0);
        // 40 ms span several intervals of 10 ms. A tick that survived the stop would move the bar
        // to 20 in that time, and the wait also lets the stopped timer be deleted.
        QTest::qWait(40);
        QCOMPARE(tall.bar()->value(), 10);
        QCOMPARE(all_timers(tall.scroll), 0);
    }

    void callWhileATickIsPending()
    {
        TallScroll tall;
        tall.scroll.auto_scroll(10);
        QTimer* pending = tall.scroll.autoScrollTimer;

        // A step of 1 leaves the pending tick and its step alone.
        tall.scroll.auto_scroll(1);
        QCOMPARE(tall.bar()->value(), 10);
        QCOMPARE(tall.scroll.autoScrollTimer, pending);
        QCOMPARE(tall.scroll.autoScrollStep.load(), 10);

        // Any other step restarts at once with that step, on a single fresh timer.
        tall.scroll.auto_scroll(7);
        // The move is immediate, 10 + 7 = 17, and doesn't wait for the tick that was pending.
        QCOMPARE(tall.bar()->value(), 17);
        QCOMPARE(tall.scroll.autoScrollStep.load(), 7);
        QVERIFY(tall.scroll.autoScrollTimer != pending);
        QCOMPARE(active_timers(tall.scroll), 1);

        tall.scroll.auto_scroll(-3);
        // 17 - 3 = 14 reverses the direction in the same call. The remaining steps are 11, 8, 5
        // and 2, and then 0 by clamping.
        QCOMPARE(tall.bar()->value(), 14);
        QCOMPARE(active_timers(tall.scroll), 1);
        QTRY_COMPARE(tall.bar()->value(), 0);
        QTRY_COMPARE(all_timers(tall.scroll), 0);
    }

    void destroyingWhileATickIsPending()
    {
        auto* tall = new TallScroll;
        tall->scroll.auto_scroll(5);
        delete tall;
        // Runs the event loop for about three intervals after the deletion. A tick still aimed at
        // the destroyed container would go off here.
        QTest::qWait(30);
    }

    void releasesOutsideTheRows_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("right");
        QTest::newRow("left") << Qt::LeftButton << false;
        QTest::newRow("middle") << Qt::MiddleButton << false;
        QTest::newRow("back") << Qt::BackButton << false;
        QTest::newRow("right") << Qt::RightButton << true;
    }
    void releasesOutsideTheRows()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, right);
        ViewSimpleScroll scroll;
        scroll.resize(200, 200);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        QSignalSpy clicks(&scroll, &ViewSimpleScroll::ViewSimpleScroll_ClicOutside_for_scroll);
        QPoint globalPosition;
        // NoButton stands for "not reported": it stays in place for the rows where the right-click
        // signal must be silent.
        Qt::MouseButton reportedButton = Qt::NoButton;
        connect(&scroll, &ViewSimpleScroll::ViewSimpleScroll_RightClicOutside_for_scroll, this,
                [&](QMouseEvent* event) {
                    // The values are copied out during the signal because the event object can't
                    // be relied on once its delivery is over.
                    globalPosition = event->globalPosition().toPoint();
                    reportedButton = event->button();
                });
        // Sent to the empty content: it must travel up to the container.
        QTest::mouseRelease(scroll.contentWidget, button, Qt::NoModifier, QPoint(30, 40));
        QCOMPARE(clicks.size(), right ? 0 : 1);
        QCOMPARE(reportedButton, right ? Qt::RightButton : Qt::NoButton);
        if (right)
            QCOMPARE(globalPosition, scroll.contentWidget->mapToGlobal(QPoint(30, 40)));
    }

    void labelListReportsClicksOutsideUnderItsOwnName()
    {
        ViewScrollLabelList list(nullptr, QRect(0, 0, 100, 100));
        QSignalSpy own(&list, &ViewScrollLabelList::ViewScroll_ClicOutside_for_scroll);
        QSignalSpy base(&list, &ViewSimpleScroll::ViewSimpleScroll_ClicOutside_for_scroll);
        // A left release comes out twice, once under each signal name, so a receiver connected to
        // both would hear it two times. The right release further down adds nothing to the list's
        // own signal.
        QTest::mouseRelease(&list, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(own.size(), 1);
        QCOMPARE(base.size(), 1);
        QTest::mouseRelease(&list, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(own.size(), 1);
    }

    void insertBarIsFlatLightGreyUntilRecoloured()
    {
        ViewBarInsertScroll bar(nullptr, QRect(0, 0, 40, 3));
        QCOMPARE(bar.size(), QSize(40, 3));
        QImage image = bar.grab().toImage();
        QCOMPARE(image.size(), QSize(40, 3));
        // Two opposite corners and the middle: a border or rounded corner would show at one of the
        // first two.
        for (const QPoint& probe : {QPoint(0, 0), QPoint(39, 2), QPoint(20, 1)})
            QCOMPARE(image.pixelColor(probe), QColor(200, 200, 200));
        // The bar paints itself from its palette's Window role, so changing that role is enough to
        // recolour it.
        Theme::set_palette_color(&bar, QPalette::Window, Theme::panel());
        image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(20, 1), Theme::panel());
    }
};

QTEST_MAIN(TestViewSimpleScroll)
#include "tst_ViewSimpleScroll.moc"
