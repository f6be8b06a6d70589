#pragma once

#include "ChangeNotice.h"
#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewBtnText;
class ViewFileLink;
class ViewLabel;

// A caption, a "Choose" button that opens the platform's folder picker, and a link below them that
// shows the chosen folder and reveals it when clicked. Every choice is reported, also the same
// folder chosen again; the owner reads the folder with path().
/// Folder chooser: a caption, a "Choose" button and a link to the chosen folder.
class OSTREVANE_TOOLKIT_EXPORT ViewChooseFolder : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString path READ path WRITE write_path NOTIFY pathChanged)

public:
    explicit ViewChooseFolder(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                              QString caption = QString());

    uint32_t senderTag = 0;

    const QString& path() const { return folder; }
    // Shows a folder without reporting it, for example the owner's current setting.
    void set_path(const QString& path);
    // The chooser stands for several differing folders: the link shows so until the next choice.
    void set_multiple_values(bool multiple);
    bool has_multiple_values() const { return multipleValues; }

    ViewLabel* caption_label() const { return caption; }
    ViewBtnText* choose_button() const { return btnChoose; }
    ViewFileLink* file_link() const { return link; }

public Q_SLOTS:
    void act_btn_choose();

Q_SIGNALS:
    void ViewChooseFolder_FolderChange(uint32_t senderTag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply_layout();

    ViewLabel* caption = nullptr;
    ViewBtnText* btnChoose = nullptr;
    ViewFileLink* link = nullptr;
    QString folder;
    bool multipleValues = false;

public:
    // set_path, then pathChanged when the path moved.
    void write_path(const QString& path);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void pathChanged(const QString& path);

private:
    void notify_path();
    void finish_qt_setup();
    ChangeNotice<QString> pathNotice;
};
