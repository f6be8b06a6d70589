#pragma once

#include <QtGlobal>

// What the About box says about the product, kept in one place.
namespace AboutSettings {

// The address File -> About shows and opens.
inline constexpr const char* productWebAddress = "https://ostrevane.org";
// The placeholder address of a splash nobody filled in.
inline constexpr const char* defaultWebAddress = "https://example.org";
// UTF-8.
inline constexpr const char* rightsNotice = QT_TRANSLATE_NOOP("MainWindow", "\xC2\xA9 2026 Ostrevane. All rights reserved.");

}  // namespace AboutSettings
