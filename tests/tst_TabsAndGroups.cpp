/*
 * Checks the layout, colours, visibility and signals of collapsible groups, tabs and a splitter.
 * The tests set public fields, call update_layout or a setter, and send mouse presses straight to
 * the child widgets. Nearly everything stays hidden, so visibility is asked with isVisibleTo
 * relative to the parent; isVisible would be false for every child of a hidden widget. A hidden
 * widget also gets its resize event only when shown, which is why layouts are updated by hand or
 * the widget is shown before its geometry is read.
 */
#include "TestSupport.h"
#include "ViewBarInsertScroll.h"
#include "ViewBtnImage.h"
#include "ViewBtnText.h"
#include "ViewClosableParams.h"
#include "ViewLabel.h"
#include "ViewTab.h"
#include "ViewTabAndContent.h"
#include "ViewTabBtn.h"
#include "ViewVerticalSplit.h"

#include <QFontInfo>
#include <QtTest>
#include <memory>

namespace {

// A group that records when its reset runs, to check it comes before the signal.
class RecordingGroup : public ViewClosableParams
{
public:
    using ViewClosableParams::ViewClosableParams;
    // Borrowed from the test and set before the first reset, because reset_ui writes straight
    // through it.
    QStringList* order = nullptr;
    void reset_ui() override { order->append("reset_ui"); }
};

// Returns a group without a parent, so the caller is its only owner. The explicit update_layout
// makes the children match the new width, since the group is not shown.
std::unique_ptr<ViewClosableParams> group_of_width(int width)
{
    auto group = std::make_unique<ViewClosableParams>(nullptr, QRect(0, 0, width, 25), "Group");
    group->resize(width, 200);
    group->update_layout();
    return group;
}

}  // namespace

