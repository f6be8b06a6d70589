/*
 * Sets up the export settings form from its Designer layout, applies the toolkit's colours and, on
 * accept, logs each line of settings() before emitting saved().
 */
#include "SettingsForm.h"

#include "ui_SettingsForm.h"

#include <Theme.h>

#include <QPushButton>

SettingsForm::SettingsForm(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SettingsForm>())
{
    // Creates the child widgets, so it must run before findChildren and the connections that use
    // them.
    ui->setupUi(this);
    Theme::set_background(this, QPalette::Window, Theme::window_background());
    for (QLabel* label : findChildren<QLabel*>())
        Theme::set_palette_color(label, QPalette::WindowText, Theme::text());

    // The toolkit widgets' ranges and values come from the form, through uic's Qt-style setters.
    connect(ui->buttons, &QDialogButtonBox::accepted, this, [this] {
        for (const QString& line : settings())
            qDebug("%s", qPrintable(line));
        emit saved();
    });
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}

// Defined here, where Ui::SettingsForm is complete, because unique_ptr needs the full type to
// delete it.
SettingsForm::~SettingsForm() = default;

QStringList SettingsForm::settings() const
{
    return {QStringLiteral("name=%1").arg(ui->nameEdit->text()),
            QStringLiteral("bitrate=%1").arg(ui->bitrate->value()),
            QStringLiteral("volume=%1").arg(ui->volume->value()),
            QStringLiteral("burnTimecode=%1").arg(ui->burnTimecode->isChecked()),
            QStringLiteral("output=%1").arg(ui->outputFolder->path())};
}
