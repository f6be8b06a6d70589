/*
 * Drives a list of dropped files the way users and owning code do, with clicks, menus, keys, the
 * wheel, drags and direct calls, then checks entries, row widgets, painted pixels, signals and log
 * lines. The tests work through ListFixture, which shows a real window, writes entries straight
 * into the list and has refresh_rows() bind row widgets to them. The geometry checks rest on one
 * rule: entry j takes 37 pixels, a gap of 2 and a row of 35, so its row starts at 2 + 37 * j and n
 * entries make a content 37 * n + 2 high. Only entries near the view have row widgets, so long
 * lists are checked by asking for the row of an entry. An open context menu blocks the code that
 * opened it, so its answer is scheduled before the click is sent.
 */
#include "FileListRelease_p.h"
#include "NewPaths_p.h"
#include "TestSupport.h"
#include "ToolkitTranslations.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewLabel.h"
#include "ViewThumbnailDragDropFile.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Backgrounds go by the index of the entry, not by the row widget: entry 0 is even, entry 1 odd.
// When an entry is removed, those below it move up one place and swap colours.
const QColor even(0x0F, 0x1C, 0x24);
const QColor odd(0x12, 0x21, 0x2A);

// What the context menu showed when it was open.
struct MenuSeen
{
    // Stays false when no menu came up in time, so tests check it before trusting the other
    // fields.
    bool opened = false;
    QString title;
    QStringList texts;
    // Runs parallel to texts: enabled[i] belongs to the action named texts[i].
    QList<bool> enabled;
    QPoint position;
};

// Waits for the next context menu, records it, then chooses the action with that text the way a
// user does (highlight and Return), or closes the menu when the text is empty.
void choose_in_next_menu(const QString& choice, MenuSeen* seen, int triesLeft = 200)
{
    // The click that opens the menu does not return until the menu closes, so the answer must come
    // from a timer started beforehand and fired by the menu's own event loop. The lambda copies
    // the pointer, not the record, so the record has to outlive the wait.
    QTimer::singleShot(5, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            // Each try comes 5 ms after the last, so 200 of them give up after about a second.
            // Nothing is written to the record in that case.
            if (triesLeft > 0)
                choose_in_next_menu(choice, seen, triesLeft - 1);
            return;
        }
        seen->opened = true;
        seen->title = menu->title();
        seen->position = menu->pos();
        for (QAction* action : menu->actions()) {
            seen->texts << action->text();
            seen->enabled << action->isEnabled();
            if (action->text() == choice)
                menu->setActiveAction(action);
        }
        if (choice.isEmpty())
            menu->close();
        else
            QTest::keyClick(menu, Qt::Key_Return);
    });
}

