/*
 * Exercises the popup menu from its data source to the signal that ends it. A test fills the
 * fixture's source, calls open() to build the overlay and its rows, and then sends moves, presses
 * or keys. The results show in the rows' highlight and visibility and in the close and cancel
 * signals, which carry the tags set in open(). The source is filled before open(), and a submenu
 * must be opened before its rows can be reached. The last tests leave the menu aside and check
 * CustomItem, a row with a check zone and a remove button.
 */
#include "CustomItem.h"
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "TestSupport.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "View_SimpleImage.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <memory>

namespace {

const QColor rowColour(35, 45, 54);
const QColor highlightColour(69, 88, 106);

// A window with a data source; open() lays the menu over the whole window, as owners do.
struct MenuFixture
{
    explicit MenuFixture(int windowHeight = 600) { window.resize(800, windowHeight); }

    ViewItemsSubMenu* open()
    {
        menu = new ViewItemsSubMenu(&window, window.rect(), &source);
        // These two tags come back as the first arguments of both signals, the text before the
        // number.
        menu->senderTag = 9;
        menu->src_obj_tag = QStringLiteral("combo");
        window.show();
        menu->show();
        return menu;
    }

    // Entries "Alpha", "Beta" (disabled), "Gamma" with the submenu "One", "Two", "Three"
    // (section 5), "Delta"; anchored at (100, 200, 150, 20).
    void fill_standard()
    {
        source.anchorRect = QRect(100, 200, 150, 20);
        source.add_item("Alpha");
        source.add_item("Beta")->enabled = false;
        DataItemMenu* gamma = source.add_item("Gamma");
        gamma->submenu = new DataSourceSubMenu(gamma);
        gamma->submenu->section = 5;
        for (const char* text : {"One", "Two", "Three"})
            gamma->submenu->add_item(text);
        source.add_item("Delta");
    }

    // Top-level rows carry parent id 0, which cannot be mistaken for a row's own id because ids
    // start at 1.
    QList<ViewItemMenu*> top_rows() const
    {
        QList<ViewItemMenu*> result;
        for (ViewItemMenu* row : menu->rows)
            if (row->parentRowId == 0)
                result.append(row);
        return result;
    }

    // Matches on the parent's id, not its index: Gamma has index 2 but id 3. The result is empty
    // for a row without a built submenu.
    QList<ViewItemMenu*> sub_rows(const ViewItemMenu* parent) const
    {
        QList<ViewItemMenu*> result;
        for (ViewItemMenu* row : menu->rows)
            if (row->parentRowId == parent->rowId)
                result.append(row);
        return result;
    }

