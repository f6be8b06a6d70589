#pragma once

#include <QDebug>
#include <QLoggingCategory>

// The one category every toolkit line is written to, so that an application can silence the
// toolkit ("ostrevane.debug=false") and keep its own debug output.
Q_DECLARE_LOGGING_CATEGORY(lcOstrevane)
