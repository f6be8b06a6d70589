#pragma once
// The widget kinds measured against their stock Qt counterparts, shared by bench_widgets and
// widget_memory_probe. Each kind makes one widget of ours or of stock Qt at a given cell of a grid.
#include "DataSourceSubMenu.h"
#include "ViewBtnImage.h"
#include "ViewBtnText.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewCombobox.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxInt.h"
#include "ViewTaskProgressBar.h"
#include "ViewTextEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace bench {

// 1000 widgets in 25 columns make 40 rows, so the count, the columns and the cell size together
// decide the window size needed.
constexpr int widgetCount = 1000;
constexpr int columns = 25;  // 25 x 40 cells of 80 x 30 pixels: a 2000 x 1200 window shows all
constexpr QSize cell(80, 30);

// Fills the grid row by row. Index 27 is column 2 of row 1, so its corner is at 160,30; the size
// is 76 x 26, which leaves a gap of 4 pixels between neighbours. Indexes from 1000 on fall below
// the 1200 pixel window.
inline QRect cell_rect(int i)
{
    // The integer division must come before the multiplication: it drops the remainder and yields
    // the row number.
    return QRect(QPoint(i % columns * cell.width(), i / columns * cell.height()), cell - QSize(4, 4));
}

struct WidgetKind
{
    const char* name;
    std::function<QWidget*(QWidget*, int)> ours;
    std::function<QWidget*(QWidget*, int)> stock;
    // The stock side is the same composition of stock widgets as ours (a widget built from public
    // child widgets), held to a tighter goal than a stock counterpart.
    bool composition = false;
};

// What a screen builder would make of stock widgets for a widget of ours built from public children:
// a QWidget holding, for each direct child of ours, a QLabel with its text (a label child) or a plain
// QWidget, at the same place and shown or hidden alike.
struct Composition
{
    struct Part
    {
        bool label;
        QString text;
        QRect geometry;
        bool visible;
    };
    QRect geometry;
    std::vector<Part> parts;

    explicit Composition(const QWidget& ours) : geometry(ours.geometry())
    {
        for (const QWidget* child : ours.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const auto* label = qobject_cast<const QLabel*>(child);
            parts.push_back({label != nullptr, label ? label->text() : QString(), child->geometry(),
                             child->isVisibleTo(&ours)});
        }
    }

    QWidget* make(QWidget* parent, int i) const
    {
        auto* widget = new QWidget(parent);
        widget->setGeometry(QRect(cell_rect(i).topLeft(), geometry.size()));
        for (const Part& part : parts) {
            QWidget* child = part.label ? new QLabel(part.text, widget) : new QWidget(widget);
            child->setGeometry(part.geometry);
            child->setVisible(part.visible);
        }
        return widget;
    }
};

// The composition of the widget `ours` makes, read once from one of them (one per kind: the factories
// share a type).
template <class Make>
std::function<QWidget*(QWidget*, int)> composition_of(Make ours)
{
    auto composition = std::make_shared<std::unique_ptr<Composition>>();
    return [ours, composition](QWidget* parent, int i) {
        if (!*composition) {
            std::unique_ptr<QWidget> sample(ours(nullptr, 0));
            *composition = std::make_unique<Composition>(*sample);
        }
        return (*composition)->make(parent, i);
    };
}

// Gives a stock widget its cell, as the toolkit widgets get theirs in the constructor. It returns
// the concrete type, so the caller can go on with calls such as setRange() that QWidget lacks.
template <class W>
W* placed(W* widget, int i)
{
    widget->setGeometry(cell_rect(i));
    return widget;
}

inline QString picture_path()
{
    // The ":/" prefix names a resource compiled into the program, so a benchmark using this must
    // link that resource.
    return QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png");
}

inline QWidget* make_checkbox(QWidget* parent, int i)
{
    return new ViewCheckbox(parent, cell_rect(i), QStringLiteral("Loop"));
}

// Placed and laid out as an owner does: the constructor takes only the geometry's width.
inline QWidget* make_group(QWidget* parent, int i)
{
    auto* group = new ViewClosableParams(parent, cell_rect(i), QStringLiteral("Video"));
    group->setGeometry(cell_rect(i));
    group->update_layout();
    return group;
}