    // Declared before window so that it is destroyed after it: the menu, a child of the window,
    // goes first and does not outlive the source it was given.
    DataSourceSubMenu source;
    QWidget window;
    ViewItemsSubMenu* menu = nullptr;
};

// The part of the menu under the point: a row's label or picture, or the overlay itself.
QWidget* part_at(ViewItemsSubMenu* menu, QPoint point)
{
    // childAt passes over hidden widgets, so a point on a closed submenu reaches the overlay, just
    // as a real click would.
    QWidget* child = menu->childAt(point);
    return child ? child : menu;
}

void move_to(ViewItemsSubMenu* menu, QPoint point)
{
    QWidget* target = part_at(menu, point);
    // Built by hand to give the position in the target and on the screen without moving the real
    // cursor. sendEvent delivers it before returning, so a highlight can be checked on the next
    // line.
    QMouseEvent move(QEvent::MouseMove, target->mapFrom(menu, point), menu->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// Sends a press and no release, since the menu decides on the press alone.
void press_at(ViewItemsSubMenu* menu, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* target = part_at(menu, point);
    QTest::mousePress(target, button, Qt::NoModifier, target->mapFrom(menu, point));
}

// geometry() is in the parent's coordinates, which are the overlay's, so the point fits move_to
// and press_at as it is; a scrolled row gives its current place.
QPoint centre(const QWidget* row)
{
    return row->geometry().center();
}

QColor background(const QWidget* row)
{
    return row->palette().color(QPalette::Active, row->backgroundRole());
}

float opacity_of(QWidget* widget)
{
    // A label keeps its opacity itself; other widgets get theirs from a graphics effect, and
    // without one they count as opaque, 1.0.
    if (auto* label = qobject_cast<ViewLabel*>(widget))
        return label->opacity();
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? static_cast<float>(effect->opacity()) : 1.0f;
}

}  // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void dataSourceKeepsCountAndOwnsItsTree()
    {
        QPointer<DataItemMenu> entry;
        QPointer<DataSourceSubMenu> submenu;
        {
            DataSourceSubMenu source;
            source.add_item("First");
            entry = source.add_item("Second");
            entry->enabled = false;
            // No parent is passed here, yet the submenu must go when its entry does, which the
            // checks after the block test.
            entry->submenu = submenu = new DataSourceSubMenu;
            QCOMPARE(source.get_count(), 2u);
            QCOMPARE(source.count, static_cast<uint32_t>(source.items.size()));
            QCOMPARE(source.get_item_text(0), QStringLiteral("First"));
            QVERIFY(source.is_item_enabled(0));
            QVERIFY(!source.is_item_enabled(1));
            QVERIFY(entry->has_submenu());

            // One past the end: reads outside the list give null, disabled and an empty string.
            QCOMPARE(source.get_item(2), nullptr);
            QVERIFY(!source.is_item_enabled(2));
            QCOMPARE(source.get_item_text(2), QString());
            // An owner that raised count by hand without an entry behind it.
            source.count = 5;
            QCOMPARE(source.get_item(3), nullptr);
            source.count = 2;
        }
        // A QPointer turns null when its object is deleted, so these show that the source took
        // entry and submenu with it.
        QVERIFY(entry.isNull());
        QVERIFY(submenu.isNull());
    }

    void rowsAreAnchoredAndKeptInTheWindow_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("anchorY");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("firstRowY");
        // The selected row goes on the anchor, so the top is 200 - 2 x 25 = 150.
        QTest::newRow("selected entry on the anchor") << 4 << 200 << 2 << 150;
        // Four rows take 100 pixels and would run past 600. The menu then ends 37 pixels above the
        // window's bottom: 600 - 100 - 37 = 463.
        QTest::newRow("pushed up from the bottom") << 4 << 580 << -1 << 463;
        // 60 - 5 x 25 = -65 lies above the window, so the top is held at 0.
        QTest::newRow("clamped to the top") << 8 << 60 << 5 << 0;
        QTest::newRow("no selection") << 4 << 200 << -1 << 200;
        QTest::newRow("first entry selected") << 4 << 200 << 0 << 200;
    }

    void rowsAreAnchoredAndKeptInTheWindow()
    {
        QFETCH(int, entries);
        QFETCH(int, anchorY);
        QFETCH(int, selected);
        QFETCH(int, firstRowY);
        MenuFixture fixture(600);
        fixture.source.anchorRect = QRect(100, anchorY, 150, 20);
        fixture.source.selectedIndex = selected;
        for (int i = 0; i < entries; ++i)
            fixture.source.add_item(QString::number(i));
        fixture.open();

        QCOMPARE(fixture.menu->rows.size(), entries);
        for (int i = 0; i < entries; ++i) {
            ViewItemMenu* row = fixture.menu->rows[i];
            QCOMPARE(row->geometry(), QRect(100, firstRowY + 25 * i, 150, 25));
            QCOMPARE(row->rowId, i + 1);
            QCOMPARE(row->index, i);
            QCOMPARE(row->is_highlighted(), i == selected);
            QCOMPARE(background(row), i == selected ? highlightColour : rowColour);
        }
    }

