/*
 * Drives a ListsPage inside a real window with synthetic mouse, key and drop events, then checks
 * the widgets' state and the text lines the page sends through event_logged. Tests build their own
 * PageFixture, so a log holds just that test's lines, in order. An open combo menu is found
 * through the window rather than the page. After a choice it is hidden at once but deleted later,
 * so tests that expect it to be gone run the deferred deletes first.
 */
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "ListsPage.h"
#include "ViewBtnImage.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"
#include "ViewParamsColor.h"
#include "ViewSimpleScroll.h"
#include "ViewVerticalSplit.h"

#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The page inside a window, away from the window's corner, as in the application.
struct PageFixture
{
    // The lambda keeps this, so a fixture must stay where it was built and not be copied. It is
    // connected after the page is constructed, so lines sent during construction are not in the
    // log.
    PageFixture()
    {
        window.resize(800, 600);
        page = new ListsPage(&window);
        // The offset of 60 makes page and window coordinates differ, so a menu placed with page
        // coordinates would miss its combo box.
        page->setGeometry(0, 60, 800, 500);
        QObject::connect(page, &GalleryPage::event_logged, [this](const QString& line) { log << line; });
        window.show();
    }

    ViewItemsSubMenu* menu() const { return window.findChild<ViewItemsSubMenu*>(); }

    // Needs an open menu. Rows of both levels are searched, so a submenu entry such as "50" is
    // found too; an unknown text gives null.
    ViewItemMenu* row(const QString& text) const
    {
        for (ViewItemMenu* row : menu()->rows)
            if (row->label->text() == text)
                return row;
        return nullptr;
    }

    QWidget window;
    ListsPage* page = nullptr;
    QStringList log;
};

void press(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, QPoint(5, 5));
}

// The local position is (5, 5) whatever the row is; only the global position tells the menu which
// row is meant.
void hover(ViewItemsSubMenu* menu, QWidget* row)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), row->mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &move);
}

