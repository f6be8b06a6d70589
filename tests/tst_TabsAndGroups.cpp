/*
 * Builds a collapsible parameter group, tabs, a tabbed page holder and a two-pane splitter, drives
 * them with simulated mouse presses or direct calls, and compares geometry, colours, visibility
 * and signals. Many widgets stay unshown, so visibility is asked relative to the widget under test
 * and layouts are requested by hand. Where the order of reactions matters, a list is filled by the
 * listeners and compared whole. Widgets are local to their test, but the installed language
 * belongs to the application and has to be put back.
 */
#include "TestSupport.h"
#include "ToolkitTranslations.h"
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
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// A group that records when its reset runs, to check it comes before the signal.
class RecordingGroup : public ViewClosableParams
{
public:
    using ViewClosableParams::ViewClosableParams;
    // Has to point at a live list before reset_ui() can run, as that dereferences it. The test
    // declares the list ahead of the group, so the list outlives it.
    QStringList* order = nullptr;
    // Replaces the base version, which would log a line instead.
    void reset_ui() override { order->append("reset_ui"); }
};

// The group is never shown here, and Qt holds back the resize event of a hidden widget until it is
// shown. The explicit update_layout() is what makes the geometry match the new width.
std::unique_ptr<ViewClosableParams> group_of_width(int width)
{
    auto group = std::make_unique<ViewClosableParams>(nullptr, QRect(0, 0, width, 25), "Group");
    // The height of 200 leaves room for the 32 px header and the 120 px of content that a test
    // opens later.
    group->resize(width, 200);
    group->update_layout();
    return group;
}

}  // namespace

