#pragma once

#include "GalleryPage.h"

#include <QList>
#include <QPointer>

class BaseDialog;
class QTimer;
class ViewBtnText;
class ViewLabel;

// One button for each of the toolkit's dialogs: a message, questions with two and three answers, a
// string question with proposals, a text, a log, and a working dialog that a simulated task of a
// few seconds closes unless it is aborted first.
class DialogsPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit DialogsPage(QWidget* parent);

    static constexpr int workingTaskMs = 3000;

    enum Dialog : uint32_t { Message = 1, TwoAnswers, ThreeAnswers, StringQuestion, Text, Log, Working };

    QList<ViewBtnText*> openButtons;  // button i opens dialog i + 1
    QPointer<BaseDialog> dialog;      // the last one opened, shown or hidden
    QTimer* workingTask = nullptr;    // the simulated task behind the working dialog

    // Opens that dialog, window-modal over the main window; the previous one goes.
    void open_dialog(uint32_t which);

protected:
    void build() override;
    int place(int width, int visibleHeight) override;

private:
    BaseDialog* create_dialog(uint32_t which);

    QList<ViewLabel*> captions;
    QList<ViewLabel*> descriptions;  // description i beside button i
};
