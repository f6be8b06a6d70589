#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ChooserPrivate;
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
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    /// Creates the chooser at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewChooseFolder(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                              QString caption = QString());
    ~ViewChooseFolder() override;

    /// Tag carried by ViewChooseFolder_FolderChange.
    uint32_t senderTag = 0;

    /// The folder shown.
    const QString& path() const;
    /// Shows a folder without reporting it, for example the owner's current setting.
    void set_path(const QString& path);
    /// The chooser stands for several differing folders: the link shows so until the next choice.
    void set_multiple_values(bool multiple);
    /// True while the chooser stands for several differing folders.
    bool has_multiple_values() const;

    /// The caption at the left; owned by the chooser.
    ViewLabel* caption_label() const;
    /// The button that opens the folder dialog; owned by the chooser.
    ViewBtnText* choose_button() const;
    /// The link showing the folder; owned by the chooser.
    ViewFileLink* file_link() const;

    /// set_path, then pathChanged when the path moved.
    void setPath(const QString& path);
    /// As setPath.
    void write_path(const QString& path);
    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Opens the folder dialog.
    void act_btn_choose();

Q_SIGNALS:
    /// The user chose a new folder; read path().
    void ViewChooseFolder_FolderChange(uint32_t senderTag);
    /// The path moved, by the user or through the property.
    void pathChanged(const QString& path);
    /// senderTag was set to another tag through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void notify_path();

    std::unique_ptr<ChooserPrivate> const d;
};