class TestTabsAndGroups : public QObject
{
    Q_OBJECT

private slots:
    void groupHeaderLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("resetShown");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QRect>("separator");
        // The title starts at 35, after the arrow (5 + 25) and a gap of 5, and ends at 275, 10
        // before the reset button at 400 - 115 = 285. The separator ends 15 before the right edge.
        // At width 200 the reset button gives way and the title runs to 195; without an arrow both
        // start at 5.
        QTest::newRow("400 with reset") << 400 << true << true << QRect(35, 7, 240, 25) << QRect(35, 0, 350, 2);
        QTest::newRow("200 reset hidden") << 200 << true << false << QRect(35, 7, 160, 25) << QRect(35, 0, 150, 2);
        QTest::newRow("400 not closable") << 400 << false << true << QRect(5, 7, 270, 25) << QRect(5, 0, 380, 2);
    }

    void groupHeaderLayout()
    {
        QFETCH(int, width);
        QFETCH(bool, closable);
        QFETCH(bool, resetShown);
        QFETCH(QRect, title);
        QFETCH(QRect, separator);
        auto group = group_of_width(width);
        group->closable = closable;
        group->update_layout();
        QCOMPARE(group->arrowButton->isVisibleTo(group.get()), closable);
        if (closable)
            QCOMPARE(group->arrowButton->geometry(), QRect(5, 7, 25, 25));
        QCOMPARE(group->resetButton->isVisibleTo(group.get()), resetShown);
        if (resetShown)
            QCOMPARE(group->resetButton->geometry(), QRect(width - 115, 7, 100, 25));
        QCOMPARE(group->titleLabel->geometry(), title);
        QCOMPARE(group->separator->geometry(), separator);
    }

    void groupLooks()
    {
        auto group = group_of_width(400);
        // QFontInfo describes the font the system matched, not the one requested, so the check
        // needs an installed font with an Italic style.
        QCOMPARE(QFontInfo(group->titleLabel->font()).styleName(), QStringLiteral("Italic"));
        QCOMPARE(group->separator->palette().color(QPalette::Window), QColor(35, 45, 54));
        QCOMPARE(group->resetButton->text(), QStringLiteral("Reset"));
        QCOMPARE(group->resetButton->colorNormal, QColor(35, 45, 54));
        group->set_enabled(false);
        QVERIFY(!group->titleLabel->is_enabled());
        // This is a plain field, so the change is applied by the update_layout that follows.
        group->separatorVisible = false;
        group->update_layout();
        QVERIFY(!group->separator->isVisibleTo(group.get()));
    }

    // The content needs a height above zero and, on a closable group, the open state. The header
    // takes 32 (7 + 25), so a content height of 120 gives 152 when open and 32 when closed.
    void contentShowsOnlyWhenOpenOrNotClosable()
    {
        auto group = group_of_width(400);
        auto shown = [&] { return group->contentWidget->isVisibleTo(group.get()); };
        QVERIFY(!shown());  // no content at all
        group->set_closed(false);
        QVERIFY(!shown());

        group->contentHeight = 120;
        group->set_closed(true);
        QVERIFY(!shown());
        QCOMPARE(group->current_height(), 32);
        group->set_closed(false);
        QVERIFY(shown());
        QCOMPARE(group->contentWidget->geometry(), QRect(0, 32, 400, 120));
        QCOMPARE(group->arrowButton->image_index(), 1u);
        QCOMPARE(group->current_height(), 152);

        // A group that isn't closable shows its content even after set_closed(true).
        group->closable = false;
        group->set_closed(true);
        QVERIFY(shown());
    }

    void triangleSignalsFollowTheImage()
    {
        auto group = group_of_width(400);
        group->senderTag = 4;
        QSignalSpy one(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseGroup);
        QSignalSpy all(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseAllGroup);
        // Each press toggles the group and reports the new closed state as second argument: false
        // for the first press, which opens it, then true.
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0][0].toUInt(), 4u);
        QCOMPARE(one[0][1].toBool(), false);
        QVERIFY(!group->closed);
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(one[1][1].toBool(), true);
        // With Control held the press goes out through the signal for all groups instead, so the
        // count of the single one stays at 2.
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(one.size(), 2);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0][1].toBool(), false);

        group->closable = false;
        // Called directly because the arrow is hidden now. The total stays at 2 + 1 = 3, so a
        // group that isn't closable sends neither signal.
        group->ViewBtnImage_Clic(0, Qt::NoModifier);
        QCOMPARE(one.size() + all.size(), 3);
    }

    void resetRunsBeforeItsSignal()
    {
        QStringList order;
        RecordingGroup group(nullptr, QRect(0, 0, 400, 25), "Group");
        group.order = &order;
        connect(&group, &ViewClosableParams::ViewClosableParams_ClicReset, this, [&] { order << "signal"; });
        // Listeners of the signal may count on the reset being done, so the order of the two
        // entries matters and not just their presence.
        QTest::mousePress(group.resetButton, Qt::LeftButton);
        QCOMPARE(order, (QStringList{"reset_ui", "signal"}));

        // With the button switched off the slot does nothing: neither reset_ui nor the signal adds
        // an entry.
        group.resetVisible = false;
        group.act_btn_reset();
        QCOMPARE(order.size(), 2);

        ViewClosableParams base;
        LogCapture log;
        base.reset_ui();
        QCOMPARE(log.lines, QStringList{"Reset UI from parent class"});
    }

    void tabLabelsAndGroupSelection()
    {
        QWidget parent;
        ViewTab first(&parent, QRect(0, 0, 100, 40), "One", 0);
        ViewTab second(&parent, QRect(100, 0, 100, 40), "Two", 1);
        // Each tab lists the others and not itself. Selecting a tab deselects those in its own
        // list, so the links are set in both directions.
        first.groupTabs = {&second};
        second.groupTabs = {&first};
        QCOMPARE(first.selectedLabel->geometry(), QRect(0, 0, 100, 40));
        // The unselected label is 8 lower and 8 shorter, so both labels end at the same bottom
        // edge, 40.
        QCOMPARE(first.unselectedLabel->geometry(), QRect(0, 8, 100, 32));
        QCOMPARE(first.unselectedLabel->palette().color(QPalette::WindowText), QColor(100, 102, 103));
        QCOMPARE(first.unselectedLabel->palette().color(QPalette::Window), QColor(15, 28, 36));
        QCOMPARE(first.selectedLabel->palette().color(QPalette::Window), QColor(35, 45, 54));
        QCOMPARE(second.selectedLabel->palette().color(QPalette::Window), QColor(50, 64, 77));
        QCOMPARE(first.selectedLabel->font().pointSize(), 13);
        QCOMPARE(second.unselectedLabel->font().pointSize(), 10);

        // Only the first tab is watched. Its own press counts once; losing the selection and the
        // presses on the second tab add nothing.
        QSignalSpy firstClicks(&first, &ViewTab::ViewTab_Clic);
        QTest::mousePress(first.unselectedLabel, Qt::LeftButton);
        QVERIFY(first.selected);
        QVERIFY(first.selectedLabel->isVisibleTo(&first) && !first.unselectedLabel->isVisibleTo(&first));
        QTest::mousePress(second.unselectedLabel, Qt::LeftButton);
        QVERIFY(second.selected && !first.selected);
        QVERIFY(!first.selectedLabel->isVisibleTo(&first) && first.unselectedLabel->isVisibleTo(&first));
        QTest::mousePress(second.selectedLabel, Qt::LeftButton);  // already selected
        QCOMPARE(firstClicks.size(), 1);
    }

    void tabAndContentSelection()
    {
        ViewTabAndContent tabs(nullptr, QRect(0, 0, 600, 300));
        tabs.senderTag = 8;
        QList<QWidget*> pages;
        for (const char* title : {"A", "B", "C"}) {
            pages.append(new QWidget);
            tabs.add_tab(QString::fromLatin1(title), pages.last());
        }
        auto visible = [&](int i) { return pages[i]->isVisibleTo(&tabs); };
        // The first tab added is the current one without any click.
        QVERIFY(visible(0) && !visible(1) && !visible(2));
        QCOMPARE(pages[1]->geometry(), QRect(0, 30, 600, 270));

        QSignalSpy clicks(&tabs, &ViewTabAndContent::ViewTabAndContent_Clic);
        QTest::mousePress(tabs.buttons[2]->unselectedLabel, Qt::LeftButton);
        QCOMPARE(tabs.currentIndex, 2u);
        QVERIFY(!visible(0) && !visible(1) && visible(2));
        QVERIFY(tabs.buttons[2]->selected && !tabs.buttons[0]->selected);
        QCOMPARE(clicks.last(), (QList<QVariant>{8u, 2u}));

        // Index 5 is past the three tabs, so the selection stays at 2, yet the signal still goes
        // out with the 5 as received.
        tabs.ViewTabBtnDelegate_Clic(5);
        QCOMPARE(tabs.currentIndex, 2u);
        QVERIFY(visible(2));
        QCOMPARE(clicks.last(), (QList<QVariant>{8u, 5u}));

        tabs.resize(900, 400);
        // Showing delivers the pending resize, after which the page fills the new width and the
        // 400 - 30 = 370 below the tab bar.
        tabs.show();
        QCOMPARE(pages[2]->geometry(), QRect(0, 30, 900, 370));
        QCOMPARE(tabs.buttons[1]->x(), tabs.buttons[0]->width());
    }

    void noTabsLogsAndStillSignals()
    {
        ViewTabAndContent tabs;
        QSignalSpy clicks(&tabs, &ViewTabAndContent::ViewTabAndContent_Clic);
        LogCapture log;
        // Without tabs even index 0 has nothing to select; one line is logged and the click is
        // still passed on.
        tabs.ViewTabBtnDelegate_Clic(0);
        QCOMPARE(log.lines, QStringList{"No tab"});
        QCOMPARE(clicks.size(), 1);
    }

    void splitterPanes()
    {
        ViewVerticalSplit split(nullptr, QRect(0, 0, 301, 100));
        // Qt names the direction in which panes are laid out, so Horizontal puts them side by side
        // with a vertical dividing line.
        QCOMPARE(split.orientation(), Qt::Horizontal);
        QCOMPARE(split.handleWidth(), 0);
        QCOMPARE(split.count(), 2);
        QCOMPARE(split.widget(0), split.firstPane);
        QCOMPARE(split.widget(1), split.secondPane);
        // With no handle width to subtract, 301 halves to 150.5 and the first pane gets the
        // rounded-up 151.
        QCOMPARE(split.firstPane->width(), 151);
        QCOMPARE(split.firstPane->height(), 100);
    }
};

QTEST_MAIN(TestTabsAndGroups)
#include "tst_TabsAndGroups.moc"
