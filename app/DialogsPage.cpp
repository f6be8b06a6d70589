/*
 * Makes one row per dialog, a button beside its description, and opens the matching dialog on a
 * click. One number links the steps: build counts it into each button's senderTag, the click hands
 * it to open_dialog, and create_dialog picks the dialog by it. The page holds a single dialog at a
 * time and deletes it when the next is asked for. A single-shot timer stands for the task behind
 * the working dialog and hides that dialog when it runs out.
 */
#include "DialogsPage.h"

#include "DialogAsk.h"
#include "DialogAskStringAdvanced.h"
#include "DialogLogs.h"
#include "DialogModalSingleTaskIndeterminateTime.h"
#include "DialogSimpleMsg.h"
#include "DialogTextScroll.h"
#include "OstrevaneVersion.h"
#include "PageFlow.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewTextScrollable.h"

#include <QTimer>

namespace {

// The width is the widest a button gets, and the height is also the least height of a row.
const QRect buttonRect(0, 0, 200, 26);
constexpr int minButtonWidth = 160;

}  // namespace

DialogsPage::DialogsPage(QWidget* parent)
    : GalleryPage(parent)
{
}

void DialogsPage::build()
{
    captions.append(add_caption([] { return tr("Each button opens one of the toolkit's dialogs over the window; "
                                   "the dialog's answer is written to the event log"); }));
    // The order has to follow the Dialog enum, since entry i is given the number i + 1. The texts
    // are only marked for translation here; tr looks them up each time the language is applied.
    static const QPair<const char*, const char*> entries[] = {
        {QT_TR_NOOP("Message"), QT_TR_NOOP("DialogSimpleMsg: a centred message with a single Ok")},
        {QT_TR_NOOP("Question, two answers"), QT_TR_NOOP("DialogAsk with two answer buttons")},
        {QT_TR_NOOP("Question, three answers"), QT_TR_NOOP("DialogAsk with three answer buttons")},
        {QT_TR_NOOP("Name, with proposals"),
         QT_TR_NOOP("DialogAskStringAdvanced: an entry, proposals to pick from, OK only for a name")},
        {QT_TR_NOOP("Text"), QT_TR_NOOP("DialogTextScroll: a heading over a scrollable text, two buttons")},
        {QT_TR_NOOP("Log"), QT_TR_NOOP("DialogLogs: log lines, one per line, and Close")},
        {QT_TR_NOOP("Working..."), QT_TR_NOOP("DialogModalSingleTaskIndeterminateTime: a busy indicator and Abort")},
    };
    uint32_t which = Message;
    for (const auto& [text, description] : entries) {
        auto* button = new ViewBtnText(content(), buttonRect);
        // The function is kept and run again after a language change. It can hold the bare text
        // pointer because string literals live as long as the program.
        keep_translated([button, text = text] { button->set_text(tr(text)); });
        button->set_default_colors();
        button->senderTag = which++;
        log_signals(button);
        connect(button, &ViewBtnText::ViewBtnText_Clic, this, [this](uint32_t tag) { open_dialog(tag); });
        openButtons.append(button);
        descriptions.append(add_caption([description = description] { return tr(description); }));
    }

    workingTask = new QTimer(this);
    workingTask->setSingleShot(true);
    workingTask->setInterval(workingTaskMs);
    connect(workingTask, &QTimer::timeout, this, [this] {
        // The work is done: the owner closes the dialog, without any answer.
        if (dialog)
            dialog->hide();
    });
}

void DialogsPage::open_dialog(uint32_t which)
{
    // Comes first because a countdown left from an earlier working dialog would otherwise hide the
    // dialog opened now.
    workingTask->stop();
    // The QPointer turns null by itself when its dialog is deleted, and deleting null on the first
    // opening does nothing.
    delete dialog;
    dialog = create_dialog(which);
    if (!dialog)
        return;
    dialog->senderTag = which;
    SignalLogger::StateReader state;
    // Only the string question has a text to report; for the other dialogs the reader stays empty.
    if (auto* ask = qobject_cast<DialogAskStringAdvanced*>(dialog.data()))
        state = [ask] { return QStringLiteral("text=%1").arg(ask->text()); };
    // Connected before the dialog is shown, so that signals sent while it opens are not missed.
    log_signals(dialog, state);
    dialog->show_dialog(false);
    // Started after the showing, so the three seconds do not include the time taken to create the
    // dialog.
    if (which == Working)
        workingTask->start();
}