// A shown window holding a 300x200 list whose entries are given as text:uuid.
struct ListFixture
{
    // The list fills the top left 300x200 of a 400x300 window, which leaves free space at its
    // right for a second widget. The window is its parent and deletes it, unless a test has
    // deleted it first.
    ListFixture()
    {
        window.resize(400, 300);
        list = new ViewDragAndDropFilesList(&window, QRect(0, 0, 300, 200));
        // An arbitrary tag that differs from zero, so that a signal carrying 9 shows that the list
        // passed on its own tag.
        list->senderTag = 9;
        window.show();
        // By default a failed QVERIFY or QCOMPARE returns only from the function it stands in.
        // Here and in the helpers below it marks the test as failed, but the calling test carries
        // on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void set_entries(const QStringList& items)
    {
        list->entries.clear();
        for (const QString& item : items) {
            auto entry = std::make_unique<FileListEntry>();
            // The first two fields between colons are used, so neither a text nor an identifier
            // given this way can hold a colon: "/a:/b" gives the text "/a" and the identifier
            // "/b".
            entry->text = item.section(':', 0, 0);
            entry->uuid = item.section(':', 1, 1);
            list->entries.push_back(std::move(entry));
        }
        // The entries were changed behind the list's back. Until this call the row widgets, the
        // content height and the scroll bar still describe the old entries, so code that writes to
        // entries has to end with it.
        list->refresh_rows();
    }
    // `count` entries "/media/shot/frame_<j>.exr" with identifiers "u<j>".
    void fill(int count)
    {
        list->entries.clear();
        list->entries.reserve(size_t(count));
        for (int j = 0; j < count; ++j) {
            auto entry = std::make_unique<FileListEntry>();
            entry->text = QString("/media/shot/frame_%1.exr").arg(j);
            entry->uuid = QString("u%1").arg(j);
            list->entries.push_back(std::move(entry));
        }
        list->refresh_rows();
    }
    // `count` entries for lists taller than a widget can be, cheap to make: all share one text and
    // identifier but the marked ones (the first and last 64, every 1000th), which are as fill() makes.
    void fill_tall(int count)
    {
        const QString text("/media/shot/frame.exr");
        const QString uuid("shared");
        list->entries.clear();
        list->entries.reserve(size_t(count));
        for (int j = 0; j < count; ++j) {
            auto entry = std::make_unique<FileListEntry>();
            // The marked entries are the ones whose texts the tests name outright: the top of the
            // list, its end, and stops such as entry 3000 in between. Entry 99999 is not marked,
            // so after a cut to 100,000 entries the last one carries the shared text.
            if (j < 64 || j >= count - 64 || j % 1000 == 0) {
                entry->text = QString("/media/shot/frame_%1.exr").arg(j);
                entry->uuid = QString("u%1").arg(j);
            } else {
                // Assigning a QString shares its data, so millions of these entries hold two
                // strings between them and cost little more than the entry objects.
                entry->text = text;
                entry->uuid = uuid;
            }
            list->entries.push_back(std::move(entry));
        }
        list->refresh_rows();
    }
    // As check_rows_in_view, in the view's coordinates (the content widget of a tall list is a window
    // onto part of the content): every entry in view has its row, where the bar says, painted there.
    void check_rows_in_view_of_tall()
    {
        // The bar counts pixels of the whole content, also when the content widget covers only
        // part of it. That makes it the one fixed origin here: entry j must appear at 2 + 37 * j -
        // top in the viewport.
        const int top = bar()->value();
        QWidget* viewport = list->scrollArea->viewport();
        const int viewHeight = viewport->height();
        const QImage image = list->grab().toImage();
        const int count = int(list->entries.size());
        // A view of 200 pixels allows 200 / 37 + 2 = 7 rows. All 7 can be needed: scrolled by 36,
        // the view still shows the last line of entry 0 and already reaches entry 6, which starts
        // at 224 and so at 188 in the view.
        QVERIFY(list->rows.size() <= list->height() / 37 + 2);
        QCOMPARE(list->first_shown_entry(), top / 37);
        // Entry j owns the pixels from 37 * j up to 37 * j + 36, its gap included, so top / 37 is
        // the first entry that can show. The product is widened to 64 bits so that the bound
        // cannot overflow for long lists.
        for (int j = top / 37; j < count && 2 + 37 * qint64(j) < top + viewHeight; ++j) {
            ViewItemLabelReorganisable* row = list->row_for_entry(j);
            QVERIFY2(row, qPrintable(QString("entry %1 has no row").arg(j)));
            // The row's own geometry is relative to the content widget, which need not start at
            // pixel 0 of a tall content. Mapping to the viewport removes that offset.
            QCOMPARE(QRect(row->mapTo(viewport, QPoint(0, 0)), row->size()), QRect(2, 2 + 37 * j - top, 296, 35));
            // Compared with the entry itself rather than with "u<j>", because most entries of
            // fill_tall() share one identifier.
            QCOMPARE(row->uuidScene, list->entries[size_t(j)]->uuid);
            QCOMPARE(row->label->text(), list->entries[size_t(j)]->text);
            QVERIFY(row->isVisible());
            const QColor expected = j % 2 ? odd : even;
            QCOMPARE(row->backgroundColor, expected);
            const int y = 2 + 37 * j + 17 - top;
            // The row's middle line may lie outside the view when the row is cut off at the top or
            // bottom. Column 4 is inside the row, which starts at 2, but left of its label, which
            // starts at 7, so no text disturbs the colour.
            if (y >= 0 && y < viewHeight)
                QCOMPARE(image.pixelColor(4, y), expected);
        }
    }
    // Scrolled to its end, the list shows its last entry whole above the bottom margin.
    void check_end_shown()
    {
        const int last = int(list->entries.size()) - 1;
        QCOMPARE(bar()->value(), bar()->maximum());
        ViewItemLabelReorganisable* row = list->row_for_entry(last);
        QVERIFY(row);
        // Relies on the last entry being marked by fill_tall(), so this check suits a list as
        // filled and not one that was cut at an unmarked entry.
        QCOMPARE(row->uuidScene, QString("u%1").arg(last));
        QWidget* viewport = list->scrollArea->viewport();
        // Row n - 1 ends at 37 * n and the content at 37 * n + 2. With the bar at its maximum the
        // content's end meets the viewport's, so the first line below the row lies 2 pixels above
        // the bottom.
        QCOMPARE(row->mapTo(viewport, QPoint(0, 35)).y(), viewport->height() - 2);
        check_rows_in_view_of_tall();
        const QImage image = list->grab().toImage();
        // The last line of the view belongs to the bottom margin and shows the scroll area's
        // background. A row that was cut off or shifted down would paint over it.
        QCOMPARE(image.pixelColor(4, viewport->height() - 1), QColor(50, 64, 77));
    }
    QScrollBar* bar() const { return list->scrollArea->verticalScrollBar(); }
    // Every entry in view has its row, in its place and colour, showing it, and painted there.
    void check_rows_in_view()
    {
        // Unlike the check for tall lists, this one reads the row's geometry directly, so it needs
        // a content widget that holds the whole content. It also expects the texts and identifiers
        // that fill() makes, and at least one entry.
        const int top = bar()->value();
        const int viewHeight = list->scrollArea->viewport()->height();
        const QImage image = list->grab().toImage();
        const int count = int(list->entries.size());
        QVERIFY(list->rows.size() <= list->height() / 37 + 2);
        for (int j = top / 37; j < count && 2 + 37 * j < top + viewHeight; ++j) {
            ViewItemLabelReorganisable* row = list->row_for_entry(j);
            QVERIFY2(row, qPrintable(QString("entry %1 has no row").arg(j)));
            QCOMPARE(row->geometry(), QRect(2, 2 + 37 * j, 296, 35));
            QCOMPARE(row->uuidScene, QString("u%1").arg(j));
            QCOMPARE(row->label->text(), QString("/media/shot/frame_%1.exr").arg(j));
            QVERIFY(row->isVisible());
            // Selection wins over the alternating colours; only an unselected row shows whether
            // its index is even or odd.
            const QColor expected = row->selected ? QColor(0x45, 0x58, 0x6A) : j % 2 ? odd : even;
            QCOMPARE(row->backgroundColor, expected);
            const int y = 2 + 37 * j + 17 - top;  // the row's middle line in the view
            if (y >= 0 && y < viewHeight)
                QCOMPARE(image.pixelColor(4, y), expected);
        }
        // The rows are kept in the order of their entries, starting with the first entry in view.
        // After scrolling, rows[0] therefore stands for entry top / 37 and not for entry 0.
        QCOMPARE(list->rows.first(), list->row_for_entry(top / 37));
    }
    QStringList uuids() const
    {
        QStringList result;
        for (const auto& entry : list->entries)
            result << entry->uuid;
        return result;
    }
    void right_click_row(int index, MenuSeen* seen, const QString& choice)
    {
        // Has to come before the release: the release returns only once the menu is closed, and by
        // then there is nothing left to answer.
        choose_in_next_menu(choice, seen);
        // The index counts row widgets, which matches the entry's index only while the list is at
        // its top. No press is sent first, because the list opens its menu on the release.
        QTest::mouseRelease(list->rows[index], Qt::RightButton, Qt::NoModifier, QPoint(10, 12));
    }
    void right_click_outside(MenuSeen* seen, const QString& choice)
    {
        choose_in_next_menu(choice, seen);
        QTest::mouseRelease(list->contentWidget, Qt::RightButton, Qt::NoModifier,
                            QPoint(50, list->contentWidget->height() - 1));
    }

    QWidget window;
    ViewDragAndDropFilesList* list = nullptr;
};

// A drag that enters the list and is dropped on it, as from a file manager; returns whether the
// list accepted the drag and the drop.
QPair<bool, bool> drag_and_drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Clearing the flag first means that an accepted event can only be one that a widget accepted.
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    // Qt delivers a drop to the widget that accepted the drag's enter event, so the enter event
    // has to be sent first. The two answers are returned apart because a drag can be welcome while
    // its drop is refused.
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// The pixels of the view's middle band (where the hint of an empty list is) that are neither the
// scroll area's background nor a row's colour: the text drawn there.
int text_pixels(ViewDragAndDropFilesList* list, QColor* brightest = nullptr)
{
    const QImage image = list->grab().toImage();
    const QList<QColor> plain{QColor(50, 64, 77), even, odd};
    int count = 0;
    int best = -1;
    for (int y = image.height() / 2 - 20; y < image.height() / 2 + 20; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (plain.contains(colour))
                continue;
            ++count;
            // Smooth text blends its edges into the background, so the lightest pixel is the one
            // nearest to the true text colour.
            if (brightest && colour.lightness() > best) {
                best = colour.lightness();
                *brightest = colour;
            }
        }
    }
    return count;
}

