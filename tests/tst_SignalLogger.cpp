#include "SignalLogger.h"
#include "ViewBtnText.h"
#include "ViewTextEntry.h"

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
        logger.watch(entry, [entry] { return QStringLiteral("text=%1").arg(entry->text()); });
        logger.watch(button);  // a second watch adds no second line

        QTest::mousePress(button, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(4, 6));
        entry->setText("typed");  // a Qt signal: not written
        emit entry->ViewTextEntry_EndEdit(entry->senderTag);

        // The button's own click comes first: its label base emits, and the button passes it on.
        QCOMPARE(lines, (QStringList{"ViewBtnText_Clic tag=7 flags=Shift+Ctrl", "ViewLabel_Clic tag=0 flags=Shift+Ctrl",
                                     "ViewLabel_RightClic tag=0 event=right@4,6", "act_mouse_right_clic",
                                     "ViewTextEntry_EndEdit tag=8 text=typed"}));

        delete button;
        QVERIFY(!logger.is_watched(button));
        QVERIFY(logger.is_watched(entry));
    }
};

QTEST_MAIN(TestSignalLogger)
#include "tst_SignalLogger.moc"
