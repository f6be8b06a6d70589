#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <cstdint>


class ViewBtnText;

// The light frame for plain windows: the dialogs' dark background and bottom-right button row with
// its numbered signals, on an ordinary top-level window. Follows the DPI of its screen once shown.
/// Frame for plain windows with the dialogs' background and button row.
class OSTREVANE_TOOLKIT_EXPORT BaseDialogWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    explicit BaseDialogWidget(QWidget* parent = nullptr, const QString& title = QString(),
                              int32_t sizeWidth = 100, int32_t sizeHeight = 100);

    uint32_t senderTag = 0;
    int32_t sizeWidth;   // kept for subclasses; the frame itself does not use them
    int32_t sizeHeight;
    bool hiDpi = false;
    QList<QWidget*> buttons;  // bottom-right row, first added is rightmost

    ViewBtnText* add_btn_ok(const QString& text);
    ViewBtnText* add_btn_cancel(const QString& text);
    ViewBtnText* add_btn_abort(const QString& text);

Q_SIGNALS:
    void clic_btn_dialog_1(uint32_t sender_tag);
    void clic_btn_dialog_2(uint32_t sender_tag);
    void clic_btn_dialog_3(uint32_t sender_tag);

public Q_SLOTS:
    virtual void close_dialog_ok();
    virtual void close_dialog_cancel();
    virtual void close_dialog_abort();
    void screen_changed_slot(QScreen* screen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

};
