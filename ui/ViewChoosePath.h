#pragma once

#include "ChangeNotice_p.h"
#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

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
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString path READ path WRITE write_path NOTIFY pathChanged)

public:
    /// Creates the chooser at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewChoosePath(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), bool folderMode = true,
                            const QString& caption = QString());

    /// Tag carried by ViewChoosePathDelegate_PathChange.
    uint32_t senderTag = 0;
    /// true: the user picks a folder; false: a file. Read at every click.
    bool folderMode = true;

    /// The path shown.
    const QString& path() const { return chosenPath; }
    /// Shows a path without reporting it, for example the owner's current setting.
    void set_path(const QString& path);
    /// The chooser stands for several differing paths: the link shows so until the next choice.
    void set_multiple_values(bool multiple);
    /// True while the chooser stands for several differing paths.
    bool has_multiple_values() const { return multipleValues; }

    /// The button that opens the file dialog; owned by the chooser.
    ViewBtnText* choose_button() const { return btnChoose; }
    /// The link showing the path; owned by the chooser.
    ViewFileLink* file_link() const { return link; }
    /// The open file dialog of file mode, or null.
    QFileDialog* file_dialog() const { return fileDialog; }

public Q_SLOTS:
    /// Opens the file dialog on a click of the choose button.
    void ViewBtnText_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Takes the file dialog's result; a new accepted path is reported.
    void act_close_dialog_choose_file(int result);

Q_SIGNALS:
    /// The user chose a new path; read path().
    void ViewChoosePathDelegate_PathChange(uint32_t senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void open_file_dialog(const QString& startPath);
    void take_choice(const QString& chosen);
    void apply_layout();

    ViewFileLink* link = nullptr;
    QString chosenPath;
    bool multipleValues = false;
    QFileDialog* fileDialog = nullptr;
    ViewBtnText* btnChoose = nullptr;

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