    void rowShowsCheckMarkTriangleAndDisabledText()
    {
        LogCapture log;  // the pictures may not be drawn yet; their absence must not matter
        MenuFixture fixture;
        fixture.fill_standard();
        fixture.source.items[0]->checked = true;
        fixture.source.selectedIndex = 1;  // disabled: never highlighted, not even as the selection
        fixture.open();
        const QList<ViewItemMenu*> rows = fixture.top_rows();

        QVERIFY(rows[0]->checkMark);
        QCOMPARE(rows[0]->checkMark->geometry(), QRect(4, 2, 21, 21));
        QCOMPARE(rows[0]->submenuArrow, nullptr);
        // The label fills the row and the pictures lie within the same area, so input may arrive
        // at a label or a picture instead of the row.
        QCOMPARE(rows[0]->label->geometry(), QRect(0, 0, 150, 25));
        QCOMPARE(rows[0]->label->text(), QStringLiteral("Alpha"));
        QCOMPARE(rows[0]->label->alignment(), Qt::AlignCenter);
        QCOMPARE(opacity_of(rows[0]->label), 1.0f);

        QVERIFY(rows[2]->submenuArrow);
        // 125 + 21 = 146 leaves 4 pixels on the right, the same gap the check mark has on the
        // left.
        QCOMPARE(rows[2]->submenuArrow->geometry(), QRect(125, 0, 21, 21));
        QCOMPARE(rows[2]->checkMark, nullptr);

        QVERIFY(!rows[1]->enabled);
        QVERIFY(!rows[1]->label->is_enabled());
        QCOMPARE(opacity_of(rows[1]->label), 0.6f);
        QVERIFY(!rows[1]->is_highlighted());
        move_to(fixture.menu, centre(rows[1]));
        QVERIFY(!rows[1]->is_highlighted());
        QCOMPARE(background(rows[1]), rowColour);
    }

    void hoverOpensTheSubmenuBesideItsRow()
    {
        MenuFixture fixture;
        fixture.fill_standard();
        fixture.source.selectedIndex = 0;
        fixture.open();
        const QList<ViewItemMenu*> rows = fixture.top_rows();
        ViewItemMenu* gamma = rows[2];
        const QList<ViewItemMenu*> subRows = fixture.sub_rows(gamma);
        QCOMPARE(subRows.size(), 3);
        // 4 top-level rows and 3 of the submenu: the submenu's rows exist from the start and are
        // merely hidden.
        QCOMPARE(fixture.menu->rows.size(), 7);
        // Ids are handed out in building order, with a submenu's rows straight after their parent:
        // Alpha 1, Beta 2, Gamma 3, then 4 to 6.
        QCOMPARE(gamma->childRowIds, (QList<int32_t>{4, 5, 6}));
        for (int j = 0; j < 3; ++j) {
            QVERIFY(subRows[j]->isHidden());
            // The submenu starts where the menu ends, 100 + 150 = 250, with its first row level
            // with Gamma.
            QCOMPARE(subRows[j]->geometry(), QRect(250, gamma->y() + 25 * j, 150, 25));
            QCOMPARE(subRows[j]->section, 5);
            QCOMPARE(subRows[j]->index, j);
        }
        QVERIFY(rows[0]->is_highlighted());

        move_to(fixture.menu, centre(gamma));
        QVERIFY(!rows[0]->is_highlighted());  // the selection's highlight ends with the first move
        QVERIFY(gamma->is_highlighted());
        for (ViewItemMenu* row : subRows)
            QVERIFY(row->isVisible());

        // The way into the submenu stays marked: the row under the pointer and its parent are both
        // lit.
        move_to(fixture.menu, centre(subRows[1]));
        QVERIFY(subRows[1]->is_highlighted());
        QVERIFY(gamma->is_highlighted());
        QVERIFY(!subRows[0]->is_highlighted());

        move_to(fixture.menu, QPoint(600, 50));  // empty space: the open submenu's row stays lit
        QVERIFY(gamma->is_highlighted());
        QVERIFY(!subRows[1]->is_highlighted());
        QVERIFY(subRows[0]->isVisible());

        // QRect counts its last pixel as inside, so this is the row's outermost point, (249, 274).
        move_to(fixture.menu, gamma->geometry().bottomRight());  // edges belong to the row
        QVERIFY(gamma->is_highlighted());

        move_to(fixture.menu, centre(rows[3]));
        QVERIFY(rows[3]->is_highlighted());
        QVERIFY(!gamma->is_highlighted());
        for (ViewItemMenu* row : subRows)
            QVERIFY(row->isHidden());
    }

