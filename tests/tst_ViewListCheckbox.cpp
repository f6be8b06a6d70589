/*
 * Checks a list of checkboxes headed by one box that sets them all. Mouse presses are sent to the
 * head box and to single rows, and the states, the list's change signal and the tag it carries are
 * compared afterwards. The layout is checked by exact geometry, with and without the scroll bar.
 */
#include "ViewCheckbox.h"
#include "ViewListCheckbox.h"
#include "ViewSimpleScroll.h"

#include <QScrollArea>
#include <QtTest>

namespace {

// Collects the states in row order, so one comparison covers the whole list.
QList<bool> row_states(const ViewListCheckbox& list)
{
    QList<bool> states;
    for (ViewCheckbox* row : list.rows)
        states << row->is_checked();
    return states;
}

}  // namespace

class TestViewListCheckbox : public QObject
{
    Q_OBJECT

private slots:
    void allBoxSetsEveryRow()
    {
        ViewListCheckbox list(nullptr, QRect(0, 0, 200, 200));
        list.senderTag = 4;
        list.add_row("Left");
        list.add_row("Right", true);
        list.add_row("Centre");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy changes(&list, &ViewListCheckbox::ViewListCheckbox_StateChanged);
        QSignalSpy rowToggles(list.rows[0], &ViewCheckbox::ViewCheckboxDelegate);

        // The rows start mixed, with the second already checked, so this shows that the box sets a
        // state and does not flip each row. The list reports once, not once per row.
        QTest::mousePress(list.allCheckbox, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        QVERIFY(list.allCheckbox->is_checked());
        QCOMPARE(row_states(list), QList<bool>({true, true, true}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toUInt(), 4u);
        QCOMPARE(rowToggles.size(), 0);  // rows are set silently

        // One row afterwards: reported, the all-rows box stays as it is.
        QTest::mousePress(list.rows[1], Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        QCOMPARE(row_states(list), QList<bool>({true, false, true}));
        QVERIFY(list.allCheckbox->is_checked());
        QCOMPARE(changes.size(), 2);

        QTest::mousePress(list.allCheckbox, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
        QCOMPARE(row_states(list), QList<bool>({false, false, false}));
        QCOMPARE(changes.size(), 3);
    }

    // setSenderTag, as a form sets it, reports a change once; the tag owners write directly is the
    // one the property reads and the changes carry.
    void senderTagSetTheQtWay()
    {
        ViewListCheckbox list;
        list.add_row("Left");
        QSignalSpy tags(&list, &ViewListCheckbox::senderTagChanged);
        QSignalSpy changes(&list, &ViewListCheckbox::ViewListCheckbox_StateChanged);
        list.setSenderTag(6);
        list.setSenderTag(6);
        QCOMPARE(tags.size(), 1);
        QCOMPARE(tags[0][0].toUInt(), 6u);
        list.senderTag = 8;
        QCOMPARE(list.property("senderTag").toUInt(), 8u);
        // Makes the list report without a press; the signal must carry the 8 written to the field,
        // not the 6 from the setter.
        list.act_cb_list();
        QCOMPARE(changes[0][0].toUInt(), 8u);
        QCOMPARE(tags.size(), 1);
    }

    void rowsStackBelowTheAllBox()
    {
        ViewListCheckbox list(nullptr, QRect(0, 0, 200, 100));
        QCOMPARE(list.allCheckbox->geometry(), QRect(5, 0, 190, 25));
        QVERIFY(list.allCheckbox->label);
        QCOMPARE(list.scroll->geometry(), QRect(0, 25, 200, 75));
        for (int i = 0; i < 3; ++i)
            list.add_row(QString("Track %1").arg(i));
        // Rows are 25 pixels high, so the third starts at 2 × 25 = 50. The width is 200 less 5 on
        // either side.
        QCOMPARE(list.rows[2]->geometry(), QRect(5, 50, 190, 25));
        QCOMPARE(list.rows[2]->senderTag, 2u);
        QCOMPARE(list.scroll->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        list.add_row("Track 3");  // 100 pixels of rows in 75
        QCOMPARE(list.scroll->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The scroll bar takes 10 pixels from the row's width: 190 becomes 180.
        QCOMPARE(list.rows[3]->geometry(), QRect(5, 75, 180, 25));

        list.resize(300, 200);
        list.show();
        QCOMPARE(list.scroll->geometry(), QRect(0, 25, 300, 175));
        // The area is now 175 high and the four rows need 100, so they get the full width again:
        // 300 − 10 = 290.
        QCOMPARE(list.rows[0]->geometry(), QRect(5, 0, 290, 25));
    }
};

QTEST_MAIN(TestViewListCheckbox)
#include "tst_ViewListCheckbox.moc"