void flush_deletions()
{
    // deleteLater() only posts an event, which waits for control to return to the event loop.
    // Sending those events here, for whatever object they are meant, lets a test see the deletion
    // at a moment of its choosing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two different paths whose hashes meet, so that the list must tell them apart by content.
QPair<QString, QString> hash_twins()
{
    // Maps a hash to the path that produced it. The paths differ by their number, so meeting a
    // known key means two different paths. With 32-bit keys a well spread hash should repeat after
    // some 80,000 paths, which is why a plain search is quick enough.
    QHash<uint32_t, QString> seen;
    for (int i = 0;; ++i) {
        const QString path = QString("/media/take_%1.wav").arg(i);
        const auto found = seen.constFind(NewPaths::hash(path));
        if (found != seen.constEnd())
            return {*found, path};
        seen.insert(NewPaths::hash(path), path);
    }
}

}  // namespace

// Each test builds its own ListFixture, so entries and rows do not carry over. What the tests do
// share is the installed translation and the count of entries waiting to be freed; a test that
// changes or reads these has to restore the one and wait for the other.
class TestViewDragAndDropFilesList : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreStackedAndAlternate()
    {
        ListFixture f;
        f.set_entries({"/a.wav:u0", "/b.wav:u1", "/c.wav:u2"});
        // Three entries make 3 * 37 + 2 = 113 pixels.
        QCOMPARE(f.list->contentWidget->size(), QSize(300, 113));
        QCOMPARE(f.list->rows.size(), 3);
        const QList<QColor> colours{even, odd, even};
        for (int j = 0; j < 3; ++j) {
            ViewItemLabelReorganisable* row = f.list->rows[j];
            QCOMPARE(row->geometry(), QRect(2, 2 + 37 * j, 296, 35));
            QCOMPARE(row->backgroundColor, colours[j]);
            QCOMPARE(row->uuidScene, QString("u%1").arg(j));
            // The label keeps 5 pixels clear on each side of the 296x35 row, which leaves 286x25.
            QCOMPARE(row->label->geometry(), QRect(5, 5, 286, 25));
            QVERIFY(row->isVisible());
        }
        QCOMPARE(f.list->rows[1]->label->text(), QString("/b.wav"));
        const QImage image = f.list->grab().toImage();
        QCOMPARE(image.pixelColor(150, 1), QColor(50, 64, 77));  // the margin shows the scroll area
        QCOMPARE(image.pixelColor(297, 40), odd);
    }

    void refreshReusesRows()
    {
        ListFixture f;
        f.set_entries({"a:1", "b:2", "c:3", "d:4", "e:5"});
        const QList<ViewItemLabelReorganisable*> before = f.list->rows;
        // A QPointer turns null when its object is destroyed, so it can tell a row waiting for
        // deletion from one already gone.
        QPointer<ViewItemLabelReorganisable> surplus = before[4];
        f.set_entries({"x:9", "y:8"});
        // The same widgets must serve the new entries. Comparing pointers proves that they were
        // bound again and not replaced by new ones that look alike.
        QCOMPARE(f.list->rows, before.mid(0, 2));
        QCOMPARE(f.list->rows[0]->uuidScene, QString("9"));
        QCOMPARE(f.list->rows[1]->label->text(), QString("y"));
        QCOMPARE(f.list->contentWidget->height(), 76);
        QVERIFY(surplus);  // handed to deleteLater, not deleted at once
        flush_deletions();
        QVERIFY(!surplus);

        f.set_entries({"x:9", "y:8", "z:7"});
        QCOMPARE(f.list->rows.mid(0, 2), before.mid(0, 2));
        // The row added for entry 2 gets its colour from the index 2, whatever rows existed there
        // before.
        QCOMPARE(f.list->rows[2]->backgroundColor, even);
    }

    void rowsFollowTheListWidth()
    {
        ListFixture f;
        f.set_entries({"a:1", "b:2"});
        f.list->resize(250, 200);
        QCOMPARE(f.list->contentWidget->width(), 250);
        // The row keeps its margin of 2 on both sides: 250 - 4 = 246.
        QCOMPARE(f.list->rows[1]->geometry(), QRect(2, 39, 246, 35));
        // Narrower than the content was: no horizontal bar for a content that fits again.
        QCOMPARE(f.list->scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void overflowingListShowsItsBar()
    {
        // Five entries, 187 pixels high, would still fit into the view of 200; the sixth is the
        // first that does not. The second half checks that the bar goes away again.
        ListFixture f;
        QStringList items;
        for (int i = 0; i < 6; ++i)
            items << QString("f%1:%1").arg(i);
        f.set_entries(items);  // 6 * 37 + 2 = 224 > 200
        QCOMPARE(f.list->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        f.set_entries({"a:1"});
        QCOMPARE(f.list->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void removeFromARowMenu()
    {
        ListFixture f;
        f.set_entries({"a:u0", "b:u1", "c:u2"});
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        LogCapture log;
        MenuSeen seen;
        f.right_click_row(1, &seen, "Remove");
        QVERIFY(seen.opened);
        QCOMPARE(seen.title, QString("Path List Context Menu"));
        QCOMPARE(seen.texts, QStringList({"Remove", "Clear All"}));
        QCOMPARE(seen.enabled, QList<bool>({true, true}));
        // The menu opens at the point of the click. The row can still be asked after the removal,
        // since row widget 1 stays in its place and now shows the next entry.
        QCOMPARE(seen.position, f.list->rows[1]->mapToGlobal(QPoint(10, 12)));
        // The identifier stays in contextUuid although its entry is gone, so it must not be taken
        // as proof that such an entry exists.
        QCOMPARE(f.list->contextUuid, QString("u1"));
        QCOMPARE(f.uuids(), QStringList({"u0", "u2"}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toUInt(), 9u);
        QVERIFY(log.lines.contains("Remove item :  \"u1\""));
        QCOMPARE(f.list->rows[1]->uuidScene, QString("u2"));
        // Entry "c" moved from index 2 to index 1 and took on that index's colour.
        QCOMPARE(f.list->rows[1]->backgroundColor, odd);
        QCOMPARE(f.list->rows[1]->label->text(), QString("c"));
    }

    void removingTheClickedLastRowIsSafe()
    {
        ListFixture f;
        f.set_entries({"a:u0", "b:u1", "c:u2"});
        // Three entries become two, so the widget that is surplus is the very one whose mouse
        // release opened the menu. Deleting it at once would leave its event handler running in a
        // destroyed object.
        QPointer<ViewItemLabelReorganisable> clicked = f.list->rows[2];
        MenuSeen seen;
        f.right_click_row(2, &seen, "Remove");
        QVERIFY(clicked);  // not deleted while its release was being handled
        QCOMPARE(f.uuids(), QStringList({"u0", "u1"}));
        QCOMPARE(f.list->rows.size(), 2);
        flush_deletions();
        QVERIFY(!clicked);
    }

    void menuOutsideTheRows()
    {
        ListFixture f;
        f.set_entries({"a:u0"});
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        LogCapture log;
        MenuSeen seen;
        f.right_click_outside(&seen, "Clear All");
        QVERIFY(seen.opened);
        // Without an entry under the mouse there is nothing to remove, so "Remove" is shown but
        // disabled, while "Clear All" can still be chosen.
        QCOMPARE(seen.enabled, QList<bool>({false, true}));
        QCOMPARE(f.list->contextUuid, QString());
        QVERIFY(f.list->entries.empty());
        QCOMPARE(f.list->contentWidget->height(), 2);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(log.count("Clear All"), 1);

        MenuSeen again;
        // The signal follows the command and not a difference in content: "Clear All" reports a
        // change even when the list had no entries. Removing differs, as it reports only when an
        // entry was found.
        f.right_click_outside(&again, "Clear All");  // already empty: still reported
        QVERIFY(again.opened);
        QCOMPARE(changes.size(), 2);
    }

    void closingTheMenuChangesNothing()
    {
        ListFixture f;
        f.set_entries({"a:u0", "b:u1"});
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        MenuSeen seen;
        f.right_click_row(0, &seen, QString());
        QVERIFY(seen.opened);
        QCOMPARE(f.uuids(), QStringList({"u0", "u1"}));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(f.list->contextUuid, QString("u0"));  // kept after the menu closes
    }

    void rowsStayFewWhileEntriesGrow()
    {
        ListFixture f;
        // Grows one list through three sizes, so the rows made for a shorter list have to serve
        // the longer one. At 100,000 entries the content is 3,700,002 pixels high, still within
        // what a widget can be.
        for (int count : {7, 1000, 100000}) {
            f.fill(count);
            QCOMPARE(f.list->contentWidget->height(), 37 * count + 2);
            QCOMPARE(f.list->first_shown_entry(), 0);
            f.check_rows_in_view();
        }
        f.list->resize(300, 400);  // a taller view gets the rows it shows
        f.check_rows_in_view();
        // Entry 11 starts at 2 + 37 * 11 = 409, just below the view of 400. Its row is the spare
        // one, the last of the 400 / 37 + 2 = 12 rows the list may hold.
        QCOMPARE(f.list->row_for_entry(11)->uuidScene, QString("u11"));
    }

    void rowsFollowTheScrollPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("top") << 0;
        QTest::newRow("first row almost gone") << 36;
        QTest::newRow("second row at the top") << 37;
        QTest::newRow("middle, between rows") << 37 * 50000 + 20;
        // A marker for the bar's maximum, which depends on the height of the viewport and is not
        // known when the data is made.
        QTest::newRow("end") << -1;
    }

    void rowsFollowTheScrollPosition()
    {
        QFETCH(int, position);
        ListFixture f;
        f.fill(100000);
        // A scroll bar reports nothing when it is set to the value it already has. Starting from
        // the middle makes the case at position 0 a real move, on which the rows have to be bound
        // again.
        f.bar()->setValue(f.bar()->maximum() / 2);  // from somewhere else, as a user scrolls
        f.bar()->setValue(position < 0 ? f.bar()->maximum() : position);
        QCOMPARE(f.list->first_shown_entry(), f.bar()->value() / 37);
        f.check_rows_in_view();
        // One page on, then back: the rows are bound again each time.
        f.bar()->setValue(f.bar()->value() - f.bar()->pageStep());
        // The bar stops at 0, so the cases near the top end there. With a page of 200 pixels the
        // middle one goes from 1,850,020 to 1,849,820, which is 5 pixels into entry 49995.
        f.check_rows_in_view();
    }

    // Lists taller than a widget can be (16,777,215 pixels, about 453,000 entries): the bar spans
    // the whole content in pixels and every entry can be reached with the bar, the keys and the wheel.
    void tallListsReachEveryEntry_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1,000,000") << 1000000;
        QTest::newRow("5,000,000") << 5000000;
    }

    void tallListsReachEveryEntry()
    {
        QFETCH(int, count);
        ListFixture f;
        // One million entries make 37,000,002 pixels and five million 185,000,002. Both exceed the
        // height limit of a widget but fit into the int that the bar uses.
        f.fill_tall(count);
        QWidget* viewport = f.list->scrollArea->viewport();
        QCOMPARE(f.bar()->maximum(), 37 * count + 2 - viewport->height());
        QCOMPARE(f.bar()->pageStep(), viewport->height());
        // The height of the content is asked of the list here, since the content widget cannot be
        // that tall.
        QCOMPARE(f.list->content_height(), 37 * count + 2);
        QCOMPARE(f.list->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        f.check_rows_in_view_of_tall();

        f.bar()->setValue(f.bar()->maximum());
        f.check_end_shown();

        // Keys: Home and End from the focused list, then pages down to the end.
        f.window.activateWindow();
        f.list->scrollArea->setFocus();
        // Key events reach the focused widget of the active window, so both the activation and the
        // focus must be in place before the first key.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(f.list->scrollArea, Qt::Key_Home);
        QCOMPARE(f.bar()->value(), 0);
        f.check_rows_in_view_of_tall();
        QTest::keyClick(f.list->scrollArea, Qt::Key_End);
        f.check_end_shown();
        // Starts two pages and 7 pixels before the end. Two presses must move one full page each
        // and leave exactly 7 pixels, and the third has to stop at the maximum instead of going
        // past it.
        f.bar()->setValue(f.bar()->maximum() - 2 * f.bar()->pageStep() - 7);
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(f.list->scrollArea, Qt::Key_PageDown);
            QCOMPARE(f.bar()->value(), f.bar()->maximum() - (1 - i) * f.bar()->pageStep() - 7);  // one page each
        }
        QTest::keyClick(f.list->scrollArea, Qt::Key_PageDown);
        f.check_end_shown();

        // The wheel: three lines of 20 pixels a notch, to the end.
        const int start = f.bar()->maximum() - 100;
        f.bar()->setValue(start);
        for (int i = 0; i < 2; ++i) {
            // An angle of -120 is one notch of a common wheel, turned towards the end of the list.
            QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            // The first notch goes from 100 to 40 pixels before the end. The second would
            // overshoot by 20 and is held at the maximum.
            QCOMPARE(f.bar()->value(), qMin(start + 60 * (i + 1), f.bar()->maximum()));
        }
        f.check_end_shown();

        // Across the list, and in small steps where the content widget's window moves (every 2^23 pixels).
        for (int k = 1; k < 8; ++k) {
            // Stops at seven inner points, an eighth of the range apart. The product is taken in
            // 64 bits, so that a longer list could not overflow it before the division.
            f.bar()->setValue(int(qint64(f.bar()->maximum()) * k / 8));
            f.check_rows_in_view_of_tall();
        }
        // Crosses pixel 8,388,608 in steps of 3, from 40 before it to 38 after it. That is more
        // than two rows of 37, so the content widget's window moves while rows are cut at various
        // heights, and a row that jumped or was left behind would show.
        for (int position = (1 << 23) - 40; position < (1 << 23) + 40; position += 3) {
            f.bar()->setValue(position);
            f.check_rows_in_view_of_tall();
        }
        f.bar()->setValue(37 * 3000 - 100);  // a marked entry comes into view
        // Entry 3000 starts at 111,002, and the view at 110,900, so its row lies 102 pixels down.
        // Its number is a multiple of 1000, which is why it has a text of its own to compare.
        QCOMPARE(f.list->row_for_entry(3000)->label->text(), QString("/media/shot/frame_3000.exr"));
        f.check_rows_in_view_of_tall();

        // Back to a list of ordinary height, its content widget the content again.
        f.bar()->setValue(f.bar()->maximum());
        // Cutting the list while it is scrolled far beyond its new end forces the bar back to the
        // new maximum. The content widget must also return to pixel 0, or the rows would keep the
        // offset of the tall content.
        f.list->truncate_entries(100000);
        QCOMPARE(f.list->contentWidget->height(), 37 * 100000 + 2);
        QCOMPARE(f.list->content_top(), 0);
        QCOMPARE(f.bar()->maximum(), 37 * 100000 + 2 - viewport->height());
        QCOMPARE(f.bar()->value(), f.bar()->maximum());
        // The last entries kept are unmarked and share one text, so this check, which compares
        // rows with the entries themselves, is the one that fits. With three entries left, all
        // marked, the plain check works again.
        f.check_rows_in_view_of_tall();
        f.list->truncate_entries(3);
        QCOMPARE(f.list->contentWidget->height(), 113);
        f.check_rows_in_view();
    }

    void lastOfHundredThousandRemovedThenAllCleared()
    {
        ListFixture f;
        f.fill(100000);
        f.bar()->setValue(f.bar()->maximum());
        // An entry out of view has no row widget, and asking for it gives null. Callers have to
        // expect that for an entry that does exist.
        QCOMPARE(f.list->row_for_entry(0), nullptr);
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        MenuSeen seen;
        choose_in_next_menu("Remove", &seen);
        // Found by its entry, since the position of the last entry among the few row widgets
        // depends on the scroll position.
        QTest::mouseRelease(f.list->row_for_entry(99999), Qt::RightButton, Qt::NoModifier, QPoint(10, 12));
        QCOMPARE(seen.enabled, QList<bool>({true, true}));
        QCOMPARE(f.list->contextUuid, QString("u99999"));
        QCOMPARE(f.list->entries.size(), size_t(99999));
        QCOMPARE(f.list->entries.back()->uuid, QString("u99998"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(f.list->contentWidget->height(), 37 * 99999 + 2);
        // The content lost 37 pixels below the view. The bar must follow to the new maximum, or
        // the view would end in empty space.
        QCOMPARE(f.bar()->value(), f.bar()->maximum());
        QCOMPARE(f.list->row_for_entry(99999), nullptr);
        f.check_rows_in_view();

        MenuSeen cleared;
        choose_in_next_menu("Clear All", &cleared);
        // The row clicked does not matter to "Clear All", but it belongs to the list being
        // emptied, so it too must survive its own mouse release.
        QTest::mouseRelease(f.list->rows[2], Qt::RightButton, Qt::NoModifier, QPoint(10, 12));
        QVERIFY(cleared.opened);
        QVERIFY(f.list->entries.empty());
        QVERIFY(f.list->rows.isEmpty());
        QCOMPARE(f.list->contentWidget->height(), 2);
        QCOMPARE(f.bar()->value(), 0);
        QCOMPARE(changes.size(), 2);
    }

    // Shrinking a long list scrolled to its end: the rows show the entries kept, nothing is reported,
    // and the dropped entries are freed beside the list, without touching it.
    void truncatingAScrolledList()
    {
        ListFixture f;
        f.fill(100000);
        f.bar()->setValue(f.bar()->maximum());
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        // The count of entries waiting to be freed is shared by the whole process. It has to be at
        // 0 first, so that the wait further down concerns only the entries dropped by this test.
        QTRY_COMPARE_WITH_TIMEOUT(FileListRelease::pending_entries(), size_t(0), 10000);  // earlier tests' drops
        f.list->truncate_entries(100001);  // nothing to drop
        QCOMPARE(f.list->entries.size(), size_t(100000));
        // Drops 99,996 entries while the view is at the far end. The four kept need 150 pixels, so
        // nothing is left to scroll and the view has to return to entry 0.
        f.list->truncate_entries(4);  // the kept entries fit in the view: one row each
        QCOMPARE(f.list->entries.size(), size_t(4));
        QCOMPARE(f.list->entries.back()->uuid, QString("u3"));
        QCOMPARE(f.list->rows.size(), 4);
        QCOMPARE(f.list->contentWidget->height(), 37 * 4 + 2);
        QCOMPARE(f.list->first_shown_entry(), 0);
        f.check_rows_in_view();
        QVERIFY(changes.isEmpty());
        // The waiting macro keeps handling events until the count reaches 0 or ten seconds have
        // passed. The rows are then checked a second time, to show that freeing the dropped
        // entries did not disturb the list.
        QTRY_COMPARE_WITH_TIMEOUT(FileListRelease::pending_entries(), size_t(0), 10000);
        f.check_rows_in_view();
        // A count below zero empties the list just as zero would.
        f.list->truncate_entries(-3);
        QVERIFY(f.list->entries.empty());
        QVERIFY(f.list->rows.isEmpty());
    }

    void selectionStaysWithItsEntry()
    {
        ListFixture f;
        f.fill(1000);
        ViewItemLabelReorganisable* row = f.list->row_for_entry(3);
        row->selected = true;  // as an owner marks a row
        // Setting the flag does not repaint the row, so the colour is applied by hand for index 3.
        row->apply_row_color(3);
        // The row widget that showed entry 3 is now used for an entry near 500. The flag was set
        // on the widget, so the list has to store it with the entry before using the widget again,
        // and give it back on return; otherwise the mark would wander to whatever is shown next.
        f.bar()->setValue(37 * 500);
        for (ViewItemLabelReorganisable* shown : std::as_const(f.list->rows))
            QVERIFY(!shown->selected);
        f.bar()->setValue(0);
        QVERIFY(f.list->row_for_entry(3)->selected);
        QVERIFY(!f.list->row_for_entry(2)->selected);
        f.check_rows_in_view();
    }

    void destroyingTheListWhileItsMenuIsOpen()
    {
        ListFixture f;
        f.set_entries({"a:u0"});
        QPointer<ViewDragAndDropFilesList> list = f.list;
        bool deleted = false;
        // Capturing by reference works because show_context_menu() does not return while the menu
        // is open, so the local variables are still there when the timer fires inside that call.
        QTimer::singleShot(5, [&] {
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            delete list.data();  // an owner closing its panel while the menu is up
            deleted = true;
        });
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        // The list is destroyed while this member function of it is still running. Once the menu
        // is closed, the function must notice that and leave without touching a member.
        list->show_context_menu(QString(), &release);
        QVERIFY(deleted);
        // The menu has to go with the list; one left open would answer to a list that no longer
        // exists.
        QVERIFY(!list);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void removeTakesOnlyTheFirstOfSharedIdentifiers()
    {
        ListFixture f;
        f.set_entries({"first:same", "other:x", "second:same"});
        // Sets the identifier as the opened menu would and calls the action directly, so no popup
        // is needed. Owners may give the same identifier twice, and one command must then take
        // away one entry, the first in list order.
        f.list->contextUuid = "same";
        f.list->act_context_menu_remove();
        QCOMPARE(f.list->entries.size(), size_t(2));
        QCOMPARE(f.list->entries[0]->text, QString("other"));
        QCOMPARE(f.list->entries[1]->text, QString("second"));
    }

    void removeOfAnUnknownEntryIsSilent()
    {
        ListFixture f;
        f.set_entries({"a:u0"});
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        LogCapture log;
        f.list->contextUuid = "U0";  // identifiers match case-sensitively
        f.list->act_context_menu_remove();
        QCOMPARE(f.list->entries.size(), size_t(1));
        QCOMPARE(changes.size(), 0);
        // The command is logged whether or not an entry matches, so the log line alone does not
        // mean that something was removed.
        QCOMPARE(log.lines, QStringList({"Remove item :  \"U0\""}));
    }

    void leftClickOnARowIsNotAListChange()
    {
        ListFixture f;
        f.set_entries({"a:u0", "b:u1"});
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        QSignalSpy clicks(f.list->rows[1], &ViewItemReorganisable::ViewItemReorganisable_Clic);
        // A click on a row must be reported by the row alone. If the release also reached the
        // scroll view beneath, it would count as a click outside the rows as well.
        QSignalSpy outside(f.list, &ViewSimpleScroll::ViewSimpleScroll_ClicOutside_for_scroll);
        QTest::mouseRelease(f.list->rows[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toString(), QString("u1"));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(outside.size(), 0);
    }

    void ownerNotice()
    {
        ListFixture f;
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        // Lets an owner that changed the entries itself have the signal sent, with the same tag as
        // a change made by the user.
        f.list->call_delegate_changed();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toUInt(), 9u);
    }

    void addedPathsAreListedOnce_data()
    {
        QTest::addColumn<QStringList>("held");  // text:uuid
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("listed");
        // The order of the twins matters for the expected lists: x is held or dropped first and so
        // has to come first.
        const auto [x, y] = hash_twins();
        QTest::newRow("within the drop") << QStringList() << QStringList{"/a", "/b", "/a", "/c", "/b"}
                                         << QStringList{"/a", "/b", "/c"};
        QTest::newRow("against the list") << QStringList{"/a:u0"} << QStringList{"/b", "/a"}
                                          << QStringList{"/a", "/b"};
        QTest::newRow("nothing new") << QStringList{"/a:u0"} << QStringList{"/a", "/a"} << QStringList{"/a"};
        QTest::newRow("hashes meet") << QStringList() << QStringList{x, y, x, y, y} << QStringList{x, y};
        QTest::newRow("hashes meet with the list") << QStringList{x + ":u0"} << QStringList{y, x, y}
                                                   << QStringList{x, y};
        // Ten thousand copies of one path must still give a single entry.
        QTest::newRow("one path many times") << QStringList() << QStringList(10000, "/a") << QStringList{"/a"};
        // Long enough to be read on two threads: the second half repeats paths of the first.
        QStringList sequence;
        for (int j = 0; j < 25000; ++j)
            sequence << QString("/media/shot/frame_%1.exr").arg(j);
        // The 40,000 paths are frames 0 to 24,999 followed by frames 0 to 14,999 again. The
        // repeats lie far from their first mention, and the result must still be one entry per
        // path in the order of first mention.
        QTest::newRow("long drop") << QStringList() << sequence + sequence.mid(0, 15000) << sequence;
        // An owner's identifier that is also a dropped path: the new entry gets another one.
        QTest::newRow("identifier taken") << QStringList{"/a:/b"} << QStringList{"/b"} << QStringList{"/a", "/b"};
    }

    void addedPathsAreListedOnce()
    {
        QFETCH(QStringList, held);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, listed);
        ListFixture f;
        f.set_entries(held);
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        f.list->add_files(dropped);
        QCOMPARE(f.list->paths(), listed);
        // One call sends one signal however many paths it adds, and none when it adds nothing.
        QCOMPARE(changes.size(), listed.size() > held.size() ? 1 : 0);
        QSet<QString> ids;
        for (const auto& entry : f.list->entries)
            ids.insert(entry->uuid);
        // A set drops duplicates, so equal sizes mean that no two entries share an identifier,
        // whether given by the owner or made by the list.
        QCOMPARE(ids.size(), qsizetype(f.list->entries.size()));
        if (listed.size() <= 5)  // all in view
            QCOMPARE(f.list->rows.size(), listed.size());
        // Each data row leaves at least one entry, so there is a first row to look at.
        QCOMPARE(f.list->rows.first()->uuidScene, f.list->entries.front()->uuid);
    }

    void droppedFilesBecomeEntries()
    {
        ListFixture f;
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        const QList<QUrl> urls{QUrl::fromLocalFile("/tmp/take 1.wav"), QUrl("https://example.org/x.wav"),
                               QUrl::fromLocalFile("/tmp/take 2.wav")};
        // The web address among the files is passed over; it neither makes the drop fail nor
        // becomes an entry.
        QCOMPARE(drag_and_drop(f.list, urls), qMakePair(true, true));
        QCOMPARE(f.list->entries.size(), size_t(2));
        QCOMPARE(f.list->entries[0]->text, QString("/tmp/take 1.wav"));
        QCOMPARE(f.list->entries[1]->text, QString("/tmp/take 2.wav"));
        QVERIFY(!f.list->entries[0]->uuid.isEmpty());
        QVERIFY(f.list->entries[0]->uuid != f.list->entries[1]->uuid);
        QCOMPARE(f.list->rows.size(), 2);
        QCOMPARE(f.list->rows[1]->label->text(), QString("/tmp/take 2.wav"));
        QCOMPARE(changes.size(), 1);

        // Paths the list holds are not added again, within one drop either; only the new one is.
        const QList<QUrl> again{QUrl::fromLocalFile("/tmp/take 2.wav"), QUrl::fromLocalFile("/tmp/take 3.wav"),
                                QUrl::fromLocalFile("/tmp/take 3.wav")};
        QCOMPARE(drag_and_drop(f.list, again), qMakePair(true, true));
        QCOMPARE(f.list->paths(), QStringList({"/tmp/take 1.wav", "/tmp/take 2.wav", "/tmp/take 3.wav"}));
        QCOMPARE(changes.size(), 2);
        // A drop that only repeats known paths is still accepted. The absence of a signal is what
        // tells the owner that the list stayed as it was.
        QCOMPARE(drag_and_drop(f.list, urls), qMakePair(true, true));  // nothing new: nothing changed
        QCOMPARE(f.list->entries.size(), size_t(3));
        QCOMPARE(changes.size(), 2);
    }

    // A name that is not valid UTF-8 has no QString that opens its file: such a file is refused and
    // reported, never listed under another name; the other files of the drop, whatever their
    // characters, are listed under names that open them.
    void namesNotInUtf8AreRefused()
    {
        QTemporaryDir folder;
        const QByteArray base = QFile::encodeName(folder.path()) + '/';
        // The bytes FF and FE never occur in UTF-8. The space after each run of hex escapes also
        // ends the last escape, which would otherwise take in hex digits that follow it.
        const QByteArray bad = base + "take\xff\xfe 1.wav";
        const QByteArray good = base + "caf\xc3\xa9 \xf0\x9f\x8e\xac 2.wav";  // é and a clapper board
        for (const QByteArray& name : {bad, good}) {
            // QFile takes its name as a QString, which cannot carry these bytes, so the files are
            // made with the system call. The file system has to allow such names, or the check
            // below fails.
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY2(fd >= 0, name.constData());
            ::close(fd);
        }
        QVERIFY(!QFile::exists(QFile::decodeName(bad)));  // what U+FFFD in its place would name
        const auto url_of = [](const QByteArray& name) {
            // Percent-encodes the raw bytes and leaves the slashes alone, so the URL names exactly
            // the bytes on disk and does not pass through a QString.
            return QUrl::fromEncoded("file://" + name.toPercentEncoding("/"));
        };

        ListFixture f;
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        QSignalSpy refused(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_DropRefused);
        LogCapture log;
        // The refused file does not spoil the drop for the other one: the drop counts as accepted
        // because one file was listed.
        QCOMPARE(drag_and_drop(f.list, {url_of(bad), url_of(good)}), qMakePair(true, true));
        QCOMPARE(f.list->paths(), QStringList({QFile::decodeName(good)}));
        for (const QString& path : f.list->paths()) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        }
        QCOMPARE(changes.size(), 1);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0][0].toUInt(), 9u);
        const QString shown = folder.path() + "/take%FF%FE 1.wav";
        // The owner gets the tag and the refused names, with the unreadable bytes shown as %FF%FE
        // so that the user can recognise the file.
        QCOMPARE(refused[0][1].toStringList(), QStringList({shown}));
        QCOMPARE(log.lines, QStringList({"Refused file, name not valid UTF-8 :  \"" + shown + "\""}));

        // Alone, it is refused all the same: the drag was taken, the drop is not and nothing changes.
        QCOMPARE(drag_and_drop(f.list, {url_of(bad)}), qMakePair(true, false));
        QCOMPARE(f.list->entries.size(), size_t(1));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(refused.size(), 2);
        // A NUL cannot be part of a file's name either.
        QCOMPARE(drag_and_drop(f.list, {QUrl::fromEncoded("file:///tmp/a%00b.wav")}), qMakePair(true, false));
        QCOMPARE(refused.size(), 3);
        QCOMPARE(f.list->entries.size(), size_t(1));
    }

    // An empty list says where files go, in the dimmed text colour and in the user's language; the
    // hint goes with the first entry and comes back with Clear All.
    void emptyListShowsWhereToDrop()
    {
        ListFixture f;
        QColor brightest;
        const int english = text_pixels(f.list, &brightest);
        // Enough pixels to tell a drawn text from a stray dot, without fixing the font. The exact
        // count is kept for comparison once the hint comes back.
        QVERIFY(english > 50);
        QCOMPARE(brightest, QColor(213, 213, 213));
        const QImage englishImage = f.list->grab().toImage();

        // A translation applies to the whole process. The guard puts English back even when a
        // check below returns early, so later tests do not run in French.
        const auto english_again = qScopeGuard([] { ToolkitTranslations::install(QLocale(QLocale::English)); });
        QVERIFY(ToolkitTranslations::install(QLocale(QLocale::French, QLocale::France)));
        QCOMPARE(QCoreApplication::translate("ViewDragAndDropFilesList", "Drop files here"),
                 QString("Déposez des fichiers ici"));
        // The list is not told to refresh; installing the translation must be enough for the next
        // painting to use the new text.
        QVERIFY(f.list->grab().toImage() != englishImage);
        QVERIFY(text_pixels(f.list) > 50);
        ToolkitTranslations::install(QLocale(QLocale::English));
        QCOMPARE(f.list->grab().toImage(), englishImage);

        f.list->add_files({"/tmp/take 1.wav"});
        QCOMPARE(text_pixels(f.list), 0);
        f.list->act_context_menu_clear_all();
        QCOMPARE(text_pixels(f.list), english);
        f.set_entries({"/a.wav:u0"});  // the owner's way: entries, then refresh_rows()
        QCOMPARE(text_pixels(f.list), 0);
        f.fill(100);
        f.list->truncate_entries(1);
        QCOMPARE(text_pixels(f.list), 0);
        f.list->act_context_menu_clear_all();
        QCOMPARE(text_pixels(f.list), english);
    }

    void longPathsAreElidedInTheMiddle()
    {
        ListFixture f;
        // Some 200 characters, far more than a label of 286 pixels can show.
        const QString path = "/media/project/" + QString("very long folder name/").repeated(8) + "take 12.wav";
        f.list->add_files({path, "/tmp/short.wav"});
        ViewLabel* label = f.list->rows[0]->label;
        QVERIFY(label->text().startsWith("/media/"));
        QVERIFY(label->text().endsWith("take 12.wav"));
        // The character U+2026 is the ellipsis. The start and the file name must both remain, as
        // they tell the user most about a path.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(label->toolTip(), path);
        QCOMPARE(f.list->rows[1]->label->text(), QString("/tmp/short.wav"));
        // A path that fits has no tooltip, since it would only repeat what is shown.
        QCOMPARE(f.list->rows[1]->label->toolTip(), QString());
    }

    void dropOnARowReachesTheList()
    {
        ListFixture f;
        f.set_entries({"a:u0"});
        // Sent to the label deep inside the list. Qt offers a drag to the parents in turn until
        // one accepts it, so this works only while the row and its label let it pass.
        QCOMPARE(drag_and_drop(f.list->rows[0]->label, {QUrl::fromLocalFile("/tmp/b.wav")}), qMakePair(true, true));
        QCOMPARE(f.list->entries.size(), size_t(2));
    }

    // Disabled the Qt way (here through the window), neither drop zone takes a file; enabled again,
    // both do.
    void disabledDropZonesRefuseFiles()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("take.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ListFixture f;
        // Placed beside the list, in the part of the window from 300 on, and limited to names
        // ending in "wav", which the file made above has.
        auto* thumbnail = new ViewThumbnailDragDropFile(&f.window, QRect(300, 0, 100, 100), {"wav"});
        QSignalSpy listChanges(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        QSignalSpy thumbnailDrops(thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile);
        const QList<QUrl> urls{QUrl::fromLocalFile(path)};

        // Disabling a window disables its children too, without a call to either drop zone. Qt
        // does not offer drags to disabled widgets.
        f.window.setEnabled(false);
        QCOMPARE(drag_and_drop(f.list, urls), qMakePair(false, false));
        QCOMPARE(drag_and_drop(thumbnail, urls), qMakePair(false, false));
        QVERIFY(f.list->entries.empty());
        QCOMPARE(listChanges.size() + thumbnailDrops.size(), 0);

        f.window.setEnabled(true);
        QCOMPARE(drag_and_drop(f.list, urls), qMakePair(true, true));
        QCOMPARE(drag_and_drop(thumbnail, urls), qMakePair(true, true));
        QCOMPARE(f.list->entries.size(), size_t(1));
        QCOMPARE(listChanges.size(), 1);
        QCOMPARE(thumbnailDrops.size(), 1);
    }

    // setSenderTag, as a form sets it, reports a change once; the tag owners write directly is the
    // one the property reads and the signals carry.
    void senderTagSetTheQtWay()
    {
        ListFixture f;
        ViewThumbnailDragDropFile thumbnail;
        QSignalSpy listTags(f.list, &ViewDragAndDropFilesList::senderTagChanged);
        QSignalSpy thumbnailTags(&thumbnail, &ViewThumbnailDragDropFile::senderTagChanged);
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        // The second round sets the values already held, which must not be reported again.
        for (int i = 0; i < 2; ++i) {
            f.list->setSenderTag(4);
            thumbnail.setSenderTag(5);
        }
        QCOMPARE(listTags.size(), 1);
        QCOMPARE(listTags[0][0].toUInt(), 4u);
        QCOMPARE(thumbnailTags.size(), 1);
        QCOMPARE(thumbnailTags[0][0].toUInt(), 5u);
        // Writing the member goes past the setter, so no senderTagChanged follows, as the last
        // check confirms. The property and the signals must still give the new value, which means
        // that there is one stored tag and not two.
        f.list->senderTag = 8;
        thumbnail.senderTag = 2;
        QCOMPARE(f.list->property("senderTag").toUInt(), 8u);
        QCOMPARE(thumbnail.property("senderTag").toUInt(), 2u);
        f.list->call_delegate_changed();
        QCOMPARE(changes[0][0].toUInt(), 8u);
        QCOMPARE(listTags.size(), 1);
    }

    void dropWithoutLocalFilesIsRefused()
    {
        ListFixture f;
        QSignalSpy changes(f.list, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged);
        QCOMPARE(drag_and_drop(f.list, {QUrl("https://example.org/x.wav")}), qMakePair(false, false));
        // A drag with an empty list of URLs is refused in the same way as one without local files.
        QCOMPARE(drag_and_drop(f.list, {}), qMakePair(false, false));
        QVERIFY(f.list->entries.empty());
        QCOMPARE(changes.size(), 0);
    }
};

// Starts the application object and runs the private slots above. The class is declared in a
// source file and uses Q_OBJECT, so its moc output has to be included after it.
QTEST_MAIN(TestViewDragAndDropFilesList)
#include "tst_ViewDragAndDropFilesList.moc"