// Returns a new dialog with the page as its parent, or null for a number outside the enum. Its
// texts are translated once, at creation, and are not registered with keep_translated. open_dialog
// deletes it at the next opening; otherwise it goes with the page.
BaseDialog* DialogsPage::create_dialog(uint32_t which)
{
    switch (which) {
    case Message: {
        auto* message = new DialogSimpleMsg(this, tr("The render is finished: three files were written."));
        return message;
    }
    case TwoAnswers: {
        auto* question = new DialogAsk(this, tr("Replace the existing file \"final_master.mov\"?"),
                                       {tr("Replace"), tr("Cancel")});
        return question;
    }
    case ThreeAnswers: {
        auto* question = new DialogAsk(this, tr("Save the changes to the project before closing?"),
                                       {tr("Save"), tr("Cancel"), tr("Don't save")});
        return question;
    }
    case StringQuestion: {
        auto* ask = new DialogAskStringAdvanced(this, tr("Name of the new preset:"),
                                                {tr("Broadcast HD"), tr("Web 720p"), tr("Archive ProRes"),
                                                 tr("Mobile vertical")},
                                                tr("Broadcast HD copy"));
        return ask;
    }
    case Text: {
        auto* text = new DialogTextScroll(this, 520, 360, tr("Release notes"), {tr("Close"), tr("Details")});
        text->textView->append_text(
            tr("Ostrevane %1\n\n"
               "- Spin boxes evaluate expressions such as 2*pi or 1920/2.\n"
               "- Timecode fields read SMPTE drop-frame times.\n"
               "- The file list takes files dropped from the file manager.\n"
               "- Parameter groups open and close together with Ctrl.\n\n"
               "The text view scrolls when the text is longer than the dialog.")
                .arg(QStringLiteral(OSTREVANE_VERSION_STRING)),
            false);
        return text;
    }
    case Log: {
        // The log lines are sample data and stay out of translation; only the title goes through
        // tr.
        auto* log = new DialogLogs(this, tr("Render log"),
                                   {QStringLiteral("10:02:11 Render started: 3 clips"),
                                    QStringLiteral("10:02:14 clip_0001.mov written"),
                                    QStringLiteral("10:02:19 clip_0002.mov written"),
                                    QStringLiteral("10:02:23 clip_0003.mov written"),
                                    QStringLiteral("10:02:23 Render finished in 12 s")});
        return log;
    }
    case Working: {
        // The seconds in the text come from the timer's own constant, 3000 / 1000 = 3. The
        // division is whole, so an interval of 3500 would still read as 3.
        auto* working = new DialogModalSingleTaskIndeterminateTime(
            this, tr("Working... the task ends by itself in %1 s").arg(workingTaskMs / 1000));
        // Aborting ends the task the dialog stood for.
        connect(working, &BaseDialog::clic_btn_dialog_3, workingTask, &QTimer::stop);
        return working;
    }
    default:
        return nullptr;
    }
}

// Can run twice for one resize, the second time with a smaller width when a scroll bar appears, so
// every position is worked out afresh from the width. The result is the height the content needs.
int DialogsPage::place(int width, int)
{
    PageFlow flow(margin, margin, width - 2 * margin);
    flow.caption(captions[0]);
    flow.skip(PageFlow::gap / 2);
    // Each button with what it opens on its right; narrower buttons leave room for the longest
    // class name.
    int longestWord = 0;
    // A wrapping label cannot get narrower than its longest word without cutting it, so the widest
    // of these minimums is what the text column needs.
    for (ViewLabel* description : std::as_const(descriptions))
        longestWord = qMax(longestWord, description->minimumSizeHint().width());
    // The button takes what the longest word leaves, between 160 and 200 pixels: 170 left gives
    // 170, 130 gives 160 and 400 gives 200.
    const int buttonWidth = qBound(minButtonWidth, flow.width() - longestWord - PageFlow::gap, buttonRect.width());
    const int textLeft = flow.left() + buttonWidth + PageFlow::gap;
    const int textWidth = qMax(0, flow.left() + flow.width() - textLeft);
    for (int i = 0; i < openButtons.size(); ++i) {
        openButtons[i]->setGeometry(flow.left(), flow.top(), buttonWidth, buttonRect.height());
        // A row is as tall as the taller of its two parts: a description of 40 pixels makes it 40,
        // while one of 16 leaves it at the button's 26.
        const int textHeight = qMax(buttonRect.height(), descriptions[i]->heightForWidth(textWidth));
        descriptions[i]->setGeometry(textLeft, flow.top(), textWidth, textHeight);
        flow.skip(textHeight + PageFlow::gap / 2);
    }
    flow.skip(PageFlow::gap);
    return flow.bottom();
}
