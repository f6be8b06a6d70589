#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>
#include <memory>

class OptionalBoolPrivate;

// A bool that may be unset.
/// A bool that may be unset.
class OSTREVANE_TOOLKIT_EXPORT OptionalBool : public QObject
{
    Q_OBJECT

public:
    /// Creates an unset value, owned by parent.
    explicit OptionalBool(QObject* parent = nullptr);
    ~OptionalBool() override;

    /// Whether value holds a value.
    bool isSet = false;
    /// The value; meaningful only while isSet.
    bool value = false;

private:
    std::unique_ptr<OptionalBoolPrivate> const d;
};
