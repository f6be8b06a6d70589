/*
 * Drives a shown ValueEntryPage as a user would and checks the lines it emits through
 * event_logged. The test types expressions into the evaluating float box, then steps the integer
 * and the plain float boxes, and compares the newest logged line after each action. The steps
 * share one page and one spy, so their order matters.
 */
#include "ValueEntryPage.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTextEntry.h"
#include "View_SimpleImage.h"

#include <QSignalSpy>
#include <QTest>

class TestValueEntryPage : public QObject
{
    Q_OBJECT

private slots:
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }

    void spin_boxes_report_to_the_event_log()
    {
        ValueEntryPage page(nullptr);
        page.resize(700, 400);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QSignalSpy events(&page, &GalleryPage::event_logged);
        // Gives an empty string until something is logged, so a missing event fails the comparison
        // instead of reading the last item of an empty list.
        const auto last_event = [&] { return events.isEmpty() ? QString() : events.last().first().toString(); };

        auto* evaluating = page.findChild<ViewSpinBoxFloatEval*>();
        auto* entry = evaluating->findChild<ViewTextEntry*>();
        // "2*pi" logs 6.28319; "1+" cannot be evaluated, so the newest line must still show
        // 6.28319 after the second pass.
        for (const char* typed : {"2*pi", "1+"}) {
            QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            entry->selectAll();
            QTest::keyClicks(entry, typed);
            QTest::keyClick(entry, Qt::Key_Return);
            QCOMPARE(last_event(), QStringLiteral("ViewSpinboxFloatEval_Changed tag=3 value=6.28319"));
        }
        QCOMPARE(evaluating->findChild<View_SimpleImage*>()->toolTip(), QStringLiteral("Fail to evaluate at character 2"));

        QVERIFY(QMetaObject::invokeMethod(page.findChild<ViewSpinBoxIntEval*>(), "act_btn_down"));
        QCOMPARE(last_event(), QStringLiteral("ViewSpinboxIntEval_Changed tag=4 value=-1"));
        page.findChild<ViewSpinBoxFloat*>()->act_btn_up();
        QCOMPARE(last_event(), QStringLiteral("act_spinbox_value_changed ViewSpinBoxFloat value=3.5"));
    }
};

QTEST_MAIN(TestValueEntryPage)
#include "tst_ValueEntryPage.moc"
