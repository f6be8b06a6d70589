/*
 * Operates the gallery page as a user would: a press on one of its buttons opens a dialog, a press
 * in that dialog answers it, and the page reports the answer through event_logged. PageFixture
 * holds the window, the page and a spy on those events, and each test makes a fresh one. The page
 * keeps one current dialog in page->dialog, and opening another destroys the previous one. The
 * working dialog is also tied to the workingTask timer, which closes it on expiry and is stopped
 * by an abort.
 */
#include "BaseDialog.h"
#include "DialogsPage.h"
#include "ViewBtnText.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Member order matters: the page needs the window as its parent and the spy needs the page. The
// window deletes the page as its child, so the fixture has no delete of its own.
struct PageFixture
{
    PageFixture()
    {
        window.resize(800, 500);
        page->setGeometry(window.rect());
        window.show();
    }

    BaseDialog* open(uint32_t which)
    {
        // The values count from 1 and openButtons from 0, hence the minus one. The press replaces
        // page->dialog, so a pointer returned by an earlier call may no longer be valid.
        QTest::mousePress(page->openButtons[int(which) - 1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        return page->dialog;
    }

    QWidget window;
    DialogsPage* page = new DialogsPage(&window);
    QSignalSpy events{page, &GalleryPage::event_logged};
};

// The rightmost button of the dialog's row: the OK role, or the only one.
ViewBtnText* rightmost_button(BaseDialog* dialog)
{
    // Stays null when no button is visible, so the dialog has to be shown before this is called.
    ViewBtnText* found = nullptr;
    for (ViewBtnText* button : dialog->findChildren<ViewBtnText*>(Qt::FindDirectChildrenOnly))
        if (button->isVisible() && (!found || button->x() > found->x()))
            found = button;
    return found;
}

}  // namespace

class TestDialogsPage : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonOpensItsDialog_data()
    {
        QTest::addColumn<uint32_t>("which");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("answer");
        QTest::newRow("message") << uint32_t(DialogsPage::Message) << "DialogSimpleMsg" << "clic_btn_dialog_1 tag=1";
        QTest::newRow("two answers") << uint32_t(DialogsPage::TwoAnswers) << "DialogAsk" << "clic_btn_dialog_1 tag=2";
        QTest::newRow("three answers") << uint32_t(DialogsPage::ThreeAnswers) << "DialogAsk" << "clic_btn_dialog_1 tag=3";
        QTest::newRow("string") << uint32_t(DialogsPage::StringQuestion) << "DialogAskStringAdvanced"
                                << "clic_btn_dialog_1 tag=4 text=Broadcast HD copy";
        QTest::newRow("text") << uint32_t(DialogsPage::Text) << "DialogTextScroll" << "clic_btn_dialog_1 tag=5";
        QTest::newRow("log") << uint32_t(DialogsPage::Log) << "DialogLogs" << "clic_btn_dialog_1 tag=6";
        // Its only button aborts, so the rightmost button answers with signal 3 here and not with
        // signal 1.
        QTest::newRow("working") << uint32_t(DialogsPage::Working) << "DialogModalSingleTaskIndeterminateTime"
                                 << "clic_btn_dialog_3 tag=7";
    }

    void everyButtonOpensItsDialog()
    {
        QFETCH(uint32_t, which);
        QFETCH(QString, className);
        QFETCH(QString, answer);
        PageFixture f;
        BaseDialog* dialog = f.open(which);
        QVERIFY(dialog);
        // The runtime class name is compared, which tells DialogLogs from DialogTextScroll where a
        // cast might not.
        QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), className);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);

        QTest::mousePress(rightmost_button(dialog), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.events.last().first().toString(), answer);
    }

    void oneDialogAtATime()
    {
        PageFixture f;
        // A QPointer turns null when its object is destroyed, so the check below proves deletion
        // and not mere hiding.
        QPointer<BaseDialog> first = f.open(DialogsPage::Message);
        first->hide();
        f.open(DialogsPage::Log);
        QVERIFY(!first);
        QCOMPARE(f.page->findChildren<BaseDialog*>().size(), 1);
    }

    void workingDialogClosesWhenTheTaskEndsUnlessAborted()
    {
        PageFixture f;
        // The short interval is set before opening, so that the task ends well within the time
        // QTRY_VERIFY waits.
        f.page->workingTask->setInterval(20);
        BaseDialog* working = f.open(DialogsPage::Working);
        QVERIFY(working->isVisible());
        QTRY_VERIFY(!working->isVisible());
        // The task ended on its own: no answer from the dialog.
        QVERIFY(!f.events.last().first().toString().startsWith("clic_btn_dialog"));

        working = f.open(DialogsPage::Working);
        QTest::keyClick(working, Qt::Key_Escape);
        QVERIFY(!working->isVisible());
        // The timer must be stopped as well, or it would still expire for a dialog already
        // answered.
        QVERIFY(!f.page->workingTask->isActive());
        QCOMPARE(f.events.last().first().toString(), QStringLiteral("clic_btn_dialog_3 tag=7"));
    }
};

QTEST_MAIN(TestDialogsPage)
#include "tst_DialogsPage.moc"