// QTest runs the private slots as tests; a slot with the suffix _data fills the table whose rows
// its namesake reads with QFETCH.
class TestTabsAndGroups : public QObject
{
    Q_OBJECT

private slots:
    // The expected rectangles follow from the width: arrow at x 5, title after it, reset button
    // 115 px from the right edge, separator ending 15 px from the right edge.
    void groupHeaderLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("resetShown");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QRect>("separator");
        // The title starts at 35, after the arrow, and is 400 - 160 = 240 wide, so it ends at 275,
        // 10 px before the reset button at 285. The separator is 400 - 50 = 350 wide.
        QTest::newRow("400 with reset") << 400 << true << true << QRect(35, 7, 240, 25) << QRect(35, 0, 350, 2);
        // At 200 px the reset button gives way and the title takes its place: 200 - 40 = 160 wide,
        // ending 5 px from the edge.
        QTest::newRow("200 reset hidden") << 200 << true << false << QRect(35, 7, 160, 25) << QRect(35, 0, 150, 2);
        // Without the arrow, title and separator start at 5 instead of 35 and gain those 30 px,
        // while their right ends stay at 275 and 385.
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
        // The group was laid out once in group_of_width() with its default for closable, so the
        // new value needs a second pass to reach the children.
        group->update_layout();
        // isVisibleTo() answers whether the button would show if the group did; isVisible() would
        // be false for a child of a group that is not on screen.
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
        // QFontInfo describes the face that was really matched, not the one asked for, so this
        // fails if the italic face cannot be found.
        QCOMPARE(QFontInfo(group->titleLabel->font()).styleName(), QStringLiteral("Italic"));
        QCOMPARE(group->separator->palette().color(QPalette::Window), QColor(35, 45, 54));
        QCOMPARE(group->resetButton->text(), QStringLiteral("Reset"));
        QCOMPARE(group->resetButton->colorNormal, QColor(35, 45, 54));
        group->set_enabled(false);
        QVERIFY(!group->titleLabel->is_enabled());
        group->separatorVisible = false;
        // separatorVisible is read during layout, so the separator is hidden by this call.
        group->update_layout();
        QVERIFY(!group->separator->isVisibleTo(group.get()));
    }

    void contentShowsOnlyWhenOpenOrNotClosable()
    {
        auto group = group_of_width(400);
        // Relative to the group, because the group itself is not on screen.
        auto shown = [&] { return group->contentWidget->isVisibleTo(group.get()); };
        QVERIFY(!shown());  // no content at all
        // Opening is not enough: with no content height set there is nothing to show.
        group->set_closed(false);
        QVERIFY(!shown());

        group->contentHeight = 120;
        group->set_closed(true);
        QVERIFY(!shown());
        // A closed group is just its header: 7 px above the row plus the 25 px row.
        QCOMPARE(group->current_height(), 32);
        group->set_closed(false);
        QVERIFY(shown());
        // The content starts right under the 32 px header and spans the full width.
        QCOMPARE(group->contentWidget->geometry(), QRect(0, 32, 400, 120));
        // Image 1 of the arrow goes with the open state.
        QCOMPARE(group->arrowButton->image_index(), 1u);
        // Open, the height is header plus content: 32 + 120 = 152.
        QCOMPARE(group->current_height(), 152);

        group->closable = false;
        // The closed state must not hide the content of a group that has no arrow, as the user
        // would have no way to open it again.
        group->set_closed(true);
        QVERIFY(shown());
    }

    // A plain press reports through one signal and a Ctrl press through the other, not through
    // both. The two spies together show which of them fired.
    void triangleSignalsFollowTheImage()
    {
        auto group = group_of_width(400);
        group->senderTag = 4;
        QSignalSpy one(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseGroup);
        QSignalSpy all(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseAllGroup);
        // The group starts closed, so the first press opens it. The signal carries the sender tag
        // and the new closed state, here 4 and false.
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0][0].toUInt(), 4u);
        QCOMPARE(one[0][1].toBool(), false);
        QVERIFY(!group->closed);
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(one[1][1].toBool(), true);
        // The group was closed again by the second press, so the Ctrl press reports false too,
        // through the signal for all groups; the first spy stays at 2.
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(one.size(), 2);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0][1].toBool(), false);

        group->closable = false;
        // Calls the handler itself, so the check on closable is tested without depending on
        // whether the arrow can still be pressed. The total stays at 2 + 1 = 3.
        group->ViewBtnImage_Clic(0, Qt::NoModifier);
        QCOMPARE(one.size() + all.size(), 3);
    }

    // closedChanged comes before the owner hears of the click, and not while the group is silenced.
    void closedChangedPrecedesTheOpenCloseSignals()
    {
        auto group = group_of_width(400);
        QSignalSpy closed(group.get(), &ViewClosableParams::closedChanged);
        QList<qsizetype> seenByOwner;
        // Notes how many closedChanged signals had been seen when the owner's signal arrived. With
        // the order reversed the list would read 0, 1 instead of 1, 2.
        const auto record = [&] { seenByOwner << closed.size(); };
        connect(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseGroup, this, record);
        connect(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseAllGroup, this, record);
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(seenByOwner, (QList<qsizetype>{1, 2}));

        // While blocked, the press still flips the state to open, but closedChanged is not emitted
        // and the last reported value stays closed.
        group->blockSignals(true);
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        group->blockSignals(false);
        QVERIFY(!group->closed);
        QCOMPARE(closed.size(), 2);
        // This press closes the group again. That equals the last reported value, so closedChanged
        // stays quiet, yet the owner's signal is sent and adds a third entry, again 2.
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(closed.size(), 2);  // closed again, as last reported
        QCOMPARE(seenByOwner, (QList<qsizetype>{1, 2, 2}));
    }

    void resetButtonFollowsTheLanguage()
    {
        // A failing QVERIFY returns from the test at once. The guard puts English back on that
        // path as well, as later tests compare English texts.
        const auto english = qScopeGuard([] { ToolkitTranslations::install(QLocale(QLocale::English)); });
        ViewClosableParams group(nullptr, QRect(0, 0, 400, 25), "Group");
        QVERIFY(ToolkitTranslations::install(QLocale(QLocale::French, QLocale::France)));
        // Polls instead of comparing once, because a language change reaches widgets through
        // events that may still be waiting in the queue.
        QTRY_COMPARE(group.resetButton->text(), QStringLiteral("Rétablir"));
        ToolkitTranslations::install(QLocale(QLocale::English));
        QTRY_COMPARE(group.resetButton->text(), QStringLiteral("Reset"));
    }

    void resetRunsBeforeItsSignal()
    {
        QStringList order;
        RecordingGroup group(nullptr, QRect(0, 0, 400, 25), "Group");
        group.order = &order;
        // The signal listener and the overridden reset_ui() write to the same list, which turns
        // their relative order into something that can be compared.
        connect(&group, &ViewClosableParams::ViewClosableParams_ClicReset, this, [&] { order << "signal"; });
        QTest::mousePress(group.resetButton, Qt::LeftButton);
        QCOMPARE(order, (QStringList{"reset_ui", "signal"}));

        group.resetVisible = false;
        // With the reset button switched off, the action does nothing, even when called directly:
        // neither entry is added and the size stays 2.
        group.act_btn_reset();
        QCOMPARE(order.size(), 2);

        // A plain group shows what the base reset_ui() does when nobody overrides it: it logs one
        // line. The capture starts after construction, so just that call is recorded.
        ViewClosableParams base;
        LogCapture log;
        base.reset_ui();
        QCOMPARE(log.lines, QStringList{"Reset UI from parent class"});
    }

    // Whoever else listens to the triangle or the Reset button hears them after the group has
    // answered, as the group's own reaction comes first; an owner may delete the group in answer.
    void groupAnswersItsButtonsFirst()
    {
        auto group = group_of_width(400);
        QStringList order;
        connect(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseGroup, this, [&] { order << "group"; });
        connect(group.get(), &ViewClosableParams::ViewClosableParams_ClicReset, this, [&] { order << "reset"; });
        // Records the state as well as the call. Reading "arrow open" proves the group had already
        // flipped when this listener ran.
        connect(group->arrowButton, &ViewBtnImage::ViewBtnImage_Clic, this,
                [&] { order << (group->closed ? "arrow closed" : "arrow open"); });
        connect(group->resetButton, &ViewBtnText::ViewBtnText_Clic, this, [&] { order << "button"; });
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(group->resetButton, Qt::LeftButton);
        QCOMPARE(order, (QStringList{"group", "arrow open", "reset", "button"}));

        // The group hears its buttons through their signals, so blocking them silences the group
        // too and the list stays at four entries.
        group->arrowButton->blockSignals(true);
        group->resetButton->blockSignals(true);
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(group->resetButton, Qt::LeftButton);
        QCOMPARE(order.size(), 4);
        // The arrow has to speak again for the last press below; the reset button is not used any
        // more.
        group->arrowButton->blockSignals(false);

        // Ownership leaves the unique_ptr, as the listener below deletes the group and a second
        // delete must not follow. From here `group` is empty, and the arrow listener above still
        // reads it; that listener is not reached because the arrow dies with its group first.
        ViewClosableParams* doomed = group.release();
        // QPointer becomes null when the object is destroyed, which lets the test ask about it
        // afterwards.
        QPointer<ViewClosableParams> alive(doomed);
        // The group is deleted while its own signal is being sent, in the middle of the arrow's
        // mouse press. Neither may touch its members once the signal returns.
        connect(doomed, &ViewClosableParams::ViewClosableParams_OpenCloseGroup, doomed, [doomed] { delete doomed; });
        QTest::mousePress(doomed->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!alive);
    }

    // The Reset button is a dark button as set_default_colors() makes one, colours and palette alike.
    void resetButtonIsADefaultButton()
    {
        // Declaration order matters: locals are destroyed in reverse, so each child leaves its
        // parent before the parent would delete it.
        QWidget parent;
        ViewClosableParams group(&parent, QRect(0, 0, 400, 32), "Group");
        // Made under the same group as the real button, so both inherit the same font and palette
        // and differences can come just from their own settings.
        ViewBtnText reference(&group, QRect(0, 0, 100, 25), "Reset");
        reference.set_default_colors();
        QCOMPARE(group.resetButton->palette(), reference.palette());
        // The mask tells which roles were set on the button and which are inherited. Equal colours
        // alone would not show that, and the two could then react differently to a new parent
        // palette.
        QCOMPARE(group.resetButton->palette().resolveMask(), reference.palette().resolveMask());
        // A child widget paints its palette's background by itself when this flag is on.
        QVERIFY(group.resetButton->autoFillBackground());
        QCOMPARE(group.resetButton->colorNormal, reference.colorNormal);
        QCOMPARE(group.resetButton->colorHover, reference.colorHover);
        QCOMPARE(group.resetButton->font(), reference.font());
    }

    // The separator line shows in its colour over whatever lies under the group, at its place.
    void separatorLineShowsOverTheBackground()
    {
        QWidget window;
        // A red found nowhere in the group, so a pixel that shows it is proven to be uncovered.
        fill_background(&window, QColor(200, 10, 10));
        window.resize(400, 40);
        auto* group = new ViewClosableParams(&window, QRect(0, 0, 400, 32), "Group");
        group->setGeometry(0, 0, 400, 32);
        group->update_layout();
        const QImage image = window.grab().toImage();
        // The separator is QRect(35, 0, 350, 2) and covers x 35 to 384 and y 0 to 1. These two
        // pixels are opposite corners of it; the next three lie one step outside, to the right, to
        // the left and below.
        QCOMPARE(image.pixelColor(35, 0), QColor(35, 45, 54));
        QCOMPARE(image.pixelColor(384, 1), QColor(35, 45, 54));
        QCOMPARE(image.pixelColor(385, 1), QColor(200, 10, 10));
        QCOMPARE(image.pixelColor(34, 0), QColor(200, 10, 10));
        QCOMPARE(image.pixelColor(200, 2), QColor(200, 10, 10));
    }

    void tabLabelsAndGroupSelection()
    {
        QWidget parent;
        ViewTab first(&parent, QRect(0, 0, 100, 40), "One", 0);
        ViewTab second(&parent, QRect(100, 0, 100, 40), "Two", 1);
        // Each tab lists the others, not itself, and a press deselects those listed. Both lists
        // must be filled for the selection to be exclusive in both directions.
        first.groupTabs = {&second};
        second.groupTabs = {&first};
        QCOMPARE(first.selectedLabel->geometry(), QRect(0, 0, 100, 40));
        // The unselected label starts a fifth of the height lower: 40 / 5 = 8, leaving 32.
        QCOMPARE(first.unselectedLabel->geometry(), QRect(0, 8, 100, 32));
        QCOMPARE(first.unselectedLabel->palette().color(QPalette::WindowText), QColor(100, 102, 103));
        QCOMPARE(first.unselectedLabel->palette().color(QPalette::Window), QColor(15, 28, 36));
        QCOMPARE(first.selectedLabel->palette().color(QPalette::Window), QColor(35, 45, 54));
        // The second tab's selected background differs from the first one's.
        QCOMPARE(second.selectedLabel->palette().color(QPalette::Window), QColor(50, 64, 77));
        QCOMPARE(first.selectedLabel->font().pointSize(), 13);
        QCOMPARE(second.unselectedLabel->font().pointSize(), 10);

        QSignalSpy firstClicks(&first, &ViewTab::ViewTab_Clic);
        QTest::mousePress(first.unselectedLabel, Qt::LeftButton);
        QVERIFY(first.selected);
        QVERIFY(first.selectedLabel->isVisibleTo(&first) && !first.unselectedLabel->isVisibleTo(&first));
        QTest::mousePress(second.unselectedLabel, Qt::LeftButton);
        QVERIFY(second.selected && !first.selected);
        QVERIFY(!first.selectedLabel->isVisibleTo(&first) && first.unselectedLabel->isVisibleTo(&first));
        QTest::mousePress(second.selectedLabel, Qt::LeftButton);  // already selected
        // Just the first press counts: being deselected by the other tab does not make this tab
        // signal, nor does the later press on its neighbour.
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
        QVERIFY(visible(0) && !visible(1) && !visible(2));
        // The tab strip takes the top 30 px, so a page gets 300 - 30 = 270.
        QCOMPARE(pages[1]->geometry(), QRect(0, 30, 600, 270));

        QSignalSpy clicks(&tabs, &ViewTabAndContent::ViewTabAndContent_Clic);
        QTest::mousePress(tabs.buttons[2]->unselectedLabel, Qt::LeftButton);
        QCOMPARE(tabs.currentIndex, 2u);
        QVERIFY(!visible(0) && !visible(1) && visible(2));
        QVERIFY(tabs.buttons[2]->selected && !tabs.buttons[0]->selected);
        // The signal carries the sender tag, then the index.
        QCOMPARE(clicks.last(), (QList<QVariant>{8u, 2u}));

        // Index 5 does not exist among three tabs. The shown page and currentIndex stay as they
        // were, but the signal is still sent with the 5, so a listener has to check the range.
        tabs.ViewTabBtnDelegate_Clic(5);
        QCOMPARE(tabs.currentIndex, 2u);
        QVERIFY(visible(2));
        QCOMPARE(clicks.last(), (QList<QVariant>{8u, 5u}));

        tabs.resize(900, 400);
        // Showing the widget delivers the resize that Qt held back while it was hidden; the page
        // then gets 400 - 30 = 370.
        tabs.show();
        QCOMPARE(pages[2]->geometry(), QRect(0, 30, 900, 370));
        QCOMPARE(tabs.buttons[1]->x(), tabs.buttons[0]->width());
    }

    void noTabsLogsAndStillSignals()
    {
        ViewTabAndContent tabs;
        QSignalSpy clicks(&tabs, &ViewTabAndContent::ViewTabAndContent_Clic);
        LogCapture log;
        tabs.ViewTabBtnDelegate_Clic(0);
        // An empty tab list logs one line and the owner is told of the click all the same.
        QCOMPARE(log.lines, QStringList{"No tab"});
        QCOMPARE(clicks.size(), 1);
    }

    // Qt's flag, on the group or a parent, dims the title as set_enabled(false) does; neither
    // undoes the other.
    void groupQtDisabledDimsTheTitle_data()
    {
        QTest::addColumn<bool>("throughParent");
        QTest::newRow("the group itself") << false;
        QTest::newRow("through its parent") << true;
    }
    void groupQtDisabledDimsTheTitle()
    {
        QFETCH(bool, throughParent);
        QWidget parent;
        auto* group = new ViewClosableParams(&parent, QRect(0, 0, 400, 25), "Group");
        QWidget* switched = throughParent ? &parent : static_cast<QWidget*>(group);
        switched->setEnabled(false);
        QVERIFY(!group->is_enabled());
        // Qt's flag and the group's own are kept apart: is_enabled() needs both, while `enabled`
        // still holds what the owner asked for.
        QVERIFY(group->enabled);
        QVERIFY(!group->titleLabel->is_enabled());
        QCOMPARE(group->titleLabel->opacity(), 0.6f);
        // Setting the group's own flag must not override Qt's, so the title stays dimmed.
        group->set_enabled(true);
        QVERIFY(!group->titleLabel->is_enabled());
        switched->setEnabled(true);
        QVERIFY(group->is_enabled());
        QCOMPARE(group->titleLabel->opacity(), 1.0f);
        group->set_enabled(false);
        QVERIFY(!group->titleLabel->is_enabled());
        // The other direction: set_enabled(false) leaves Qt's flag untouched.
        QVERIFY(group->isEnabled());
    }

    void groupQtSettersReportOncePerChange()
    {
        auto group = group_of_width(400);
        group->contentHeight = 50;
        QSignalSpy title(group.get(), &ViewClosableParams::titleChanged);
        QSignalSpy closed(group.get(), &ViewClosableParams::closedChanged);
        QSignalSpy opened(group.get(), &ViewClosableParams::ViewClosableParams_OpenCloseGroup);
        // The title is already "Group", so this call must report nothing; just the change to
        // "Audio" counts.
        group->setTitle(QStringLiteral("Group"));
        group->setTitle(QStringLiteral("Audio"));
        QCOMPARE(title.size(), 1);
        QCOMPARE(group->titleLabel->fullText, QStringLiteral("Audio"));
        group->setClosed(false);
        group->setClosed(false);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!group->isClosed());
        QCOMPARE(group->arrowButton->image_index(), 1u);
        QVERIFY(group->contentWidget->isVisibleTo(group.get()));
        // A change made by code is reported by closedChanged alone. The open/close signal stands
        // for a user's press.
        QCOMPARE(opened.size(), 0);
        QTest::mousePress(group->arrowButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(closed.size(), 2);
        QCOMPARE(closed[1][0].toBool(), true);
    }

    // Made with a parent alone and sized by a layout, the group lays itself out inside its area.
    void groupParentAloneInALayout()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* group = new ViewClosableParams(&window);
        layout->addWidget(group);
        // The stretch takes up the spare height, so the group gets what it asks for: 32 of header
        // plus 40 of content is 72.
        layout->addStretch();
        group->setTitle(QStringLiteral("Video settings"));
        group->contentHeight = 40;
        group->setClosed(false);
        window.resize(500, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(group->height(), 72);
        const QRect area = group->rect();
        // The casts give the braced list one element type, without which it would not compile.
        for (QWidget* child : {static_cast<QWidget*>(group->arrowButton), static_cast<QWidget*>(group->titleLabel),
                               static_cast<QWidget*>(group->resetButton), group->contentWidget}) {
            QVERIFY(child->isVisibleTo(group));
            QVERIFY2(area.contains(child->geometry()), child->metaObject()->className());
        }
        // Taken from the actual width, because the layout's margins depend on the style. The 160
        // is the same as in the 400 px header row.
        QCOMPARE(group->titleLabel->geometry(), QRect(35, 7, group->width() - 160, 25));
        QCOMPARE(group->contentWidget->geometry(), QRect(0, 32, group->width(), 40));
    }

    void tabLabelsFollowTheSize()
    {
        QWidget parent;
        ViewTab tab(&parent);
        tab.resize(120, 50);
        parent.show();
        // The show() above delivers the held-back resize to the tab.
        QCOMPARE(tab.selectedLabel->geometry(), QRect(0, 0, 120, 50));
        // A fifth of the height again: 50 / 5 = 10.
        QCOMPARE(tab.unselectedLabel->geometry(), QRect(0, 10, 120, 40));
    }

    // A form sets currentIndex before the owner adds the tabs: it is applied once that tab comes,
    // unless a click chose another tab meanwhile.
    void tabIndexWrittenBeforeItsTab_data()
    {
        QTest::addColumn<bool>("clickMeanwhile");
        QTest::addColumn<uint>("expected");
        QTest::newRow("applied when the tab comes") << false << 2u;
        QTest::newRow("a click wins") << true << 1u;
    }
    void tabIndexWrittenBeforeItsTab()
    {
        QFETCH(bool, clickMeanwhile);
        QFETCH(uint, expected);
        ViewTabAndContent tabs(nullptr, QRect(0, 0, 600, 300));
        QSignalSpy index(&tabs, &ViewTabAndContent::currentIndexChanged);
        // setProperty() returns false for a name that is not a declared property, so this also
        // proves a form can set it.
        QVERIFY(tabs.setProperty("currentIndex", 2u));
        // No tab exists yet, so the visible index must not run ahead of the tabs.
        QCOMPARE(tabs.currentIndex, 0u);
        QList<QWidget*> pages;
        for (const char* title : {"A", "B", "C"}) {
            pages.append(new QWidget);
            tabs.add_tab(QString::fromLatin1(title), pages.last());
            // The press falls between the second and third tab, while the written index 2 is still
            // waiting. It must drop that wish, or adding the third tab would undo the user's
            // choice.
            if (clickMeanwhile && pages.size() == 2)
                QTest::mousePress(tabs.buttons[1]->unselectedLabel, Qt::LeftButton);
        }
        QCOMPARE(tabs.currentIndex, expected);
        QCOMPARE(tabs.property("currentIndex").toUInt(), expected);
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i]->isVisibleTo(&tabs), static_cast<uint>(i) == expected);
        // One report in both rows: adding the first tab at index 0 is not a change, and neither is
        // a dropped index.
        QCOMPARE(index.size(), 1);
        QCOMPARE(index[0][0].toUInt(), expected);
        tabs.setCurrentIndex(expected);
        QCOMPARE(index.size(), 1);
    }

    void splitterPanes()
    {
        ViewVerticalSplit split(nullptr, QRect(0, 0, 301, 100));
        // Qt's Horizontal means the panes lie side by side.
        QCOMPARE(split.orientation(), Qt::Horizontal);
        QCOMPARE(split.handleWidth(), 0);
        QCOMPARE(split.count(), 2);
        QCOMPARE(split.widget(0), split.firstPane);
        QCOMPARE(split.widget(1), split.secondPane);
        // With a handle of 0 px, the 301 px are shared between the panes and the odd pixel goes to
        // the first: 151 and 150.
        QCOMPARE(split.firstPane->width(), 151);
        QCOMPARE(split.firstPane->height(), 100);
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included below it.
QTEST_MAIN(TestTabsAndGroups)
#include "tst_TabsAndGroups.moc"