inline const std::vector<WidgetKind>& widget_kinds()
{
    static const std::vector<WidgetKind> kinds{
        {"label", [](QWidget* p, int i) { return new ViewLabel(p, cell_rect(i), QStringLiteral("Label %1").arg(i), 1); },
         [](QWidget* p, int i) { return placed(new QLabel(QStringLiteral("Label %1").arg(i), p), i); }},
        {"text button",
         [](QWidget* p, int i) {
             auto* button = new ViewBtnText(p, cell_rect(i), QStringLiteral("Render %1").arg(i));
             button->set_default_colors();
             return button;
         },
         [](QWidget* p, int i) { return placed(new QPushButton(QStringLiteral("Render %1").arg(i), p), i); }},
        {"checkbox", make_checkbox, [](QWidget* p, int i) { return placed(new QCheckBox(QStringLiteral("Loop"), p), i); }},
        {"checkbox vs its composition", make_checkbox, composition_of(make_checkbox), true},
        {"float spin box", [](QWidget* p, int i) { return new ViewSpinBoxFloat(p, cell_rect(i), 1.0f, 0.0f, 10.0f); },
         [](QWidget* p, int i) {
             auto* box = placed(new QDoubleSpinBox(p), i);
             box->setRange(0, 10);
             box->setValue(1);
             return box;
         }},
        {"integer spin box", [](QWidget* p, int i) { return new ViewSpinBoxInt(p, cell_rect(i), 1, 0, 10); },
         [](QWidget* p, int i) {
             auto* box = placed(new QSpinBox(p), i);
             box->setRange(0, 10);
             box->setValue(1);
             return box;
         }},
        {"text entry",
         [](QWidget* p, int i) {
             auto* entry = new ViewTextEntry(p, cell_rect(i));
             entry->set_text(QStringLiteral("take"));
             return entry;
         },
         [](QWidget* p, int i) { return placed(new QLineEdit(QStringLiteral("take"), p), i); }},
        {"combo box",
         [](QWidget* p, int i) {
             auto* combo = new ViewCombobox(p, cell_rect(i));
             for (const char* rate : {"24", "25", "30"})
                 combo->dataSource->add_item(QString::fromLatin1(rate));
             combo->set_current_index(1);
             return combo;
         },
         [](QWidget* p, int i) {
             auto* combo = placed(new QComboBox(p), i);
             combo->addItems({QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("30")});
             combo->setCurrentIndex(1);
             return combo;
         }},
        {"slider", [](QWidget* p, int i) { return new ViewSlider(p, cell_rect(i), 0, 100, 50); },
         [](QWidget* p, int i) {
             auto* slider = placed(new QSlider(Qt::Horizontal, p), i);
             slider->setRange(0, 100);
             slider->setValue(50);
             return slider;
         }},
        {"picture button", [](QWidget* p, int i) { return new ViewBtnImage(p, cell_rect(i), picture_path()); },
         [](QWidget* p, int i) {
             // One icon for every button, as an application holds it (a QIcon made from a path reads
             // the file again each time). Left to the process: pixmaps may not outlive the application.
             static const QIcon* const icon = new QIcon(picture_path());
             auto* button = placed(new QToolButton(p), i);
             button->setIcon(*icon);
             return button;
         }},
        {"parameter group", make_group,
         [](QWidget* p, int i) {
             auto* group = placed(new QGroupBox(QStringLiteral("Video"), p), i);
             group->setCheckable(true);
             return group;
         }},
        {"parameter group vs its composition", make_group, composition_of(make_group), true},
        {"task progress bar",
         [](QWidget* p, int i) {
             auto* bar = new ViewTaskProgressBar(p, cell_rect(i));
             bar->set_percent(40);
             return bar;
         },
         [](QWidget* p, int i) {
             auto* bar = placed(new QProgressBar(p), i);
             bar->setValue(40);
             return bar;
         }},
    };
    return kinds;
}

}  // namespace bench
