#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QFileDialog;
class ViewFileLinkPrivate;
class ViewLabel;

/// One-line link standing for a file, a folder or a web address.
///
/// A one-line link standing for a file, a folder or a web address. Shows the target in a label
/// (elided in the middle) and, on a left press, reveals it in the file manager, opens it in the
/// browser, or lets the user pick a new target path, depending on the link type.
class OSTREVANE_TOOLKIT_EXPORT ViewFileLink : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QString path MEMBER path WRITE setPath NOTIFY pathChanged)

public:
    /// What a click on the link does.
    enum LinkType : uint32_t {
        LinkFileName = 0,      ///< shows the file name only, reveals
        LinkFullPath = 1,      ///< shows the whole path, reveals
        LinkFolder = 2,        ///< as LinkFullPath
        LinkTextOnly = 3,      ///< shows the whole path, ignores clicks
        LinkUrl = 4,           ///< shows the address, opens it in the browser
        LinkChooseTarget = 5,  ///< shows the whole path, asks for a new one in a file dialog
    };

    /// Creates the link at geometry (pixels, in the parent's coordinates), owned by parent, of LinkType type.
    explicit ViewFileLink(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), uint32_t type = 0);
    ~ViewFileLink() override;

    /// Tag carried by ViewFileLink_ChooseNewPath.
    uint32_t senderTag = 0;
    /// The LinkType.
    uint32_t linkType;
    /// The target path.
    QString path;
    bool multipleValues = false;   ///< stands for several differing targets: shown as such, not clickable
    /// The text shown; owned by the link.
    ViewLabel* label = nullptr;
    QString displayText;           ///< when not empty, shown instead of the path
    QFileDialog* fileDialog = nullptr;  ///< the open target dialog

    /// Shows newPath as the target.
    void set_path(const QString& newPath);
    /// Ends the several-targets look; the path shows again.
    void clear_multiple_values();
    /// Shows the text the current members call for; owners call it after writing them directly.
    void update_display();
    /// Centres the text.
    void set_text_centered();

    /// As set_path(); pathChanged() follows a change.
    void setPath(const QString& path);
    /// As writing senderTag; senderTagChanged() follows a change.
    void setSenderTag(uint32_t senderTag);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The user chose a new target newPath.
    void ViewFileLink_ChooseNewPath(uint32_t senderTag, QString newPath);
    /// The tag changed through setSenderTag() or the property.
    void senderTagChanged(uint32_t senderTag);
    /// The path changed: set by the owner or chosen by the user.
    void pathChanged(const QString& path);

public Q_SLOTS:
    /// Acts on a click on the link, as linkType says.
    void act_clic();
    /// Takes the target dialog's result.
    void close_dialog_set_target_file(int result);

protected:
    /// A link Qt disabled gives the cursor back.
    void changeEvent(QEvent* event) override;
    /// Starts the hover look.
    void enterEvent(QEnterEvent* event) override;
    /// Ends the hover look.
    void leaveEvent(QEvent* event) override;
    /// Gives the cursor back: a link hidden under the pointer gets no leave.
    void hideEvent(QHideEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewFileLinkPrivate> const d;
};
