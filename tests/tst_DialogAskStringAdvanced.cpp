/*
 * Drives the text question dialog through typing, picking a proposal and calling its handlers
 * directly, and checks after each step whether OK is enabled. The entry's text is the shared
 * state: a picked line is copied into it, and its acceptability decides the OK button. With the
 * base class an empty text is refused and the non-empty ones tried here are accepted; AskWaveName
 * substitutes its own rule to show that the decision is virtual.
 */
#include "DialogAskStringAdvanced.h"
#include "TestSupport.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewListLabel.h"
#include "ViewTextEntry.h"

#include <QtTest>

namespace {

// Takes only names of wave files.
class AskWaveName : public DialogAskStringAdvanced
{
public:
    using DialogAskStringAdvanced::DialogAskStringAdvanced;
    // Replaces the base rule entirely: "music.wav" passes, "notes.txt" does not. The comparison is
    // case-sensitive, so "A.WAV" would be refused too.
    bool is_string_acceptable(const QString& text) override { return text.endsWith(".wav"); }
};

}  // namespace

class TestDialogAskStringAdvanced : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        DialogAskStringAdvanced dialog(nullptr, "Name of the take", {"take 1", "take 2"});
        QCOMPARE(dialog.size(), QSize(500, 300));
        QCOMPARE(dialog.buttons.size(), 2);
        QCOMPARE(dialog.ok_button(), dialog.buttons[0]);
        QCOMPARE(dialog.ok_button()->text(), QString("OK"));
        QCOMPARE(dialog.buttons[0]->pos(), QPoint(390, 265));
        QCOMPARE(dialog.buttons[1]->pos(), QPoint(285, 265));
        QCOMPARE(dialog.questionLabel->geometry(), QRect(10, 10, 480, 25));
        QCOMPARE(dialog.entry->geometry(), QRect(10, 40, 480, 25));
        // The list starts 10 below the entry, 40 + 25 + 10 = 75, and ends at 255, 10 above the
        // buttons.
        QCOMPARE(dialog.proposalList->geometry(), QRect(10, 75, 480, 180));
        QCOMPARE(dialog.proposalList->lines.size(), 2);
        QCOMPARE(dialog.proposalList->lines[1]->fullText, QString("take 2"));
    }

    void okFollowsTheTypedText()
    {
        DialogAskStringAdvanced dialog(nullptr, "Name of the take", {});
        QVERIFY(!dialog.ok_button()->is_enabled());
        QTest::keyClicks(dialog.entry, "take");
        QVERIFY(dialog.ok_button()->is_enabled());
        dialog.entry->clear();
        QVERIFY(!dialog.ok_button()->is_enabled());

        // A prefilled text must enable OK at construction, without a keystroke.
        DialogAskStringAdvanced prefilled(nullptr, "Name", {}, "take 9");
        QVERIFY(prefilled.ok_button()->is_enabled());
    }

    void pickingAProposalFillsTheEntry()
    {
        DialogAskStringAdvanced dialog(nullptr, "Name of the take", {"take 1", "take 2"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mousePress(dialog.proposalList->lines[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(dialog.text(), QString("take 2"));
        QVERIFY(dialog.ok_button()->is_enabled());

        QSignalSpy ok(&dialog, &BaseDialog::clic_btn_dialog_1);
        QString textWhenAccepted;
        // A listener reads the answer while the signal is running, so the text must still be in
        // place at that moment.
        connect(&dialog, &BaseDialog::clic_btn_dialog_1, this, [&] { textWhenAccepted = dialog.text(); });
        QTest::mousePress(dialog.ok_button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(ok.size(), 1);
        QCOMPARE(textWhenAccepted, QString("take 2"));
        QVERIFY(!dialog.isVisible());
    }

    void indexOutsideTheProposals()
    {
        DialogAskStringAdvanced dialog(nullptr, "Name", {"take 1"}, "kept");
        LogCapture log;
        // With a single proposal only index 0 is valid, so 1 is the first index past the end. It
        // must be logged and leave both the text and the OK state alone.
        dialog.ViewListLabelDelegate_ClicLine(0, 1);
        QCOMPARE(log.lines, QStringList({"Invalid index line : 1"}));
        QCOMPARE(dialog.text(), QString("kept"));
        QVERIFY(dialog.ok_button()->is_enabled());
    }

    void subclassRuleDecides()
    {
        AskWaveName dialog(nullptr, "Wave file", {"music.wav", "notes.txt"}, "notes.txt");
        // While the base constructor runs, virtual calls do not reach AskWaveName, so the
        // prefilled text is sure to be judged by the wave rule only after this call.
        dialog.refresh_ok_button();
        QVERIFY(!dialog.ok_button()->is_enabled());
        dialog.ViewListLabelDelegate_ClicLine(0, 0);
        QCOMPARE(dialog.text(), QString("music.wav"));
        QVERIFY(dialog.ok_button()->is_enabled());
        dialog.ViewListLabelDelegate_ClicLine(0, 1);
        QVERIFY(!dialog.ok_button()->is_enabled());

        QSignalSpy ok(&dialog, &BaseDialog::clic_btn_dialog_1);
        QTest::mousePress(dialog.ok_button(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(ok.size(), 0);  // a disabled OK takes no click
        // Nothing is typed here: the text handed to the call is what has to satisfy the rule.
        dialog.textChanged("take.wav");
        QVERIFY(dialog.ok_button()->is_enabled());
    }
};

QTEST_MAIN(TestDialogAskStringAdvanced)
#include "tst_DialogAskStringAdvanced.moc"
