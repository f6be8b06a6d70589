#pragma once

#include "OstrevaneToolkitExport.h"

#include "BaseDialog.h"

#include <QStringList>
#include <memory>

class DialogAskStringAdvancedPrivate;
class ViewBtnText;
class ViewLabel;
class ViewListLabel;
class ViewTextEntry;

/// Asks for a string, with proposals to pick from.
///
/// Asks for a string: a question, an entry, the proposals to pick from below it, OK and Cancel.
/// OK is enabled only while the entry holds an acceptable string; subclasses set the rule.
class OSTREVANE_TOOLKIT_EXPORT DialogAskStringAdvanced : public BaseDialog
{
    Q_OBJECT

public:
    /// Creates the dialog asking question, with proposals to pick from, owned by parent.
    explicit DialogAskStringAdvanced(QWidget* parent = nullptr, const QString& question = QString(),
                                     const QStringList& proposals = QStringList(),
                            const QString& text = QString(), const QString& okText = QString(),
                            const QString& cancelText = QString());
    ~DialogAskStringAdvanced() override;

    /// The texts offered under the entry.
    QStringList proposals;
    /// The question; owned by the dialog.
    ViewLabel* questionLabel = nullptr;
    /// The entry; owned by the dialog.
    ViewTextEntry* entry = nullptr;
    /// The list of proposals; owned by the dialog.
    ViewListLabel* proposalList = nullptr;

    /// The OK-role button, first of the row.
    ViewBtnText* ok_button() const;
    /// The text typed.
    QString text() const;
    /// Whether OK may take this string; any non-empty string here.
    virtual bool is_string_acceptable(const QString& text);
    /// Enables OK for the entry's current text; subclasses call it after the constructor.
    void refresh_ok_button();

    /// Places the question, the entry, the proposals and the buttons.
    void relayout() override;

public Q_SLOTS:
    /// Copies the clicked proposal into the entry.
    void ViewListLabelDelegate_ClicLine(uint32_t senderTag, uint32_t nIndexLine);
    /// Checks the typed text after every change.
    void textChanged(QString currentStr);

private:
    std::unique_ptr<DialogAskStringAdvancedPrivate> const d;
};
