/*
 * Drives a real ViewListLabel with simulated clicks and layout changes, and checks what it reports
 * and where its lines sit. A click goes straight to one of the labels in `lines` or to the content
 * behind them, and signal spies made beforehand count what comes out of the list. The layout
 * checks read geometry right after a call, without running the event loop, so the list has to lay
 * its lines out synchronously.
 */
#include "ViewLabel.h"
#include "ViewListLabel.h"

#include <QScrollArea>
#include <QtTest>

class TestViewListLabel : public QObject
{
    Q_OBJECT

private slots:
    void clickOnALineReportsItsIndex()
    {
        ViewListLabel list(nullptr, QRect(0, 0, 200, 300));
        list.senderTag = 12;
        list.set_lines({"zero", "one", "two", "three", "four", "five"});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy lines(&list, &ViewListLabel::ViewListLabelDelegate_ClicLine);
        QSignalSpy outside(&list, &ViewSimpleScroll::ViewSimpleScroll_ClicOutside_for_scroll);

        QTest::mouseClick(list.lines[4], Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0][0].toUInt(), 12u);
        QCOMPARE(lines[0][1].toUInt(), 4u);
        QCOMPARE(outside.size(), 0);  // the line took its release

        QTest::mouseClick(list.lines[2], Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(lines.size(), 1);

        // Six lines of 25 pixels end at y = 150, so a click at 250 falls below the last one and
        // counts as outside.
        QTest::mouseClick(list.contentWidget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 250));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(outside.size(), 1);
    }

    // setSenderTag, as a form sets it, reports a change once; the tag owners write directly is the
    // one the property reads and the clicks carry.
    void senderTagSetTheQtWay()
    {
        ViewListLabel list;
        list.set_lines({"zero", "one"});
        QSignalSpy tags(&list, &ViewListLabel::senderTagChanged);
        QSignalSpy lines(&list, &ViewListLabel::ViewListLabelDelegate_ClicLine);
        list.setSenderTag(6);
        list.setSenderTag(6);
        QCOMPARE(tags.size(), 1);
        QCOMPARE(tags[0][0].toUInt(), 6u);
        // Writing the field bypasses the setter and emits nothing, which is why `tags` still holds
        // one entry at the end.
        list.senderTag = 8;
        QCOMPARE(list.property("senderTag").toUInt(), 8u);
        QTest::mouseClick(list.lines[1], Qt::LeftButton);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0][0].toUInt(), 8u);
        QCOMPARE(tags.size(), 1);
    }

    void linesStackAndScrollWhenTheyOverflow()
    {
        ViewListLabel list(nullptr, QRect(0, 0, 200, 100));
        QCOMPARE(list.size(), QSize(200, 100));
        list.set_lines({"a", "b"});
        // Two lines of 25 pixels make 50. Each is inset by 5 on both sides, 200 - 10 = 190, and
        // line i starts at i * 25.
        QCOMPARE(list.contentWidget->size(), QSize(200, 50));
        QCOMPARE(list.lines[1]->geometry(), QRect(5, 25, 190, 25));
        QCOMPARE(list.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        for (const char* text : {"c", "d", "e"})
            list.add_line(QString::fromLatin1(text));
        // 125 pixels of lines in 100: the bar shows and the lines keep clear of it.
        QCOMPARE(list.contentWidget->size(), QSize(190, 125));
        QCOMPARE(list.lines[4]->geometry(), QRect(5, 100, 180, 25));
        QCOMPARE(list.lines[4]->senderTag, 4u);
        QCOMPARE(list.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(list.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        list.show();
        // 125 pixels of lines fit in 200 again, so the content takes the full width back and a
        // line gets 300 - 10 = 290. The resize alone must trigger this.
        list.resize(300, 200);
        QCOMPARE(list.contentWidget->size(), QSize(300, 125));
        QCOMPARE(list.lines[0]->width(), 290);
    }

    void setLinesReusesLabels()
    {
        ViewListLabel list(nullptr, QRect(0, 0, 200, 100));
        list.show();
        list.set_lines({"a", "b", "c"});
        // A copy of the pointers, so the dropped third label can still be examined. It stays valid
        // below because no event loop runs before the last use.
        const QList<ViewLabel*> before = list.lines;
        QVERIFY(before[2]->isVisible());
        list.set_lines({"x", "y"});
        QCOMPARE(list.lines, before.mid(0, 2));
        QVERIFY(before[2]->isHidden());  // dropped lines vanish before the event loop deletes them
        QCOMPARE(list.lines[1]->fullText, QString("y"));
        QCOMPARE(list.contentWidget->height(), 50);
        list.set_lines({"x", "y", "z"});
        QCOMPARE(list.lines[2]->senderTag, 2u);
        QCOMPARE(list.lines[2]->fullText, QString("z"));
        list.set_lines({});
        QVERIFY(list.lines.isEmpty());
        QCOMPARE(list.contentWidget->height(), 0);
    }
};

QTEST_MAIN(TestViewListLabel)
#include "tst_ViewListLabel.moc"
