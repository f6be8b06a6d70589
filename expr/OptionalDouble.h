#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>

// A double that may be unset.
/// A double that may be unset.
class OSTREVANE_TOOLKIT_EXPORT OptionalDouble : public QObject
{
    Q_OBJECT

public:
    explicit OptionalDouble(QObject* parent = nullptr);

    bool isSet = false;
    double value = 0;
};
