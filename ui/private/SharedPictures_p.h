#pragma once

#include <QPixmap>
#include <QString>

// Pictures by path, each read and decoded once per process and then shared (QPixmap is implicitly
// shared), so that a hundred spin-box arrows cost one decoded picture. A path that does not load
// stays a null picture; callers log the failure in their own words. GUI thread only.
namespace SharedPictures {

QPixmap load(const QString& path);

}  // namespace SharedPictures