    void everyPressEndsWithOneSignal_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<uint>("index");
        QTest::addColumn<uint>("section");
        // index counts from 0 within the entry's own list, disabled entries included, so Delta is
        // 3. section tells the lists apart: 0 for the top level, 5 for the submenu. Cases that
        // expect no choice leave both unused.
        QTest::newRow("plain row") << "Delta" << int(Qt::LeftButton) << true << 3u << 0u;
        QTest::newRow("right button") << "Alpha" << int(Qt::RightButton) << true << 0u << 0u;
        QTest::newRow("submenu row") << "Three" << int(Qt::LeftButton) << true << 2u << 5u;
        // The choice lies in its submenu, so a press on the parent row itself ends the menu
        // without one.
        QTest::newRow("row with submenu") << "Gamma" << int(Qt::LeftButton) << false << 0u << 0u;
        QTest::newRow("disabled row") << "Beta" << int(Qt::LeftButton) << false << 0u << 0u;
        QTest::newRow("empty space") << "space" << int(Qt::LeftButton) << false << 0u << 0u;
        QTest::newRow("hidden submenu row") << "hidden Two" << int(Qt::LeftButton) << false << 0u << 0u;
    }

    void everyPressEndsWithOneSignal()
    {
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(bool, chosen);
        QFETCH(uint, index);
        QFETCH(uint, section);
        MenuFixture fixture;
        fixture.fill_standard();
        fixture.open();
        QSignalSpy closed(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
        QSignalSpy cancelled(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuCancel);
        const QList<ViewItemMenu*> rows = fixture.top_rows();
        const QList<ViewItemMenu*> subRows = fixture.sub_rows(rows[2]);

        // Right of both columns, which end at x = 399. It stays in use for "space", a name that
        // matches no row.
        QPoint point(600, 50);
        if (where == "Three") {
            // Hovering Gamma opens its submenu; without it the press on Three would fall on a
            // hidden row.
            move_to(fixture.menu, centre(rows[2]));
            point = centre(subRows[2]);
        } else if (where == "hidden Two") {
            point = centre(subRows[1]);
        } else {
            for (ViewItemMenu* row : rows)
                if (row->label->text() == where)
                    point = centre(row);
        }
        press_at(fixture.menu, point, Qt::MouseButton(button));

        // The sum catches a press that gives both signals or none, which checking one spy would
        // miss.
        QCOMPARE(closed.size() + cancelled.size(), 1);
        if (chosen) {
            QCOMPARE(closed.size(), 1);
            QCOMPARE(closed[0], (QVariantList{"combo", 9u, index, section}));
        } else {
            QCOMPARE(cancelled.size(), 1);
            QCOMPARE(cancelled[0], (QVariantList{"combo", 9u}));
        }
    }

    // A row disabled the Qt way acts and looks as a disabled entry; enabled again, it is chosen.
    void qtDisabledRowActsAsADisabledEntry()
    {
        MenuFixture fixture;
        fixture.fill_standard();
        fixture.open();
        ViewItemMenu* delta = fixture.top_rows()[3];
        QSignalSpy closed(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
        QSignalSpy cancelled(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuCancel);
        move_to(fixture.menu, centre(delta));
        QVERIFY(delta->is_highlighted());

        // The row's own flag and Qt's state are separate: is_enabled() needs both, while enabled
        // keeps the entry's value. The highlight must go at once, without a mouse move.
        delta->setEnabled(false);
        QVERIFY(!delta->is_enabled());
        QVERIFY(delta->enabled);
        QVERIFY(!delta->is_highlighted());
        QCOMPARE(opacity_of(delta->label), 0.6f);
        move_to(fixture.menu, centre(delta));
        QVERIFY(!delta->is_highlighted());
        press_at(fixture.menu, centre(delta));
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(closed.size(), 0);

        delta->setEnabled(true);
        QCOMPARE(opacity_of(delta->label), 1.0f);
        // The cancel signal left the menu in place, so the same one can take this second press.
        press_at(fixture.menu, centre(delta));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed[0][2].toUInt(), 3u);
    }

    void secondSubmenuLevelIsNotBuilt()
    {
        MenuFixture fixture;
        fixture.source.anchorRect = QRect(100, 200, 150, 20);
        DataItemMenu* parent = fixture.source.add_item("Parent");
        parent->submenu = new DataSourceSubMenu(parent);
        parent->submenu->add_item("Leaf");
        DataItemMenu* nested = parent->submenu->add_item("Nested");
        nested->submenu = new DataSourceSubMenu(nested);
        nested->submenu->add_item("Too deep");

        LogCapture log;
        fixture.open();
        // Parent, Leaf and Nested get rows, "Too deep" gets none; the message comes once for the
        // one nested submenu.
        QCOMPARE(log.count("Not imp : 2 level submenu"), 1);
        QCOMPARE(fixture.menu->rows.size(), 3);
        ViewItemMenu* nestedRow = fixture.menu->rows[2];
        QVERIFY(nestedRow->hasSubmenu);
        QVERIFY(nestedRow->submenuArrow);
        QVERIFY(nestedRow->childRowIds.isEmpty());

        QSignalSpy closed(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
        QSignalSpy cancelled(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuCancel);
        move_to(fixture.menu, centre(fixture.menu->rows[0]));
        move_to(fixture.menu, centre(nestedRow));  // the submenu stays open under the pointer
        QVERIFY(nestedRow->isVisible());
        QVERIFY(nestedRow->is_highlighted());
        QVERIFY(fixture.menu->rows[0]->is_highlighted());
        // Nested is still treated as a row with a submenu, so pressing it cancels although it has
        // nothing to open.
        press_at(fixture.menu, centre(nestedRow));
        QCOMPARE(closed.size(), 0);
        QCOMPARE(cancelled.size(), 1);
    }

    void missingSourceGivesAnEmptyMenuThatCancels()
    {
        QWidget window;
        window.resize(300, 300);
        // Declared after window, so it is destroyed first and removes itself from its parent; the
        // window then does not try to delete an object on the stack.
        ViewItemsSubMenu menu(&window, window.rect(), nullptr);
        QSignalSpy cancelled(&menu, &ViewItemsSubMenu::viewItemsSubMenuCancel);
        QVERIFY(menu.rows.isEmpty());
        QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // With no rows the keys have nothing to move to or choose, so the total must stay at the
        // one cancel from the press.
        QTest::keyClick(&menu, Qt::Key_Return);
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(cancelled.size(), 1);
    }

    void keyboardMovesOpensAndChooses_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("outcome");
        // Outcomes read "close index section". Without a selection, the first Down lands on the
        // first entry.
        QTest::newRow("first row") << -1 << "Down Return" << "close 0 0";
        // Beta is passed over: Alpha, Gamma, Delta.
        QTest::newRow("disabled row skipped") << -1 << "Down Down Down Return" << "close 3 0";
        QTest::newRow("up from nothing") << -1 << "Up Return" << "close 3 0";
        QTest::newRow("down wraps") << -1 << "Down Down Down Down Return" << "close 0 0";
        QTest::newRow("from the selection") << 3 << "Down Return" << "close 0 0";
        // Right opens Gamma's submenu and highlights One, so a single Down reaches Two, index 1 in
        // section 5.
        QTest::newRow("into the submenu") << -1 << "Down Down Right Down Return" << "close 1 5";
        // On a row with a submenu Return acts as Right, unlike a press, which cancels; the second
        // Return chooses One.
        QTest::newRow("return opens the submenu") << -1 << "Down Down Return Return" << "close 0 5";
        QTest::newRow("submenu wraps upwards") << -1 << "Down Down Right Up Return" << "close 2 5";
        QTest::newRow("left closes the submenu") << -1 << "Down Down Right Left Down Return" << "close 3 0";
        QTest::newRow("right without submenu") << 0 << "Right Left Return" << "close 0 0";
        // No row is highlighted, so Return must give no signal at all, not a cancel.
        QTest::newRow("nothing to choose") << -1 << "Return Left Right" << "none";
        QTest::newRow("escape") << 2 << "Down Escape" << "cancel";
    }

    void keyboardMovesOpensAndChooses()
    {
        QFETCH(int, selected);
        QFETCH(QString, keys);
        QFETCH(QString, outcome);
        MenuFixture fixture;
        fixture.fill_standard();
        fixture.source.selectedIndex = selected;
        fixture.open();
        QSignalSpy closed(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
        QSignalSpy cancelled(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuCancel);
        const QMap<QString, Qt::Key> keyNames{{"Down", Qt::Key_Down},     {"Up", Qt::Key_Up},
                                              {"Right", Qt::Key_Right},   {"Left", Qt::Key_Left},
                                              {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
        for (const QString& key : keys.split(' '))
            QTest::keyClick(fixture.menu, keyNames.value(key));

        // Folds both spies into one string, so a stray extra signal shows up as "several signals"
        // instead of passing unnoticed.
        QString result = "none";
        if (closed.size() == 1 && cancelled.isEmpty())
            result = QStringLiteral("close %1 %2").arg(closed[0][2].toUInt()).arg(closed[0][3].toUInt());
        else if (cancelled.size() == 1 && closed.isEmpty())
            result = "cancel";
        else if (!closed.isEmpty() || !cancelled.isEmpty())
            result = "several signals";
        QCOMPARE(result, outcome);
    }

    void keyboardFollowsTheMouseAndShowsItsHighlight()
    {
        MenuFixture fixture;
        fixture.fill_standard();
        fixture.open();
        QSignalSpy closed(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
        const QList<ViewItemMenu*> rows = fixture.top_rows();
        const QList<ViewItemMenu*> subRows = fixture.sub_rows(rows[2]);

        QTest::keyClick(fixture.menu, Qt::Key_Down);
        QCOMPARE(background(rows[0]), highlightColour);
        QTest::keyClick(fixture.menu, Qt::Key_Down);
        QVERIFY(subRows[0]->isHidden());  // moving onto a row does not open its submenu
        QTest::keyClick(fixture.menu, Qt::Key_Right);
        QVERIFY(subRows[0]->isVisible());
        QVERIFY(rows[2]->is_highlighted());
        QVERIFY(subRows[0]->is_highlighted());
        QTest::keyClick(fixture.menu, Qt::Key_Left);
        QVERIFY(subRows[0]->isHidden());
        QVERIFY(rows[2]->is_highlighted());

        // Left closed the submenu, so hovering Gamma has to open it again before Two can be
        // reached.
        move_to(fixture.menu, centre(rows[2]));
        move_to(fixture.menu, centre(subRows[1]));
        // Keyboard and mouse share one highlight: Down goes on from Two, where the pointer is, to
        // Three.
        QTest::keyClick(fixture.menu, Qt::Key_Down);
        QVERIFY(subRows[2]->is_highlighted());
        QVERIFY(!subRows[1]->is_highlighted());
        QTest::keyClick(fixture.menu, Qt::Key_Return);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed[0], (QVariantList{"combo", 9u, 2u, 5u}));
    }

    // 11 entries in a 160-pixel window: the formula would put the top at -152.
    void menuTallerThanItsWindowScrollsToEveryEntry_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("keys") << "keys";
        QTest::newRow("page keys") << "page keys";
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("pointer at the edges") << "edges";
    }

    void menuTallerThanItsWindowScrollsToEveryEntry()
    {
        QFETCH(QString, how);
        MenuFixture fixture(160);
        fixture.source.anchorRect = QRect(100, 60, 150, 20);
        for (int i = 0; i < 11; ++i)
            fixture.source.add_item(QString::number(i));
        fixture.open();
        QSignalSpy closed(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
        const QList<ViewItemMenu*> rows = fixture.menu->rows;
        // 11 rows x 25 = 275 pixels do not fit in 160, so the list starts at the top and scrolls
        // instead of being placed by the formula.
        QCOMPARE(rows.first()->geometry(), QRect(100, 0, 150, 25));

        const auto go = [&](int direction) {
            // From no highlight, 11 Downs reach the last entry and 10 Ups come back to the first.
            const int steps = how == "keys" ? (direction > 0 ? 11 : 10) : 12;
            // Page keys and wheel get 12 steps to be sure of reaching the end, where they must
            // stop. The arrow keys wrap, so their number has to be exact.
            for (int i = 0; i < steps; ++i) {
                if (how == "keys")
                    QTest::keyClick(fixture.menu, direction > 0 ? Qt::Key_Down : Qt::Key_Up);
                else if (how == "page keys")
                    QTest::keyClick(fixture.menu, direction > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
                else if (how == "wheel") {
                    const QPointF at(175, 80);
                    // 120 is one notch of a usual wheel; a negative angle turns it towards the
                    // user, which moves down the list.
                    QWheelEvent wheel(at, fixture.menu->mapToGlobal(at), QPoint(), QPoint(0, -120 * direction),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(fixture.menu, &wheel);
                }
            }
            if (how == "edges") {
                move_to(fixture.menu, QPoint(175, direction > 0 ? 150 : 5));
                // Scrolling at the edges goes on over time while the pointer rests, so the end is
                // waited for.
                QTRY_COMPARE(direction > 0 ? rows.last()->geometry().bottom() : rows.first()->y(),
                             direction > 0 ? 159 : 0);
            }
        };
        go(1);
        // bottom() is y + height - 1, so a last row at y = 135 gives 159.
        QCOMPARE(rows.last()->geometry().bottom(), 159);  // the last entry sits on the window's bottom
        press_at(fixture.menu, centre(rows.last()));
        go(-1);
        QCOMPARE(rows.first()->y(), 0);
        press_at(fixture.menu, centre(rows.first()));
        QCOMPARE(closed.size(), 2);
        QCOMPARE(closed[0], (QVariantList{"combo", 9u, 10u, 0u}));
        QCOMPARE(closed[1], (QVariantList{"combo", 9u, 0u, 0u}));
    }

    void scrollingMenuStartsWithTheSelectedEntryOnTheAnchor()
    {
        MenuFixture fixture(160);
        fixture.source.anchorRect = QRect(100, 60, 150, 20);
        fixture.source.selectedIndex = 7;
        for (int i = 0; i < 11; ++i)
            fixture.source.add_item(QString::number(i));
        fixture.open();
        // Row 7 on the anchor puts the top at 60 - 7 x 25 = -115. That is also as far as the list
        // can scroll, 275 - 160 = 115, so no correction is needed.
        QCOMPARE(fixture.menu->rows[7]->y(), 60);
        QVERIFY(fixture.menu->rows[7]->is_highlighted());
    }

    // A press anywhere in the enlarged window must still end the menu.
    void overlayFollowsItsWindowSize()
    {
        MenuFixture fixture;
        // Made smaller before open(), so the overlay starts at 300 x 200 and the later press lies
        // outside that.
        fixture.window.resize(300, 200);
        fixture.fill_standard();
        fixture.source.anchorRect = QRect(10, 10, 150, 20);
        fixture.open();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        QSignalSpy cancelled(fixture.menu, &ViewItemsSubMenu::viewItemsSubMenuCancel);

        fixture.window.resize(600, 400);
        // Checked without running the event loop: a visible window gets its resize event within
        // resize().
        QCOMPARE(fixture.menu->geometry(), QRect(0, 0, 600, 400));
        // Sent to the native window, so Qt itself looks for the widget under the point; an overlay
        // left at the old size would not get this press.
        QTest::mousePress(fixture.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(550, 380));
        QCOMPARE(cancelled.size(), 1);
    }

    void menuTakesTheKeyboardWhileShown()
    {
        MenuFixture fixture;
        fixture.fill_standard();
        auto* entry = new QLineEdit(&fixture.window);
        entry->setGeometry(10, 10, 100, 20);
        fixture.window.show();
        QApplication::setActiveWindow(&fixture.window);
        entry->setFocus();
        // Establishes whose focus the menu takes, so that the last check can show it given back.
        QCOMPARE(fixture.window.focusWidget(), entry);

        fixture.open();
        QCOMPARE(fixture.window.focusWidget(), fixture.menu);
        // Tab would normally pass the focus to the next widget, here the line edit behind the
        // overlay; the menu has to keep it.
        QTest::keyClick(fixture.window.focusWidget(), Qt::Key_Tab);  // where the keyboard goes
        QCOMPARE(fixture.window.focusWidget(), fixture.menu);

        fixture.menu->hide();
        QCOMPARE(fixture.window.focusWidget(), entry);
    }

    void customItemReportsToggleActivationAndRemoval_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("check zone") << "check" << "toggled true";
        QTest::newRow("text") << "text" << "activated";
        QTest::newRow("remove button") << "remove" << "removeClicked";
    }

    void customItemReportsToggleActivationAndRemoval()
    {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        QWidget window;
        CustomItem item(&window, QRect(0, 0, 200, 25), "Preset");
        // One list for all three signals, so comparing it also shows that the other two stayed
        // silent.
        QStringList reports;
        connect(&item, &CustomItem::toggled, this,
                [&](bool checked) { reports << QStringLiteral("toggled %1").arg(checked ? "true" : "false"); });
        connect(&item, &CustomItem::activated, this, [&] { reports << "activated"; });
        connect(&item, &CustomItem::removeClicked, this, [&] { reports << "removeClicked"; });

        const QMap<QString, QPoint> points{{"check", QPoint(10, 12)}, {"text", QPoint(100, 12)},
                                           {"remove", QPoint(190, 12)}};
        const QPoint point = points.value(where);
        QWidget* target = item.childAt(point) ? item.childAt(point) : &item;
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&item, point));
        QCOMPARE(reports, QStringList{expected});
        // The right button must add nothing here, while in the menu it chooses like the left.
        QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, target->mapFrom(&item, point));
        QCOMPARE(reports, QStringList{expected});
    }

    void customItemCheckMarkFollowsTheState()
    {
        QWidget window;
        CustomItem item(&window, QRect(0, 0, 200, 25), "Preset");
        QSignalSpy toggled(&item, &CustomItem::toggled);
        // isHidden() asks for the widget's own state. isVisible() would be false throughout, as
        // the window is never shown.
        QVERIFY(item.checkMark->isHidden());
        QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
        QVERIFY(item.checked);
        QVERIFY(!item.checkMark->isHidden());
        // The mark now covers part of the check zone, so a press on it must switch the item off as
        // well.
        QTest::mousePress(item.checkMark, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!item.checked);
        QCOMPARE(toggled.size(), 2);
        QCOMPARE(toggled[1][0].toBool(), false);

        item.set_checked(true);  // the owner's own change is not reported back
        QVERIFY(!item.checkMark->isHidden());
        QCOMPARE(toggled.size(), 2);
    }
};

QTEST_MAIN(TestMenus)
#include "tst_Menus.moc"
