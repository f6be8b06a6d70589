#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ChooserPrivate;
class QFileDialog;
class ViewBtnText;
class ViewFileLink;

/// Path chooser: a button carrying the caption and a link to the chosen path.
///
/// A button carrying the caption and a link below it that shows the chosen path and reveals it when
/// clicked. In folder mode the button opens the platform's folder picker; in file mode it opens a
/// modal file dialog without blocking, whose result arrives later. Only a path that differs from the
/// current one is reported; the owner reads it with path().
class OSTREVANE_TOOLKIT_EXPORT ViewChoosePath : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    /// Creates the chooser at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewChoosePath(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), bool folderMode = true,
                            const QString& caption = QString());
    ~ViewChoosePath() override;

    /// Tag carried by ViewChoosePathDelegate_PathChange.
    uint32_t senderTag = 0;
    /// true: the user picks a folder; false: a file. Read at every click.
    bool folderMode = true;

    /// The path shown.
    const QString& path() const;
    /// Shows a path without reporting it, for example the owner's current setting.
    void set_path(const QString& path);
    /// The chooser stands for several differing paths: the link shows so until the next choice.
    void set_multiple_values(bool multiple);
    /// True while the chooser stands for several differing paths.
    bool has_multiple_values() const;

    /// The button that opens the file dialog; owned by the chooser.
    ViewBtnText* choose_button() const;
    /// The link showing the path; owned by the chooser.
    ViewFileLink* file_link() const;
    /// The open file dialog of file mode, or null.
    QFileDialog* file_dialog() const;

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
    /// Opens the file dialog on a click of the choose button.
    void ViewBtnText_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Takes the file dialog's result; a new accepted path is reported.
    void act_close_dialog_choose_file(int result);

Q_SIGNALS:
    /// The user chose a new path; read path().
    void ViewChoosePathDelegate_PathChange(uint32_t senderTag);
    /// The path moved, by the user or through the property.
    void pathChanged(const QString& path);
    /// senderTag was set to another tag through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void open_file_dialog(const QString& startPath);
    void take_choice(const QString& chosen);
    void notify_path();

    std::unique_ptr<ChooserPrivate> const d;
};
