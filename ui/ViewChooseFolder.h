#pragma once

#include "ChangeNotice_p.h"
#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewBtnText;
class ViewFileLink;
class ViewLabel;

/// Folder chooser: a caption, a "Choose" button and a link to the chosen folder.
///
/// A caption, a "Choose" button that opens the platform's folder picker, and a link below them that
/// shows the chosen folder and reveals it when clicked. Every choice is reported, also the same
/// folder chosen again; the owner reads the folder with path().
class OSTREVANE_TOOLKIT_EXPORT ViewChooseFolder : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString path READ path WRITE write_path NOTIFY pathChanged)

public:
    /// Creates the chooser at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewChooseFolder(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                              QString caption = QString());

    /// Tag carried by ViewChooseFolder_FolderChange.
    uint32_t senderTag = 0;

    /// The folder shown.
    const QString& path() const { return folder; }
    /// Shows a folder without reporting it, for example the owner's current setting.
    void set_path(const QString& path);
    /// The chooser stands for several differing folders: the link shows so until the next choice.
    void set_multiple_values(bool multiple);
    /// True while the chooser stands for several differing folders.
    bool has_multiple_values() const { return multipleValues; }

    /// The caption at the left; owned by the chooser.
    ViewLabel* caption_label() const { return caption; }
    /// The button that opens the folder dialog; owned by the chooser.
    ViewBtnText* choose_button() const { return btnChoose; }
    /// The link showing the folder; owned by the chooser.
    ViewFileLink* file_link() const { return link; }

public Q_SLOTS:
    /// Opens the folder dialog.
    void act_btn_choose();

Q_SIGNALS:
    /// The user chose a new folder; read path().
    void ViewChooseFolder_FolderChange(uint32_t senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply_layout();

    ViewLabel* caption = nullptr;
    ViewBtnText* btnChoose = nullptr;
    ViewFileLink* link = nullptr;
    QString folder;
    bool multipleValues = false;

public:
    /// set_path, then pathChanged when the path moved.
    void write_path(const QString& path);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The path moved, by the user or through the property.
    void pathChanged(const QString& path);

private:
    void notify_path();
    void finish_qt_setup();
    ChangeNotice<QString> pathNotice;
};
