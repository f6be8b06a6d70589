#pragma once

#include "OstrevaneToolkitExport.h"

#include "BaseDialog.h"

#include <QStringList>

class ViewBtnText;
class ViewLabel;
class ViewListLabel;
class ViewTextEntry;

// Asks for a string: a question, an entry, the proposals to pick from below it, OK and Cancel.
// OK is enabled only while the entry holds an acceptable string; subclasses set the rule.
/// Asks for a string, with proposals to pick from.
class OSTREVANE_TOOLKIT_EXPORT DialogAskStringAdvanced : public BaseDialog
{
    Q_OBJECT

public:
    explicit DialogAskStringAdvanced(QWidget* parent = nullptr, const QString& question = QString(),
                                     const QStringList& proposals = QStringList(),
                            const QString& text = QString(), const QString& okText = QString(),
                            const QString& cancelText = QString());

    QStringList proposals;
    ViewLabel* questionLabel = nullptr;
    ViewTextEntry* entry = nullptr;
    ViewListLabel* proposalList = nullptr;

    // The OK-role button, first of the row.
    ViewBtnText* ok_button() const;
    QString text() const;
    // Whether OK may take this string; any non-empty string here.
    virtual bool is_string_acceptable(const QString& text);
    // Enables OK for the entry's current text; subclasses call it after the constructor.
    void refresh_ok_button();

    void relayout() override;

public Q_SLOTS:
    void ViewListLabelDelegate_ClicLine(uint32_t senderTag, uint32_t nIndexLine);
    void textChanged(QString currentStr);

private:
    void enable_ok_for(const QString& text);
};