// Objects released with deleteLater() stay alive until an event loop runs, and these tests do not
// return to one. The null receiver flushes the pending deletes of all objects.
void let_deferred_deletes_run()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestListsPage : public QObject
{
    Q_OBJECT

private slots:
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }

    void listsReportWithTheStateTheOwnerReads()
    {
        PageFixture f;
        ListsPage* page = f.page;
        // Both events keep a pointer to the mime data, so it has to outlive them.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile("/tmp/a.wav"), QUrl::fromLocalFile("/tmp/b.wav")});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->files, &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->files, &drop);
        QTest::mousePress(page->lines->lines[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // One press here gives a single line with the state of six rows, not one line per row.
        QTest::mousePress(page->channels->allCheckbox, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        // This press gives two lines, and the first already says checked=true: the state changes
        // before anyone is told.
        QTest::mousePress(page->loop, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));

        // The list starts with the program's own file.
        QCOMPARE(f.log, QStringList({"ViewDragAndDropFilesListDelegate_ListChanged tag=1 entries=3",
                                     "ViewListLabelDelegate_ClicLine tag=2 nIndexLine=2",
                                     "ViewListCheckbox_StateChanged tag=3 rows=000000",
                                     "act_mouse_clic checked=true", "ViewCheckboxDelegate tag=4 checked=true"}));
        QVERIFY(page->files->rows[2]->isVisible());
    }

    void comboMenuOpensOverTheWindowAndAppliesTheChoice()
    {
        PageFixture f;
        ViewCombobox* rate = f.page->rateCombo;
        QCOMPARE(rate->label->text(), QStringLiteral("25"));
        press(rate->label);
        ViewItemsSubMenu* menu = f.menu();
        QVERIFY(menu);
        QCOMPARE(menu->geometry(), f.window.rect());
        // The current entry ("25", index 2) lies on the combo box.
        const QRect comboInWindow(rate->mapTo(&f.window, QPoint(0, 0)), rate->size());
        // The overlay starts at the window's origin, so a row's position in the menu can be
        // compared directly with window coordinates.
        QCOMPARE(f.row("25")->geometry().topLeft(), comboInWindow.topLeft());

        press(f.row("29.97")->label);
        QCOMPARE(rate->currentIndex, 3);
        QCOMPARE(rate->label->text(), QStringLiteral("29.97"));
        // Hidden at once, yet still a live object until the next line; the pointer must not be
        // used after that.
        QVERIFY(menu->isHidden());
        let_deferred_deletes_run();
        QVERIFY(!f.menu());
        QCOMPARE(f.log, (QStringList{"act_clic_combobox tag=5 flags=none datasource=6 entries index=2",
                                     "ViewCombobox_Clic tag=5 flags=none datasource=6 entries index=2",
                                     "ViewCombobox_ValueChanged tag=5 index=3"}));
    }

    void submenuChoiceAndCancel()
    {
        PageFixture f;
        ViewCombobox* rate = f.page->rateCombo;
        press(rate->label);
        hover(f.menu(), f.row("More rates"));
        press(f.row("50")->label);
        let_deferred_deletes_run();
        // Index 5 is the top-level entry "More rates". The combo keeps that index, and the checked
        // flag in the submenu records which rate was taken.
        QCOMPARE(rate->currentIndex, 5);
        QCOMPARE(rate->label->text(), QStringLiteral("50"));
        QVERIFY(rate->dataSource->get_item(5)->submenu->get_item(1)->checked);
        QCOMPARE(f.log.last(), QStringLiteral("ViewCombobox_ValueChanged tag=5 index=5"));

        press(rate->label);
        QVERIFY(f.row("50")->checkMark);
        QTest::keyClick(f.menu(), Qt::Key_Escape);
        let_deferred_deletes_run();
        QVERIFY(!f.menu());
        QCOMPARE(rate->label->text(), QStringLiteral("50"));
        // The last line is still the one for opening the menu, so Escape reported no value change.
        QCOMPARE(f.log.last(), QStringLiteral("ViewCombobox_Clic tag=5 flags=none datasource=6 entries index=5"));
    }

    void stepperComboAndSwatchReportToTheLog()
    {
        PageFixture f;
        ViewCombobox2* codec = f.page->codecCombo;
        // With Control the press steps to the next entry directly, without opening a menu.
        press(codec->label, Qt::ControlModifier);
        QCOMPARE(codec->label->text(), QStringLiteral("DNxHR"));
        QVERIFY(!f.menu());
        press(codec->label);
        QVERIFY(f.menu());
        // From the selected index 3, three steps up reach index 0.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.menu(), Qt::Key_Up);
        QTest::keyClick(f.menu(), Qt::Key_Return);
        QCOMPARE(codec->label->text(), QStringLiteral("H.264"));

        ViewParamsColor* swatch = f.page->swatch;
        // An invalid colour stands for a cancelled choice, and replacing the chooser keeps a
        // dialog from blocking the test.
        swatch->colorChooser = [](const QColor&, QWidget*) { return QColor(); };
        QTest::mouseRelease(swatch, Qt::LeftButton);  // cancelled: nothing to report
        // Alt yields white without asking the chooser, which would have returned an invalid
        // colour.
        QTest::mouseRelease(swatch, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(f.log, (QStringList{"ViewCombobox2_ValueChanged tag=6 index=3",
                                     "ViewCombobox2_Clic tag=6 datasource=24 entries index=3",
                                     "ViewCombobox2_ValueChanged tag=6 index=0",
                                     "ViewParamsColor_ValueChanged tag=7 nColor=#ffffff"}));
    }

    void pageTakesAnOpenMenuWithIt()
    {
        PageFixture f;
        press(f.page->rateCombo->label);
        QVERIFY(f.menu());
        // The menu is not a child of the page, so the page has to remove it itself, and at once:
        // no deferred deletes are run before the check.
        delete f.page;
        QVERIFY(!f.menu());
    }

    void groupsStackAgainWhenOneOrAllOpenOrClose()
    {
        PageFixture f;
        const QList<ViewClosableParams*>& groups = f.page->groups;
        const auto tops = [&groups] {
            QList<int> result;
            for (ViewClosableParams* group : groups)
                result << group->y();
            return result;
        };
        const int header = ViewClosableParams::headerHeight;
        const int video = groups[0]->contentHeight;
        // Only the first group adds its content height here; the others are closed down to their
        // headers. Closing it therefore moves the rest up by that height.
        QCOMPARE(tops(), (QList<int>{0, header + video, 2 * header + video, 3 * header + video}));

        press(groups[0]->arrowButton);
        QVERIFY(groups[0]->closed);
        QCOMPARE(tops(), (QList<int>{0, header, 2 * header, 3 * header}));

        // Control applies the pressed group's new state to all groups; group 1 was closed, so all
        // of them open.
        press(groups[1]->arrowButton, Qt::ControlModifier);
        int y = 0;
        for (ViewClosableParams* group : groups) {
            QVERIFY(!group->closed);
            QVERIFY(group->contentWidget->isVisible());
            QCOMPARE(group->y(), y);
            y += header + group->contentHeight;
        }
        // Now taller than its container: the bar shows and the groups leave room for it.
        QScrollArea* area = f.page->groupsScroll->scrollArea;
        QVERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(groups[0]->width(), area->viewport()->width());
        QCOMPARE(f.log.mid(f.log.size() - 2), (QStringList{"ViewClosableParams_OpenCloseGroup tag=10 nCloseState=true",
                                                           "ViewClosableParams_OpenCloseAllGroup tag=11 nCloseState=false"}));
    }

    void splitterPanesCarryTheirLists()
    {
        PageFixture f;
        ViewVerticalSplit* splitter = f.page->splitter;
        splitter->setSizes({150, splitter->width() - 150});
        // No event loop runs after setSizes(), so the lists must follow their panes immediately.
        QCOMPARE(f.page->lines->geometry(), splitter->firstPane->rect());
        QCOMPARE(f.page->channels->geometry(), splitter->secondPane->rect());
        QCOMPARE(f.page->lines->width(), 150);
    }
};

QTEST_MAIN(TestListsPage)
#include "tst_ListsPage.moc"
