#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SettingsForm;
}

// Export settings laid out with Qt layouts in Qt Designer: stock Qt widgets beside toolkit widgets.
class SettingsForm : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsForm(QWidget* parent = nullptr);
    ~SettingsForm() override;

    // One line per setting, as saved.
    QStringList settings() const;

signals:
    void saved();

private:
    std::unique_ptr<Ui::SettingsForm> ui;
};
