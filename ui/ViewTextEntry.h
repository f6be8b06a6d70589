#pragma once

#include "OstrevaneToolkitExport.h"

#include <QLineEdit>
#include <QRect>
#include <cstdint>
#include <memory>

class ViewTextEntryPrivate;

/// Themed single-line text entry that reports the end of every edit.
///
/// Themed single-line entry. Return/Enter end the edit by dropping the focus, so every edit ends
/// the same way (focus out), whichever way the user finishes it.
class OSTREVANE_TOOLKIT_EXPORT ViewTextEntry : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(bool clickReporting MEMBER clickReporting WRITE setClickReporting NOTIFY clickReportingChanged)

public:
    /// Creates the entry at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewTextEntry(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewTextEntry() override;

    /// Tag carried by this entry's signals.
    uint32_t senderTag = 0;
    bool clickReporting = true;  ///< whether presses are reported with ViewTextEntry_Clic

    /// Sets the text; reports nothing.
    void set_text(const QString& text);
    /// Gives the entry the keyboard focus.
    void set_focus();
    /// Centres the text.
    void align_center();
    /// Same as setClickReporting().
    void set_click_reporting(bool value);
    /// Writes senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// Writes clickReporting; clickReportingChanged when it moved.
    void setClickReporting(bool on);

Q_SIGNALS:
    /// The edit ended; emitted before ViewTextEntry_EndEdit with the same tag.
    void end_text_edit(uint32_t tag_view);
    /// A press in the entry, with the tag and the keyboard modifiers held.
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// The edit ended (Return or focus lost); read text().
    void ViewTextEntry_EndEdit(uint32_t senderTag);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);
    /// clickReporting moved through setClickReporting.
    void clickReportingChanged(bool clickReporting);

protected:
    /// Reports the press with ViewTextEntry_Clic while clickReporting is on.
    void mousePressEvent(QMouseEvent* event) override;
    /// Handles the keys the widget answers to.
    void keyPressEvent(QKeyEvent* event) override;
    /// Ends the edit and reports it with end_text_edit and ViewTextEntry_EndEdit.
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class ViewTextEntryPrivate;
    std::unique_ptr<ViewTextEntryPrivate> const d;
};
