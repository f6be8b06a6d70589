/*
 * Checks the text lines a SignalLogger hands to its callback when watched toolkit widgets emit.
 * Each test collects the lines in a QStringList, fires signals through simulated presses or direct
 * emits, then compares the whole list, so an extra, missing or reordered line fails. An optional
 * reader passed to watch adds widget state to the end of a line.
 */
#include "SignalLogger.h"
#include "ViewBtnText.h"
#include "ViewTextEntry.h"
#include "ViewThumbnailDragDropFile.h"

#include <QtTest>

class TestSignalLogger : public QObject
{
    Q_OBJECT

private slots:
    void writesToolkitSignalsOnly()
    {
        QWidget window;
        QStringList lines;
        SignalLogger logger(nullptr, [&lines](const QString& line) { lines << line; });
        auto* button = new ViewBtnText(&window, QRect(0, 0, 80, 25), "Apply");
        button->senderTag = 7;
        auto* entry = new ViewTextEntry(&window, QRect(0, 30, 80, 25));
        entry->senderTag = 8;
        logger.watch(button);
        // The reader runs when a signal arrives, not at watch time: the text is set later, yet the
        // line ends in text=typed.
        logger.watch(entry, [entry] { return QStringLiteral("text=%1").arg(entry->text()); });
        logger.watch(button);  // a second watch adds no second line

        QTest::mousePress(button, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        // The explicit position is what the expected right@4,6 shows.
        QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(4, 6));
        entry->setText("typed");  // a Qt signal: not written
        emit entry->ViewTextEntry_EndEdit(entry->senderTag);

        // The button's own click comes first: its label base emits, and the button passes it on.
        QCOMPARE(lines, (QStringList{"ViewBtnText_Clic tag=7 flags=Shift+Ctrl", "ViewLabel_Clic tag=0 flags=Shift+Ctrl",
                                     "ViewLabel_RightClic tag=0 event=right@4,6", "act_mouse_right_clic",
                                     "ViewTextEntry_EndEdit tag=8 text=typed"}));

        // Destroying a watched widget ends its watch without a call to the logger, and leaves the
        // other widget's watch alone.
        delete button;
        QVERIFY(!logger.is_watched(button));
        QVERIFY(logger.is_watched(entry));
    }

    // A typed value never starts a line of its own, in the arguments or in the state read back.
    void escapesControlCharactersInValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("newline forging a line") << "a\nViewBtnText_Clic tag=1" << "a\\nViewBtnText_Clic tag=1";
        QTest::newRow("carriage return and tab") << "x\ry\tz" << "x\\ry\\tz";
        // QChar(0) is added separately because a C string literal would end at the NUL. Control
        // characters without a short form are expected as two hex digits, U+2028 in the next row
        // as four.
        QTest::newRow("escape and NUL") << QString("\x1b[2J") + QChar(0) << "\\x1b[2J\\x00";
        QTest::newRow("Unicode line separator") << QString("a") + QChar(0x2028) + "b" << "a\\u2028b";
        QTest::newRow("plain text and backslash untouched") << "C:\\data é" << "C:\\data é";
    }
    void escapesControlCharactersInValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QStringList lines;
        SignalLogger logger(nullptr, [&lines](const QString& line) { lines << line; });
        ViewTextEntry entry(nullptr, QRect(0, 0, 80, 25));
        entry.senderTag = 2;
        logger.watch(&entry, [&entry] { return QStringLiteral("text=%1").arg(entry.text()); });
        entry.setText(typed);
        emit entry.ViewTextEntry_EndEdit(2);
        ViewThumbnailDragDropFile thumbnail;
        thumbnail.senderTag = 3;
        logger.watch(&thumbnail);
        emit thumbnail.ViewThumbnailDragDropFile_DropNewFile(3, typed);
        // Both routes into a line, state read back and signal argument, share one expected
        // spelling.
        QCOMPARE(lines, (QStringList{"ViewTextEntry_EndEdit tag=2 text=" + written,
                                     "ViewThumbnailDragDropFile_DropNewFile tag=3 filePath=" + written}));
    }
};

QTEST_MAIN(TestSignalLogger)
#include "tst_SignalLogger.moc"
