/*
 * Checks reorderable rows: how they paint fill and border, which signals a mouse release produces,
 * how the label variant places its text, and how colour changes are reported. Rows are built
 * directly or inside a window, then fed release events or setter calls, and judged by grabbed
 * pixels, geometry and signal spies. Direct member writes and setters reach the same values, but
 * only the setters signal. A label row keeps its constructor geometry until layout_label() runs or
 * a layout resizes it, so tests that depend on the label's place do one of the two first.
 */
#include "CustomItem.h"
#include "TestSupport.h"
#include "Theme.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewLabel.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Sends a lone release with no press before it, since rows act on the release. The held-buttons
// argument is NoButton because the button is already up by then. The position stays a QPointF on
// the way to global coordinates, so the fractions in the rounding row survive.
void release(QWidget* widget, Qt::MouseButton button, QPointF position)
{
    QMouseEvent event(QEvent::MouseButtonRelease, position, widget->mapToGlobal(position), button, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Every shown child lies inside the widget and is no smaller than it says it can be.
void check_children_fit(QWidget* widget)
{
    // Looks at direct children only, because their geometry is relative to this widget; a deeper
    // child's would be relative to its own parent. A failed check returns from this helper alone:
    // the test is marked failed, but the caller carries on.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        const QString where = QString::fromLatin1(child->metaObject()->className());
        QVERIFY2(widget->rect().contains(child->geometry()), qPrintable(where));
        const QSize least = child->minimumSizeHint();
        // A widget with no minimum of its own returns an invalid size of -1 by -1, which says
        // nothing about the space it needs.
        if (least.isValid())
            QVERIFY2(child->width() >= least.width() && child->height() >= least.height(), qPrintable(where));
    }
}

}  // namespace

class TestViewItemReorganisable : public QObject
{
    Q_OBJECT

private slots:
    void borderFramesTheFill_data()
    {
        QTest::addColumn<int>("border");
        QTest::newRow("no border") << 0;
        QTest::newRow("3 pixels") << 3;
    }
    void borderFramesTheFill()
    {
        QFETCH(int, border);
        ViewItemReorganisable row(nullptr, QRect(0, 0, 100, 35));
        QCOMPARE(row.backgroundColor, QColor(0, 0, 0));
        QCOMPARE(row.borderColor, QColor(0, 255, 0));
        row.backgroundColor = QColor(200, 10, 10);
        row.borderColor = QColor(10, 200, 10);
        row.borderWidth = border;
        // grab() renders the row off screen, so neither show() nor a repaint is needed after the
        // direct member writes above.
        const QImage image = row.grab().toImage();
        int fill = 0;
        int frame = 0;
        for (int y = 0; y < 35; ++y) {
            for (int x = 0; x < 100; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // With a border of 3 in a 100 by 35 row, the fill covers x from 3 to 96 and y from
                // 3 to 31: 94 * 29 = 2726 pixels, leaving 774 for the frame. With a border of 0,
                // the fill takes the full 3500.
                const bool inside = x >= border && x < 100 - border && y >= border && y < 35 - border;
                QCOMPARE(pixel, inside ? row.backgroundColor : row.borderColor);
                (inside ? fill : frame) += 1;
            }
        }
        QCOMPARE(fill, (100 - 2 * border) * (35 - 2 * border));
    }

    void releasesReportTheRowAndTheWindowPoint_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("windowPoint");
        // Left and middle releases report no point, so their windowPoint stays a default value
        // that is not compared.
        QTest::newRow("left") << Qt::LeftButton << QPointF(10, 12) << QPoint();
        QTest::newRow("middle") << Qt::MiddleButton << QPointF(10, 12) << QPoint();
        QTest::newRow("right") << Qt::RightButton << QPointF(10, 12) << QPoint(50, 112);
        // The offsets of the row and panel add 40 and 100, giving 50.5 and 112.49. These round to
        // 51 and 112, where truncation would give 50.
        QTest::newRow("right, halves round up") << Qt::RightButton << QPointF(10.5, 12.49) << QPoint(51, 112);
    }
    void releasesReportTheRowAndTheWindowPoint()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPointF, position);
        QFETCH(QPoint, windowPoint);
        QWidget window;
        // The window is placed away from the screen's origin on purpose: the reported point is
        // relative to the window, so 120 and 80 must not show up in it. For (10, 12) the sum is 10
        // + 10 + 30 = 50 and 12 + 40 + 60 = 112.
        window.setGeometry(120, 80, 400, 300);
        auto* panel = new QWidget(&window);
        panel->setGeometry(30, 60, 300, 200);
        auto* row = new ViewItemReorganisable(panel, QRect(10, 40, 200, 35));
        row->uuidScene = "row-7";
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList order;
        QPoint reported;
        connect(row, &ViewItemReorganisable::ViewItemReorganisable_Clic, this,
                [&](const QString& uuid) { order << "clic " + uuid; });
        connect(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic, this,
                [&](const QString& uuid, QPoint point) {
                    order << "right " + uuid;
                    reported = point;
                });
        // This signal passes a pointer to the event, which release() keeps on its stack. The slot
        // reads what it needs during the emission and keeps no pointer.
        connect(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic2, this,
                [&](const QString& uuid, QMouseEvent* event) {
                    order << QStringLiteral("right2 %1 %2").arg(uuid).arg(event->button() == Qt::RightButton);
                });
        release(row, button, position);
        if (button == Qt::RightButton) {
            // The order counts as well: the signal with the point comes before the one with the
            // event, and a right release does not emit the plain click.
            QCOMPARE(order, QStringList({"right row-7", "right2 row-7 1"}));
            QCOMPARE(reported, windowPoint);
        } else {
            QCOMPARE(order, QStringList({"clic row-7"}));
        }
    }

    void releaseOnTheLabelReachesTheRow()
    {
        QWidget window;
        window.resize(300, 100);
        auto* row = new ViewItemLabelReorganisable(&window, QRect(20, 30, 200, 35));
        row->uuidScene = "r";
        // Moves the label from its constructor place at (0, 0) to (5, 5), which the expected point
        // below relies on.
        row->layout_label();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy rightClicks(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic);
        QTest::mouseRelease(row->label, Qt::RightButton, Qt::NoModifier, QPoint(3, 4));
        QCOMPARE(rightClicks.size(), 1);
        // The label sits at (5, 5) in the row, the row at (20, 30) in the window.
        QCOMPARE(rightClicks[0][1].toPoint(), QPoint(28, 39));
    }

    void neededHeight()
    {
        ViewItemReorganisable plain;
        LogCapture log;
        // The base class has no height of its own to give: it answers 0 and logs that a subclass
        // should answer. The label row returns 35 and logs nothing.
        QCOMPARE(plain.get_need_height(), 0);
        QCOMPARE(log.lines, QStringList({"Not reimplemented ViewItemReorganisable get need height"}));
        log.clear();
        ViewItemLabelReorganisable labelled(nullptr, QRect(0, 0, 100, 35));
        QCOMPARE(labelled.get_need_height(), 35);
        QVERIFY(log.lines.isEmpty());
    }

    void labelRowLooks()
    {
        ViewItemLabelReorganisable row(nullptr, QRect(0, 0, 300, 36));
        QCOMPARE(row.label->geometry(), QRect(0, 0, 100, 25));
        QCOMPARE(row.label->text(), QString("NAME"));
        // The constructor leaves the label at 100 by 25 in the corner. This call spreads it to the
        // row's width less 5 pixels on each side, 300 - 10 = 290, and centres it vertically.
        row.layout_label();
        QCOMPARE(row.label->geometry(), QRect(5, 5, 290, 25));  // (36 - 25) / 2 truncates
        row.set_row_text("/media/take 3.wav");
        QCOMPARE(row.label->text(), QString("/media/take 3.wav"));
    }

    // Made with a parent alone and sized by a layout, the label row's text follows the row's width;
    // at the size it was made with, the label stays where the constructor put it.
    void rowsSizedByALayout()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* row = new ViewItemLabelReorganisable(&window);
        auto* item = new CustomItem(&window);
        layout->addWidget(row);
        layout->addWidget(item);
        row->set_row_text("/media/project/take 12.wav");
        window.resize(layout->sizeHint());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both widths are computed before the first pass, so the second is twice the starting
        // width. The first pass checks the layout as shown, the second that the label follows a
        // growing row: each extra pixel of row width goes to the label.
        for (const int width : {window.width(), 2 * window.width()}) {
            window.resize(width, window.height());
            QCOMPARE(row->label->geometry(), QRect(5, (row->height() - 25) / 2, row->width() - 10, 25));
            check_children_fit(row);
            check_children_fit(item);
        }

        ViewItemLabelReorganisable made(nullptr, QRect(0, 0, 300, 35));
        made.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made));
        QCOMPARE(made.label->geometry(), QRect(0, 0, 100, 25));
    }

    // The Qt-style setters and the toolkit's own calls report a change once; what owners write
    // directly into the members is what the properties read.
    void colourAndBorderChangesReportedOnce()
    {
        ViewItemLabelReorganisable row(nullptr, QRect(0, 0, 100, 35));
        QSignalSpy fills(&row, &ViewItemReorganisable::backgroundColorChanged);
        QSignalSpy frameColours(&row, &ViewItemReorganisable::borderColorChanged);
        QSignalSpy frameWidths(&row, &ViewItemReorganisable::borderWidthChanged);
        // Three calls with the same width through both setters must give one signal, as only the
        // first changes anything.
        row.setBorderWidth(3);
        row.setBorderWidth(3);
        row.set_border_width(3);
        row.setBorderColor(QColor(200, 10, 10));
        row.set_border_color(QColor(200, 10, 10));
        row.setBackgroundColor(QColor(10, 10, 200));
        // Index 1 changes the fill to the odd-row colour, the second change after the blue. Index
        // 3 is odd too, so it picks the same colour and adds no signal.
        row.apply_row_color(1);
        row.apply_row_color(3);
        QCOMPARE(frameWidths.size(), 1);
        QCOMPARE(frameWidths[0][0].toInt(), 3);
        QCOMPARE(frameColours.size(), 1);
        QCOMPARE(fills.size(), 2);
        QCOMPARE(fills[1][0].value<QColor>(), QColor(0x12, 0x21, 0x2A));
        const QImage image = row.grab().toImage();
        // (1, 1) lies in the 3 pixel frame. (95, 30) lies inside it and below the label, which
        // still ends at y = 24 because layout_label() was not called.
        QCOMPARE(image.pixelColor(1, 1), QColor(200, 10, 10));
        QCOMPARE(image.pixelColor(95, 30), QColor(0x12, 0x21, 0x2A));

        // A direct write skips the setter, so the property reads the new value while the signal
        // count stays at 1.
        row.borderWidth = 0;
        row.borderColor = QColor(1, 2, 3);
        QCOMPARE(row.property("borderWidth").toInt(), 0);
        QCOMPARE(row.property("borderColor").value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(frameWidths.size(), 1);
    }

    // Disabled the Qt way, through its parent, a row reports no release.
    void disabledRowReportsNothing()
    {
        QWidget panel;
        auto* row = new ViewItemLabelReorganisable(&panel, QRect(0, 0, 200, 35));
        QSignalSpy clicks(row, &ViewItemReorganisable::ViewItemReorganisable_Clic);
        QSignalSpy rightClicks(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic);
        // Disabling a parent also disables its children, though the row itself was never told to
        // be disabled.
        panel.setEnabled(false);
        release(row, Qt::LeftButton, QPointF(10, 10));
        release(row, Qt::RightButton, QPointF(10, 10));
        QCOMPARE(clicks.size() + rightClicks.size(), 0);
        // The click after enabling proves that these events do reach the row, so the zero above
        // comes from the disabled state.
        panel.setEnabled(true);
        release(row, Qt::LeftButton, QPointF(10, 10));
        QCOMPARE(clicks.size(), 1);
    }

    void rowColours_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("expected");
        // The index matters only through its parity, 0 for even and 3 for odd. Selection wins over
        // it: index 2 would otherwise take the even colour.
        QTest::newRow("even") << false << 0 << QColor(0x0F, 0x1C, 0x24);
        QTest::newRow("odd") << false << 3 << QColor(0x12, 0x21, 0x2A);
        QTest::newRow("selected") << true << 2 << QColor(0x45, 0x58, 0x6A);
    }
    void rowColours()
    {
        QFETCH(bool, selected);
        QFETCH(int, index);
        QFETCH(QColor, expected);
        ViewItemLabelReorganisable row(nullptr, QRect(0, 0, 300, 35));
        // Set before apply_row_color(), which picks the fill from this flag and the index when it
        // is called.
        row.selected = selected;
        row.apply_row_color(index);
        QCOMPARE(row.backgroundColor, expected);
        // x = 290 is clear of the label, which ends at x = 99 as built, so the pixel shows the
        // fill and no text.
        QCOMPARE(row.grab().toImage().pixelColor(290, 2), expected);
    }
};

// This macro defines main(), so this test class needs an executable of its own, separate from
// other test classes that use the macro.
QTEST_MAIN(TestViewItemReorganisable)
#include "tst_ViewItemReorganisable.moc"
